/*
 * Tests how the [intl] section of WIN.INI reaches the process's format settings, and the notices
 * that announce a change to it. IsRegionalSettingsNotice decides whether a message concerns
 * regional settings. ReadRegionalSettings must give the same settings as LoadFormatSettings for
 * the same WIN.INI. AnnounceRegionalSettings broadcasts a notice that the program itself must not
 * act on.
 */
#include "platform/ui/RegionalSettings.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/backends/headless/Windowing.h"
#include "platform/system/FormatSettings.h"
#include "platform/ui/Application.h"
#include "platform/ui/Messages.h"
#include "tests/platform/ui/RegionalSettingsFixture.h"

namespace qp {
namespace {

// Messages carry the section name as an address in LParam; nullptr gives 0.
std::intptr_t TextParam(const char* text) {
  return reinterpret_cast<std::intptr_t>(text);
}

using RegionalSettingsTest = RegionalSettingsFixture;

TEST_F(RegionalSettingsTest, NoticesNameTheRegionalSettingsOrEverySection) {
  struct TCase {
    std::uint32_t Msg;
    const char* Section;
    bool Notice;
  };
  // Section names match without regard to case but only as a whole name; only WM_WININICHANGE
  // counts.
  const TCase cases[] = {
      {WM_WININICHANGE, nullptr, true},  {WM_WININICHANGE, "intl", true},
      {WM_WININICHANGE, "INTL", true},   {WM_WININICHANGE, "windows", false},
      {WM_WININICHANGE, "intl2", false}, {WM_WININICHANGE, "", false},
      {WM_USER, "intl", false},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(IsRegionalSettingsNotice({c.Msg, 0, TextParam(c.Section), 0}), c.Notice)
        << (c.Section != nullptr ? c.Section : "(null)");
  }
}

TEST_F(RegionalSettingsTest, WinIniValuesAreLaidOverTheUserSettingsWhole) {
  // 300 characters, more than one 256-character buffer holds, so the value must be read in full
  // whatever its length.
  const std::string longCurrency(300, 'x');
  WriteIntl("sDecimal", ";");
  WriteIntl("sCurrency", longCurrency);
  // An empty value is laid over the settings too, instead of being taken as missing.
  WriteIntl("s1159", "");
  LoadFormatSettings();
  TFormatSettings expected = FormatSettings();
  expected.DecimalSeparator = ';';
  expected.CurrencyString = longCurrency;
  expected.TimeAMString = "";
  // Reset first, so the comparison shows that ReadRegionalSettings itself puts every value in
  // place.
  FormatSettings() = TFormatSettings{};

  ReadRegionalSettings();
  EXPECT_EQ(FormatSettings(), expected);
}

// A quoted value loses a character when the buffer is just too small for it without its opening
// quote: 255 characters in the first buffer of 256.
TEST_F(RegionalSettingsTest, QuotedWinIniValuesComeBackWholeAtEveryLength) {
  // 254 to 256 bracket the 255-character case described above; 511 is well past the first buffer.
  for (const std::size_t length : {254u, 255u, 256u, 511u}) {
    const std::string currency(length, 'x');
    WriteIntl("sCurrency", '"' + currency + '"');
    ReadRegionalSettings();
    EXPECT_EQ(FormatSettings().CurrencyString, currency) << length;
  }
}

TEST_F(RegionalSettingsTest, TheProgramKeepsItsSettingsThroughItsOwnAnnouncement) {
  // Creates the application's window so there is a program window for the broadcasts to reach.
  Application().Handle();
  // The section each notice names, and whether it tells of settings the program does not hold.
  std::vector<std::pair<std::string, bool>> received;
  HeadlessWindowing().CreateUtilityWindow([&received](TMessage& message) {
    if (message.Msg != WM_WININICHANGE) return;
    received.emplace_back(reinterpret_cast<const char*>(message.LParam),
                          IsRegionalSettingsNotice(message));
  });
  WriteIntl("sDecimal", ";");
  // WIN.INI and the program now differ, so any reading of WIN.INI shows as ';'.
  FormatSettings().DecimalSeparator = '#';

  // The program's own announcement is broadcast but not read back, so its '#' survives.
  AnnounceRegionalSettings();
  EXPECT_EQ(HeadlessWindowing().MessageLog().back().Window, HWND_BROADCAST);
  EXPECT_EQ(FormatSettings().DecimalSeparator, '#');

  Windowing().SendTo(HWND_BROADCAST, WM_WININICHANGE, 0, TextParam("intl"));
  EXPECT_EQ(FormatSettings().DecimalSeparator, ';') << "a notice from elsewhere is read";
  using TReceived = std::pair<std::string, bool>;
  // Both notices name intl, yet IsRegionalSettingsNotice is false for the program's own
  // announcement, which tells it apart from a notice sent from elsewhere.
  EXPECT_EQ(received, (std::vector<TReceived>{{"intl", false}, {"intl", true}}));
}

}  // namespace
}  // namespace qp
