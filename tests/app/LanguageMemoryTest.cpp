#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Settings.h"
#include "components/Verbonix/Verbonix.h"
#include "platform/system/IniFile.h"
#include "tests/app/ProgramFixture.h"

namespace qp {
namespace {

class LanguageMemoryTest : public ProgramTest {
 protected:
  static void SaveLanguage(const std::string& language) {
    ASSERT_TRUE(TIniFile(SettingsFile()).WriteString("Common", "Language", language));
  }

  static std::string SavedLanguage() {
    return TIniFile(SettingsFile()).ReadString("Common", "Language", "(none)");
  }

  // The captions of the tray menu and of its language submenu, "*" marking a checked item.
  static std::vector<std::string> MenuCaptions() {
    std::vector<std::string> captions;
    const TMenuItem& root = *MainForm->PopupMenu1->Items();
    for (int i = 0; i < root.Count(); ++i)
      captions.push_back(root.Items(i)->Caption());
    for (int i = 0; i < MainForm->Sprache1->Count(); ++i) {
      const TMenuItem& item = *MainForm->Sprache1->Items(i);
      captions.push_back("  " + item.Caption() + (item.Checked() ? "*" : ""));
    }
    return captions;
  }

  static const std::vector<std::string> kGermanMenu;
  static const std::vector<std::string> kEnglishMenu;
};

const std::vector<std::string> LanguageMemoryTest::kGermanMenu = {"Bildschirmschoner zeigen",
                                                                  "-",
                                                                  "&Sprache",
                                                                  "-",
                                                                  "Hilfe-Inhalt",
                                                                  "Information",
                                                                  "-",
                                                                  "Beenden",
                                                                  "  Englisch",
                                                                  "  Deutsch*"};
const std::vector<std::string> LanguageMemoryTest::kEnglishMenu = {
    "Show Screensaver", "-", "&Language", "-",           "Help-Contents",
    "Information",      "-", "&Exit",     "  Englisch*", "  Deutsch"};

TEST_F(LanguageMemoryTest, AFirstStartComesUpInGermanAndWritesNothing) {
  StartQuietpane();
  EXPECT_EQ(MenuCaptions(), kGermanMenu);
  EXPECT_EQ(MainForm->Verbonix1->CurrentLanguage(), "Deutsch");
  EXPECT_EQ(FileCheckExists(SettingsFile()), FileError::FileNotFound);
  EXPECT_EQ(Application().HelpFile(), "quietpane_g.hlp");
}

TEST_F(LanguageMemoryTest, AStartWithEnglishSavedComesUpInEnglishWithTheEnglishHelp) {
  SaveLanguage("Englisch");
  StartQuietpane();
  EXPECT_EQ(MenuCaptions(), kEnglishMenu);
  EXPECT_EQ(SavedLanguage(), "Englisch");
  EXPECT_EQ(Application().HelpFile(), ProgramDir() + "QUIETPANE_E.HLP");
  EXPECT_EQ(Application().HelpTitle(), "Quietpane \xE2\x80\x93 Help");
  // The about box follows once its engine gets the message; it has no texts of its own.
  Application().ProcessMessages();
  EXPECT_EQ(AboutBox->Verbonix1->CurrentLanguage(), "Englisch");
  EXPECT_EQ(AboutBox->Caption(), "Information");
}

TEST_F(LanguageMemoryTest, ALanguageNameInOtherLetterCaseIsKeptButChangesNeitherMenuNorHelp) {
  SaveLanguage("englisch");
  StartQuietpane();
  EXPECT_EQ(MenuCaptions(), kGermanMenu);
  EXPECT_EQ(SavedLanguage(), "englisch");
  EXPECT_EQ(Application().HelpFile(), "quietpane_g.hlp");
}

TEST_F(LanguageMemoryTest, PickingALanguageInTheSubmenuSwitchesEveryFormAndIsRemembered) {
  Run({
      [] { ChooseFromMenu("Englisch"); },
      [] {
        EXPECT_EQ(MenuCaptions(), kEnglishMenu);
        EXPECT_EQ(AboutBox->Verbonix1->CurrentLanguage(), "Englisch");
        EXPECT_EQ(SavedLanguage(), "Englisch");
        EXPECT_EQ(Application().HelpFile(), ProgramDir() + "QUIETPANE_E.HLP");
        ChooseFromMenu("Englisch");
      },
      [] {
        EXPECT_EQ(MainForm->Verbonix1->CurrentLanguage(), "Englisch");
        ChooseFromMenu("Deutsch");
      },
      [] {
        EXPECT_EQ(MenuCaptions(), kGermanMenu);
        EXPECT_EQ(SavedLanguage(), "Deutsch");
        EXPECT_EQ(Application().HelpFile(), ProgramDir() + "QUIETPANE_G.HLP");
        EXPECT_EQ(Application().HelpTitle(), "Quietpane \xE2\x80\x93 Hilfe");
        EXPECT_EQ(AboutBox->Verbonix1->CurrentLanguage(), "Deutsch");
      },
  });
}

}  // namespace
}  // namespace qp
