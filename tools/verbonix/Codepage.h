#pragma once

#include <string>
#include <string_view>

namespace qp::verbonix {

// The program's texts are bytes of its 8-bit code page, Windows-1252; catalogues and JSON are
// UTF-8. Every byte has a character (the five that the code page leaves free stand for the
// control characters of the same number), so a text converts there and back unchanged.
std::string Cp1252ToUtf8(std::string_view text);

// The text in the code page; false when it is not UTF-8 or holds a character the code page does
// not have, and then problem says which.
bool Utf8ToCp1252(std::string_view text, std::string& result, std::string& problem);

}  // namespace qp::verbonix
