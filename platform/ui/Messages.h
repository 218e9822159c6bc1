/*
 * Gives names to the Windows numbers of the window messages, system commands, key codes and show
 * commands that the toolkit sends, posts and tests for, so every part compares against the same
 * values.
 */
#pragma once

#include <cstdint>

namespace qp {

// Window messages and commands by their Windows numbers: the program posts and receives them by
// number, and the Win32 backend hands them to the system unchanged.
constexpr std::uint32_t WM_NULL = 0x0000;
constexpr std::uint32_t WM_CREATE = 0x0001;
constexpr std::uint32_t WM_DESTROY = 0x0002;
constexpr std::uint32_t WM_MOVE = 0x0003;
constexpr std::uint32_t WM_SIZE = 0x0005;
constexpr std::uint32_t WM_SETFOCUS = 0x0007;
constexpr std::uint32_t WM_KILLFOCUS = 0x0008;
constexpr std::uint32_t WM_PAINT = 0x000F;
constexpr std::uint32_t WM_CLOSE = 0x0010;
constexpr std::uint32_t WM_QUERYENDSESSION = 0x0011;
constexpr std::uint32_t WM_QUIT = 0x0012;
constexpr std::uint32_t WM_ENDSESSION = 0x0016;
constexpr std::uint32_t WM_WININICHANGE = 0x001A;
// The same number as WM_WININICHANGE: the system sends one message under both names.
constexpr std::uint32_t WM_SETTINGCHANGE = WM_WININICHANGE;
constexpr std::uint32_t WM_SYSCOLORCHANGE = 0x0015;
constexpr std::uint32_t WM_DRAWITEM = 0x002B;
constexpr std::uint32_t WM_MEASUREITEM = 0x002C;
constexpr std::uint32_t WM_CONTEXTMENU = 0x007B;
constexpr std::uint32_t WM_KEYDOWN = 0x0100;
constexpr std::uint32_t WM_KEYUP = 0x0101;
constexpr std::uint32_t WM_COMMAND = 0x0111;
constexpr std::uint32_t WM_SYSCOMMAND = 0x0112;
constexpr std::uint32_t WM_MOUSEMOVE = 0x0200;
constexpr std::uint32_t WM_LBUTTONDOWN = 0x0201;
constexpr std::uint32_t WM_LBUTTONUP = 0x0202;
constexpr std::uint32_t WM_LBUTTONDBLCLK = 0x0203;
constexpr std::uint32_t WM_RBUTTONDOWN = 0x0204;
constexpr std::uint32_t WM_RBUTTONUP = 0x0205;
constexpr std::uint32_t WM_RBUTTONDBLCLK = 0x0206;
constexpr std::uint32_t WM_MBUTTONDOWN = 0x0207;
constexpr std::uint32_t WM_MBUTTONUP = 0x0208;
constexpr std::uint32_t WM_DPICHANGED = 0x02E0;
// Numbers from WM_USER upward are free for a window class's own messages.
constexpr std::uint32_t WM_USER = 0x0400;

// The commands that WM_SYSCOMMAND carries in wParam. The system uses the four low bits itself, so
// mask those bits off before comparing wParam with these.
constexpr std::uintptr_t SC_SIZE = 0xF000;
constexpr std::uintptr_t SC_MOVE = 0xF010;
constexpr std::uintptr_t SC_MINIMIZE = 0xF020;
constexpr std::uintptr_t SC_MAXIMIZE = 0xF030;
constexpr std::uintptr_t SC_NEXTWINDOW = 0xF040;
constexpr std::uintptr_t SC_CLOSE = 0xF060;
constexpr std::uintptr_t SC_RESTORE = 0xF120;
constexpr std::uintptr_t SC_TASKLIST = 0xF130;
constexpr std::uintptr_t SC_SCREENSAVE = 0xF140;

// WM_SIZE's wParam for a window made an icon.
constexpr std::uintptr_t SIZE_MINIMIZED = 1;

// Virtual key codes as they arrive in WM_KEYDOWN's wParam. Tab, Return and Escape are the dialog
// keys a form handles, and Shift turns Tab backwards.
constexpr std::uintptr_t VK_TAB = 0x09;
constexpr std::uintptr_t VK_RETURN = 0x0D;
constexpr std::uintptr_t VK_SHIFT = 0x10;
constexpr std::uintptr_t VK_ESCAPE = 0x1B;
constexpr std::uintptr_t VK_SPACE = 0x20;

// Show commands for a window: hide it, show it restored, or show it as it is.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;

// Broadcasts go to every top-level window.
constexpr std::uintptr_t HWND_BROADCAST = 0xFFFF;

}  // namespace qp
