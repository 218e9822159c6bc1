#include "platform/backends/win32/WindowStyles.h"

#include <windows.h>

#include "platform/system/Strings.h"

namespace qp {
namespace {

void AddFrame(const TCreateParams& params, TNativeStyles& styles) {
  switch (params.Frame) {
    case TWindowFrame::None:
      break;
    case TWindowFrame::Single:
      styles.Style |= WS_CAPTION;
      break;
    case TWindowFrame::Sizeable:
      styles.Style |= WS_CAPTION | WS_THICKFRAME;
      break;
    case TWindowFrame::Dialog:
      styles.Style |= WS_CAPTION;
      styles.ExStyle |= WS_EX_DLGMODALFRAME;
      break;
  }
  if (params.SystemMenu) styles.Style |= WS_SYSMENU;
  if (params.MinimizeBox) styles.Style |= WS_MINIMIZEBOX;
  if (params.MaximizeBox) styles.Style |= WS_MAXIMIZEBOX;
}

void AddBorder(TWindowBorder border, TNativeStyles& styles) {
  switch (border) {
    case TWindowBorder::None:
      break;
    case TWindowBorder::Line:
      styles.Style |= WS_BORDER;
      break;
    case TWindowBorder::Sunken:
      styles.ExStyle |= WS_EX_CLIENTEDGE;
      break;
  }
}

// The platform's lists always hold strings and report the user's choice; a list box is as high
// as the program makes it, not a whole number of lines.
std::uint32_t ListBoxStyle(const TCreateParams& params) {
  return LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | (params.Sorted ? LBS_SORT : 0);
}

std::uint32_t ComboBoxStyle(const TCreateParams& params) {
  std::uint32_t style = CBS_AUTOHSCROLL | CBS_HASSTRINGS | (params.Sorted ? CBS_SORT : 0);
  switch (params.ComboKind) {
    case TComboKind::Simple:
      style |= CBS_SIMPLE;
      break;
    case TComboKind::DropDown:
      style |= CBS_DROPDOWN;
      break;
    case TComboKind::DropDownList:
      style |= CBS_DROPDOWNLIST;
      break;
  }
  switch (params.OwnerDraw) {
    case TOwnerDraw::None:
      break;
    case TOwnerDraw::Fixed:
      style |= CBS_OWNERDRAWFIXED;
      break;
    case TOwnerDraw::Variable:
      style |= CBS_OWNERDRAWVARIABLE;
      break;
  }
  return style;
}

std::uint32_t ButtonStyle(TButtonKind kind) {
  switch (kind) {
    case TButtonKind::Push:
      break;
    case TButtonKind::DefaultPush:
      return BS_DEFPUSHBUTTON;
    case TButtonKind::Radio:
      return BS_RADIOBUTTON;
  }
  return BS_PUSHBUTTON;
}

// What the standard control class of the window adds.
std::uint32_t ClassStyle(const TCreateParams& params) {
  const std::string& windowClass = params.WindowClass;
  if (SameText(windowClass, "LISTBOX")) return ListBoxStyle(params);
  if (SameText(windowClass, "COMBOBOX")) return ComboBoxStyle(params);
  if (SameText(windowClass, "EDIT")) return ES_AUTOHSCROLL;
  if (SameText(windowClass, "BUTTON")) return ButtonStyle(params.ButtonKind);
  return 0;
}

}  // namespace

TNativeStyles NativeStyles(const TCreateParams& params) {
  // Top-level windows are popups, so that one without a frame has no caption either.
  TNativeStyles styles{params.Parent != 0 ? WS_CHILD : WS_POPUP, 0};
  if (params.Visible) styles.Style |= WS_VISIBLE;
  if (!params.Enabled) styles.Style |= WS_DISABLED;
  if (params.VerticalScrollBar) styles.Style |= WS_VSCROLL;
  AddBorder(params.Border, styles);
  AddFrame(params, styles);
  styles.Style |= ClassStyle(params);
  return styles;
}

}  // namespace qp
