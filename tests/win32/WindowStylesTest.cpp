#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "platform/backends/win32/WindowStyles.h"
#include "platform/ui/ws/Windowing.h"
#include "tests/win32/LoggedWindow.h"

#include <windows.h>

namespace qp {
namespace {

// What the platform asks a window to be is asked of the system in its styles. (The styles are
// checked as asked: a list box drops WS_VSCROLL from its window while it has nothing to scroll.)
TEST(WindowStyles, WhatAWindowIsAskedToBeIsTheSystemsStyles) {
  struct Case {
    const char* Name;
    std::function<void(TCreateParams&)> Ask;
    DWORD Style;
    DWORD ExStyle;
    // Styles the window must not have.
    DWORD Absent;
  };
  const auto list = [](TCreateParams& params) { params.WindowClass = "LISTBOX"; };
  const auto combo = [](TCreateParams& params) { params.WindowClass = "COMBOBOX"; };
  const Case cases[] = {
      {"a sorted list box with a sunken edge and a scroll bar",
       [&](TCreateParams& params) {
         list(params);
         params.Sorted = true;
         params.Border = TWindowBorder::Sunken;
         params.VerticalScrollBar = true;
       },
       WS_VSCROLL | LBS_NOTIFY | LBS_SORT | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE,
       WS_BORDER},
      {"a list box with a line around it",
       [&](TCreateParams& params) {
         list(params);
         params.Border = TWindowBorder::Line;
       },
       WS_BORDER | LBS_NOTIFY, 0, LBS_SORT | WS_VSCROLL},
      {"an editable drop-down",
       [&](TCreateParams& params) {
         combo(params);
         params.ComboKind = TComboKind::DropDown;
       },
       CBS_DROPDOWN | CBS_AUTOHSCROLL | CBS_HASSTRINGS, 0, CBS_SIMPLE | CBS_OWNERDRAWFIXED},
      {"a list always open",
       [&](TCreateParams& params) {
         combo(params);
         params.ComboKind = TComboKind::Simple;
       },
       CBS_SIMPLE, 0, CBS_DROPDOWN},
      {"a sorted drop-down list the program paints",
       [&](TCreateParams& params) {
         combo(params);
         params.ComboKind = TComboKind::DropDownList;
         params.OwnerDraw = TOwnerDraw::Fixed;
         params.Sorted = true;
       },
       CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_SORT | CBS_HASSTRINGS, 0, CBS_OWNERDRAWVARIABLE},
      {"an edit",
       [](TCreateParams& params) {
         params.WindowClass = "EDIT";
         params.Border = TWindowBorder::Sunken;
       },
       ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, 0},
      {"a default button",
       [](TCreateParams& params) {
         params.WindowClass = "BUTTON";
         params.ButtonKind = TButtonKind::DefaultPush;
       },
       BS_DEFPUSHBUTTON, 0, 0},
      {"a radio button",
       [](TCreateParams& params) {
         params.WindowClass = "BUTTON";
         params.ButtonKind = TButtonKind::Radio;
       },
       BS_RADIOBUTTON, 0, 0},
      {"a hidden, disabled child", [](TCreateParams& params) { params.Enabled = false; },
       WS_CHILD | WS_DISABLED, 0, WS_VISIBLE | WS_POPUP},
  };
  const TLoggedWindow parent;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TCreateParams params;
    params.Parent = parent.Handle();
    params.Bounds = {0, 0, 100, 100};
    c.Ask(params);
    const TNativeStyles asked = NativeStyles(params);
    EXPECT_EQ(asked.Style & c.Style, c.Style);
    EXPECT_EQ(asked.Style & c.Absent, 0u);
    EXPECT_EQ(asked.ExStyle & c.ExStyle, c.ExStyle);
    // The system makes such a window.
    const TLoggedWindow window(params);
    EXPECT_NE(window.Handle(), 0u);
  }
}

TEST(WindowStyles, TopLevelWindowsArePopupsWithTheFrameTheyAskFor) {
  struct Case {
    TWindowFrame Frame;
    bool Buttons;
    DWORD Style;
    DWORD ExStyle;
    DWORD Absent;
  };
  const Case cases[] = {
      {TWindowFrame::None, false, WS_POPUP, 0, WS_CAPTION | WS_THICKFRAME | WS_SYSMENU},
      {TWindowFrame::Single, true, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0,
       WS_THICKFRAME},
      {TWindowFrame::Sizeable, true, WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX, 0, 0},
      {TWindowFrame::Dialog, false, WS_CAPTION, WS_EX_DLGMODALFRAME, WS_SYSMENU | WS_THICKFRAME},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Frame));
    TCreateParams params;
    params.Bounds = {0, 0, 200, 100};
    params.Frame = c.Frame;
    params.SystemMenu = params.MinimizeBox = params.MaximizeBox = c.Buttons;
    const TLoggedWindow window(params);
    const HWND hwnd = reinterpret_cast<HWND>(window.Handle());
    const auto style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
    EXPECT_EQ(style & c.Style, c.Style);
    EXPECT_EQ(style & c.Absent, 0u);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE)) & c.ExStyle, c.ExStyle);
    // The frame the system draws around the client area is the one it reports.
    const TRect client{0, 0, 200, 100};
    RECT expected{0, 0, 200, 100};
    AdjustWindowRectEx(&expected, style, FALSE,
                       static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE)));
    EXPECT_EQ(Windowing().WindowRectAround(client, params, Windowing().WindowDpi(window.Handle())),
              (TRect{expected.left, expected.top, expected.right, expected.bottom}));
  }
}

}  // namespace
}  // namespace qp
