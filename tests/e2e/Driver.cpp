// Test driver of the end-to-end run: a Windows program that looks at Quietpane's windows from
// outside, as the shell and the user see them, and acts as the shell where asked.
//   driver windows           prints "tray=0x... main=0x..." for the running Quietpane
//   driver notify <lParam> [<x> <y>]
//                            posts the tray icon's callback message with the user's action on
//                            the icon, and the icon's anchor point, as the shell does (from the
//                            keyboard too, which Wine's notification area does not take)
//   driver close             asks each of Quietpane's windows to close, as Alt+F4 or another
//                            program does
//   driver typist            shows a window "Typist" in front that takes the keyboard, until it
//                            is closed (driver close-typist)
//   driver foreground        prints the caption of the window in front
//   driver icon              prints the screen position "x y" of the first icon in Wine's
//                            notification area
//   driver center <caption> <button>
//                            prints the screen position "x y" of a button's middle in a window
//   driver size <caption>    prints the width and height of the client area of the window of that
//                            caption and the handle of its OK button: "w h 000500a6"
//   driver state <caption>   prints how Quietpane's window of that caption stands, in three
//                            words: "owned" (by the application's window) or "unowned",
//                            "enabled" or "disabled", "foreground" or "background"
//   driver menu <hmenu>      prints the screen position "x y" of the client area of the open
//                            popup menu window that shows that menu (a submenu has a window of
//                            its own), where the menu's item rectangles start
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The tray icon component asks the shell for this callback message.
constexpr UINT kTrayNotify = WM_USER + 1;

std::string ClassOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

