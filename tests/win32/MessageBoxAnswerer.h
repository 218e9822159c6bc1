#pragma once

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/win32/WideText.h"

#include <windows.h>

namespace qp {

// What a message box that a test answered showed.
struct TAnsweredBox {
  std::string Caption;
  std::vector<std::string> Texts;
};

// While it lives, presses OK in every message box that this thread shows and keeps what each box
// showed. It acts once the box's modal loop runs, when the box has its text (Wine activates a box
// before it sets the text).
class TMessageBoxAnswerer {
 public:
  TMessageBoxAnswerer() {
    Boxes().clear();
    LastBox() = nullptr;
    hook_ = SetWindowsHookExW(WH_MSGFILTER, PressOk, nullptr, GetCurrentThreadId());
  }
  ~TMessageBoxAnswerer() { UnhookWindowsHookEx(hook_); }
  TMessageBoxAnswerer(const TMessageBoxAnswerer&) = delete;
  TMessageBoxAnswerer& operator=(const TMessageBoxAnswerer&) = delete;

  bool Installed() const { return hook_ != nullptr; }
  const std::vector<TAnsweredBox>& Answered() const { return Boxes(); }

 private:
  static std::vector<TAnsweredBox>& Boxes() {
    static std::vector<TAnsweredBox> boxes;
    return boxes;
  }
  static HWND& LastBox() {
    static HWND box = nullptr;
    return box;
  }

  // A window's text as UTF-8.
  static std::string TextOf(HWND window) {
    wchar_t text[128] = {};
    GetWindowTextW(window, text, static_cast<int>(std::size(text)));
    return FromWide(text);
  }

  static BOOL CALLBACK CollectText(HWND child, LPARAM) {
    Boxes().back().Texts.push_back(TextOf(child));
    return TRUE;
  }

  // A message box's loop dispatches other windows' messages too; only the box's own count.
  static bool IsBoxWithText(HWND window) {
    wchar_t windowClass[16] = {};
    GetClassNameW(window, windowClass, static_cast<int>(std::size(windowClass)));
    return std::wstring_view(windowClass) == L"#32770" && !TextOf(window).empty();
  }

  static LRESULT CALLBACK PressOk(int code, WPARAM wParam, LPARAM lParam) {
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    const HWND box = GetAncestor(msg->hwnd, GA_ROOT);
    if (code == MSGF_DIALOGBOX && box != nullptr && box != LastBox() && IsBoxWithText(box)) {
      LastBox() = box;
      Boxes().push_back({TextOf(box), {}});
      EnumChildWindows(box, CollectText, 0);
      PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  HHOOK hook_;
};

}  // namespace qp
