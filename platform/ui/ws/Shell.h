#pragma once

#include <cstdint>

#include "platform/ui/Messages.h"
#include "platform/ui/Types.h"

namespace qp {

constexpr std::uint32_t NIM_ADD = 0;
constexpr std::uint32_t NIM_MODIFY = 1;
constexpr std::uint32_t NIM_DELETE = 2;
constexpr std::uint32_t NIM_SETVERSION = 4;
constexpr std::uint32_t NIF_MESSAGE = 1;
constexpr std::uint32_t NIF_ICON = 2;
constexpr std::uint32_t NIF_TIP = 4;
// Under the current protocol the shell shows the tool-tip only when this asks for it.
constexpr std::uint32_t NIF_SHOWTIP = 0x80;

// What the shell reports under its current protocol, besides the mouse messages: the user chose
// the icon (after a left click), or chose it from the keyboard (Space or Return).
constexpr std::uint32_t NIN_SELECT = WM_USER;
constexpr std::uint32_t NIN_KEYSELECT = NIN_SELECT | 1;

// The shell's notification-icon record with the fields of its first form. The tool-tip is UTF-8,
// ended by a zero byte, with room for the 64 characters of any script that the first form holds.
struct TNotifyIconData {
  std::uint32_t cbSize = 0;
  TWindowHandle hWnd = 0;
  std::uint32_t uID = 0;
  std::uint32_t uFlags = 0;
  std::uint32_t uCallbackMessage = 0;
  TIconHandle hIcon = 0;
  char szTip[4 * 64] = {};
};

// The notification area ("tray") of the shell.
class TShell {
 public:
  virtual ~TShell() = default;
  // NIM_ADD, NIM_MODIFY or NIM_DELETE with the record; true when the shell accepted it.
  virtual bool NotifyIcon(std::uint32_t message, const TNotifyIconData& data) = 0;
  // Asks the shell to report the user's actions on the icon in its current protocol: the
  // callback's lParam holds the action in its low word and the icon's identifier in its high
  // word, wParam the icon's anchor point on the screen (x in the low word, y in the high word,
  // both signed); a choice from the keyboard comes as NIN_KEYSELECT, a request for the icon's
  // menu, by mouse or keyboard, as WM_CONTEXTMENU. False when the shell keeps to the first
  // protocol: lParam the mouse message alone.
  virtual bool UseCurrentProtocol(TWindowHandle /*window*/, std::uint32_t /*id*/) { return false; }
  // The message the shell broadcasts to every top-level window when it (re)starts, after which
  // notification icons must be added again. Windows registers it at run time; the headless
  // backend answers a fixed number of the registered range (0xC000-0xFFFF).
  virtual std::uint32_t TaskbarCreatedMessage() const = 0;
};

TShell& Shell();

}  // namespace qp
