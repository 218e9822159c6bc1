/*
 * Serves menus for the Win32 backend. Popup menus are built from a TMenuItem tree for a single
 * tracking each. System menus are handed out and edited by handle, and menu texts are converted
 * between UTF-8 and UTF-16.
 */
#include "platform/backends/win32/Menus.h"

#include "platform/backends/win32/PopupMenu.h"
#include "platform/os/win32/WideText.h"
#include "platform/ui/ws/Windowing.h"

#include <windows.h>

namespace qp {
namespace {

HMENU ToHmenu(TMenuHandle menu) {
  return reinterpret_cast<HMENU>(menu);
}

}  // namespace

TMenuItem* TWin32MenuService::TrackPopup(const TMenuItem& root, TPoint at, TWindowHandle owner) {
  // The popup menu lives only for this call. When no owner is given, the service's own hidden
  // window owns it, since tracking needs a window.
  return TWin32PopupMenu(root).Track(at, owner != 0 ? owner : HiddenOwner());
}

TWindowHandle TWin32MenuService::HiddenOwner() {
  // The hidden owner is made when first needed, and again whenever its handle no longer names a
  // window.
  if (!Windowing().IsWindowHandle(hiddenOwner_)) {
    hiddenOwner_ = Windowing().CreateUtilityWindow([this](TMessage& message) {
      message.Result = Windowing().DefaultHandling(hiddenOwner_, message);
    });
  }
  return hiddenOwner_;
}

TMenuHandle TWin32MenuService::SystemMenu(TWindowHandle window, bool revert) {
  return reinterpret_cast<TMenuHandle>(
      GetSystemMenu(reinterpret_cast<HWND>(window), revert ? TRUE : FALSE));
}

bool TWin32MenuService::ModifyMenuText(TMenuHandle menu, std::uint32_t position,
                                       std::uint32_t flags, std::uintptr_t newItem,
                                       const std::string& text) {
  return ModifyMenuW(ToHmenu(menu), position, flags, newItem, ToWide(text).c_str()) != FALSE;
}

std::string TWin32MenuService::MenuText(TMenuHandle menu, std::uint32_t item, std::uint32_t flags,
                                        int maxCount) {
  if (maxCount <= 0) return {};
  std::wstring text(static_cast<std::size_t>(maxCount), L'\0');
  // GetMenuStringW copies at most maxCount - 1 characters plus a terminating zero and returns the
  // number copied, or 0 on failure; that number trims the buffer to the text.
  text.resize(
      static_cast<std::size_t>(GetMenuStringW(ToHmenu(menu), item, text.data(), maxCount, flags)));
  return FromWide(text);
}

TMenuService& MenuService() {
  static TWin32MenuService service;
  return service;
}

}  // namespace qp
