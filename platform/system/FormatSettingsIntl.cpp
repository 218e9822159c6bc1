/*
 * Converts the format settings to and from the [intl] key/value pairs. One table of keys and
 * member pointers drives both directions: SettingText when writing and SetSettingText when
 * reading. The two clock flags have no setting of their own. They are read from ShortTimeFormat
 * when writing, and when reading they rebuild both time formats through TimeFormat.
 */
#include "platform/system/FormatSettingsIntl.h"

#include <cstdint>
#include <string_view>

#include "platform/system/Strings.h"

namespace qp {
namespace {

struct TKey {
  const char* Name;
  TFormatSetting Setting;
  // The highest code the system knows for a number.
  std::uint8_t Highest = 0;
};

// IntlValues writes the keys in table order. Only number settings use Highest, and ReadIntlValues
// always passes it, so iCurrDigits accepts 0 to 255.
const TKey kKeys[] = {
    {"sCurrency", &TFormatSettings::CurrencyString},
    {"iCurrency", &TFormatSettings::CurrencyFormat, 3},
    {"iNegCurr", &TFormatSettings::NegCurrFormat, 15},
    {"sThousand", &TFormatSettings::ThousandSeparator},
    {"sDecimal", &TFormatSettings::DecimalSeparator},
    {"iCurrDigits", &TFormatSettings::CurrencyDecimals, 255},
    {"sDate", &TFormatSettings::DateSeparator},
    {"sShortDate", &TFormatSettings::ShortDateFormat},
    {"sLongDate", &TFormatSettings::LongDateFormat},
    {"sTime", &TFormatSettings::TimeSeparator},
    {"s1159", &TFormatSettings::TimeAMString},
    {"s2359", &TFormatSettings::TimePMString},
};

constexpr char kLeadingZeroKey[] = "iTLZero";
constexpr char kClockKey[] = "iTime";

// Format letters mean the same in either case: the platform writes "AMPM", users often "ampm".
bool HasLetters(std::string_view format, std::string_view lowerCaseLetters) {
  return LowerCase(format).find(lowerCaseLetters) != std::string::npos;
}

bool HasLeadingZero(const std::string& timeFormat) {
  return HasLetters(timeFormat, "hh");
}

bool IsTwelveHour(const std::string& timeFormat) {
  return HasLetters(timeFormat, "ampm");
}

// Sets flag from a value "0" or "1" (on is the one given); false, leaving it, for anything else.
bool ReadFlag(const std::optional<std::string>& value, const char* on, bool& flag) {
  // A missing value (nothing) differs from both texts, so it counts as unread.
  if (value != "0" && value != "1") return false;
  flag = value == on;
  return true;
}

}  // namespace

std::vector<TIntlValue> IntlValues(const TFormatSettings& settings) {
  std::vector<TIntlValue> values;
  for (const TKey& key : kKeys)
    values.push_back({key.Name, SettingText(settings, key.Setting)});
  values.push_back({kLeadingZeroKey, HasLeadingZero(settings.ShortTimeFormat) ? "1" : "0"});
  // iTime runs the other way: "0" marks the 12-hour clock.
  values.push_back({kClockKey, IsTwelveHour(settings.ShortTimeFormat) ? "0" : "1"});
  return values;
}

void ReadIntlValues(
    const std::function<std::optional<std::string>(const std::string& key)>& valueOf,
    TFormatSettings& settings) {
  for (const TKey& key : kKeys) {
    if (const auto value = valueOf(key.Name))
      SetSettingText(settings, key.Setting, *value, key.Highest);
  }
  // Both flags start from the current format, so a value for only one of them keeps the other
  // habit: from "h:mm AMPM" with iTLZero "1" alone, the formats become "hh:mm AMPM" and "hh:mm:ss
  // AMPM".
  bool leadingZero = HasLeadingZero(settings.ShortTimeFormat);
  bool twelveHour = IsTwelveHour(settings.ShortTimeFormat);
  const bool readZero = ReadFlag(valueOf(kLeadingZeroKey), "1", leadingZero);
  const bool readClock = ReadFlag(valueOf(kClockKey), "0", twelveHour);
  if (readZero || readClock) {
    settings.ShortTimeFormat = TimeFormat(leadingZero, twelveHour, false);
    settings.LongTimeFormat = TimeFormat(leadingZero, twelveHour, true);
  }
}

}  // namespace qp
