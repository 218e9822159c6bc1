/*
 * Keeps a list box's lines and selected index in the control and mirrors both into the system list
 * box while it has a window. CreateWnd and every change to the lines push them all, and
 * SetItemIndex pushes the selection. The user's choices come back as CN_COMMAND and are read from
 * the window.
 */
#include "platform/ui/ListBox.h"

#include "platform/core/Describe.h"
#include "platform/ui/MessageParams.h"

namespace qp {

const TClass& TListBox::ClassInfo() {
  static const TClass info{Describe<TListBox, TWinControl>("TListBox")
                               .Property("Items", &TListBox::Items, &TListBox::SetItems)
                               .Property("Sorted", &TListBox::Sorted, &TListBox::SetSorted)
                               .Default(0)
                               .Property("TabStop", &TListBox::TabStop, &TListBox::SetTabStop)
                               .Default(1)};
  return info;
}

TListBox::TListBox(TComponent* owner)
    : TWinControl(owner), items_(std::make_unique<TControlStrings>([this] { ItemsChanged(); })) {
  SetBounds(0, 0, 121, 97);
  SetColor(clWindow);
  SetTabStop(true);
}

TListBox::~TListBox() = default;

void TListBox::SetItems(TStrings* items) {
  if (items != nullptr && items != items_.get()) items_->Assign(*items);
}

void TListBox::SetItemIndex(std::int32_t index) {
  // An index of 5 with three lines selects none, as does any index below -1.
  if (index < -1 || index >= items_->Count()) index = -1;
  itemIndex_ = index;
  if (HandleAllocated()) Windowing().SelectLine(Handle(), index);
}

void TListBox::SetSorted(bool sorted) {
  if (sorted == sorted_) return;
  sorted_ = sorted;
  items_->SetSorted(sorted);
  // Sorting is a creation parameter of the window, so the window must be made again; CreateWnd
  // then pushes the lines.
  RecreateWnd();
}

void TListBox::WndProc(TMessage& message) {
  if (message.Msg == CN_COMMAND) {
    if (NotificationCode(message) == LBN_SELCHANGE) SelectionChanged();
    // Other notifications of the window are dropped here too, not passed to the base.
    return;
  }
  TWinControl::WndProc(message);
}

void TListBox::SelectionChanged() {
  const std::int32_t selected = Windowing().SelectedLine(Handle());
  itemIndex_ = selected >= 0 && selected < items_->Count() ? selected : -1;
  Click();
}

void TListBox::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.WindowClass = "LISTBOX";
  params.VerticalScrollBar = true;
  params.Sorted = sorted_;
  params.Border = FieldBorder();
}

void TListBox::CreateWnd() {
  TWinControl::CreateWnd();
  PushItems();
}

void TListBox::ItemsChanged() {
  // Removing lines up to the selected one clears the selection.
  if (itemIndex_ >= items_->Count()) itemIndex_ = -1;
  PushItems();
}

void TListBox::PushItems() {
  if (!HandleAllocated()) return;
  items_->ShowIn(Handle(), itemIndex_);
}

}  // namespace qp
