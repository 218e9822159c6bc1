/*
 * Checks the mapping between TFormatSettings and the fourteen keyed texts of a settings section.
 * IntlValues turns settings into an ordered list of TIntlValue pairs. ReadIntlValues asks a lookup
 * callback for each key and changes a setting only where a value is present and acceptable.
 * ReadSection adapts a std::map to that callback, so the tests can write settings, read them back
 * and compare them, and can also feed hand-made sections with missing or unfit values.
 */
#include "platform/system/FormatSettingsIntl.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/platform/system/GermanFormatSettings.h"

namespace qp {
namespace {

using TSection = std::map<std::string, std::string>;

// A key absent from the map yields std::nullopt, which ReadIntlValues must treat apart from a key
// that is present with an empty text; the refusal cases below rely on both.
void ReadSection(const TSection& section, TFormatSettings& settings) {
  ReadIntlValues(
      [&section](const std::string& key) -> std::optional<std::string> {
        const auto found = section.find(key);
        if (found == section.end()) return std::nullopt;
        return found->second;
      },
      settings);
}

TEST(FormatSettingsIntl, FourteenValuesInTheOrderProgramsWriteThem) {
  EXPECT_EQ(IntlValues(GermanFormatSettings()),
            (std::vector<TIntlValue>{{"sCurrency", "DM"},
                                     {"iCurrency", "3"},
                                     {"iNegCurr", "8"},
                                     {"sThousand", "."},
                                     {"sDecimal", ","},
                                     {"iCurrDigits", "2"},
                                     {"sDate", "."},
                                     {"sShortDate", "dd.MM.yyyy"},
                                     {"sLongDate", "dddd, d. MMMM yyyy"},
                                     {"sTime", ":"},
                                     {"s1159", ""},
                                     {"s2359", ""},
                                     {"iTLZero", "1"},
                                     {"iTime", "1"}}));
}

TEST(FormatSettingsIntl, TheClockFollowsTheShortTimeFormatsLettersInEitherCase) {
  struct TCase {
    const char* ShortTimeFormat;
    const char* LeadingZero;
    const char* Clock;
  };
  // Leading zero follows a doubled hour letter, and iTime is 1 only when there is no am/pm marker
  // in either case: "hh:mm ampm" gives 1 and 0, while "HH:mm" gives 1 and 1.
  const TCase cases[] = {
      {"hh:mm ampm", "1", "0"}, {"h:mm", "0", "1"},    {"h:mm AMPM", "0", "0"},
      {"HH:mm", "1", "1"},      {"h:mm:ss", "0", "1"}, {"'Uhr' H:mm", "0", "1"},
  };
  for (const TCase& c : cases) {
    TFormatSettings settings;
    settings.ShortTimeFormat = c.ShortTimeFormat;
    const std::vector<TIntlValue> values = IntlValues(settings);
    // Indices 12 and 13 are iTLZero and iTime, in the order the first test pins.
    EXPECT_EQ(values[12], (TIntlValue{"iTLZero", c.LeadingZero})) << c.ShortTimeFormat;
    EXPECT_EQ(values[13], (TIntlValue{"iTime", c.Clock})) << c.ShortTimeFormat;
  }
}

TEST(FormatSettingsIntl, LongTextsAreWrittenWhole) {
  TFormatSettings settings;
  settings.LongDateFormat = std::string(300, 'd');
  // Index 8 is sLongDate, and a 300-character format must come out uncut.
  EXPECT_EQ(IntlValues(settings)[8].Value, settings.LongDateFormat);
}

TEST(FormatSettingsIntl, WhatIsWrittenReadsBack) {
  TSection section;
  for (const TIntlValue& value : IntlValues(GermanFormatSettings()))
    section[value.Key] = value.Value;
  TFormatSettings settings;
  ReadSection(section, settings);
  EXPECT_EQ(settings, GermanFormatSettings());
}

TEST(FormatSettingsIntl, MissingKeysAndValuesThatDoNotFitLeaveTheSettingsAlone) {
  // Each section is read into fresh defaults and must change nothing. The cases are no keys,
  // numbers out of range, texts that are not plain numbers (the trailing blank in "2 " is enough),
  // empty separators, and clock flags other than 0 and 1.
  const TSection cases[] = {
      {},
      {{"iCurrency", "4"}, {"iNegCurr", "-1"}, {"iCurrDigits", "256"}},
      {{"iCurrency", "x"}, {"iNegCurr", ""}, {"iCurrDigits", "2 "}},
      {{"sDecimal", ""}, {"sThousand", ""}, {"sDate", ""}, {"sTime", ""}},
      {{"iTLZero", "2"}, {"iTime", "yes"}},
  };
  for (const TSection& section : cases) {
    TFormatSettings settings;
    ReadSection(section, settings);
    EXPECT_EQ(settings, TFormatSettings{})
        << section.size() << " keys, first " << (section.empty() ? "" : section.begin()->first);
  }
}

TEST(FormatSettingsIntl, EitherClockFlagRebuildsBothTimeFormats) {
  TFormatSettings settings;
  settings.ShortTimeFormat = "h:mm AMPM";
  // iTLZero alone still rebuilds both formats, keeping the 12-hour clock from the AMPM already in
  // ShortTimeFormat. The later iTime read then keeps the hh this one produced.
  ReadSection({{"iTLZero", "1"}}, settings);
  EXPECT_EQ(settings.ShortTimeFormat, "hh:mm AMPM");
  EXPECT_EQ(settings.LongTimeFormat, "hh:mm:ss AMPM");
  ReadSection({{"iTime", "1"}}, settings);
  EXPECT_EQ(settings.ShortTimeFormat, "hh:mm");
  EXPECT_EQ(settings.LongTimeFormat, "hh:mm:ss");
}

}  // namespace
}  // namespace qp
