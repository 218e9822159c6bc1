#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "components/Verbonix/Verbonix.h"

namespace qp::verbonix {

// Makes the code page of a language hold all its texts, its name and its values: the page it has
// when that does, else the first Windows page that does, else UTF-8, set in the language's
// "CodePage" entry. A new entry is the engine's: it goes under engineName, or the component an
// entry of another language names when the table has one, else the name a form gives its first
// engine (a language or INI file does not say which engine loads it). Gives the page when it
// changed.
std::optional<int> FitLanguageCodePage(TVerbonix& table, std::int32_t language,
                                       const std::string& engineName);

}  // namespace qp::verbonix
