#pragma once

#include <string>
#include <string_view>

namespace qp {

// Letter case. The plain forms know the ASCII letters a to z only: they compare identifiers
// (component, property and key names). The Ansi forms follow Unicode on UTF-8 text (LetterCase.h):
// they compare what users read.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
std::string AnsiUpperCase(std::string_view text);
std::string AnsiLowerCase(std::string_view text);

// Compare without regard to letter case: negative, zero or positive like std::string::compare.
// CompareText folds to capitals, so "_" and the other characters between "Z" and "a" sort after
// the letters: the sorted property list, whose order stored data relies on, is made that way.
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);
// Texts are the same when their characters are by Unicode's case folding. Sorted string lists
// order by these comparisons, and keep the order they had when texts were Windows-1252: as
// CompareText, letters compare as capitals, so the ASCII characters between "Z" and "a" sort
// after the letters; the characters of Windows-1252 keep that page's order, and every other
// character sorts after them by its capital's number. Bytes that are not UTF-8 sort last.
int AnsiCompareText(std::string_view a, std::string_view b);
bool AnsiSameText(std::string_view a, std::string_view b);

}  // namespace qp
