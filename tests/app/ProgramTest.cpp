#include "app/Program.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/backends/headless/Graphics.h"
#include "platform/system/IniFile.h"
#include "platform/ui/Font.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/app/ProgramFixture.h"

namespace qp {
namespace {

using TShown = THeadlessMenuService::ShownItem;

TEST_F(ProgramTest, StartsWithTheIconAndNoWindowInSightOrActive) {
  StartQuietpane();
  TApplication& application = Application();
  ASSERT_NE(MainForm, nullptr);
  ASSERT_NE(AboutBox, nullptr);
  EXPECT_EQ(application.MainForm(), MainForm);
  EXPECT_EQ(application.Title(), "Quietpane");
  EXPECT_EQ(application.HelpFile(), "quietpane_g.hlp");

  const auto& shows = HeadlessWindowing().ShowLog();
  ASSERT_FALSE(shows.empty());
  EXPECT_EQ(shows.front(), (THeadlessWindowing::ShowCall{application.Handle(), SW_HIDE, false}));
  EXPECT_FALSE(Windowing().IsWindowShown(application.Handle()));
  EXPECT_EQ(MainForm->Left(), -5000);
  EXPECT_EQ(shows.back(), (THeadlessWindowing::ShowCall{MainForm->Handle(), SW_HIDE, true}));
  EXPECT_FALSE(Windowing().IsWindowShown(AboutBox->Handle()));
  // Owned by the application's hidden window, neither form gets a taskbar button.
  for (TForm* form : {static_cast<TForm*>(MainForm), static_cast<TForm*>(AboutBox)})
    EXPECT_EQ(HeadlessWindowing().Lookup(form->Handle())->Params.Owner, application.Handle());

  // The icon went in at once, empty, was completed as the form was read, and then shows the
  // program's icon in the small size.
  ASSERT_NE(MainForm->TrayIcon1, nullptr);
  EXPECT_EQ(ShellMessages(),
            (std::vector<std::uint32_t>{NIM_ADD, NIM_SETVERSION, NIM_MODIFY, NIM_MODIFY}));
  const TNotifyIconData* shown = HeadlessShell().Icon(MainForm->TrayIcon1->WindowHandle(), 0);
  ASSERT_NE(shown, nullptr);
  EXPECT_STREQ(shown->szTip, "Quietpane");
  EXPECT_EQ(HeadlessGraphics().ProgramIconSize(shown->hIcon), TIconSize::Small);
  EXPECT_EQ(MainForm->TrayIcon1->Icon()->Width(), 16);
  EXPECT_EQ(MainForm->TrayIcon1->PopupMenu, MainForm->PopupMenu1);

  // The loop leaves every window hidden, so none takes the keyboard from the user's window, and
  // applies the tool-tip once more.
  HeadlessWindowing().SetIdleHook([] {
    const TRect bounds = HeadlessWindowing().Lookup(MainForm->Handle())->Params.Bounds;
    EXPECT_LE(bounds.Right, 0);
    for (TWindowHandle window : Windowing().ThreadWindows())
      EXPECT_FALSE(Windowing().IsWindowShown(window)) << window;
    EXPECT_EQ(Windowing().ActiveWindow(), 0u);
    EXPECT_EQ(Windowing().FocusedWindow(), 0u);
    EXPECT_EQ(HeadlessWindowing().Foreground(), 0u);
    EXPECT_EQ(ShellMessages(), (std::vector<std::uint32_t>{NIM_ADD, NIM_SETVERSION, NIM_MODIFY,
                                                           NIM_MODIFY, NIM_MODIFY}));
    return false;
  });
  RunQuietpaneLoop();
}

TEST_F(ProgramTest, EveryClickAndDoubleClickOnTheIconStartsTheScreenSaver) {
  Run({
      [] {
        Notify(WM_LBUTTONUP);
        EXPECT_EQ(ScreenSaverCommandsPosted(), 1);
        // Posted: the screen saver starts only once the handler has returned.
        EXPECT_EQ(HeadlessWindowing().ScreenSaverStarts(), 0);
      },
      [] {
        EXPECT_EQ(HeadlessWindowing().ScreenSaverStarts(), 1);
        EXPECT_EQ(HeadlessWindowing().ScreenSaverWindow(), MainForm->Handle());
        // The shell reports a double-click as up, double-click, up.
        for (std::intptr_t mouseMessage : {WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP})
          Notify(mouseMessage);
        // Other mouse actions do nothing.
        for (std::intptr_t mouseMessage : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_RBUTTONDOWN})
          Notify(mouseMessage);
      },
      [] {
        EXPECT_EQ(ScreenSaverCommandsPosted(), 4);
        EXPECT_EQ(HeadlessWindowing().ScreenSaverStarts(), 4);
        EXPECT_EQ(HeadlessSession().WorkstationLocks(), 0);
      },
  });
}

TEST_F(ProgramTest, WithoutAScreenSaverAClickLocksTheWorkstation) {
  HeadlessSession().SetScreenSaverConfigured(false);
  Run({
      [] {
        Notify(WM_LBUTTONUP);
        Notify(NIN_KEYSELECT);
        ChooseFromMenu("Bildschirmschoner zeigen");
      },
      [] {
        EXPECT_EQ(HeadlessSession().WorkstationLocks(), 3);
        EXPECT_EQ(ScreenSaverCommandsPosted(), 0);
        // Chosen later, the screen saver starts again.
        HeadlessSession().SetScreenSaverConfigured(true);
        Notify(WM_LBUTTONUP);
      },
      [] {
        EXPECT_EQ(HeadlessWindowing().ScreenSaverStarts(), 1);
        EXPECT_EQ(HeadlessSession().WorkstationLocks(), 3);
      },
  });
}

TEST_F(ProgramTest, TheMenuOffersTheCommandsAndItsDefaultItemStartsTheScreenSaver) {
  Run({
      [] {
        HeadlessMenuService().SetChooser([](const TMenuItem& root, TPoint) {
          return FindByCaption(root, "Bildschirmschoner zeigen");
        });
        RightClick({700, 750});
      },
      [] { EXPECT_EQ(HeadlessWindowing().ScreenSaverStarts(), 1); },
  });

  ASSERT_EQ(HeadlessMenuService().Popups().size(), 1u);
  const auto& popup = HeadlessMenuService().Popups().front();
  EXPECT_EQ(popup.At, (TPoint{700, 750}));
  EXPECT_EQ(popup.Foreground, Application().Handle());
  const TShown separator{"-", false, false, false, true, true, {}};
  const std::vector<TShown> expected{
      {"Bildschirmschoner zeigen", false, false, true, true, false, {}},
      separator,
      {"&Sprache",
       false,
       false,
       false,
       true,
       false,
       {{"Englisch", false, true, false, true, false, {}},
        {"Deutsch", true, true, false, true, false, {}}}},
      separator,
      {"Hilfe-Inhalt", false, false, false, true, false, {}},
      {"Information", false, false, false, true, false, {}},
      separator,
      {"Beenden", false, false, false, true, false, {}},
  };
  EXPECT_EQ(popup.Items, expected);
}

TEST_F(ProgramTest, InformationShowsTheAboutBoxUntilOk) {
  bool answered = false;
  Run({
      [] { ChooseFromMenu("Information"); },
      // Runs inside the about box's modal loop.
      [&answered] {
        ASSERT_TRUE(AboutBox->IsModal());
        EXPECT_TRUE(Windowing().IsWindowShown(AboutBox->Handle()));
        ClickOk();
        answered = true;
      },
      [] {
        EXPECT_FALSE(AboutBox->IsModal());
        EXPECT_FALSE(Windowing().IsWindowShown(AboutBox->Handle()));
        EXPECT_EQ(AboutBox->ModalResult(), 1);
      },
  });
  EXPECT_TRUE(answered);
}

TEST_F(ProgramTest, TheAboutBoxOpensCentredOnTheWorkAreaOfTheMonitorOfTheIcon) {
  // A second monitor right of the primary one, higher up, with its taskbar at the bottom.
  const TRect second{1024, -200, 2944, 880};
  const TRect secondWorkArea{1024, -200, 2944, 840};
  HeadlessWindowing().SetMonitors(
      {{THeadlessWindowing::kScreenRect, {0, 0, 1024, 728}}, {second, secondWorkArea}});
  // The mouse has gone back to the primary monitor; the box follows the icon all the same.
  HeadlessWindowing().MoveCursor({10, 10});
  Run({
      [] {
        ChooseFromMenu("Information", {2900, 860});
      },
      [&] {
        EXPECT_EQ(AboutBox->Left(), 1024 + (secondWorkArea.Width() - AboutBox->Width()) / 2);
        EXPECT_EQ(AboutBox->Top(), -200 + (secondWorkArea.Height() - AboutBox->Height()) / 2);
        ClickOk();
      },
  });
}

TEST_F(ProgramTest, WhileTheAboutBoxIsOpenInformationBringsItToTheFront) {
  Run({
      [] { ChooseFromMenu("Information"); },
      [] {
        // The icon's menu still opens; choosing Information again opens no second loop.
        ChooseFromMenu("Information");
        EXPECT_EQ(HeadlessWindowing().Foreground(), AboutBox->Handle());
        EXPECT_TRUE(AboutBox->IsModal());
        // The hidden main form is not held back: a click still blocks the screen.
        Notify(WM_LBUTTONUP);
      },
      [] {
        EXPECT_EQ(HeadlessWindowing().ScreenSaverStarts(), 1);
        ClickOk();
      },
      [] {
        EXPECT_FALSE(AboutBox->IsModal());
        EXPECT_FALSE(Windowing().IsWindowShown(AboutBox->Handle()));
      },
  });
}

// A key as the system delivers it: to the window that has the focus.
void PressKey(std::uintptr_t key) {
  Windowing().PostTo(Windowing().FocusedWindow(), WM_KEYDOWN, key, 0);
  Windowing().PostTo(Windowing().FocusedWindow(), WM_KEYUP, key, 0);
}

TEST_F(ProgramTest, TheAboutBoxAnswersTheKeyboardAsADialog) {
  std::vector<TModalResult> results;
  // Each key goes to the box opened anew from the menu, which starts with its button focused.
  std::deque<std::function<void()>> actions;
  for (const std::uintptr_t key : {VK_ESCAPE, VK_RETURN, VK_SPACE, VK_TAB}) {
    actions.push_back([&results] {
      ChooseFromMenu("Information");
      results.push_back(AboutBox->ModalResult());
    });
    actions.push_back([key] {
      EXPECT_EQ(Windowing().FocusedWindow(), AboutBox->Button1->Handle());
      PressKey(key);
    });
  }
  // Tab keeps the focus on the one button, and the box stays open until Escape.
  actions.push_back([] {
    EXPECT_TRUE(AboutBox->IsModal());
    EXPECT_EQ(Windowing().FocusedWindow(), AboutBox->Button1->Handle());
    PressKey(VK_ESCAPE);
  });
  Run(std::move(actions));
  EXPECT_EQ(results, (std::vector<TModalResult>{mrCancel, 1, 1, mrCancel}));
}

TEST_F(ProgramTest, CloseRequestsNeitherEndTheProgramNorBreakTheAboutBox) {
  Run({
      [] {
        // What Alt+F4 does, and what other programs send, to every window of the program.
        for (const TWindowHandle window : Windowing().ThreadWindows()) {
          Windowing().SendTo(window, WM_SYSCOMMAND, SC_CLOSE, 0);
          Windowing().SendTo(window, WM_CLOSE, 0, 0);
        }
        EXPECT_EQ(HeadlessWindowing().PendingQuit(), std::nullopt);
        ChooseFromMenu("Information");
      },
      [] {
        ASSERT_TRUE(AboutBox->IsModal());
        Windowing().PostTo(AboutBox->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
      },
      [] {
        EXPECT_FALSE(AboutBox->IsModal());
        EXPECT_EQ(AboutBox->ModalResult(), mrCancel);
        EXPECT_FALSE(Windowing().IsWindowShown(AboutBox->Handle()));
        ChooseFromMenu("Information");
      },
      [] {
        EXPECT_TRUE(AboutBox->IsModal());
        ClickOk();
      },
      [] {
        EXPECT_EQ(AboutBox->ModalResult(), 1);
        // Every window is still there: the icon still answers.
        Notify(WM_LBUTTONUP);
      },
      [] {
        EXPECT_EQ(HeadlessWindowing().ScreenSaverStarts(), 1);
        EXPECT_EQ(HeadlessWindowing().ScreenSaverWindow(), MainForm->Handle());
        ChooseFromMenu("Beenden");
      },
  });
  EXPECT_EQ(MainForm, nullptr);
}

TEST_F(ProgramTest, TheEndOfTheSessionEndsTheProgramWithTheIconRemovedAndTheSettingsKept) {
  const int exitCode = Run({
      [] { ChooseFromMenu("Englisch"); },
      [] { ChooseFromMenu("Information"); },
      [] {
        // The session may end; it ends while the about box is open.
        for (const TWindowHandle window : Windowing().ThreadWindows())
          EXPECT_NE(Windowing().SendTo(window, WM_QUERYENDSESSION, 0, 0), 0) << window;
        Windowing().SendTo(HWND_BROADCAST, WM_ENDSESSION, 1, 0);
        EXPECT_EQ(HeadlessShell().IconCount(), 0u);
      },
  });
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(MainForm, nullptr);
  EXPECT_EQ(TIniFile(SettingsFile()).ReadString("Common", "Language", ""), "Englisch");
}

TEST_F(ProgramTest, ASecondStartEndsAtOnceAndLeavesTheFirstAlone) {
  HeadlessWindowing().SetIdleHook([] { return false; });
  EXPECT_EQ(RunQuietpane(), THeadlessWindowing::kWentIdle);
  EXPECT_EQ(HeadlessSession().Claims(), (std::set<std::string>{kInstanceName}));
  HeadlessShell().Reset();

  HeadlessSession().HoldElsewhere(kInstanceName);
  EXPECT_EQ(RunQuietpane(), 0);
  EXPECT_EQ(MainForm, nullptr);
  EXPECT_TRUE(HeadlessShell().Calls().empty());
}

TEST_F(ProgramTest, TheAboutBoxIsADialogWithTheProgramsNameAndIcon) {
  StartQuietpane();
  EXPECT_EQ(AboutBox->Caption(), "Information");
  EXPECT_EQ(AboutBox->BorderStyle(), TFormBorderStyle::bsDialog);
  EXPECT_TRUE(AboutBox->BorderIcons().Empty());
  EXPECT_EQ(AboutBox->ClientWidth(), 385);
  EXPECT_EQ(AboutBox->ClientHeight(), 281);
  ASSERT_NE(AboutBox->Label1, nullptr);
  EXPECT_EQ(AboutBox->Label1->Caption(), "Quietpane 1.0");
  ASSERT_NE(AboutBox->Image1, nullptr);
  EXPECT_EQ(AboutBox->Image1->Picture()->Width(), 32);
  ASSERT_NE(AboutBox->Button1, nullptr);
  EXPECT_EQ(AboutBox->Button1->Caption(), "OK");
  EXPECT_TRUE(AboutBox->Button1->Default());
  EXPECT_EQ(AboutBox->Button1->ModalResult(), 1);
  for (TComponent* field : std::initializer_list<TComponent*>{
           AboutBox->Panel1, AboutBox->Label2, MainForm->Bildschirmschonerzeigen1, MainForm->N1,
           MainForm->Information1, MainForm->N2, MainForm->Beenden1, MainForm->Sprache1,
           MainForm->N3, MainForm->HilfeInhalt1}) {
    EXPECT_NE(field, nullptr);
  }
}

TEST_F(ProgramTest, TheMakersLinesRunDownFromTheHeadingInArial) {
  StartQuietpane();
  std::vector<const TLabel*> lines;
  for (int i = 0; i < AboutBox->ComponentCount(); ++i) {
    const auto* label = dynamic_cast<const TLabel*>(AboutBox->Components(i));
    if (label != nullptr && label != AboutBox->Label1 && label != AboutBox->Label2)
      lines.push_back(label);
  }
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front()->Top(), 56);
  int large = 0;
  int red = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const TFont& font = *lines[i]->Font();
    EXPECT_EQ(lines[i]->Left(), 56) << lines[i]->Caption();
    if (i > 0) {
      EXPECT_GE(lines[i]->Top(), lines[i - 1]->Top() + lines[i - 1]->Height());
    }
    EXPECT_EQ(font.Name(), "Arial") << lines[i]->Caption();
    const bool bold = font.Style().Contains(TFontStyle::fsBold);
    if (font.Height() == -21) {
      EXPECT_TRUE(bold) << lines[i]->Caption();
      ++large;
    } else {
      EXPECT_EQ(font.Height(), -13) << lines[i]->Caption();
    }
    if (font.Color() == clRed) {
      EXPECT_TRUE(bold) << lines[i]->Caption();
      ++red;
    }
  }
  EXPECT_EQ(large, 1);
  EXPECT_EQ(red, 2);
}

