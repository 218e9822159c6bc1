#include "platform/backends/headless/Session.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/platform/TemporaryDirectory.h"

namespace qp {
namespace {

class HeadlessSessionTest : public ::testing::Test {
 protected:
  void SetUp() override { session.Reset(); }
  void TearDown() override { session.Reset(); }

  THeadlessSession& session = HeadlessSession();
};

TEST_F(HeadlessSessionTest, ANameIsRefusedOnlyWhileAnotherProcessHoldsIt) {
  EXPECT_TRUE(session.ClaimSingleInstance("a"));
  EXPECT_TRUE(session.ClaimSingleInstance("a"));
  session.HoldElsewhere("b");
  EXPECT_FALSE(session.ClaimSingleInstance("b"));
  EXPECT_EQ(session.Claims(), std::set<std::string>{"a"});
  session.Reset();
  EXPECT_TRUE(session.ClaimSingleInstance("b"));
}

TEST_F(HeadlessSessionTest, TheUsersSettingsFolderIsMadeInTheNamedDirectory) {
  EXPECT_EQ(session.UserSettingsFolder("Quietpane"), "");
  const TemporaryDirectory directory;
  session.SetUserFolder(directory.Path() + "/");
  EXPECT_EQ(session.UserSettingsFolder("Quietpane"), directory.Path() + "/Quietpane/");
  EXPECT_TRUE(std::filesystem::is_directory(directory.Path("Quietpane")));
  // A file in the way leaves the user without the folder.
  WriteFileText(directory.Path("Blocked"), "");
  EXPECT_EQ(session.UserSettingsFolder("Blocked"), "");
}

TEST_F(HeadlessSessionTest, LocksAreCountedAndTheScreenSaverComesAndGoes) {
  EXPECT_TRUE(session.ScreenSaverConfigured());
  session.SetScreenSaverConfigured(false);
  EXPECT_FALSE(session.ScreenSaverConfigured());
  EXPECT_TRUE(session.LockWorkstation());
  EXPECT_EQ(session.WorkstationLocks(), 1);
}

}  // namespace
}  // namespace qp
