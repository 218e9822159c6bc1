// ".LAN" language files, and the choice between them and INI-style language files.
#include "components/Verbonix/Verbonix.h"

namespace qp {

// Language files come with their own change; until then LanguageFile stays empty and none of
// these is reached.
bool TVerbonix::LoadFromLanguageFile() {
  return false;
}

void TVerbonix::ReloadChangedLanguageFile() {}

void TVerbonix::SaveToLanguageFile() {}

}  // namespace qp
