/*
 * Shows message boxes and sets the mouse cursor for the platform's dialog service, converting the
 * UTF-8 texts to UTF-16 first.
 */
#include "platform/backends/win32/Dialogs.h"

#include "platform/os/win32/WideText.h"

#include <windows.h>

namespace qp {
namespace {

UINT DialogStyle(TDialogKind kind) {
  switch (kind) {
    case TDialogKind::Warning:
      return MB_OK | MB_ICONWARNING;
    case TDialogKind::Error:
      return MB_OK | MB_ICONERROR;
    case TDialogKind::Simple:
      break;
  }
  // Simple, and any value outside the three kinds, gets a plain OK box with no icon.
  return MB_OK;
}

}  // namespace

void TWin32Dialogs::ShowDialog(TDialogKind kind, const std::string& caption,
                               const std::string& text) {
  // MB_TASKMODAL disables the thread's top-level windows even when no window is active.
  MessageBoxW(GetActiveWindow(), ToWide(text).c_str(), ToWide(caption).c_str(),
              DialogStyle(kind) | MB_TASKMODAL);
}

void TWin32Dialogs::SetCursor(int cursor) {
  // The platform's cursor codes: 0 is the arrow, -11 the hourglass.
  ::SetCursor(LoadCursorW(nullptr, cursor == -11 ? IDC_WAIT : IDC_ARROW));
}

TDialogService& DialogService() {
  static TWin32Dialogs dialogs;
  return dialogs;
}

}  // namespace qp
