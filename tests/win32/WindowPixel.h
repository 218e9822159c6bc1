#pragma once

#include <windows.h>

namespace qp {

// What window shows at x, y of its client area, once the painting it has pending is done.
inline COLORREF PixelOf(HWND window, int x, int y) {
  UpdateWindow(window);
  const HDC dc = GetDC(window);
  const COLORREF pixel = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return pixel;
}

}  // namespace qp
