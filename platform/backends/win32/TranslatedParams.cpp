#include "platform/backends/win32/TranslatedParams.h"

#include "platform/backends/win32/Dpi.h"
#include "platform/os/win32/WideText.h"

namespace qp {
namespace {

TTranslatedParams*& Innermost() {
  static TTranslatedParams* innermost = nullptr;
  return innermost;
}

TOwnerDrawState DrawState(UINT state) {
  constexpr struct {
    UINT Native;
    TOwnerDrawStateFlag Flag;
  } kFlags[] = {{ODS_SELECTED, odSelected},
                {ODS_GRAYED, odGrayed},
                {ODS_DISABLED, odDisabled},
                {ODS_CHECKED, odChecked},
                {ODS_FOCUS, odFocused}};
  TOwnerDrawState drawState;
  for (const auto& flag : kFlags) {
    if ((state & flag.Native) != 0) drawState.Include(flag.Flag);
  }
  return drawState;
}

}  // namespace

TTranslatedParams::TTranslatedParams(HWND window, UINT msg, LPARAM native)
    : msg_(msg), native_(native), platform_(native), outer_(Innermost()) {
  Innermost() = this;
  switch (msg) {
    case WM_SETTINGCHANGE:
      if (native == 0) break;
      text_ = FromWide(reinterpret_cast<LPCWSTR>(native));
      platform_ = reinterpret_cast<LPARAM>(text_.c_str());
      break;
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(native);
      const RECT& rect = item.rcItem;
      dpi_ = DpiOfWindow(item.hwndItem);
      // An empty list's field comes as item (UINT) -1.
      draw_ = {reinterpret_cast<TWindowHandle>(item.hwndItem),
               static_cast<std::int32_t>(item.itemID),
               ToLogical(TRect{rect.left, rect.top, rect.right, rect.bottom}, dpi_),
               DrawState(item.itemState), reinterpret_cast<TDeviceContext>(item.hDC)};
      if (dpi_ != kDesignDpi) {
        // The control draws on after its owner, in its own pixels.
        savedDC_ = SaveDC(item.hDC);
        DrawInDesignPixels(item.hDC, dpi_);
      }
      platform_ = reinterpret_cast<LPARAM>(&draw_);
      break;
    }
    case WM_DPICHANGED: {
      const auto& suggested = *reinterpret_cast<const RECT*>(native);
      rect_ = {suggested.left, suggested.top, suggested.right, suggested.bottom};
      platform_ = reinterpret_cast<LPARAM>(&rect_);
      break;
    }
    case WM_MEASUREITEM: {
      const auto& item = *reinterpret_cast<const MEASUREITEMSTRUCT*>(native);
      dpi_ = DpiOfWindow(window);
      measure_ = {item.CtlID, static_cast<std::int32_t>(item.itemID),
                  ToLogical(static_cast<std::int32_t>(item.itemHeight), dpi_)};
      platform_ = reinterpret_cast<LPARAM>(&measure_);
      break;
    }
    default:
      break;
  }
}

TTranslatedParams::~TTranslatedParams() {
  if (msg_ == WM_MEASUREITEM) {
    reinterpret_cast<MEASUREITEMSTRUCT*>(native_)->itemHeight =
        static_cast<UINT>(ToDevice(measure_.Height, dpi_));
  }
  if (savedDC_ != 0) RestoreDC(reinterpret_cast<HDC>(draw_.DC), savedDC_);
  Innermost() = outer_;
}

LPARAM TTranslatedParams::NativeLParam(UINT msg, LPARAM lParam) {
  for (const TTranslatedParams* each = Innermost(); each != nullptr; each = each->outer_) {
    if (each->msg_ == msg && each->platform_ == lParam) return each->native_;
  }
  return lParam;
}

}  // namespace qp
