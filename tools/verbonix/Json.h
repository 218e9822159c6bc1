#pragma once

#include <string>
#include <string_view>

namespace qp::verbonix {

// A JSON string literal of a text.
std::string JsonString(std::string_view text);
// A JSON number that reads back as value, with "." whatever the locale.
std::string JsonNumber(double value);

}  // namespace qp::verbonix
