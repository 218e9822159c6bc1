#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qp {

// The language name that WM_LANGUAGECHANGE carries as its lParam. A receiver handles the message
// later, when the sender's table may have changed, so the name travels as a copy that lives as
// long as the process; every name is kept once. A receiver takes only an lParam that this process
// made, so a stray message with any other value is ignored.
std::intptr_t LanguageMessageParam(const std::string& name);
std::optional<std::string> LanguageOfMessageParam(std::intptr_t param);

}  // namespace qp
