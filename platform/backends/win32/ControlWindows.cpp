/*
 * Drives list boxes, combo boxes and buttons for TWin32Windowing through window messages. Each
 * list operation reads the window's class name, picks the matching set of list-box or combo-box
 * messages, and sends the one member chosen by a member pointer, so one call serves both kinds. A
 * window of any other class gets no message. Button state and default style go straight to BM_
 * messages.
 */
#include <iterator>
#include <string>

#include "platform/backends/win32/Windowing.h"
#include "platform/os/win32/WideText.h"

#include <windows.h>

namespace qp {
namespace {

HWND ToHwnd(TWindowHandle window) {
  return reinterpret_cast<HWND>(window);
}

// The messages that do one thing to either kind of list.
struct TListMessages {
  UINT Clear;
  UINT Add;
  UINT Select;
  UINT Selected;
  UINT LineHeight;
};

constexpr TListMessages kListBox{LB_RESETCONTENT, LB_ADDSTRING, LB_SETCURSEL, LB_GETCURSEL,
                                 LB_SETITEMHEIGHT};
constexpr TListMessages kComboBox{CB_RESETCONTENT, CB_ADDSTRING, CB_SETCURSEL, CB_GETCURSEL,
                                  CB_SETITEMHEIGHT};

// The names are compared ordinally, ignoring case; a class name of 16 characters or more is cut to
// 15 and matches neither.
const TListMessages* ListMessages(TWindowHandle window) {
  wchar_t name[16] = {};
  GetClassNameW(ToHwnd(window), name, static_cast<int>(std::size(name)));
  if (CompareStringOrdinal(name, -1, L"ListBox", -1, TRUE) == CSTR_EQUAL) return &kListBox;
  if (CompareStringOrdinal(name, -1, L"ComboBox", -1, TRUE) == CSTR_EQUAL) return &kComboBox;
  return nullptr;
}

// Sends the list's message that msg picks; 0 for a window that is no list.
LRESULT SendToList(TWindowHandle window, UINT TListMessages::*msg, WPARAM wParam, LPARAM lParam) {
  const TListMessages* messages = ListMessages(window);
  return messages != nullptr ? SendMessageW(ToHwnd(window), messages->*msg, wParam, lParam) : 0;
}

}  // namespace

void TWin32Windowing::ClearLines(TWindowHandle window) {
  SendToList(window, &TListMessages::Clear, 0, 0);
}

void TWin32Windowing::AddLine(TWindowHandle window, const std::string& line) {
  const std::wstring wide = ToWide(line);
  // wide must stay alive across the send; SendMessageW returns only after the control has handled
  // the message.
  SendToList(window, &TListMessages::Add, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

void TWin32Windowing::SelectLine(TWindowHandle window, std::int32_t index) {
  // An index of -1 becomes an all-ones WPARAM, which both list messages take as removing the
  // selection.
  SendToList(window, &TListMessages::Select, static_cast<WPARAM>(index), 0);
}

std::int32_t TWin32Windowing::SelectedLine(TWindowHandle window) const {
  // LB_ERR and CB_ERR, -1, when none is chosen.
  const TListMessages* messages = ListMessages(window);
  if (messages == nullptr) return -1;
  return static_cast<std::int32_t>(SendMessageW(ToHwnd(window), messages->Selected, 0, 0));
}

void TWin32Windowing::SetLineHeight(TWindowHandle window, std::int32_t height) {
  // Line 0 stands for every line of a Fixed list.
  SendToList(window, &TListMessages::LineHeight, 0, height);
}

void TWin32Windowing::SetButtonChecked(TWindowHandle window, bool checked) {
  SendMessageW(ToHwnd(window), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TWin32Windowing::SetDefaultButton(TWindowHandle window, bool isDefault) {
  // The TRUE lParam has the button redraw itself in its new style.
  SendMessageW(ToHwnd(window), BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

}  // namespace qp
