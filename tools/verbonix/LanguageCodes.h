#pragma once

#include <string>

namespace qp::verbonix {

// The code of a language (ISO 639-1, "de") for the name a table gives it, in German or English
// or in their own tongue, letter case ignored; empty for a name not known.
std::string LanguageCode(const std::string& name);

// Whether a catalogue's Language field ("de", "de_AT", "de-AT") names the language of code.
bool SameLanguage(const std::string& field, const std::string& code);

}  // namespace qp::verbonix
