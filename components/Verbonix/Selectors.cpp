// Controls that the engine adopts as the form's language selector.
#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "components/Verbonix/Verbonix.h"
#include "platform/core/StringList.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/LineChoice.h"
#include "platform/ui/Menus.h"

namespace qp {
namespace {

using TClickHandler = void (TVerbonix::*)(TObject*);

// An adopted control that lists the languages as lines (a tab set, list box, combo box or radio
// group) and the engine's handler for its clicks.
struct TLineSelector {
  TControl* Control;
  TLineChoice* Choice;
  TStrings* Lines;
  TClickHandler Handler;
};

// Known by class name, so that the engine does not carry every kind of control with it; any other
// kind of line choice is handled as a combo box.
TClickHandler ClickHandlerOf(const TControl& control) {
  static constexpr std::pair<std::string_view, TClickHandler> kHandlers[] = {
      {"TTabSet", &TVerbonix::TabSetClick},
      {"TListBox", &TVerbonix::ListBoxClick},
      {"TComboBox", &TVerbonix::ComboBoxClick},
      {"TRadioGroup", &TVerbonix::RadioGroupClick},
  };
  for (const TClass* type = &control.ClassType(); type != nullptr; type = type->ClassParent()) {
    for (const auto& [name, handler] : kHandlers) {
      if (type->ClassName() == name) return handler;
    }
  }
  return &TVerbonix::ComboBoxClick;
}

std::optional<TLineSelector> LineSelectorOf(TObject* component) {
  auto* choice = dynamic_cast<TLineChoice*>(component);
  auto* control = dynamic_cast<TControl*>(component);
  if (choice == nullptr || control == nullptr) return std::nullopt;
  return TLineSelector{control, choice, choice->ChoiceLines(), ClickHandlerOf(*control)};
}

// The item whose children list the languages: an adopted menu item, or the top level of an
// adopted main or popup menu.
TMenuItem* MenuSelectorOf(TObject* component) {
  if (auto* item = dynamic_cast<TMenuItem*>(component)) return item;
  if (auto* menu = dynamic_cast<TMenu*>(component)) {
    if (dynamic_cast<TMainMenu*>(menu) != nullptr || dynamic_cast<TPopupMenu*>(menu) != nullptr)
      return menu->Items();
  }
  return nullptr;
}

}  // namespace

void TVerbonix::SetAdoptOn(TComponent* value) {
  if (value == FAdoptOn) return;
  if (value != nullptr && !LineSelectorOf(value) && MenuSelectorOf(value) == nullptr) {
    ShowMessage("Error setting AdoptOn property, an illigal component");
    return;
  }
  FAdoptOn = value;
  if (value != nullptr && std::find(FAdopted.begin(), FAdopted.end(), value) == FAdopted.end()) {
    FAdopted.push_back(value);
    value->FreeNotification(this);
  }
  // A form being read fills its selector when it is loaded.
  if (!IsLoading()) RefreshItems(false);
}

void TVerbonix::AdoptedRemoved(TComponent* component) {
  if (component == FAdoptOn) {
    if (IsDestroying()) {
      FAdoptOn = nullptr;
    } else {
      SetAdoptOn(nullptr);
    }
  }
  // One that leaves the form alive still carries the engine's handler until the engine goes.
  if (component->IsDestroying()) std::erase(FAdopted, component);
}

void TVerbonix::ReleaseSelector(TComponent* component) {
  // A menu loses the items the engine made when they are freed with the engine.
  const auto selector = LineSelectorOf(component);
  if (!selector) return;
  if (selector->Control->OnClick.Method().Data == this) selector->Control->OnClick = {};
  for (int i = 0; i < selector->Lines->Count(); ++i) {
    if (LiveLanguageEntry(selector->Lines->Objects(i)) != nullptr)
      selector->Lines->SetObject(i, nullptr);
  }
}

void TVerbonix::FillSelector() {
  SetVisible(false);
  if (const auto selector = LineSelectorOf(FAdoptOn)) {
    selector->Control->OnClick = TNotifyEvent(this, selector->Handler);
    TListUpdates lines;
    lines.Hold(*selector->Lines);
    selector->Lines->Clear();
    for (int i = 0; i < Items()->Count(); ++i)
      selector->Lines->AddObject(Items()->Strings(i), Items()->Objects(i));
    return;
  }
  TMenuItem* menu = MenuSelectorOf(FAdoptOn);
  if (menu == nullptr) return;
  for (int i = menu->Count() - 1; i >= 0; --i) {
    TMenuItem* child = menu->Items(i);
    menu->Remove(child);
    // What the form made stays the form's; what the engine made goes.
    if (child->Owner() == this) FRetiredItems.push_back(child);
  }
  FreeRetiredItems();
  // The menu lists the languages in reverse, as if each new item went to the top.
  for (int i = Items()->Count() - 1; i >= 0; --i) {
    auto* item = new TMenuItem(this);
    item->SetCaption(Items()->Strings(i));
    item->OnClick = TNotifyEvent(this, &TVerbonix::MenuItemClick);
    item->SetRadioItem(true);
    menu->Add(item);
  }
}

void TVerbonix::FreeRetiredItems() {
  // The item whose click is being handled lives on until a later refill.
  std::erase_if(FRetiredItems, [this](TMenuItem* item) {
    if (item == FClickedItem) return false;
    delete item;
    return true;
  });
}

void TVerbonix::SyncSelector() {
  if (FAdoptOn == nullptr) return;
  const std::string current = IsDesigning() ? FLanguages.Items(0)->Value : SelectedText();
  if (const auto selector = LineSelectorOf(FAdoptOn)) {
    selector->Choice->ChooseLine(selector->Lines->IndexOf(current));
  } else if (TMenuItem* menu = MenuSelectorOf(FAdoptOn)) {
    for (int i = 0; i < menu->Count(); ++i)
      menu->Items(i)->SetChecked(menu->Items(i)->Caption() == current);
  }
}

void TVerbonix::MenuItemClick(TObject* sender) {
  auto* item = dynamic_cast<TMenuItem*>(sender);
  if (item == nullptr || item->Caption() == SelectedText()) return;
  const TLanguageEntry* entry = ItemEntry(Items()->IndexOf(item->Caption()));
  if (entry == nullptr) return;
  TMenuItem* const outer = std::exchange(FClickedItem, item);
  try {
    SetLanguage(entry->Value, true);
  } catch (...) {
    FClickedItem = outer;
    throw;
  }
  FClickedItem = outer;
}

void TVerbonix::TabSetClick(TObject* sender) {
  SelectorClick(sender);
}

void TVerbonix::ListBoxClick(TObject* sender) {
  SelectorClick(sender);
}

void TVerbonix::ComboBoxClick(TObject* sender) {
  SelectorClick(sender);
}

void TVerbonix::RadioGroupClick(TObject* sender) {
  SelectorClick(sender);
}

void TVerbonix::SelectorClick(TObject* sender) {
  const auto selector = LineSelectorOf(sender);
  if (!selector) return;
  const std::int32_t line = selector->Choice->ChosenLine();
  if (line < 0 || line >= selector->Lines->Count()) return;
  if (selector->Lines->Strings(line) == SelectedText()) return;
  // A control adopted earlier keeps its lines; their entries may have gone since.
  if (const TLanguageEntry* entry = LiveLanguageEntry(selector->Lines->Objects(line)))
    SetLanguage(entry->Value, true);
}

void TVerbonix::ListChange(TObject* /*sender*/) {
  if (const TLanguageEntry* entry = SelectedEntry()) SetLanguage(entry->Value, true);
}

}  // namespace qp
