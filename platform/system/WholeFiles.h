#pragma once

#include <string>
#include <string_view>

#include "platform/system/Files.h"

namespace qp {

// Whole files read and written through the file calls, so that names and codes mean the same on
// every system.

struct TWholeFile {
  std::string Text;
  int Error = FileError::Success;
};

// The file's bytes, read while other programs may read the file but not write it; the code of
// the failure (2 for a missing file) and no text when it cannot be read.
TWholeFile ReadWholeFile(const std::string& name);

// Puts text in the place of the file name in one step: it is written to a new file beside name
// (named as CreateTempFile names it with prefix), made durable, and that file then takes name's
// place. Whatever happens, name holds its old contents or the new ones. Answers the code of the
// failure.
int ReplaceWholeFile(const std::string& name, std::string_view text, const std::string& prefix);

}  // namespace qp
