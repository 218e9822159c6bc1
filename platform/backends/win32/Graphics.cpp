/*
 * Implements the GDI drawing device behind TGraphicsDevice. Each screen-compatible bitmap is
 * selected into a memory device context of its own, kept in bitmaps_ under the bitmap handle.
 * BitmapDeviceContext hands that context out for drawing into the bitmap, and Blit copies from it,
 * so a bitmap handle must come from CreateBitmapHandle and be released through
 * DestroyBitmapHandle. Icons come from icon-file bytes or the program's resources. Text calls make
 * a font for each call and select it only for that call, and they put back everything they change
 * on the caller's context.
 */
#include "platform/backends/win32/Graphics.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/backends/win32/Fonts.h"
#include "platform/backends/win32/LateBound.h"
#include "platform/os/win32/WideText.h"
#include "platform/ui/Font.h"
#include "platform/ui/IconFile.h"

namespace qp {
namespace {

// The version of the icon resource format that CreateIconFromResourceEx expects.
constexpr DWORD kIconFormatVersion = 0x00030000;

template <class H>
H Native(std::uintptr_t handle) {
  return reinterpret_cast<H>(handle);
}

// The top bit marks a system color whose index is in the low byte, so 0x80000005 reads system
// color 5. Any other value keeps its low 24 bits as a COLORREF.
COLORREF ColorRef(TColor color) {
  const auto value = static_cast<std::uint32_t>(color);
  if ((value & 0x80000000u) != 0) return GetSysColor(static_cast<int>(value & 0xFF));
  return value & 0x00FFFFFF;
}

RECT NativeRect(const TRect& rect) {
  return {rect.Left, rect.Top, rect.Right, rect.Bottom};
}

// The program's icon resource.
constexpr WORD kProgramIconId = 1;

// LoadIconMetric of the common controls picks the image made for the size the shell shows and
// scales one only when none fits; systems without it get the image closest to the metrics.
HICON LoadProgramIcon(TIconSize size) {
  using TLoadIconMetric = HRESULT(WINAPI*)(HINSTANCE, PCWSTR, int, HICON*);
  const HINSTANCE program = GetModuleHandleW(nullptr);
  const PCWSTR name = MAKEINTRESOURCEW(kProgramIconId);
  // LateBound finds comctl32 only if it is already loaded; otherwise the LoadImageW path below is
  // taken.
  const auto loadIconMetric = LateBound<TLoadIconMetric>(L"comctl32.dll", "LoadIconMetric");
  HICON icon = nullptr;
  // LIM_SMALL is 0, LIM_LARGE 1.
  if (loadIconMetric != nullptr &&
      SUCCEEDED(loadIconMetric(program, name, size == TIconSize::Small ? 0 : 1, &icon)))
    return icon;
  const bool small = size == TIconSize::Small;
  // Flags 0 load a private, unshared copy, which the caller destroys with DestroyIconHandle.
  return static_cast<HICON>(LoadImageW(program, name, IMAGE_ICON,
                                       GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON),
                                       GetSystemMetrics(small ? SM_CYSMICON : SM_CYICON), 0));
}

// A GDI font made from a font description, selected into a device context while it lives.
class TSelectedFont {
 public:
  // The object the context held before is kept so the destructor can put it back.
  TSelectedFont(HDC dc, const TFont& font) : dc_(dc), font_(CreateFontOf(font.Data())) {
    previous_ = SelectObject(dc_, font_);
  }
  // The font is taken out of the context before it is deleted, since a GDI object should not be
  // deleted while it is selected.
  ~TSelectedFont() {
    SelectObject(dc_, previous_);
    DeleteObject(font_);
  }
  TSelectedFont(const TSelectedFont&) = delete;
  TSelectedFont& operator=(const TSelectedFont&) = delete;

 private:
  HDC dc_;
  HFONT font_;
  HGDIOBJ previous_;
};

}  // namespace

