#pragma once

#include <string>
#include <string_view>

namespace qp {

// Letter case of UTF-8 text by Unicode's simple case mappings (tables of Unicode 14.0), which
// turn one character into one character whatever stands around it: "Σ" lowers to "σ" at the end
// of a word too, "ß" keeps its case, Turkish "ı" uppers to "I" and "İ" lowers to "i". Case
// folding, which the comparisons use, mostly lowers, but keeps both Turkish letters as they are
// ("ı" and "I" are not the same text) and joins the variants of a letter ("ς", "σ" and "Σ" are).
// Bytes that are not UTF-8 are kept, and compared, as they are; a malformed byte orders after
// every character.

char32_t SimpleUpperCase(char32_t c);
char32_t SimpleLowerCase(char32_t c);
char32_t SimpleCaseFold(char32_t c);

std::string UnicodeUpperCase(std::string_view text);
std::string UnicodeLowerCase(std::string_view text);
// The form the comparisons compare: equal for texts that the comparisons find the same.
std::string UnicodeFoldCase(std::string_view text);

// Compare case-folded characters by their numbers: negative, zero or positive like
// std::string::compare.
int UnicodeCompareText(std::string_view a, std::string_view b);
bool UnicodeSameText(std::string_view a, std::string_view b);

}  // namespace qp
