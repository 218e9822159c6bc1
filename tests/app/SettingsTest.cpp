#include "app/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ProgramDir.h"
#include "components/Verbonix/Verbonix.h"
#include "platform/system/Files.h"
#include "tests/app/ProgramFixture.h"
#include "tests/platform/TemporaryDirectory.h"

namespace qp {
namespace {

// The program's folder is writable for the tests (they may run as root, whom no folder refuses),
// so a failed trial file stands for a folder where only administrators write.
class SettingsTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    HeadlessSession().SetUserFolder(userFolder_.Path() + "/");
  }
  void TearDown() override {
    DisarmFileFault();
    ProgramTest::TearDown();
  }

  // The program's folder refuses the first file that is made in it.
  static void RefuseTheProgramFolder() { ArmFileFault(1, FileError::AccessDenied); }

  std::string UserSettingsFile() const { return userFolder_.Path("Quietpane/QUIETPANE.INI"); }

  TemporaryDirectory userFolder_;
};

TEST_F(SettingsTest, StayBesideAProgramThatMayWriteThereAndLeaveNoTrialFile) {
  const auto filesBeside = [] {
    return std::distance(std::filesystem::directory_iterator(ProgramDir()), {});
  };
  const auto before = filesBeside();
  EXPECT_EQ(SettingsFolder(), ProgramDir());
  EXPECT_EQ(filesBeside(), before);
  EXPECT_FALSE(std::filesystem::exists(userFolder_.Path("Quietpane")));
}

TEST_F(SettingsTest, GoToTheUsersFolderWhenTheProgramsFolderIsReadOnly) {
  RefuseTheProgramFolder();
  EXPECT_EQ(SettingsFolder(), userFolder_.Path() + "/Quietpane/");
  EXPECT_TRUE(std::filesystem::is_directory(userFolder_.Path("Quietpane")));

  // Without a folder of the user's, beside the program all the same.
  HeadlessSession().SetUserFolder("");
  RefuseTheProgramFolder();
  EXPECT_EQ(SettingsFolder(), ProgramDir());
}

TEST_F(SettingsTest, AreWrittenAndReadInTheUsersFolderByTheProgram) {
  RefuseTheProgramFolder();
  Run({[] { ChooseFromMenu("Englisch"); }});
  EXPECT_EQ(TIniFile(UserSettingsFile()).ReadString("Common", "Language", ""), "Englisch");
  EXPECT_EQ(FileCheckExists(SettingsFile()), FileError::FileNotFound);

  RefuseTheProgramFolder();
  StartQuietpane();
  EXPECT_EQ(MainForm->Verbonix1->CurrentLanguage(), "Englisch");
}

TEST_F(SettingsTest, KeepALanguageOfAnyScriptInAFolderOfAnyName) {
  const std::string folder = userFolder_.Path() + "/Łódź-Ωmega/";
  HeadlessSession().SetUserFolder(folder);
  RefuseTheProgramFolder();
  OpenSettings();
  ASSERT_TRUE(SettingsIni->WriteString("Common", "Language", "日本語"));

  const std::string file = folder + "Quietpane/QUIETPANE.INI";
  EXPECT_EQ(SettingsIni->FileName(), file);
  EXPECT_EQ(TIniFile(file).ReadString("Common", "Language", ""), "日本語");
  // The file holds the name as UTF-8, read through the platform's file calls.
  const THandleResult opened = FileOpen(file, TFileAccess::Read, TFileShare::DenyNone);
  ASSERT_EQ(opened.Error, FileError::Success);
  std::string bytes(64, '\0');
  bytes.resize(FileRead(opened.Handle, bytes.data(), bytes.size()).Count);
  FileClose(opened.Handle);
  EXPECT_EQ(bytes, "[Common]\r\nLanguage=日本語\r\n");
}

}  // namespace
}  // namespace qp
