/* The least a tray program does, written directly on the Win32 API: a hidden window, an icon in
   the notification area, a message loop, and the icon removed when the session ends. It is the
   yardstick for how long Quietpane takes to put its icon in the tray. */
#include <windows.h>

#include <shellapi.h>

static NOTIFYICONDATAW icon;

static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ENDSESSION && wParam) {
    Shell_NotifyIconW(NIM_DELETE, &icon);
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
  (void)previous, (void)commandLine, (void)show;
  WNDCLASSW windowClass = {0};
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = L"MinimalTray";
  RegisterClassW(&windowClass);
  HWND window =
      CreateWindowW(L"MinimalTray", L"", WS_OVERLAPPED, 0, 0, 0, 0, NULL, NULL, instance, NULL);

  icon.cbSize = sizeof icon;
  icon.hWnd = window;
  icon.uID = 1;
  icon.uFlags = NIF_ICON | NIF_TIP;
  icon.hIcon = LoadIconW(NULL, (LPCWSTR)IDI_APPLICATION);
  lstrcpyW(icon.szTip, L"Minimal tray program");
  Shell_NotifyIconW(NIM_ADD, &icon);

  MSG message;
  while (GetMessageW(&message, NULL, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
