#pragma once

#include <optional>
#include <string>

namespace qp {

// A language's regional formats: pseudo-properties of the engine that set the process-wide
// FormatSettings(). Fourteen settings go by their exact names ("DecimalSeparator"), the elements
// of the four name arrays by the array's name and a number read from a fixed number of characters
// after it (two for the months, one for the days: "ShortMonthNames12", "LongDayNames1"). Names are
// compared case-sensitively.

enum class TLocaleAnswer { NotALocaleName, Applied, Failed };

// Applies the pseudo-property name with text (already expanded). NotALocaleName when the name is
// none of the fourteen settings, the four name arrays or "UpdateWindowsINI"; "UpdateWindowsINI"
// sets updateWindowsIni to true whatever the text. Texts are stored whole; the three small numbers
// take the low 8 bits of an integer, a separator the first character of the text. Failed, leaving
// the setting as it was, for an integer that does not convert, an empty separator, and an element
// number that does not convert or lies outside 1-12 (months) or 1-7 (days).
TLocaleAnswer ApplyLocaleSetting(const std::string& name, const std::string& text,
                                 bool& updateWindowsIni);

// The setting as text, as ApplyLocaleSetting takes it: numbers in decimal, a separator as one
// character. Nothing when the name is no locale name; the empty text for "UpdateWindowsINI" and
// for an element number that addresses no element.
std::optional<std::string> ReadLocaleSetting(const std::string& name);

// Writes the fourteen [intl] keys of FormatSettings() to WIN.INI, whole however long, flushes it
// and tells every top-level window with WM_WININICHANGE "intl", returning when all have handled
// it. The program keeps its settings through its own notice. Failures are not reported.
void WriteIntlSettings();

}  // namespace qp
