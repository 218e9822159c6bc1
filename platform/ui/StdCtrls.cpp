#include "platform/ui/StdCtrls.h"

#include "platform/core/Describe.h"
#include "platform/ui/Brush.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dpi.h"
#include "platform/ui/Font.h"
#include "platform/ui/MessageParams.h"
#include "platform/ui/Messages.h"

namespace qp {
namespace {

bool IsListStyle(TComboBoxStyle style) {
  return style != TComboBoxStyle::csDropDown && style != TComboBoxStyle::csSimple;
}

}  // namespace

const TTypeInfo& TypeInfoFor(TComboBoxStyle*) {
  static const TTypeInfo type = MakeEnumType(
      "TComboBoxStyle",
      {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable"});
  return type;
}

const TClass& TCustomComboBox::ClassInfo() {
  static const TClass info{
      Describe<TCustomComboBox, TWinControl>("TCustomComboBox")
          .Property("DropDownCount", &TCustomComboBox::DropDownCount,
                    &TCustomComboBox::SetDropDownCount)
          .Default(8)
          .Property("ItemHeight", &TCustomComboBox::ItemHeight, &TCustomComboBox::SetItemHeight)
          .Property("Items", &TCustomComboBox::Items, &TCustomComboBox::SetItems)
          .Property("Sorted", &TCustomComboBox::Sorted, &TCustomComboBox::SetSorted)
          .Default(0)
          .Property("Style", &TCustomComboBox::Style, &TCustomComboBox::SetStyle)
          .Default(0)
          .Property("TabStop", &TCustomComboBox::TabStop, &TCustomComboBox::SetTabStop)
          .Default(1)
          .Property("Text", &TCustomComboBox::Text, &TCustomComboBox::SetText)
          .Property("OnChange", &TCustomComboBox::OnChange)
          .Property("OnDrawItem", &TCustomComboBox::OnDrawItem)};
  return info;
}

TCustomComboBox::TCustomComboBox(TComponent* owner)
    : TWinControl(owner),
      items_(std::make_unique<TControlStrings>([this] { ItemsChanged(); })),
      canvas_(std::make_unique<TCanvas>()) {
  SetBounds(0, 0, 145, 24);
  SetColor(clWindow);
  SetTabStop(true);
}

TCustomComboBox::~TCustomComboBox() = default;

void TCustomComboBox::SetItems(TStrings* items) {
  if (items != nullptr && items != items_.get()) items_->Assign(*items);
}

void TCustomComboBox::SetItemIndex(std::int32_t index) {
  if (index < -1 || index >= items_->Count()) index = -1;
  itemIndex_ = index;
  if (IsListStyle(style_)) text_ = index >= 0 ? items_->Strings(index) : std::string();
  if (HandleAllocated()) Windowing().SelectLine(Handle(), index);
}

void TCustomComboBox::SetText(const std::string& text) {
  if (!IsListStyle(style_)) {
    TWinControl::SetText(text);
    return;
  }
  const int index = items_->IndexOf(text);
  if (index >= 0) SetItemIndex(index);
}

void TCustomComboBox::SetStyle(TComboBoxStyle style) {
  if (style == style_) return;
  style_ = style;
  RecreateWnd();
}

void TCustomComboBox::SetItemHeight(std::int32_t height) {
  if (height <= 0 || height == itemHeight_) return;
  itemHeight_ = height;
  if (HandleAllocated()) Windowing().SetLineHeight(Handle(), ToDevice(height, Dpi()));
}

void TCustomComboBox::SetSorted(bool sorted) {
  if (sorted == sorted_) return;
  sorted_ = sorted;
  items_->SetSorted(sorted);
  RecreateWnd();
}

void TCustomComboBox::WndProc(TMessage& message) {
  switch (message.Msg) {
    case CN_COMMAND:
      HandleNotification(NotificationCode(message));
      return;
    case CN_DRAWITEM:
      PaintItem(*reinterpret_cast<const TDrawItemParams*>(message.LParam));
      return;
    case CN_MEASUREITEM:
      reinterpret_cast<TMeasureItemParams*>(message.LParam)->Height = itemHeight_;
      return;
    default:
      TWinControl::WndProc(message);
  }
}

void TCustomComboBox::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.WindowClass = "COMBOBOX";
  params.VerticalScrollBar = true;
  params.Sorted = sorted_;
  switch (style_) {
    case TComboBoxStyle::csDropDown:
      params.ComboKind = TComboKind::DropDown;
      break;
    case TComboBoxStyle::csSimple:
      params.ComboKind = TComboKind::Simple;
      break;
    case TComboBoxStyle::csDropDownList:
      params.ComboKind = TComboKind::DropDownList;
      break;
    case TComboBoxStyle::csOwnerDrawFixed:
      params.ComboKind = TComboKind::DropDownList;
      params.OwnerDraw = TOwnerDraw::Fixed;
      break;
    case TComboBoxStyle::csOwnerDrawVariable:
      params.ComboKind = TComboKind::DropDownList;
      params.OwnerDraw = TOwnerDraw::Variable;
      break;
  }
}

TRect TCustomComboBox::WindowBounds() const {
  TRect bounds = TWinControl::WindowBounds();
  // The list's frame takes a pixel above and below its items.
  if (style_ != TComboBoxStyle::csSimple) bounds.Bottom += itemHeight_ * dropDownCount_ + 2;
  return bounds;
}

void TCustomComboBox::DpiChanged() {
  const bool ownerDrawn =
      style_ == TComboBoxStyle::csOwnerDrawFixed || style_ == TComboBoxStyle::csOwnerDrawVariable;
  if (ownerDrawn) Windowing().SetLineHeight(Handle(), ToDevice(itemHeight_, Dpi()));
}

void TCustomComboBox::CreateWnd() {
  TWinControl::CreateWnd();
  PushItems();
}

void TCustomComboBox::Change() {
  OnChange(this);
}

void TCustomComboBox::DrawItem(std::int32_t index, const TRect& rect, TOwnerDrawState state) {
  if (OnDrawItem) {
    OnDrawItem(this, index, rect, state);
    return;
  }
  canvas_->FillRect(rect);
  canvas_->TextOutAt(rect.Left + 2, rect.Top, items_->Strings(index));
}

void TCustomComboBox::ItemsChanged() {
  if (itemIndex_ >= items_->Count()) itemIndex_ = -1;
  PushItems();
}

void TCustomComboBox::PushItems() {
  if (HandleAllocated()) items_->ShowIn(Handle(), itemIndex_);
}

void TCustomComboBox::HandleNotification(std::uint32_t code) {
  switch (code) {
    case CBN_SELCHANGE: {
      const std::int32_t selected = Windowing().SelectedLine(Handle());
      itemIndex_ = selected >= 0 && selected < items_->Count() ? selected : -1;
      if (itemIndex_ >= 0) text_ = items_->Strings(itemIndex_);
      Click();
      Change();
      break;
    }
    case CBN_EDITCHANGE:
      Change();
      break;
    case CBN_DROPDOWN:
      DropDown();
      break;
    default:
      break;
  }
}

void TCustomComboBox::PaintItem(const TDrawItemParams& item) {
  canvas_->SetHandle(item.DC);
  canvas_->SetFont(Font());
  canvas_->Brush()->SetStyle(bsSolid);
  canvas_->Brush()->SetColor(Color());
  if (item.Index >= 0 && item.State.Contains(odSelected)) {
    canvas_->Brush()->SetColor(clHighlight);
    canvas_->Font()->SetColor(clHighlightText);
  }
  if (item.Index >= 0 && item.Index < items_->Count()) {
    DrawItem(item.Index, item.Rect, item.State);
  } else {
    canvas_->FillRect(item.Rect);
  }
  if (item.State.Contains(odFocused)) canvas_->DrawFocusRect(item.Rect);
  canvas_->SetHandle(0);
}

const TClass& TComboBox::ClassInfo() {
  static const TClass info{Describe<TComboBox, TCustomComboBox>("TComboBox")};
  return info;
}

}  // namespace qp
