#pragma once

#include <string>
#include <string_view>

namespace qp {

// UTF-8 text in Unicode normalization form C (tables of Unicode 14.0): characters are taken apart
// by their canonical decompositions, combining marks put in canonical order, and everything
// composed again that may be, Hangul syllables included. So "e" followed by U+0301 becomes "é",
// and texts that look the same are the same bytes. Bytes that are not UTF-8 are kept as they
// are; nothing composes across them.
std::string NormalizeNfc(std::string_view text);

}  // namespace qp
