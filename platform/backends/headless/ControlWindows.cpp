#include "platform/backends/headless/Windowing.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Messages.h"

namespace qp {

void THeadlessWindowing::ClearLines(TWindowHandle window) {
  if (Window* found = Find(window)) {
    found->Lines.clear();
    found->SelectedLine = -1;
  }
}

void THeadlessWindowing::AddLine(TWindowHandle window, const std::string& line) {
  if (Window* found = Find(window)) found->Lines.push_back(line);
}

void THeadlessWindowing::SelectLine(TWindowHandle window, std::int32_t index) {
  if (Window* found = Find(window)) found->SelectedLine = index;
}

std::int32_t THeadlessWindowing::SelectedLine(TWindowHandle window) const {
  const Window* found = Lookup(window);
  return found != nullptr ? found->SelectedLine : -1;
}

void THeadlessWindowing::SetLineHeight(TWindowHandle window, std::int32_t height) {
  if (Window* found = Find(window)) found->LineHeight = height;
}

void THeadlessWindowing::SetButtonChecked(TWindowHandle window, bool checked) {
  if (Window* found = Find(window)) found->Checked = checked;
}

void THeadlessWindowing::SetDefaultButton(TWindowHandle window, bool isDefault) {
  if (Window* found = Find(window)) found->DefaultButton = isDefault;
}

void THeadlessWindowing::UserSelectsLine(TWindowHandle window, std::int32_t index) {
  SelectLine(window, index);
  NotifyParent(window, LBN_SELCHANGE);
}

void THeadlessWindowing::UserTypes(TWindowHandle window, const std::string& text) {
  SetWindowCaption(window, text);
  NotifyParent(window, EN_CHANGE);
}

void THeadlessWindowing::UserSetsBounds(TWindowHandle window, const TRect& bounds) {
  SetWindowBounds(window, bounds);
  // Two 16-bit halves each: the client area's corner, then its size.
  const auto halves = [](std::int32_t low, std::int32_t high) {
    return static_cast<std::intptr_t>((static_cast<std::uint32_t>(high & 0xFFFF) << 16) |
                                      static_cast<std::uint32_t>(low & 0xFFFF));
  };
  SendTo(window, WM_MOVE, 0, halves(bounds.Left, bounds.Top));
  SendTo(window, WM_SIZE, 0, halves(bounds.Width(), bounds.Height()));
}

void THeadlessWindowing::ChangeDpi(TWindowHandle window, std::int32_t dpi, const TRect& suggested) {
  Window* found = Find(window);
  if (found == nullptr) return;
  found->Dpi = dpi;
  TRect bounds = suggested;
  const auto bothHalves = static_cast<std::uintptr_t>((dpi << 16) | dpi);
  SendTo(window, WM_DPICHANGED, bothHalves, reinterpret_cast<std::intptr_t>(&bounds));
}

void THeadlessWindowing::NotifyParent(TWindowHandle control, std::uint32_t code) {
  const Window* found = Lookup(control);
  if (found == nullptr || found->Params.Parent == 0) return;
  SendTo(found->Params.Parent, WM_COMMAND, (std::uintptr_t{code} << 16) | found->Params.Id,
         static_cast<std::intptr_t>(control));
}

}  // namespace qp