TEST_F(ProgramTest, HelpContentsOpensTheGermanHelpFileOwnedByTheMainForm) {
  TWindowHandle mainWindow = 0;
  Run({[&mainWindow] {
    mainWindow = MainForm->Handle();
    ChooseFromMenu("Hilfe-Inhalt");
  }});
  EXPECT_EQ(
      HeadlessHelpViewer().Requests(),
      (std::vector<THeadlessHelpViewer::Request>{
          {mainWindow, "quietpane_g.hlp", "Quietpane \xE2\x80\x93 Hilfe", HELP_CONTENTS, 0}}));
}

TEST_F(ProgramTest, QuittingEndsTheLoopWithZeroAndRemovesTheIcon) {
  TWindowHandle iconWindow = 0;
  const int exitCode = Run({[&iconWindow] {
    iconWindow = MainForm->TrayIcon1->WindowHandle();
    ChooseFromMenu("Beenden");
  }});
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(MainForm, nullptr);
  EXPECT_EQ(AboutBox, nullptr);
  EXPECT_EQ(ShellMessages().back(), NIM_DELETE);
  EXPECT_EQ(HeadlessShell().Icon(iconWindow, 0), nullptr);
  EXPECT_EQ(HeadlessShell().IconCount(), 0u);
}

}  // namespace
}  // namespace qp
