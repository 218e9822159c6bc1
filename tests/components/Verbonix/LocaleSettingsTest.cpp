/*
 * Tests the translation engine's locale pseudo-properties, which read and write the process's
 * format settings by name. ApplyLocaleSetting converts a text into one setting and answers
 * Applied, Failed or NotALocaleName; it raises the caller's flag only for UpdateWindowsINI.
 * ReadLocaleSetting gives the setting back as text, or nothing for a name that is not a locale
 * name. WriteIntlSettings writes the fourteen intl keys of WIN.INI through the headless backend,
 * flushes them and broadcasts WM_WININICHANGE. Most tests reset the global settings before they
 * act, because every call here shares that one process-wide state.
 */
#include "components/Verbonix/LocaleSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/backends/headless/WinIni.h"
#include "platform/backends/headless/Windowing.h"
#include "platform/system/Conversions.h"
#include "platform/system/FormatSettings.h"
#include "platform/system/FormatSettingsIntl.h"
#include "platform/ui/Application.h"
#include "platform/ui/Messages.h"
#include "tests/platform/system/GermanFormatSettings.h"
#include "tests/platform/ui/RegionalSettingsFixture.h"

namespace qp {
namespace {

using enum TLocaleAnswer;

// The names of every setting and of every element of the name arrays.
std::vector<std::string> LocaleNames() {
  // The fourteen scalar settings; with the month and day elements added below, the list holds 14 +
  // 24 + 14 = 52 names.
  std::vector<std::string> names = {"CurrencyString",    "CurrencyFormat",   "NegCurrFormat",
                                    "ThousandSeparator", "DecimalSeparator", "CurrencyDecimals",
                                    "DateSeparator",     "ShortDateFormat",  "LongDateFormat",
                                    "TimeSeparator",     "TimeAMString",     "TimePMString",
                                    "ShortTimeFormat",   "LongTimeFormat"};
  // Element numbers run from 1, as the names are read: LongMonthNames3 is the third month, and
  // German() fills LongMonthNames[3] to match.
  for (int month = 1; month <= 12; ++month) {
    names.push_back("ShortMonthNames" + std::to_string(month));
    names.push_back("LongMonthNames" + std::to_string(month));
  }
  for (int day = 1; day <= 7; ++day) {
    names.push_back("ShortDayNames" + std::to_string(day));
    names.push_back("LongDayNames" + std::to_string(day));
  }
  return names;
}

// German settings with what WIN.INI cannot carry: names of months and days, a long time format of
// its own, and a short one that names the clock in small letters.
TFormatSettings German() {
  // Every change below is one that the fourteen intl keys do not hold, so a round trip through
  // WIN.INI alone cannot restore it.
  TFormatSettings settings = GermanFormatSettings();
  settings.TimeAMString = "vorm.";
  settings.TimePMString = "nachm.";
  // The lowercase clock marker does not survive WIN.INI: reading the settings back gives "hh:mm
  // AMPM", as the last test checks.
  settings.ShortTimeFormat = "hh:mm ampm";
  settings.LongTimeFormat = "hh:mm:ss 'Uhr'";
  settings.LongMonthNames[3] = "März";
  settings.ShortDayNames[1] = "So";
  settings.LongDayNames[1] = "Sonntag";
  return settings;
}

using LocaleSettingsTest = RegionalSettingsFixture;

// One ApplyLocaleSetting call with its expected answer and the text read afterwards.
struct TApplyCase {
  const char* Name;
  const char* Text;
  TLocaleAnswer Answer;
  // The setting read afterwards: the one applied unless named here.
  const char* ReadName;
  // Each case starts from default settings, so a failed case reads back the default, such as "."
  // for DecimalSeparator or "2" for CurrencyDecimals.
  const char* ReadBack;
};

TEST_F(LocaleSettingsTest, PseudoPropertiesSetTheirSettingsWithTheirConversions) {
  // The cases show these conversions. A separator keeps only its first character, and an empty one
  // fails. Numbers take a $ hex prefix ("$0A" gives 10) and leading but not trailing spaces.
  // CurrencyDecimals is kept modulo 256, so 258 gives 2 and -1 gives 255. Element numbers accept
  // leading zeros, a space or hex; "ShortMonthNames123" sets element 12, "ShortDayNames10" sets
  // day 1, but a bare name or a trailing letter fails. Names match case-sensitively and without
  // trailing spaces.
  const TApplyCase cases[] = {
      {"DecimalSeparator", ",;", Applied, nullptr, ","},
      {"DecimalSeparator", "", Failed, nullptr, "."},
      {"CurrencyDecimals", "258", Applied, nullptr, "2"},
      {"CurrencyDecimals", "-1", Applied, nullptr, "255"},
      {"CurrencyDecimals", "D", Failed, nullptr, "2"},
      {"CurrencyFormat", "$0A", Applied, nullptr, "10"},
      {"NegCurrFormat", " +8", Applied, nullptr, "8"},
      {"NegCurrFormat", "8 ", Failed, nullptr, "0"},
      {"CurrencyString", "", Applied, nullptr, ""},
      {"LongTimeFormat", "hh:mm:ss 'Uhr'", Applied, nullptr, "hh:mm:ss 'Uhr'"},
      {"ShortMonthNames1", "Jan.", Applied, nullptr, "Jan."},
      {"ShortMonthNames01", "Jan.", Applied, "ShortMonthNames1", "Jan."},
      {"ShortMonthNames 1", "Jan.", Applied, "ShortMonthNames1", "Jan."},
      {"ShortMonthNames12", "Dez", Applied, nullptr, "Dez"},
      {"LongMonthNames$C", "Dezember", Applied, "LongMonthNames12", "Dezember"},
      {"ShortMonthNames123", "Dez", Applied, "ShortMonthNames12", "Dez"},
      {"ShortMonthNames", "Jan.", Failed, "ShortMonthNames1", "Jan"},
      {"ShortMonthNames1x", "Jan.", Failed, "ShortMonthNames1", "Jan"},
      {"LongDayNames1", "Sonntag", Applied, nullptr, "Sonntag"},
      {"ShortDayNames10", "So", Applied, "ShortDayNames1", "So"},
      {"LongDayNames7 Samstag", "Samstag", Applied, "LongDayNames7", "Samstag"},
      {"shortmonthnames1", "Jan.", NotALocaleName, "ShortMonthNames1", "Jan"},
      {"DecimalSeparator ", ",", NotALocaleName, "DecimalSeparator", "."},
      {"UpdateWindowsINI", "0", Applied, nullptr, ""},
  };
  for (const TApplyCase& c : cases) {
    SCOPED_TRACE(c.Name + std::string(" = ") + c.Text);
    // Resets the shared settings so that no case sees what an earlier case applied.
    FormatSettings() = TFormatSettings{};
    bool updateWindowsIni = false;
    EXPECT_EQ(ApplyLocaleSetting(c.Name, c.Text, updateWindowsIni), c.Answer);
    EXPECT_EQ(ReadLocaleSetting(c.ReadName != nullptr ? c.ReadName : c.Name), c.ReadBack);
    // Only UpdateWindowsINI sets the flag; it changes no format setting and reads back as "".
    EXPECT_EQ(updateWindowsIni, std::string(c.Name) == "UpdateWindowsINI");
  }
}

// The names here carry element numbers outside 1 to 12 for months and 1 to 7 for days.
TEST_F(LocaleSettingsTest, ElementNumbersOutsideTheArraysFailAndTouchNothing) {
  for (const char* name :
       {"ShortMonthNames0", "ShortMonthNames00", "LongMonthNames13", "LongMonthNames-1",
        "ShortDayNames0", "LongDayNames8", "ShortDayNames-"}) {
    bool updateWindowsIni = false;
    EXPECT_EQ(ApplyLocaleSetting(name, "Nirgendwann", updateWindowsIni), Failed) << name;
    // An empty text rather than no value: the names still count as locale names, although no
    // element exists.
    EXPECT_EQ(ReadLocaleSetting(name), "") << name;
  }
  // A failed element write must leave all settings at their defaults, not only the element that
  // was named.
  EXPECT_EQ(FormatSettings(), TFormatSettings{});
}

// These names include a lowercase UpdateWindowsINI and a bare prefix of a setting's name, and none
// of them is recognised.
TEST_F(LocaleSettingsTest, OtherNamesAreNoLocaleNamesAndChangeNothing) {
  for (const char* name : {"SystemMenuClose", "", "Caption", "updatewindowsini", "Short"}) {
    bool updateWindowsIni = false;
    EXPECT_EQ(ApplyLocaleSetting(name, "1", updateWindowsIni), NotALocaleName) << name;
    EXPECT_EQ(ReadLocaleSetting(name), std::nullopt) << name;
    EXPECT_FALSE(updateWindowsIni);
  }
  EXPECT_EQ(FormatSettings(), TFormatSettings{});
}

TEST_F(LocaleSettingsTest, EverySettingReadsAsTextThatAppliesBackToIt) {
  FormatSettings() = German();
  // Integers read back as decimal text, and array elements read back as they were stored, umlaut
  // included.
  EXPECT_EQ(ReadLocaleSetting("CurrencyFormat"), "3");
  EXPECT_EQ(ReadLocaleSetting("ThousandSeparator"), ".");
  EXPECT_EQ(ReadLocaleSetting("LongMonthNames3"), "März");
  std::vector<std::pair<std::string, std::string>> texts;
  // value() would throw if any listed name were unknown, so this also checks that all 52 names are
  // recognised.
  for (const std::string& name : LocaleNames())
    texts.emplace_back(name, ReadLocaleSetting(name).value());

  FormatSettings() = TFormatSettings{};
  for (const auto& [name, text] : texts) {
    bool updateWindowsIni = false;
    EXPECT_EQ(ApplyLocaleSetting(name, text, updateWindowsIni), Applied) << name;
  }
  // Applying each text to default settings must rebuild every field, which shows that every read
  // is lossless.
  EXPECT_EQ(FormatSettings(), German());
}

TEST_F(LocaleSettingsTest, NumbersAfterADecimalSeparatorEntryUseTheNewSeparator) {
  bool updateWindowsIni = false;
  ApplyLocaleSetting("DecimalSeparator", ",", updateWindowsIni);
  // After the separator changes, conversions both read and write numbers with the comma.
  EXPECT_EQ(StrToFloat("2,5"), 2.5);
  EXPECT_EQ(FloatToStr(0.25), "0,25");
}

TEST_F(LocaleSettingsTest, TheFourteenIntlKeysAreWrittenFlushedAndAnnounced) {
  FormatSettings() = German();
  std::vector<std::string> announced;
  // Records the section that each WM_WININICHANGE names, so the test sees what the write
  // announced.
  HeadlessWindowing().CreateUtilityWindow([&announced](TMessage& message) {
    if (message.Msg == WM_WININICHANGE)
      announced.emplace_back(reinterpret_cast<const char*>(message.LParam));
  });

  WriteIntlSettings();
  using TCall = THeadlessWinIni::Call;
  // The keys come in this fixed order; iTLZero and iTime come from "hh:mm ampm". The last call,
  // with no section, key or value, is the flush that follows the writes.
  EXPECT_EQ(HeadlessWinIni().Calls(),
            (std::vector<TCall>{{"intl", "sCurrency", "DM", true},
                                {"intl", "iCurrency", "3", true},
                                {"intl", "iNegCurr", "8", true},
                                {"intl", "sThousand", ".", true},
                                {"intl", "sDecimal", ",", true},
                                {"intl", "iCurrDigits", "2", true},
                                {"intl", "sDate", ".", true},
                                {"intl", "sShortDate", "dd.MM.yyyy", true},
                                {"intl", "sLongDate", "dddd, d. MMMM yyyy", true},
                                {"intl", "sTime", ":", true},
                                {"intl", "s1159", "vorm.", true},
                                {"intl", "s2359", "nachm.", true},
                                {"intl", "iTLZero", "1", true},
                                {"intl", "iTime", "0", true},
                                {std::nullopt, std::nullopt, std::nullopt, true}}));
  // Exactly one announcement, naming the intl section.
  EXPECT_EQ(announced, std::vector<std::string>{"intl"});
  const auto& log = HeadlessWindowing().MessageLog();
  ASSERT_FALSE(log.empty());
  // The first logged message is the broadcast, and it is sent rather than posted.
  EXPECT_EQ(log.front().Window, HWND_BROADCAST);
  EXPECT_EQ(log.front().Msg, WM_WININICHANGE);
  EXPECT_EQ(log.front().Delivery, THeadlessWindowing::TDelivery::Sent);
  EXPECT_EQ(IntlValue("sLongDate"), "dddd, d. MMMM yyyy");
}

// Three hundred characters, which must reach WIN.INI whole.
TEST_F(LocaleSettingsTest, SettingsLongerThanTheSystemsBufferAreWrittenWhole) {
  FormatSettings().ShortDateFormat = std::string(300, 'd');
  WriteIntlSettings();
  EXPECT_EQ(IntlValue("sShortDate"), FormatSettings().ShortDateFormat);
}

TEST_F(LocaleSettingsTest, TheProgramKeepsTheAppliedFormatsThroughItsOwnBroadcast) {
  // Gives the program a window, so that its own broadcast and the later one reach it.
  Application().Handle();
  FormatSettings() = German();
  WriteIntlSettings();
  // The program ignores its own announcement and keeps the fields that WIN.INI lacks.
  EXPECT_EQ(FormatSettings(), German()) << "the names and time formats WIN.INI cannot hold stay";

  // A notice from elsewhere makes the program read the system's settings: what it wrote.
  FormatSettings() = TFormatSettings{};
  Windowing().SendTo(HWND_BROADCAST, WM_WININICHANGE, 0, reinterpret_cast<std::intptr_t>("intl"));
  // Only the intl fields are compared; the short time format comes back in its WIN.INI form, with
  // the marker in capitals.
  EXPECT_EQ(IntlValues(FormatSettings()), IntlValues(German()));
  EXPECT_EQ(FormatSettings().ShortTimeFormat, "hh:mm AMPM");
}

}  // namespace
}  // namespace qp