TIconHandle TWin32Graphics::CreateIconHandle(const std::vector<std::uint8_t>& iconFile) {
  const std::vector<TIconImage> images = ReadIconFile(iconFile);
  const TIconImage& image = StandardIconImage(images);
  // TRUE asks for an icon rather than a cursor; if creation fails, the handle returned is 0.
  HICON icon = CreateIconFromResourceEx(
      const_cast<BYTE*>(image.Bytes.data()), static_cast<DWORD>(image.Bytes.size()), TRUE,
      kIconFormatVersion, image.PixelWidth(), image.PixelHeight(), LR_DEFAULTCOLOR);
  return reinterpret_cast<TIconHandle>(icon);
}

void TWin32Graphics::DestroyIconHandle(TIconHandle icon) {
  DestroyIcon(Native<HICON>(icon));
}

TIconHandle TWin32Graphics::ProgramIconHandle(TIconSize size) {
  return reinterpret_cast<TIconHandle>(LoadProgramIcon(size));
}

TBitmapHandle TWin32Graphics::CreateBitmapHandle(std::int32_t width, std::int32_t height) {
  // The screen DC only serves as the model for the bitmap and the memory DC, and is released at
  // once.
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HDC dc = CreateCompatibleDC(screen);
  ReleaseDC(nullptr, screen);
  // If only one of the two was made, it is freed, so nothing leaks, and 0 is returned.
  if (bitmap == nullptr || dc == nullptr) {
    if (bitmap != nullptr) DeleteObject(bitmap);
    if (dc != nullptr) DeleteDC(dc);
    return 0;
  }
  const auto handle = reinterpret_cast<TBitmapHandle>(bitmap);
  // SelectObject returns the context's original bitmap, which is kept for DestroyBitmapHandle.
  bitmaps_[handle] = {reinterpret_cast<TDeviceContext>(dc),
                      reinterpret_cast<std::uintptr_t>(SelectObject(dc, bitmap))};
  return handle;
}

void TWin32Graphics::DestroyBitmapHandle(TBitmapHandle bitmap) {
  const auto found = bitmaps_.find(bitmap);
  // A handle not made here, or one already destroyed, is ignored.
  if (found == bitmaps_.end()) return;
  HDC dc = Native<HDC>(found->second.DC);
  // Selecting the original back releases the bitmap from the context, so both can then be deleted.
  SelectObject(dc, Native<HGDIOBJ>(found->second.Previous));
  DeleteDC(dc);
  DeleteObject(Native<HBITMAP>(bitmap));
  bitmaps_.erase(found);
}

TDeviceContext TWin32Graphics::BitmapDeviceContext(TBitmapHandle bitmap) {
  const auto found = bitmaps_.find(bitmap);
  return found == bitmaps_.end() ? 0 : found->second.DC;
}

void TWin32Graphics::FillRectangle(TDeviceContext dc, const TRect& rect, TColor color) {
  // A new brush is made for each fill and deleted right after.
  HBRUSH brush = CreateSolidBrush(ColorRef(color));
  const RECT area = NativeRect(rect);
  FillRect(Native<HDC>(dc), &area, brush);
  DeleteObject(brush);
}

void TWin32Graphics::DrawIconAt(TDeviceContext dc, TPoint at, TIconHandle icon) {
  // Zero sizes draw the icon at its own resource size.
  DrawIconEx(Native<HDC>(dc), at.X, at.Y, Native<HICON>(icon), 0, 0, 0, nullptr, DI_NORMAL);
}

void TWin32Graphics::StretchIcon(TDeviceContext dc, const TRect& target, TIconHandle icon) {
  DrawIconEx(Native<HDC>(dc), target.Left, target.Top, Native<HICON>(icon), target.Width(),
             target.Height(), 0, nullptr, DI_NORMAL);
}

