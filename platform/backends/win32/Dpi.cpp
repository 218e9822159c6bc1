/*
 * Finds the DPI Windows uses for a window or a monitor, and scales GDI drawing and window frames
 * to it. Functions that only newer Windows versions have are looked up once at run time and cached
 * in function-local statics. When one is missing or fails, each function drops back to the older
 * call, and in the end to the screen's system DPI.
 */
#include "platform/backends/win32/Dpi.h"

#include "platform/backends/win32/LateBound.h"
#include "platform/ui/Dpi.h"

namespace qp {
namespace {

// Declared here: which of them mingw's headers declare depends on the Windows version targeted.
using TGetDpiForWindow = UINT(WINAPI*)(HWND);
using TGetDpiForMonitor = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
using TAdjustWindowRectExForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
// The DPI the user's scaling asks for, MDT_EFFECTIVE_DPI.
constexpr int kEffectiveDpi = 0;

std::int32_t SystemDpi() {
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

TGetDpiForMonitor GetDpiForMonitorFunction() {
  // Windows 8.1 and later have it, in a library the program does not link.
  static const TGetDpiForMonitor function = [] {
    // LateBound only finds libraries that are already loaded, so shcore is loaded first. It is
    // never freed, so the cached pointer stays valid.
    LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return LateBound<TGetDpiForMonitor>(L"shcore.dll", "GetDpiForMonitor");
  }();
  return function;
}

}  // namespace

std::int32_t DpiOfMonitor(HMONITOR monitor) {
  UINT dpiX = 0;
  UINT dpiY = 0;
  const TGetDpiForMonitor getDpiForMonitor = GetDpiForMonitorFunction();
  // A null monitor, a missing function or a failed call all give the system DPI instead.
  if (getDpiForMonitor != nullptr && monitor != nullptr &&
      SUCCEEDED(getDpiForMonitor(monitor, kEffectiveDpi, &dpiX, &dpiY)) && dpiX > 0)
    return static_cast<std::int32_t>(dpiX);
  return SystemDpi();
}

std::int32_t DpiOfWindow(HWND window) {
  static const auto getDpiForWindow = LateBound<TGetDpiForWindow>(L"user32.dll", "GetDpiForWindow");
  if (getDpiForWindow != nullptr) {
    if (const UINT dpi = getDpiForWindow(window); dpi > 0) return static_cast<std::int32_t>(dpi);
  }
  return DpiOfMonitor(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
}

void DrawInDesignPixels(HDC dc, std::int32_t dpi) {
  // A span of kDesignDpi logical units maps to dpi pixels. For example, at dpi 144 with a design
  // DPI of 96, a 10-unit line draws 15 pixels.
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, kDesignDpi, kDesignDpi, nullptr);
  SetViewportExtEx(dc, dpi, dpi, nullptr);
}

void AdjustWindowRectForDpi(RECT& rect, DWORD style, DWORD exStyle, std::int32_t dpi) {
  static const auto adjustForDpi =
      LateBound<TAdjustWindowRectExForDpi>(L"user32.dll", "AdjustWindowRectExForDpi");
  if (adjustForDpi == nullptr ||
      !adjustForDpi(&rect, style, FALSE, exStyle, static_cast<UINT>(dpi))) {
    AdjustWindowRectEx(&rect, style, FALSE, exStyle);
  }
}

}  // namespace qp
