/*
 * Fills the program's format settings from a Windows locale, either the user's default or one
 * named by the caller. ReadLocale starts from default-constructed settings and overwrites a field
 * only where GetLocaleInfoW yields a usable value, so missing or out-of-range items keep their
 * defaults. Time formats are not copied but built by TimeFormat from the locale's leading-zero and
 * 24-hour flags.
 */
#include "platform/system/FormatSettings.h"

#include <windows.h>

#include <iterator>
#include <string_view>

#include "platform/os/win32/WideText.h"
#include "platform/system/Conversions.h"

namespace qp {
namespace {

// One item of a locale's settings; empty when the system has none.
std::string LocaleText(LCID locale, LCTYPE item) {
  wchar_t buffer[256];
  // The returned count includes the terminating null, so "," gives 2 and a length of 1 means an
  // empty item; a failed call, or an item longer than the buffer, gives 0 and so an empty string.
  const int length = GetLocaleInfoW(locale, item, buffer, static_cast<int>(std::size(buffer)));
  return length > 1 ? FromWide({buffer, static_cast<std::size_t>(length - 1)}) : std::string();
}

void ReadText(LCID locale, LCTYPE item, std::string& field) {
  std::string text = LocaleText(locale, item);
  if (!text.empty()) field = text;
}

void ReadChar(LCID locale, LCTYPE item, TCharacter& field) {
  // Only the first character is kept; an empty item leaves the field as it was.
  if (const auto first = TCharacter::First(LocaleText(locale, item))) field = *first;
}

void ReadNumber(LCID locale, LCTYPE item, std::uint8_t highest, std::uint8_t& field) {
  std::int32_t number = 0;
  // highest bounds the value, 3 for CurrencyFormat and 15 for NegCurrFormat; text that is not a
  // number, or lies outside 0 to highest, leaves the field as it was.
  if (TryStrToInt(LocaleText(locale, item), number) && number >= 0 && number <= highest) {
    field = static_cast<std::uint8_t>(number);
  }
}

bool ReadFlag(LCID locale, LCTYPE item, bool fallback) {
  std::string text = LocaleText(locale, item);
  // Only "1" reads as true; any other nonempty text reads as false.
  return text.empty() ? fallback : text == "1";
}

// The system numbers week days from Monday, the program from Sunday.
LCTYPE DayItem(LCTYPE mondayItem, int day) {
  // A Sunday numbered 1 gives (1 + 5) % 7 = 6, the system's seventh day item, and Monday as 2
  // gives offset 0.
  return mondayItem + static_cast<LCTYPE>((day + 5) % 7);
}

TFormatSettings ReadLocale(LCID locale) {
  TFormatSettings settings;
  ReadText(locale, LOCALE_SCURRENCY, settings.CurrencyString);
  ReadNumber(locale, LOCALE_ICURRENCY, 3, settings.CurrencyFormat);
  ReadNumber(locale, LOCALE_INEGCURR, 15, settings.NegCurrFormat);
  ReadChar(locale, LOCALE_STHOUSAND, settings.ThousandSeparator);
  ReadChar(locale, LOCALE_SDECIMAL, settings.DecimalSeparator);
  ReadNumber(locale, LOCALE_ICURRDIGITS, 255, settings.CurrencyDecimals);
  ReadChar(locale, LOCALE_SDATE, settings.DateSeparator);
  ReadText(locale, LOCALE_SSHORTDATE, settings.ShortDateFormat);
  ReadText(locale, LOCALE_SLONGDATE, settings.LongDateFormat);
  ReadChar(locale, LOCALE_STIME, settings.TimeSeparator);
  ReadText(locale, LOCALE_S1159, settings.TimeAMString);
  ReadText(locale, LOCALE_S2359, settings.TimePMString);
  bool leadingZero = ReadFlag(locale, LOCALE_ITLZERO, false);
  // The system's flag is 1 for a 24-hour clock, so a locale without it falls back to twelve hours.
  bool twelveHour = !ReadFlag(locale, LOCALE_ITIME, false);
  settings.ShortTimeFormat = TimeFormat(leadingZero, twelveHour, false);
  settings.LongTimeFormat = TimeFormat(leadingZero, twelveHour, true);
  for (int month = TMonthNames::First; month <= TMonthNames::Last; ++month) {
    LCTYPE offset = static_cast<LCTYPE>(month - TMonthNames::First);
    ReadText(locale, LOCALE_SABBREVMONTHNAME1 + offset, settings.ShortMonthNames[month]);
    ReadText(locale, LOCALE_SMONTHNAME1 + offset, settings.LongMonthNames[month]);
  }
  for (int day = TDayNames::First; day <= TDayNames::Last; ++day) {
    ReadText(locale, DayItem(LOCALE_SABBREVDAYNAME1, day), settings.ShortDayNames[day]);
    ReadText(locale, DayItem(LOCALE_SDAYNAME1, day), settings.LongDayNames[day]);
  }
  return settings;
}

}  // namespace

void LoadFormatSettings() {
  FormatSettings() = ReadLocale(LOCALE_USER_DEFAULT);
}

bool LoadFormatSettings(const std::string& localeName) {
  LCID locale = LocaleNameToLCID(ToWide(localeName).c_str(), 0);
  // An unknown name gives LCID 0; returning false leaves the current settings untouched.
  if (locale == 0 || !IsValidLocale(locale, LCID_INSTALLED)) return false;
  FormatSettings() = ReadLocale(locale);
  return true;
}

}  // namespace qp
