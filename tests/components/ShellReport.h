#pragma once

#include <cstdint>

#include "components/TrayIcon.h"
#include "platform/ui/ws/Windowing.h"

namespace qp {

// The shell's report of the user's action on the icon: the action (a mouse message alone in the
// first protocol) and, in the current protocol, the icon's anchor point in wParam.
inline void ReportToIcon(const TTrayIcon& icon, std::intptr_t action, TPoint anchor = {}) {
  const std::uintptr_t point =
      static_cast<std::uint16_t>(anchor.X) |
      (static_cast<std::uintptr_t>(static_cast<std::uint16_t>(anchor.Y)) << 16);
  Windowing().SendTo(icon.WindowHandle(), WM_TRAYNOTIFY, point, action);
}

}  // namespace qp
