#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Events.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ws/Shell.h"

namespace qp {

class TIcon;
class TPopupMenu;

// The shell reports the user's actions on the icon with this message to the hidden window, in
// the current protocol when the shell knows it (see TShell::UseCurrentProtocol).
constexpr std::uint32_t WM_TRAYNOTIFY = WM_USER + 1;
// Posted to itself to apply the tool-tip once more, after the current work.
constexpr std::uint32_t WM_TRAYREFRESH = WM_USER + 2;
// The shell keeps at most this many characters of a tool-tip.
constexpr std::size_t kMaxToolTipLength = 62;

// One icon with a tool-tip in the notification area, kept up to date while Active, and the
// shell's reports of the user's actions on it turned into events and a popup menu: a click or a
// choice from the keyboard raises OnClick, a double-click OnDblClick, a request for the menu
// (a right click, or the menu key) opens PopupMenu at the icon's anchor point and then raises
// OnRightClick.
class TTrayIcon : public TComponent {
 public:
  explicit TTrayIcon(TComponent* owner);
  ~TTrayIcon() override;

  static const TClass& ClassInfo();
  const TClass& ClassType() const override { return ClassInfo(); }

  bool Active() const { return active_; }
  void SetActive(bool active);
  // Decides at design time whether the icon shows; at run time it always reads False.
  bool ShowDesigning() const { return showDesigning_; }
  void SetShowDesigning(bool showDesigning);
  TIcon* Icon() const { return icon_.get(); }
  // Copies the image of icon into the component's own icon; nil empties it.
  void SetIcon(TIcon* icon);
  const std::string& ToolTip() const { return toolTip_; }
  // Keeps the first 62 characters.
  void SetToolTip(const std::string& toolTip);
  // Shows the program's own icon instead of Icon, in the image made for the size the
  // notification area shows now (again when the shell restarts); Icon stays for a program
  // that carries none.
  void ShowProgramIcon();

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnRightClick;
  // Not owned.
  TPopupMenu* PopupMenu = nullptr;

  // The record as it was last filled, and the hidden window the shell reports to.
  const TNotifyIconData& IconData() const { return FIconData; }
  TWindowHandle WindowHandle() const { return FWindowHandle; }
  // Where the icon's menu last opened (at the icon, or where the user clicked); (0, 0) before.
  TPoint MenuPoint() const { return menuPoint_; }

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void FillIconData();
  bool AddIcon();
  bool ModifyIcon();
  bool DeleteIcon();
  // The handle the record shows: the program's icon when asked for, else Icon's.
  TIconHandle ShownIconHandle() const;
  void LoadProgramIcon();
  void ReleaseProgramIcon();
  void WndProc(TMessage& message);
  // Opens the popup menu at a screen point, then raises OnRightClick with that point.
  void PopUpAt(TPoint at);

  TNotifyIconData FIconData{};
  std::unique_ptr<TIcon> icon_;
  std::string toolTip_;
  TWindowHandle FWindowHandle = 0;
  TPoint menuPoint_;
  bool showsProgramIcon_ = false;
  TIconHandle programIcon_ = 0;
  bool active_ = false;
  bool showDesigning_ = false;
  // The shell took the icon in its current protocol.
  bool currentProtocol_ = false;
};

}  // namespace qp
