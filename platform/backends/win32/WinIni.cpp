#include "platform/backends/win32/WinIni.h"

#include <string>

#include <windows.h>

namespace qp {
namespace {

std::wstring Widened(const std::string& text) {
  const int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), length);
  return wide;
}

}  // namespace

bool TWin32WinIni::WriteString(const char* section, const char* key, const char* value) {
  return WriteProfileStringA(section, key, value) != FALSE;
}

std::size_t TWin32WinIni::ReadString(const std::string& section, const std::string& key,
                                     const std::string& defaultValue, std::span<char> buffer) {
  return GetProfileStringA(section.c_str(), key.c_str(), defaultValue.c_str(), buffer.data(),
                           static_cast<DWORD>(buffer.size()));
}

void TWin32WinIni::BroadcastChange(const std::string& section) {
  const std::wstring wide = Widened(section);
  SendMessageW(HWND_BROADCAST, WM_WININICHANGE, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

TWinIni& WinIni() {
  static TWin32WinIni winIni;
  return winIni;
}

}  // namespace qp
