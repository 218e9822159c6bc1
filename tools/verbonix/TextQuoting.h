#pragma once

#include <string>
#include <string_view>

namespace qp::verbonix {

// text with backslash escapes for the double quote, the backslash, line ends and tabs, and for
// every other control character one made by controlEscape, a printf format of its code
// ("\\x%02X").
std::string EscapedText(std::string_view text, const char* controlEscape);

// A value for people to read: in double quotes, UTF-8, escaped, so that every value takes one
// line.
std::string QuotedText(std::string_view text);

}  // namespace qp::verbonix
