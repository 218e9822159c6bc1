#include "platform/backends/win32/Shell.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/os/win32/WideText.h"

#include <windows.h>

#include <shellapi.h>

namespace qp {

namespace {

// The tip up to its zero byte, or to the record's end when the caller's has none, cut to what
// the shell's record holds.
template <std::size_t Size>
void CopyTip(const TNotifyIconData& data, wchar_t (&tip)[Size]) {
  const std::string_view utf8(data.szTip, strnlen(data.szTip, sizeof data.szTip));
  const std::wstring wide = ToWide(utf8);
  std::fill(std::begin(tip), std::end(tip), L'\0');
  std::copy_n(wide.begin(), std::min(wide.size(), Size - 1), tip);
}

}  // namespace

bool TWin32Shell::NotifyIcon(std::uint32_t message, const TNotifyIconData& data) {
  NOTIFYICONDATAW record{};
  record.cbSize = sizeof record;
  record.hWnd = reinterpret_cast<HWND>(data.hWnd);
  record.uID = data.uID;
  record.uFlags = data.uFlags;
  record.uCallbackMessage = data.uCallbackMessage;
  record.hIcon = reinterpret_cast<HICON>(data.hIcon);
  CopyTip(data, record.szTip);
  return Shell_NotifyIconW(message, &record) != FALSE;
}

bool TWin32Shell::UseCurrentProtocol(TWindowHandle window, std::uint32_t id) {
  NOTIFYICONDATAW record{};
  record.cbSize = sizeof record;
  record.hWnd = reinterpret_cast<HWND>(window);
  record.uID = id;
  record.uVersion = NOTIFYICON_VERSION_4;
  return Shell_NotifyIconW(NIM_SETVERSION, &record) != FALSE;
}

std::uint32_t TWin32Shell::TaskbarCreatedMessage() const {
  return RegisterWindowMessageW(L"TaskbarCreated");
}

TShell& Shell() {
  static TWin32Shell shell;
  return shell;
}

}  // namespace qp
