#include "platform/backends/win32/WinIni.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/os/win32/WideText.h"

#include <windows.h>

namespace qp {
namespace {

std::optional<std::wstring> WideOrNull(const char* text) {
  return text != nullptr ? std::optional(ToWide(text)) : std::nullopt;
}

const wchar_t* PointerTo(const std::optional<std::wstring>& text) {
  return text ? text->c_str() : nullptr;
}

// The value as the system gives it, with default for a missing key, in buffers that grow until
// it is whole or as long as WIN.INI values are let be.
std::wstring ProfileValue(const std::wstring& section, const std::wstring& key,
                          const wchar_t* defaultValue) {
  std::wstring buffer(256, L'\0');
  for (;;) {
    const DWORD count = GetProfileStringW(section.c_str(), key.c_str(), defaultValue, buffer.data(),
                                          static_cast<DWORD>(buffer.size()));
    // A value that does not fit answers at least the buffer's size less two.
    if (count + 2 < buffer.size() || buffer.size() > kLongestWinIniValue)
      return buffer.substr(0, std::min<std::size_t>(count, kLongestWinIniValue));
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace

bool TWin32WinIni::WriteString(const char* section, const char* key, const char* value) {
  const auto wideSection = WideOrNull(section);
  const auto wideKey = WideOrNull(key);
  const auto wideValue = WideOrNull(value);
  return WriteProfileStringW(PointerTo(wideSection), PointerTo(wideKey), PointerTo(wideValue)) !=
         FALSE;
}

std::optional<std::string> TWin32WinIni::ReadValue(const std::string& section,
                                                   const std::string& key) {
  const std::wstring wideSection = ToWide(section);
  const std::wstring wideKey = ToWide(key);
  const std::wstring value = ProfileValue(wideSection, wideKey, L"");
  // A missing key answers the default: an empty answer is asked again with another.
  if (value.empty() && ProfileValue(wideSection, wideKey, L"?") == L"?") return std::nullopt;
  return FromWide(value);
}

void TWin32WinIni::BroadcastChange(const std::string& section) {
  const std::wstring wide = ToWide(section);
  SendMessageW(HWND_BROADCAST, WM_WININICHANGE, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

TWinIni& WinIni() {
  static TWin32WinIni winIni;
  return winIni;
}

}  // namespace qp
