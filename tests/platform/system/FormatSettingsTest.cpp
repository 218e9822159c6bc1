/*
 * Checks TFormatSettings: name tables that count from 1 and throw std::out_of_range outside their
 * bounds, separators held as a single character set from UTF-8 text, TimeFormat, and
 * LoadFormatSettings filling the process-wide FormatSettings() from a locale. The loading tests
 * use the FormatSettingsLoading fixture. It copies the global settings when constructed and puts
 * them back when destroyed, so a test that loads another locale does not change what later tests
 * see. Locales that may be absent from the machine lead to a skipped test rather than a failure.
 */
#include "platform/system/FormatSettings.h"

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>

#include "platform/system/Conversions.h"

namespace qp {
namespace {

// Each test may load other settings; the process gets its own back afterwards.
class FormatSettingsLoading : public ::testing::Test {
 protected:
  // Runs after the test body even when expectations fail, so the next test sees the process's own
  // settings again.
  ~FormatSettingsLoading() override { FormatSettings() = saved_; }

 private:
  // Initialized at construction, before the test body can load anything.
  TFormatSettings saved_ = FormatSettings();
};

TEST(FormatSettings, NameTablesCountFromOne) {
  TFormatSettings settings;
  EXPECT_EQ(settings.LongMonthNames[1], "January");
  EXPECT_EQ(settings.LongMonthNames[12], "December");
  EXPECT_EQ(settings.ShortDayNames[1], "Sun");
  EXPECT_EQ(settings.ShortDayNames[7], "Sat");
  // Index 0 lies outside as well: months run from 1 to 12 and days from 1 to 7, Sunday first.
  for (int outside : {-1, 0, 13})
    EXPECT_THROW(settings.LongMonthNames[outside], std::out_of_range);
  EXPECT_THROW(settings.LongDayNames[8], std::out_of_range);
}

// A separator is one character, whatever its length in UTF-8.
TEST(FormatSettings, SeparatorsTakeTheFirstCharacterOfATextAsIs) {
  TFormatSettings settings;
  const TFormatSetting thousands = &TFormatSettings::ThousandSeparator;
  // Only the first character of the text is kept; the trailing 1 is dropped, and SettingText gives
  // the character back as UTF-8.
  EXPECT_TRUE(SetSettingText(settings, thousands, "\u202F1"));
  EXPECT_EQ(settings.ThousandSeparator, U'\u202F');
  EXPECT_EQ(SettingText(settings, thousands), "\u202F");
  // A four-byte UTF-8 character is still a single separator.
  EXPECT_TRUE(SetSettingText(settings, thousands, "😀"));
  EXPECT_EQ(SettingText(settings, thousands), "😀");
  // Texts that are empty or do not start with a whole, valid UTF-8 character are refused and leave
  // the previous separator in place.
  for (const char* refused : {"", "\xE2\x80", "\xFF."}) {
    EXPECT_FALSE(SetSettingText(settings, thousands, refused)) << refused;
    EXPECT_EQ(settings.ThousandSeparator, U'😀');
  }
}

TEST(FormatSettings, TimeFormatFollowsTheClock) {
  // Judging from these results, the arguments are leading zero (hh), 12-hour clock (AMPM) and
  // seconds (:ss).
  EXPECT_EQ(TimeFormat(false, true, false), "h:mm AMPM");
  EXPECT_EQ(TimeFormat(false, true, true), "h:mm:ss AMPM");
  EXPECT_EQ(TimeFormat(true, false, false), "hh:mm");
  EXPECT_EQ(TimeFormat(true, false, true), "hh:mm:ss");
}

TEST_F(FormatSettingsLoading, UserSettingsAreComplete) {
  // Loads whatever locale the user has, so the test checks only completeness and ranges, not
  // values.
  LoadFormatSettings();
  const TFormatSettings& settings = FormatSettings();
  EXPECT_FALSE(settings.CurrencyString.empty());
  EXPECT_LE(settings.CurrencyFormat, 3);
  EXPECT_LE(settings.NegCurrFormat, 15);
  EXPECT_NE(settings.DecimalSeparator, '\0');
  EXPECT_NE(settings.DateSeparator, '\0');
  EXPECT_NE(settings.TimeSeparator, '\0');
  EXPECT_FALSE(settings.ShortDateFormat.empty());
  EXPECT_FALSE(settings.LongTimeFormat.empty());
  for (const auto& name : settings.LongMonthNames)
    EXPECT_FALSE(name.empty());
  for (const auto& name : settings.ShortDayNames)
    EXPECT_FALSE(name.empty());
  // Converting out and back through the loaded separators must return exactly 2.5.
  EXPECT_EQ(StrToFloat(FloatToStr(2.5)), 2.5);
}

TEST_F(FormatSettingsLoading, UnknownLocaleLeavesTheSettingsAlone) {
  // The '#' marks the settings, so a failed load can be seen to change nothing.
  FormatSettings().DecimalSeparator = '#';
  EXPECT_FALSE(LoadFormatSettings("xx_NOWHERE"));
  EXPECT_EQ(FormatSettings().DecimalSeparator, '#');
}

TEST_F(FormatSettingsLoading, CLocaleGivesTheEnglishDefaults) {
  FormatSettings().DecimalSeparator = '#';
  // The earlier '#' shows that the load replaced every field with the defaults rather than leaving
  // any field as it was.
  if (!LoadFormatSettings("C")) GTEST_SKIP() << "the system has no C locale";
  EXPECT_EQ(FormatSettings(), TFormatSettings{});
  EXPECT_EQ(FormatSettings().ShortDateFormat, "M/d/yyyy");
  EXPECT_EQ(FloatToStr(0.5), "0.5");
}

// German as Linux and Windows both describe it; where they differ (leading zeros of the short
// date, the long date format, abbreviations) the test does not look.
TEST_F(FormatSettingsLoading, GermanLocaleIsReadAsUtf8) {
  bool loaded = false;
  // Locale names are spelled differently on different platforms; the first spelling that loads is
  // used.
  for (const char* name : {"de-DE", "de_DE.UTF-8", "de_DE.utf8"}) {
    if (LoadFormatSettings(name)) {
      loaded = true;
      break;
    }
  }
  if (!loaded) GTEST_SKIP() << "no German locale installed";
  const TFormatSettings& settings = FormatSettings();
  // The currency text is compared as UTF-8 bytes, so the locale's text must reach the settings
  // converted to UTF-8.
  EXPECT_EQ(settings.CurrencyString, "€");
  EXPECT_EQ(settings.CurrencyFormat, 3);
  EXPECT_EQ(settings.NegCurrFormat, 8);
  EXPECT_EQ(settings.ThousandSeparator, '.');
  EXPECT_EQ(settings.DecimalSeparator, ',');
  EXPECT_EQ(settings.CurrencyDecimals, 2);
  EXPECT_EQ(settings.DateSeparator, '.');
  EXPECT_TRUE(std::regex_match(settings.ShortDateFormat, std::regex(R"(d{1,2}\.M{1,2}\.yyyy)")))
      << settings.ShortDateFormat;
  EXPECT_EQ(settings.TimeSeparator, ':');
  EXPECT_EQ(settings.ShortTimeFormat, "hh:mm");
  EXPECT_EQ(settings.LongTimeFormat, "hh:mm:ss");
  EXPECT_EQ(settings.LongMonthNames[1], "Januar");
  EXPECT_EQ(settings.LongMonthNames[3], "März");
  EXPECT_EQ(settings.LongMonthNames[12], "Dezember");
  EXPECT_EQ(settings.LongDayNames[1], "Sonntag");
  EXPECT_EQ(settings.LongDayNames[2], "Montag");
  EXPECT_EQ(settings.LongDayNames[7], "Samstag");
  // FloatToStr must use the loaded comma as its decimal separator.
  EXPECT_EQ(FloatToStr(-1.5), "-1,5");
}

}  // namespace
}  // namespace qp
