#pragma once

#include <string>
#include <string_view>
#include <vector>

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
    hook_ = SetWindowsHookExA(WH_MSGFILTER, PressOk, nullptr, GetCurrentThreadId());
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

  static BOOL CALLBACK CollectText(HWND child, LPARAM) {
    char text[128] = {};
    GetWindowTextA(child, text, sizeof text);
    Boxes().back().Texts.emplace_back(text);
    return TRUE;
  }

  // A message box's loop dispatches other windows' messages too; only the box's own count.
  static bool IsBoxWithText(HWND window, char (&caption)[64]) {
    char windowClass[16] = {};
    GetClassNameA(window, windowClass, sizeof windowClass);
    return std::string_view(windowClass) == "#32770" &&
           GetWindowTextA(window, caption, sizeof caption) > 0;
  }

  static LRESULT CALLBACK PressOk(int code, WPARAM wParam, LPARAM lParam) {
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    const HWND box = GetAncestor(msg->hwnd, GA_ROOT);
    char caption[64] = {};
    if (code == MSGF_DIALOGBOX && box != nullptr && box != LastBox() &&
        IsBoxWithText(box, caption)) {
      LastBox() = box;
      Boxes().push_back({caption, {}});
      EnumChildWindows(box, CollectText, 0);
      PostMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  HHOOK hook_;
};

}  // namespace qp
