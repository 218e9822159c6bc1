#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/FormatSettings.h"

namespace qp {

// The section of WIN.INI through which Windows programs share the user's regional settings.
inline constexpr char kIntlSection[] = "intl";

struct TIntlValue {
  std::string Key;
  std::string Value;
  friend bool operator==(const TIntlValue&, const TIntlValue&) = default;
};

// The fourteen [intl] values that describe settings, in the order programs write them: the
// currency, the separators, the date formats, the AM and PM strings, and the clock of
// ShortTimeFormat as "iTLZero" (1 with a leading zero, "hh") and "iTime" (0 for the 12-hour clock,
// "AMPM"). Format letters count in either case, as the formats read them. Texts go whole, however
// long; the long time format and the names of months and days have no key.
std::vector<TIntlValue> IntlValues(const TFormatSettings& settings);

// Lays the [intl] values that valueOf finds (nothing for a missing key) over settings. A value
// that does not fit its setting (no number, or a number outside the system's range; an empty
// separator) leaves the setting as it was. Either clock flag rebuilds both time formats.
void ReadIntlValues(
    const std::function<std::optional<std::string>(const std::string& key)>& valueOf,
    TFormatSettings& settings);

}  // namespace qp
