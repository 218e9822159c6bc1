#pragma once

#include <string>
#include <string_view>

namespace qp::verbonix {

// A value for people to read: in double quotes, UTF-8, with backslash escapes for the quote,
// the backslash and control characters, so that every value takes one line.
std::string QuotedText(std::string_view text);

}  // namespace qp::verbonix
