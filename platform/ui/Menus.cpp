/*
 * Builds menus as trees of TMenuItem: each item lists its children and points to its parent, both
 * kept by Insert and Remove, while freeing is left to component ownership. A TMenu holds a root
 * item that points back to it. Through GetChildren and the parent-component pair, form
 * descriptions then see top-level items as children of the menu itself. TPopupMenu shows the
 * root's items and clicks the one chosen.
 */
#include "platform/ui/Menus.h"

#include <algorithm>

#include "platform/core/Describe.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ws/Menus.h"

namespace qp {

const TClass& TMenuItem::ClassInfo() {
  static const TClass info{
      Describe<TMenuItem, TComponent>("TMenuItem")
          .Property("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption)
          .Property("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked)
          .Default(0)
          .Property("Default", &TMenuItem::Default, &TMenuItem::SetDefault)
          .Default(0)
          .Property("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled)
          .Default(1)
          .Property("Hint", &TMenuItem::Hint, &TMenuItem::SetHint)
          .Property("RadioItem", &TMenuItem::RadioItem, &TMenuItem::SetRadioItem)
          .Default(0)
          .Property("OnClick", &TMenuItem::OnClick)};
  return info;
}

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

// Unlinks both ways, so neither the parent's list nor a child's parent_ is left pointing at freed
// memory.
TMenuItem::~TMenuItem() {
  if (parent_ != nullptr) parent_->Remove(this);
  for (TMenuItem* item : items_)
    item->parent_ = nullptr;
}

void TMenuItem::Click() {
  OnClick(this);
}

TMenuItem* TMenuItem::Items(int index) const {
  if (index < 0 || index >= Count()) ThrowListIndexError(index);
  return items_[static_cast<std::size_t>(index)];
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
  auto found = std::find(items_.begin(), items_.end(), item);
  return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

int TMenuItem::MenuIndex() const {
  return parent_ != nullptr ? parent_->IndexOf(this) : -1;
}

void TMenuItem::Add(TMenuItem* item) {
  Insert(Count(), item);
}

void TMenuItem::Insert(int index, TMenuItem* item) {
  // Checked before the index, so a failed Insert leaves both lists as they were. An item must be
  // removed before it can be inserted elsewhere.
  if (item->parent_ != nullptr) throw EListError("Menüpunkt ist bereits eingefügt");
  if (index < 0 || index > Count()) ThrowListIndexError(index);
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
}

void TMenuItem::Remove(TMenuItem* item) {
  const int index = IndexOf(item);
  // Removing an item that is not a child does nothing.
  if (index < 0) return;
  items_.erase(items_.begin() + index);
  item->parent_ = nullptr;
}

TComponent* TMenuItem::GetParentComponent() const {
  // Top-level items hang under the root, whose menu_ is set, so they report the TMenu; deeper
  // items report their parent item.
  if (parent_ != nullptr && parent_->menu_ != nullptr) return parent_->menu_;
  return parent_;
}

void TMenuItem::SetParentComponent(TComponent* parent) {
  // A parent that is neither an item nor a menu leaves this item detached.
  if (parent_ != nullptr) parent_->Remove(this);
  if (auto* item = dynamic_cast<TMenuItem*>(parent)) {
    item->Add(this);
  } else if (auto* menu = dynamic_cast<TMenu*>(parent)) {
    menu->Items()->Add(this);
  }
}

void TMenuItem::GetChildren(const std::function<void(TComponent*)>& proc, TComponent*) const {
  for (TMenuItem* item : items_)
    proc(item);
}

const TClass& TMenu::ClassInfo() {
  static const TClass info{Describe<TMenu, TComponent>("TMenu")};
  return info;
}

TMenu::TMenu(TComponent* owner) : TComponent(owner), items_(new TMenuItem(this)) {
  items_->menu_ = this;
}

TMenu::~TMenu() {
  // The root item is owned, so the base destructor frees it; it must not point back here then.
  items_->menu_ = nullptr;
}

void TMenu::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const {
  // The root item itself is never listed.
  items_->GetChildren(proc, root);
}

const TClass& TMainMenu::ClassInfo() {
  static const TClass info{Describe<TMainMenu, TMenu>("TMainMenu")};
  return info;
}

const TClass& TPopupMenu::ClassInfo() {
  static const TClass info{Describe<TPopupMenu, TMenu>("TPopupMenu")};
  return info;
}

void TPopupMenu::Popup(int x, int y) {
  TMenuItem* chosen = MenuService().TrackPopup(*Items(), TPoint{x, y}, 0);
  // If nothing is chosen, nothing is clicked.
  if (chosen != nullptr) chosen->Click();
}

}  // namespace qp
