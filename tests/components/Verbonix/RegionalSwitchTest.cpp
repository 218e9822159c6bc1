/*
 * Tests how switching the language changes the process's regional formats through regional
 * pseudo-properties on the engine, which sit among a language's entries. The fixture gives the
 * engine three named languages, sends WIN.INI to a temporary directory and restores the format
 * settings in TearDown. The tests check the order in which entries apply during a switch, the
 * WIN.INI writes that follow, and a switch that fails partway.
 */
#include <gtest/gtest.h>

#include <string>

#include "components/Verbonix/Verbonix.h"
#include "platform/backends/headless/WinIni.h"
#include "platform/system/FormatSettings.h"
#include "tests/components/Verbonix/EngineTest.h"
#include "tests/platform/TemporaryDirectory.h"
#include "tests/platform/core/AllKinds.h"

namespace qp {
namespace {

using TRegionalForm = TNamedForm<"TRegionalForm">;

// An engine whose English carries its own regional formats; the process's settings and WIN.INI
// are the test's own and come back afterwards.
class RegionalSwitchTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    HeadlessWinIni().Reset();
    // WIN.INI goes to the test's own directory, and its recorded calls start empty.
    HeadlessWinIni().SetDirectory(directory_.Path());
    FormatSettings() = TFormatSettings{};
    form = &NewForm<TRegionalForm>(
        "object RegionalForm: TRegionalForm\n"
        "  object Verbonix1: TVerbonix\n"
        "  end\n"
        "  object Kinds1: TAllKinds\n"
        "  end\n"
        "end\n");
    engine = &EngineOf(*form);
    NameLanguages(*engine, {"Deutsch", "Englisch", "Dansk"});
  }

  void TearDown() override {
    EngineTest::TearDown();
    HeadlessWinIni().Reset();
    FormatSettings() = saved_;
  }

  int IntlWrites() const {
    int writes = 0;
    for (const auto& call : HeadlessWinIni().Calls())
      writes += call.Section == std::optional<std::string>("intl") ? 1 : 0;
    return writes;
  }

  TRegionalForm* form = nullptr;
  TVerbonix* engine = nullptr;

 private:
  TemporaryDirectory directory_;
  // Captured when the fixture is built, before SetUp overwrites the settings, so TearDown can
  // restore them.
  TFormatSettings saved_ = FormatSettings();
};

TEST_F(RegionalSwitchTest, AFloatAfterTheDecimalSeparatorOfItsLanguageIsReadWithIt) {
  // Language 1 sets its comma before its float, and language 2 sets its float before its
  // separator.
  AddValue(*engine, 1, "Verbonix1", "DecimalSeparator", ",");
  AddValue(*engine, 1, "Kinds1", "Ratio", "2,5");
  AddValue(*engine, 2, "Kinds1", "Ratio", "1,5");
  AddValue(*engine, 2, "Verbonix1", "DecimalSeparator", ".");
  Bind(*engine);

  EXPECT_TRUE(engine->SetLanguage("Englisch", false));
  EXPECT_EQ(dynamic_cast<TAllKinds*>(form->FindComponent("Kinds1"))->Ratio(), 2.5);
  // Danish reads its float before it sets its separator, so the comma of English is still on.
  EXPECT_TRUE(engine->SetLanguage("Dansk", false));
  EXPECT_EQ(dynamic_cast<TAllKinds*>(form->FindComponent("Kinds1"))->Ratio(), 1.5);
  // Danish's "." separator still takes effect after its float is read.
  EXPECT_EQ(FormatSettings().DecimalSeparator, '.');
}

TEST_F(RegionalSwitchTest, OnceAskedForTheEngineWritesWinIniAtEverySwitchAfterwards) {
  AddValue(*engine, 1, "Verbonix1", "UpdateWindowsINI", "0");
  AddValue(*engine, 1, "Verbonix1", "CurrencyString", "GBP");
  Bind(*engine);

  engine->SetLanguage("Englisch", false);
  EXPECT_TRUE(engine->UpdatesWindowsIni());
  // The UpdateWindowsINI entry turns writing on, so the switch writes all fourteen intl keys.
  EXPECT_EQ(IntlWrites(), 14);
  EXPECT_EQ(HeadlessWinIni().Calls()[0].Value, std::optional<std::string>("GBP"));

  // Danish has no regional entries of its own: the design values come back and are written.
  engine->SetLanguage("Dansk", false);
  EXPECT_EQ(IntlWrites(), 28);
  // The first switch made 14 writes and one flush, so call 15 is the second switch's currency,
  // back at its default "$".
  EXPECT_EQ(HeadlessWinIni().Calls()[15].Value, std::optional<std::string>("$"));
}

TEST_F(RegionalSwitchTest, ARegionalEntryThatDoesNotConvertFailsTheSwitch) {
  AddValue(*engine, 1, "Verbonix1", "CurrencyDecimals", "two");
  AddValue(*engine, 1, "Verbonix1", "CurrencyString", "GBP");
  Bind(*engine);

  // The bad CurrencyDecimals fails the switch, yet the later CurrencyString entry is still
  // applied, and CurrencyDecimals keeps 2.
  EXPECT_FALSE(engine->SetLanguage("Englisch", false));
  EXPECT_EQ(FormatSettings().CurrencyDecimals, 2);
  EXPECT_EQ(FormatSettings().CurrencyString, "GBP");
}

}  // namespace
}  // namespace qp
