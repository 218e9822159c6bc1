#include "app/MainForm.h"

#include "app/AboutBox.h"
#include "app/ComponentField.h"
#include "app/ProgramDir.h"
#include "app/Settings.h"
#include "components/TrayIcon.h"
#include "components/Verbonix/Verbonix.h"
#include "platform/core/Describe.h"
#include "platform/ui/Application.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ws/Help.h"
#include "platform/ui/ws/Session.h"
#include "platform/ui/ws/Windowing.h"

namespace qp {
namespace {

// Far enough left to be outside every screen.
constexpr std::int32_t kOffScreenLeft = -5000;
// The names of the languages as the main form's engine knows them.
constexpr const char* kGerman = "Deutsch";
constexpr const char* kEnglish = "Englisch";

// The help of each language, in its file and under its caption.
struct THelpOfLanguage {
  const char* Language;
  const char* File;
  const char* Title;
};
constexpr THelpOfLanguage kHelps[] = {
    {kGerman, "QUIETPANE_G.HLP", kGermanHelpTitle},
    {kEnglish, "QUIETPANE_E.HLP", "Quietpane \xE2\x80\x93 Help"},
};

}  // namespace

TMainForm* MainForm = nullptr;

const TClass& TMainForm::ClassInfo() {
  static const TClass info{Describe<TMainForm, TForm>("TMainForm")
                               .Method("TrayIcon1Click", &TMainForm::TrayIcon1Click)
                               .Method("FormCreate", &TMainForm::FormCreate)
                               .Method("Beenden1Click", &TMainForm::Beenden1Click)
                               .Method("Information1Click", &TMainForm::Information1Click)
                               .Method("HilfeInhalt1Click", &TMainForm::HilfeInhalt1Click)
                               .Method("Verbonix1Translated", &TMainForm::Verbonix1Translated)};
  return info;
}

TMainForm::TMainForm(TComponent* owner) : TForm(owner) {}

void TMainForm::Loaded() {
  TForm::Loaded();
  Verbonix1 = ComponentField<TVerbonix>(*this, "Verbonix1");
  TrayIcon1 = ComponentField<TTrayIcon>(*this, "TrayIcon1");
  PopupMenu1 = ComponentField<TPopupMenu>(*this, "PopupMenu1");
  Bildschirmschonerzeigen1 = ComponentField<TMenuItem>(*this, "Bildschirmschonerzeigen1");
  N1 = ComponentField<TMenuItem>(*this, "N1");
  Information1 = ComponentField<TMenuItem>(*this, "Information1");
  N2 = ComponentField<TMenuItem>(*this, "N2");
  Beenden1 = ComponentField<TMenuItem>(*this, "Beenden1");
  Sprache1 = ComponentField<TMenuItem>(*this, "Sprache1");
  N3 = ComponentField<TMenuItem>(*this, "N3");
  HilfeInhalt1 = ComponentField<TMenuItem>(*this, "HilfeInhalt1");
}

void TMainForm::TrayIcon1Click(TObject*) {
  // Without a screen saver the command would do nothing; the screen is blocked all the same.
  if (Session().ScreenSaverConfigured()) {
    Windowing().PostTo(Handle(), WM_SYSCOMMAND, SC_SCREENSAVE, 0);
  } else {
    Session().LockWorkstation();
  }
}

void TMainForm::FormCreate(TObject*) {
  // The image drawn for the size the notification area shows, not the form's one small image.
  TrayIcon1->ShowProgramIcon();
  SetLeft(kOffScreenLeft);
  Windowing().ShowWindowHandle(Handle(), SW_HIDE, true);
}

void TMainForm::Beenden1Click(TObject*) {
  Application().Terminate();
}

void TMainForm::Information1Click(TObject*) {
  // The box opens on the monitor whose notification area the user is at.
  AboutBox->SetMonitorPoint(TrayIcon1->MenuPoint());
  AboutBox->ShowModal();
}

void TMainForm::HilfeInhalt1Click(TObject*) {
  Application().HelpCommand(HELP_CONTENTS, 0);
}

void TMainForm::Verbonix1Translated(TObject*, std::string languageName, bool /*successful*/) {
  // Even a switch that failed is remembered; the help follows what the file holds afterwards,
  // which is the previous choice when the file could not be written.
  SettingsIni->WriteString(kSettingsSection, kLanguageKey, languageName);
  const std::string remembered =
      SettingsIni->ReadString(kSettingsSection, kLanguageKey, kDefaultLanguage);
  for (const THelpOfLanguage& help : kHelps) {
    if (remembered != help.Language) continue;
    Application().SetHelpFile(ProgramDir() + help.File);
    Application().SetHelpTitle(help.Title);
  }
}

}  // namespace qp
