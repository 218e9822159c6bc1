#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/AboutBox.h"
#include "app/MainForm.h"
#include "app/Program.h"
#include "app/ProgramDir.h"
#include "components/TrayIcon.h"
#include "platform/backends/headless/Help.h"
#include "platform/backends/headless/Menus.h"
#include "platform/backends/headless/Session.h"
#include "platform/backends/headless/Shell.h"
#include "platform/backends/headless/Windowing.h"
#include "platform/system/Files.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Panel.h"
#include "tests/components/ShellReport.h"

namespace qp {

inline TMenuItem* FindByCaption(const TMenuItem& parent, const std::string& caption) {
  for (int i = 0; i < parent.Count(); ++i) {
    TMenuItem* item = parent.Items(i);
    if (item->Caption() == caption) return item;
    if (TMenuItem* found = FindByCaption(*item, caption)) return found;
  }
  return nullptr;
}

// Runs the whole program on the headless window system. The user's actions run one at a time
// whenever the message loop (or a modal loop) has nothing left to do; with none left, the loop
// goes idle and the program ends as if quit.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessWindowing().Reset();
    HeadlessShell().Reset();
    HeadlessMenuService().Reset();
    HeadlessHelpViewer().Reset();
    HeadlessSession().Reset();
    FileDelete(SettingsFile());
  }

  void TearDown() override {
    HeadlessWindowing().SetIdleHook(nullptr);
    if (MainForm != nullptr) RunQuietpaneLoop();
    FileDelete(SettingsFile());
  }

  // The program's settings file, beside the test program.
  static std::string SettingsFile() { return ProgramDir() + "QUIETPANE.INI"; }

  // Starts the program and runs its loop with these actions; answers the loop's exit code.
  int Run(std::deque<std::function<void()>> actions) {
    StartQuietpane();
    HeadlessWindowing().SetIdleHook([&actions] {
      if (actions.empty()) return false;
      const std::function<void()> action = std::move(actions.front());
      actions.pop_front();
      action();
      return true;
    });
    return RunQuietpaneLoop();
  }

  // The shell's report of an action on the icon, in its current protocol: the action, and the
  // icon's anchor point (where the mouse is, for a mouse action).
  static void Notify(std::intptr_t action, TPoint anchor = {}) {
    ReportToIcon(*MainForm->TrayIcon1, action, anchor);
  }

  // A right click on the icon at a point, as the shell reports it.
  static void RightClick(TPoint at = {}) {
    for (std::intptr_t action : {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_CONTEXTMENU})
      Notify(action, at);
  }

  // A right click on the icon at a point, answered by choosing the item of that caption.
  static void ChooseFromMenu(const std::string& caption, TPoint at = {}) {
    HeadlessMenuService().SetChooser(
        [caption](const TMenuItem& root, TPoint) { return FindByCaption(root, caption); });
    RightClick(at);
  }

  // The button control tells its parent of the click, as the system does.
  static void ClickOk() {
    const TWindowHandle button = AboutBox->Button1->Handle();
    const std::uintptr_t id = HeadlessWindowing().Lookup(button)->Params.Id;
    Windowing().PostTo(AboutBox->Panel1->Handle(), WM_COMMAND, (BN_CLICKED << 16) | id,
                       static_cast<std::intptr_t>(button));
  }

  static std::vector<std::uint32_t> ShellMessages() {
    std::vector<std::uint32_t> messages;
    for (const auto& call : HeadlessShell().Calls())
      messages.push_back(call.Message);
    return messages;
  }

  static int ScreenSaverCommandsPosted() {
    int posted = 0;
    for (const auto& logged : HeadlessWindowing().MessageLog()) {
      posted += logged == THeadlessWindowing::LoggedMessage{MainForm->Handle(), WM_SYSCOMMAND,
                                                            SC_SCREENSAVE, 0,
                                                            THeadlessWindowing::TDelivery::Posted};
    }
    return posted;
  }
};

}  // namespace qp