void TWin32Graphics::Blit(TDeviceContext dc, TPoint at, std::optional<TSize> size,
                          TBitmapHandle bitmap) {
  const auto found = bitmaps_.find(bitmap);
  BITMAP picture{};
  // A handle not made here, or one whose picture cannot be read, draws nothing.
  if (found == bitmaps_.end() ||
      GetObjectW(Native<HBITMAP>(bitmap), sizeof picture, &picture) == 0) {
    return;
  }
  HDC source = Native<HDC>(found->second.DC);
  const TSize natural{picture.bmWidth, picture.bmHeight};
  const TSize drawn = size.value_or(natural);
  // Example: a 32x32 bitmap drawn at 32x32 is copied, while one drawn at 64x48 is stretched.
  if (drawn == natural) {
    BitBlt(Native<HDC>(dc), at.X, at.Y, drawn.cx, drawn.cy, source, 0, 0, SRCCOPY);
  } else {
    StretchBlt(Native<HDC>(dc), at.X, at.Y, drawn.cx, drawn.cy, source, 0, 0, natural.cx,
               natural.cy, SRCCOPY);
  }
}

void TWin32Graphics::DrawBitmapAt(TDeviceContext dc, TPoint at, TBitmapHandle bitmap) {
  Blit(dc, at, std::nullopt, bitmap);
}

void TWin32Graphics::StretchBitmap(TDeviceContext dc, const TRect& target, TBitmapHandle bitmap) {
  Blit(dc, {target.Left, target.Top}, TSize{target.Width(), target.Height()}, bitmap);
}

TSize TWin32Graphics::MeasureText(TDeviceContext dc, const TFont& font, const std::string& text) {
  // With no context given, the screen's context does the measuring and is released afterwards.
  HDC target = dc != 0 ? Native<HDC>(dc) : GetDC(nullptr);
  SIZE size{};
  {
    TSelectedFont selected(target, font);
    const std::wstring wide = ToWide(text);
    GetTextExtentPoint32W(target, wide.data(), static_cast<int>(wide.size()), &size);
  }
  if (dc == 0) ReleaseDC(nullptr, target);
  // If the measurement fails, the size stays 0 by 0.
  return {size.cx, size.cy};
}

void TWin32Graphics::WriteText(TDeviceContext dc, TPoint at, const std::optional<TRect>& clip,
                               const TFont& font, TColor background, const std::string& text) {
  HDC target = Native<HDC>(dc);
  TSelectedFont selected(target, font);
  const COLORREF previousColor = SetTextColor(target, ColorRef(font.Color()));
  // clNone leaves the background under the text as it is.
  const int previousMode = SetBkMode(target, background == clNone ? TRANSPARENT : OPAQUE);
  const COLORREF previousBackground = SetBkColor(target, ColorRef(background));
  // With no clip, the rectangle is unused and no clipping is done.
  const RECT area = NativeRect(clip.value_or(TRect{}));
  const std::wstring wide = ToWide(text);
  ExtTextOutW(target, at.X, at.Y, clip ? ETO_CLIPPED : 0, clip ? &area : nullptr, wide.data(),
              static_cast<UINT>(wide.size()), nullptr);
  // Colors and mode are put back in reverse order; the font is restored when selected is destroyed
  // at the end of the function.
  SetBkColor(target, previousBackground);
  SetBkMode(target, previousMode);
  SetTextColor(target, previousColor);
}

void TWin32Graphics::DrawFocusRectangle(TDeviceContext dc, const TRect& rect) {
  const RECT area = NativeRect(rect);
  // DrawFocusRect inverts the pixels, so drawing the same rectangle again removes it.
  DrawFocusRect(Native<HDC>(dc), &area);
}

TGraphicsDevice& GraphicsDevice() {
  // One device serves the whole program; it is made on the first call.
  static TWin32Graphics graphics;
  return graphics;
}

bool TWin32Graphics::InHighContrast() const {
  HIGHCONTRASTW scheme{};
  scheme.cbSize = sizeof scheme;
  // A failed query counts as no high contrast.
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof scheme, &scheme, 0) &&
         (scheme.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

}  // namespace qp
