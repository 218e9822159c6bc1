#pragma once

#include <cstdint>

#include <windows.h>

namespace qp {

// The DPI of a monitor and of a window as Windows 10 and later tell it per monitor; Windows 7
// and 8 have one DPI for every monitor, the system's.
std::int32_t DpiOfMonitor(HMONITOR monitor);
std::int32_t DpiOfWindow(HWND window);
// Has dc scale what is drawn on it in 96-DPI pixels, positions, sizes and font heights, to the
// pixels of a monitor at dpi.
void DrawInDesignPixels(HDC dc, std::int32_t dpi);
// AdjustWindowRectEx with the frame and caption the system draws at that DPI.
void AdjustWindowRectForDpi(RECT& rect, DWORD style, DWORD exStyle, std::int32_t dpi);

}  // namespace qp