std::string CaptionOf(HWND window) {
  char text[256] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

DWORD ProcessOf(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process;
}

struct TQuietpaneWindows {
  DWORD Process = 0;
  HWND Application = nullptr;
  HWND Tray = nullptr;
  HWND MainForm = nullptr;
  // The window of the caption asked for, if any.
  std::string Caption;
  HWND Captioned = nullptr;
};

// Quietpane's application window carries its title; the main form keeps its design caption, and
// the tray icon's window is the program's only hidden window of its own class without a caption.
BOOL CALLBACK NoteQuietpaneWindow(HWND window, LPARAM context) {
  auto& found = *reinterpret_cast<TQuietpaneWindows*>(context);
  if (ProcessOf(window) != found.Process) return TRUE;
  const std::string caption = CaptionOf(window);
  if (caption == "MainForm") found.MainForm = window;
  if (!found.Caption.empty() && caption == found.Caption) found.Captioned = window;
  if (caption.empty() && ClassOf(window) == "QuietpaneWindow" && !IsWindowVisible(window)) {
    found.Tray = window;
  }
  return TRUE;
}

TQuietpaneWindows FindQuietpane(const std::string& caption = "") {
  TQuietpaneWindows found;
  found.Caption = caption;
  found.Application = FindWindowA("QuietpaneWindow", "Quietpane");
  if (!found.Application) return found;
  found.Process = ProcessOf(found.Application);
  EnumWindows(NoteQuietpaneWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

int Fail(const char* what) {
  std::fprintf(stderr, "driver: %s\n", what);
  return 1;
}

int PrintWindows() {
  const TQuietpaneWindows found = FindQuietpane();
  if (!found.Tray || !found.MainForm) return Fail("Quietpane's windows not found");
  std::printf("tray=%#lx main=%#lx\n", static_cast<unsigned long>(LONG_PTR(found.Tray)),
              static_cast<unsigned long>(LONG_PTR(found.MainForm)));
  return 0;
}

int Notify(const char* action, const char* x, const char* y) {
  const TQuietpaneWindows found = FindQuietpane();
  if (!found.Tray) return Fail("the tray icon's window not found");
  const WPARAM anchor = MAKEWPARAM(std::atoi(x), std::atoi(y));
  // The shell does not wait for the icon's owner, which may open a menu.
  SendNotifyMessageA(found.Tray, kTrayNotify, anchor, std::strtol(action, nullptr, 0));
  return 0;
}

int CloseQuietpane() {
  const TQuietpaneWindows found = FindQuietpane();
  if (!found.Tray || !found.MainForm) return Fail("Quietpane's windows not found");
  for (const HWND window : {found.Application, found.Tray, found.MainForm}) {
    PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    PostMessageA(window, WM_CLOSE, 0, 0);
  }
  return 0;
}

LRESULT CALLBACK TypistProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcA(window, msg, wParam, lParam);
}

int RunTypist() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = TypistProcedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "Typist";
  RegisterClassA(&windowClass);
  const HWND window =
      CreateWindowExA(0, "Typist", "Typist", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 300, 240, 120,
                      nullptr, nullptr, windowClass.hInstance, nullptr);
  if (!window) return Fail("no window for the typist");
  SetForegroundWindow(window);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return 0;
}

int CloseTypist() {
  const HWND window = FindWindowA("Typist", "Typist");
  if (!window) return Fail("no typist");
  PostMessageA(window, WM_CLOSE, 0, 0);
  return 0;
}

int PrintForeground() {
  std::printf("%s\n", CaptionOf(GetForegroundWindow()).c_str());
  return 0;
}

int PrintFirstIcon() {
  HWND tray = FindWindowA(nullptr, "Wine System Tray");
  if (!tray) return Fail("no notification area");
  // Icons sit in a row of squares from the client area's corner, each a small icon plus a
  // 2-pixel border on every side.
  POINT icon{GetSystemMetrics(SM_CXSMICON) / 2 + 2, GetSystemMetrics(SM_CYSMICON) / 2 + 2};
  ClientToScreen(tray, &icon);
  std::printf("%ld %ld\n", icon.x, icon.y);
  return 0;
}

HWND FindButton(HWND window, const char* buttonCaption) {
  HWND button = window ? FindWindowExA(window, nullptr, "Button", buttonCaption) : nullptr;
  if (!button) {
    // Buttons may sit on a panel inside the window.
    for (HWND child = window ? GetWindow(window, GW_CHILD) : nullptr; child && !button;
         child = GetWindow(child, GW_HWNDNEXT)) {
      button = FindWindowExA(child, nullptr, "Button", buttonCaption);
    }
  }
  return button;
}

int PrintButtonCenter(const char* windowCaption, const char* buttonCaption) {
  const HWND button = FindButton(FindWindowA(nullptr, windowCaption), buttonCaption);
  if (!button) return Fail("button not found");
  RECT bounds{};
  GetWindowRect(button, &bounds);
  std::printf("%ld %ld\n", (bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
  return 0;
}

int PrintSize(const char* caption) {
  const HWND window = FindWindowA(nullptr, caption);
  const HWND button = FindButton(window, "OK");
  if (!button) return Fail("no window of that caption with an OK button");
  RECT client{};
  GetClientRect(window, &client);
  // As Wine's trace writes window handles.
  std::printf("%ld %ld %08lx\n", client.right, client.bottom,
              static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(button)));
  return 0;
}

int PrintState(const char* caption) {
  const TQuietpaneWindows found = FindQuietpane(caption);
  if (!found.Captioned) return Fail("no window of that caption");
  const HWND window = found.Captioned;
  std::printf("%s %s %s\n", GetWindow(window, GW_OWNER) == found.Application ? "owned" : "unowned",
              IsWindowEnabled(window) ? "enabled" : "disabled",
              GetForegroundWindow() == window ? "foreground" : "background");
  return 0;
}

struct TMenuWindowSearch {
  HMENU Menu = nullptr;
  HWND Window = nullptr;
};

BOOL CALLBACK NoteMenuWindow(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<TMenuWindowSearch*>(context);
  // The system's class of popup menu windows.
  if (ClassOf(window) != "#32768" || !IsWindowVisible(window)) return TRUE;
  DWORD_PTR shown = 0;
  SendMessageTimeoutA(window, MN_GETHMENU, 0, 0, SMTO_ABORTIFHUNG, 2000, &shown);
  if (reinterpret_cast<HMENU>(shown) != search.Menu) return TRUE;
  search.Window = window;
  return FALSE;
}

int PrintMenuOrigin(const char* menu) {
  TMenuWindowSearch search;
  search.Menu =
      reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(std::strtoull(menu, nullptr, 0)));
  EnumWindows(NoteMenuWindow, reinterpret_cast<LPARAM>(&search));
  if (!search.Window) return Fail("no popup menu window shows that menu");
  POINT origin{0, 0};
  ClientToScreen(search.Window, &origin);
  std::printf("%ld %ld\n", origin.x, origin.y);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "windows" && argc == 2) return PrintWindows();
  if (command == "notify" && argc == 3) return Notify(argv[2], "0", "0");
  if (command == "notify" && argc == 5) return Notify(argv[2], argv[3], argv[4]);
  if (command == "close" && argc == 2) return CloseQuietpane();
  if (command == "typist" && argc == 2) return RunTypist();
  if (command == "close-typist" && argc == 2) return CloseTypist();
  if (command == "foreground" && argc == 2) return PrintForeground();
  if (command == "icon" && argc == 2) return PrintFirstIcon();
  if (command == "center" && argc == 4) return PrintButtonCenter(argv[2], argv[3]);
  if (command == "size" && argc == 3) return PrintSize(argv[2]);
  if (command == "state" && argc == 3) return PrintState(argv[2]);
  if (command == "menu" && argc == 3) return PrintMenuOrigin(argv[2]);
  return Fail(
      "usage: driver windows | notify <lParam> [<x> <y>] | close | typist | close-typist | "
      "foreground | icon | center <caption> <button> | size <caption> | state <caption> | "
      "menu <hmenu>");
}
