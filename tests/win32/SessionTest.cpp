#include "platform/ui/ws/Session.h"

#include <gtest/gtest.h>

#include <string>

#include <windows.h>

namespace qp {
namespace {

TEST(Session, ANameClaimedOnceIsRefusedWhileItsHolderRuns) {
  const std::string name = "QuietpaneSessionTest." + std::to_string(GetCurrentProcessId());
  EXPECT_TRUE(Session().ClaimSingleInstance(name));
  EXPECT_FALSE(Session().ClaimSingleInstance(name));
  // The mutex lives in the session's own namespace.
  const HANDLE held = OpenMutexA(SYNCHRONIZE, FALSE, ("Local\\" + name).c_str());
  EXPECT_NE(held, nullptr);
  CloseHandle(held);
}

// Sets the desktop's screen saver program for the test and puts the user's back afterwards.
class TScreenSaverSetting {
 public:
  TScreenSaverSetting() {
    SystemParametersInfoW(SPI_GETSCREENSAVEACTIVE, 0, &active_, 0);
    DWORD size = sizeof program_;
    saved_ = RegGetValueW(HKEY_CURRENT_USER, kDesktop, kProgram, RRF_RT_REG_SZ, nullptr, program_,
                          &size) == ERROR_SUCCESS;
  }
  ~TScreenSaverSetting() {
    SetActive(active_);
    if (saved_) {
      Choose(program_);
    } else {
      RegDeleteKeyValueW(HKEY_CURRENT_USER, kDesktop, kProgram);
    }
  }

  static void SetActive(BOOL active) {
    SystemParametersInfoW(SPI_SETSCREENSAVEACTIVE, active, nullptr, 0);
  }
  static void Choose(const wchar_t* program) {
    RegSetKeyValueW(HKEY_CURRENT_USER, kDesktop, kProgram, REG_SZ, program,
                    static_cast<DWORD>((wcslen(program) + 1) * sizeof(wchar_t)));
  }

 private:
  static constexpr const wchar_t* kDesktop = L"Control Panel\\Desktop";
  static constexpr const wchar_t* kProgram = L"SCRNSAVE.EXE";
  BOOL active_ = FALSE;
  bool saved_ = false;
  wchar_t program_[MAX_PATH] = {};
};

TEST(Session, AScreenSaverIsConfiguredWhenOneIsSwitchedOnAndChosen) {
  const TScreenSaverSetting setting;
  struct Case {
    BOOL Active;
    const wchar_t* Program;
    bool Configured;
  };
  // An empty program is the choice of none, which Windows still reports as switched on.
  for (const Case c :
       {Case{TRUE, L"C:\\windows\\system32\\scrnsave.scr", true},
        Case{FALSE, L"C:\\windows\\system32\\scrnsave.scr", false}, Case{TRUE, L"", false}}) {
    TScreenSaverSetting::SetActive(c.Active);
    TScreenSaverSetting::Choose(c.Program);
    EXPECT_EQ(Session().ScreenSaverConfigured(), c.Configured)
        << c.Active << " " << static_cast<int>(wcslen(c.Program));
  }
}

TEST(Session, TheUsersSettingsFolderIsMadeInTheRoamingApplicationData) {
  char roaming[MAX_PATH] = {};
  ASSERT_TRUE(GetEnvironmentVariableA("APPDATA", roaming, sizeof roaming));
  const std::string folder = Session().UserSettingsFolder("QuietpaneSessionTest");
  EXPECT_EQ(folder, std::string(roaming) + "\\QuietpaneSessionTest\\");
  EXPECT_NE(GetFileAttributesA(folder.c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
  EXPECT_EQ(Session().UserSettingsFolder("QuietpaneSessionTest"), folder) << "made once";
  RemoveDirectoryA(folder.c_str());
}

}  // namespace
}  // namespace qp
