#include "platform/backends/win32/Session.h"

#include "platform/os/win32/WideText.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace qp {
namespace {

// Whether the desktop settings name a screen saver program: the policy's choice first, then the
// user's. An empty value is the choice of none.
bool ScreenSaverChosen() {
  for (const wchar_t* key : {L"Software\\Policies\\Microsoft\\Windows\\Control Panel\\Desktop",
                             L"Control Panel\\Desktop"}) {
    DWORD size = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, key, L"SCRNSAVE.EXE",
                     RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, nullptr, nullptr,
                     &size) == ERROR_SUCCESS &&
        size > sizeof(wchar_t)) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool TWin32Session::ClaimSingleInstance(const std::string& name) {
  const std::wstring sessionName = L"Local\\" + ToWide(name);
  const HANDLE mutex = CreateMutexW(nullptr, FALSE, sessionName.c_str());
  const DWORD error = GetLastError();
  if (mutex == nullptr) return error != ERROR_ACCESS_DENIED;
  if (error != ERROR_ALREADY_EXISTS) return true;
  CloseHandle(mutex);
  return false;
}

bool TWin32Session::ScreenSaverConfigured() const {
  // Windows reports the screen saver switched on even when the user chose none.
  BOOL active = FALSE;
  return SystemParametersInfoW(SPI_GETSCREENSAVEACTIVE, 0, &active, 0) && active &&
         ScreenSaverChosen();
}

bool TWin32Session::LockWorkstation() {
  return LockWorkStation() != FALSE;
}

std::string TWin32Session::UserSettingsFolder(const std::string& application) {
  // The folder's identifier, written here: the import library of all the system's identifiers
  // would add 35 KB to the program for this one.
  static constexpr KNOWNFOLDERID kRoamingAppData = {
      0x3EB685DB, 0x65F9, 0x4CF6, {0xA0, 0x3A, 0xE3, 0xEF, 0x65, 0x72, 0x9F, 0x3D}};
  PWSTR roaming = nullptr;
  const HRESULT found = SHGetKnownFolderPath(kRoamingAppData, KF_FLAG_CREATE, nullptr, &roaming);
  const std::wstring folder = SUCCEEDED(found) ? roaming + (L"\\" + ToWide(application)) : L"";
  CoTaskMemFree(roaming);
  if (folder.empty() ||
      (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)) {
    return {};
  }
  return FromWide(folder) + "\\";
}

TSession& Session() {
  static TWin32Session session;
  return session;
}

}  // namespace qp
