#include "app/Program.h"

#include "app/AboutBox.h"
#include "app/MainForm.h"
#include "app/Settings.h"
#include "components/TrayIcon.h"
#include "components/Verbonix/Verbonix.h"
#include "platform/core/Class.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ws/Session.h"
#include "platform/ui/ws/Windowing.h"

namespace qp {

// Only the classes that the program's forms name, so that the program carries no other control.
void RegisterQuietpaneClasses() {
  for (const TClass* type : {
           &TAboutBox::ClassInfo(),
           &TButton::ClassInfo(),
           &TImage::ClassInfo(),
           &TLabel::ClassInfo(),
           &TMainForm::ClassInfo(),
           &TMenuItem::ClassInfo(),
           &TPanel::ClassInfo(),
           &TPopupMenu::ClassInfo(),
           &TTrayIcon::ClassInfo(),
           &TVerbonix::ClassInfo(),
       }) {
    RegisterClass(*type);
  }
}

void StartQuietpane() {
  RegisterQuietpaneClasses();
  TApplication& application = Application();
  OpenSettings();
  // The application's window carries the taskbar button; hidden, the program has none.
  Windowing().ShowWindowHandle(application.Handle(), SW_HIDE, false);
  application.ProcessMessages();
  application.Initialize();
  application.SetTitle("Quietpane");
  application.SetHelpFile("quietpane_g.hlp");
  application.SetHelpTitle(kGermanHelpTitle);
  // Shown, even off the screen, the main form would take the keyboard from the user's window.
  application.SetShowMainForm(false);
  MainForm = application.CreateForm<TMainForm>();
  AboutBox = application.CreateForm<TAboutBox>();
  // The saved language; every form follows the main form's engine.
  MainForm->Verbonix1->SetLanguage(
      SettingsIni->ReadString(kSettingsSection, kLanguageKey, kDefaultLanguage), true);
}

int RunQuietpaneLoop() {
  const int exitCode = Application().Run();
  // Run has freed the forms.
  MainForm = nullptr;
  AboutBox = nullptr;
  return exitCode;
}

int RunQuietpane() {
  // A second start leaves the running program alone.
  if (!Session().ClaimSingleInstance(kInstanceName)) return 0;
  StartQuietpane();
  return RunQuietpaneLoop();
}

}  // namespace qp
