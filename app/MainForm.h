#pragma once

#include <string>

#include "platform/ui/Forms.h"

namespace qp {

class TMenuItem;
class TPopupMenu;
class TTrayIcon;
class TVerbonix;

// The help viewer's caption while the program speaks German, as it does until told otherwise.
inline constexpr const char* kGermanHelpTitle = "Quietpane \xE2\x80\x93 Hilfe";

// The program's hidden main form: it owns the notification-area icon and its popup menu, and
// every command of the program is one of its handlers.
class TMainForm : public TForm {
 public:
  explicit TMainForm(TComponent* owner);

  static const TClass& ClassInfo();
  const TClass& ClassType() const override { return ClassInfo(); }

  TVerbonix* Verbonix1 = nullptr;
  TTrayIcon* TrayIcon1 = nullptr;
  TPopupMenu* PopupMenu1 = nullptr;
  TMenuItem* Bildschirmschonerzeigen1 = nullptr;
  TMenuItem* N1 = nullptr;
  TMenuItem* Information1 = nullptr;
  TMenuItem* N2 = nullptr;
  TMenuItem* Beenden1 = nullptr;
  TMenuItem* Sprache1 = nullptr;
  TMenuItem* N3 = nullptr;
  TMenuItem* HilfeInhalt1 = nullptr;

  // Starts the screen saver once the current handler (and menu) has returned; with none
  // configured, locks the workstation.
  void TrayIcon1Click(TObject* sender);
  // Keeps the form off every screen and hidden.
  void FormCreate(TObject* sender);
  void Beenden1Click(TObject* sender);
  void Information1Click(TObject* sender);
  void HilfeInhalt1Click(TObject* sender);
  // Remembers the language the main form's engine switched to and opens the help in it.
  void Verbonix1Translated(TObject* sender, std::string languageName, bool successful);

  // A close request (Alt+F4, or one another program sends) never ends the program: only Beenden
  // does.
  bool CloseQuery() override { return false; }

 protected:
  void Loaded() override;
};

// The program's main form, from its creation until the forms are freed.
extern TMainForm* MainForm;

}  // namespace qp
