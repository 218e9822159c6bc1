// One entry applied to the live form, and the live form read back as the texts entries hold.
#include "components/Verbonix/PropertyTranslation.h"

#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "components/Verbonix/LocaleSettings.h"
#include "components/Verbonix/Verbonix.h"
#include "platform/core/Collection.h"
#include "platform/core/Colors.h"
#include "platform/core/Rtti.h"
#include "platform/core/StringList.h"
#include "platform/system/Conversions.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ws/Menus.h"

namespace qp {
namespace {

// Collections whose items show a text: the entry addresses an item's "Caption" or "Text", on the
// item's "Title" object where it has one.
constexpr std::array<std::string_view, 4> kTitledCollections = {"TDBGridColumns", "TListColumns",
                                                                "THeaderSections", "TStatusPanels"};

// The page list of a tabbed notebook renames its pages when a line changes; it is left alone.
constexpr std::string_view kTabPageList = "TTabPageAccess";

// Pseudo-properties that rename a command of the form's system menu.
struct TSystemMenuName {
  std::string_view Name;
  std::uintptr_t Command;
};
constexpr std::array<TSystemMenuName, 8> kSystemMenuNames = {{
    {"SystemMenuRestore", SC_RESTORE},
    {"SystemMenuMove", SC_MOVE},
    {"SystemMenuSize", SC_SIZE},
    {"SystemMenuMinimize", SC_MINIMIZE},
    {"SystemMenuMaximize", SC_MAXIMIZE},
    {"SystemMenuClose", SC_CLOSE},
    {"SystemMenuTaskList", SC_TASKLIST},
    {"SystemMenuNextWindow", SC_NEXTWINDOW},
}};
// A system menu text is read into a buffer of this many characters, the terminator included.
constexpr int kMenuTextBuffer = 255;

std::optional<std::uintptr_t> SystemMenuCommand(std::string_view name) {
  for (const TSystemMenuName& item : kSystemMenuNames) {
    if (item.Name == name) return item.Command;
  }
  return std::nullopt;
}

bool IsColorProperty(const TPropInfo& property) {
  return property.Name() == "Color";
}

TObject* ObjectIn(const TObject& target, const TPropInfo& property) {
  const std::optional<TValue> value = TryGetPropValue(target, property);
  const auto* object = value ? std::get_if<TObject*>(&*value) : nullptr;
  return object != nullptr ? *object : nullptr;
}

bool IsTitledCollection(const TCollection& collection) {
  for (std::string_view name : kTitledCollections) {
    if (collection.ClassName() == name) return true;
  }
  return false;
}

// Where the text of item index of a titled collection lives; nothing when the index is past the
// end, the item's title is empty or the object has neither "Caption" nor "Text".
struct TItemText {
  TObject* Object;
  const TPropInfo* Property;
};
std::optional<TItemText> ItemTextOf(const TCollection& collection, int index) {
  if (index >= collection.Count()) return std::nullopt;
  TObject* object = collection.Items(index);
  if (const TPropInfo* title = object->ClassType().FindProperty("Title")) {
    object = ObjectIn(*object, *title);
    if (object == nullptr) return std::nullopt;
  }
  const TPropInfo* text = object->ClassType().FindProperty("Caption");
  if (text == nullptr) text = object->ClassType().FindProperty("Text");
  if (text == nullptr) return std::nullopt;
  return TItemText{object, text};
}

// Writes text into the property by its kind; false when the text does not convert or the
// property refuses it. Kinds that hold no text-like value take nothing and count as written.
bool WritePropertyText(TObject& target, const TPropInfo& property, const std::string& text) {
  if (HoldsText(property.Kind())) return TrySetTextProp(target, property, text);
  switch (property.Kind()) {
    case TTypeKind::tkInteger: {
      std::int32_t value = 0;
      if (const auto color = IsColorProperty(property) ? IdentToColor(text) : std::nullopt) {
        value = *color;
      } else if ((IsColorProperty(property) || !text.empty()) && !TryStrToInt(text, value)) {
        return false;
      }
      return TrySetPropValue(target, property, value);
    }
    case TTypeKind::tkFloat: {
      double value = 0;
      return TryStrToFloat(text, value) && TrySetPropValue(target, property, value);
    }
    case TTypeKind::tkEnumeration: {
      const std::int32_t ordinal = property.PropType().EnumValue(text);
      return ordinal >= 0 && TrySetPropValue(target, property, ordinal);
    }
    case TTypeKind::tkSet: {
      std::int32_t mask = 0;
      return TryStrToInt(text, mask) && TrySetPropValue(target, property, mask);
    }
    default:
      return true;
  }
}

std::string ReadPropertyText(const TObject& target, const TPropInfo& property) {
  if (HoldsText(property.Kind())) return TryGetTextProp(target, property).value_or("");
  if (property.Kind() == TTypeKind::tkMethod) return property.PropType().Name;
  const std::optional<TValue> value = TryGetPropValue(target, property);
  if (!value) return {};
  if (const auto* number = std::get_if<std::int32_t>(&*value)) {
    switch (property.Kind()) {
      case TTypeKind::tkInteger:
        if (IsColorProperty(property)) {
          if (auto ident = ColorToIdent(*number)) return *ident;
        }
        return IntToStr(*number);
      case TTypeKind::tkEnumeration:
        return property.PropType().EnumName(*number);
      case TTypeKind::tkSet:
        return IntToStr(*number);
      default:
        return {};
    }
  }
  if (const auto* number = std::get_if<double>(&*value);
      number && property.Kind() == TTypeKind::tkFloat)
    return FloatToStr(*number);
  return {};
}

// The properties of a nested object in the order that sub-indices count them. A class's
// properties never change, so each class's list is made once.
const std::vector<const TPropInfo*>& NestedProperties(const TClass& type) {
  static std::unordered_map<const TClass*, std::vector<const TPropInfo*>> lists;
  auto [place, isNew] = lists.try_emplace(&type);
  if (isNew) place->second = type.SortedProperties(tkProperties);
  return place->second;
}

}  // namespace

TListUpdates::~TListUpdates() {
  for (TStrings* lines : held_)
    lines->EndUpdate();
}

void TListUpdates::Hold(TStrings& lines) {
  if (&lines == last_) return;
  last_ = &lines;
  if (!known_.insert(&lines).second) return;
  lines.BeginUpdate();
  held_.push_back(&lines);
}

bool TVerbonix::ApplyEntry(const TLanguageEntry& entry) {
  return ApplyEntryTo(entry, nullptr);
}

bool TVerbonix::ApplyEntryTo(const TLanguageEntry& entry, TListUpdates* lists) {
  if (entry.IsProgramText()) return false;
  // A setter may change the table and free the entry, so nothing of it is read afterwards.
  const std::string value = entry.Value;
  TObject* target = entry.Component();
  const TPropInfo* property = entry.PropInfo;
  if (property != nullptr && target == nullptr) return false;
  if (property != nullptr && property->Kind() == TTypeKind::tkClass && entry.SubIndex >= 0) {
    TObject* object = ObjectIn(*target, *property);
    if (object == nullptr) return false;
    if (object->Is<TStrings>()) {
      auto* lines = static_cast<TStrings*>(object);
      if (entry.SubIndex >= lines->Count()) return false;
      if (lines->ClassName() == kTabPageList) return true;
      if (lists != nullptr) lists->Hold(*lines);
      try {
        lines->SetString(entry.SubIndex, ExpandText(value));
        return true;
      } catch (const std::exception&) {
        return false;
      }
    }
    if (object->Is<TCollection>()) {
      const auto* collection = static_cast<TCollection*>(object);
      if (!IsTitledCollection(*collection)) return true;
      const auto text = ItemTextOf(*collection, entry.SubIndex);
      return text && TrySetTextProp(*text->Object, *text->Property, value);
    }
    property = FindNestedProperty(entry, *object);
    target = object;
  }
  if (property != nullptr) return WritePropertyText(*target, *property, ExpandText(value));
  return ApplyPseudoProperty(entry.PropertyName, value);
}

bool TVerbonix::ApplyPseudoProperty(const std::string& name, const std::string& value) {
  // The code page belongs to the stored data; the form has nothing to change.
  if (name == kCodePageProperty) return true;
  switch (ApplyLocaleSetting(name, ExpandText(value), FUpdateWindowsINI)) {
    case TLocaleAnswer::Applied:
      return true;
    case TLocaleAnswer::Failed:
      return false;
    case TLocaleAnswer::NotALocaleName:
      break;
  }
  // The menu takes the text as stored: its ampersand marks the mnemonic.
  if (const auto command = SystemMenuCommand(name); command && FOwnerForm != nullptr) {
    const TMenuHandle menu = MenuService().SystemMenu(FOwnerForm->Handle(), false);
    MenuService().ModifyMenuText(menu, static_cast<std::uint32_t>(*command),
                                 MF_BYCOMMAND | MF_STRING, *command, value);
  }
  return true;
}

std::string TVerbonix::ReadEntryValue(const TLanguageEntry& entry) {
  if (entry.IsProgramText()) return {};
  if (entry.PropInfo == nullptr) {
    if (entry.Kind != ekProperty) return {};
    return entry.IsCodePage() ? entry.Value : ReadPseudoProperty(entry.PropertyName);
  }
  const TObject* target = entry.Component();
  const TPropInfo* property = entry.PropInfo;
  if (target == nullptr) return {};
  if (property->Kind() == TTypeKind::tkClass && entry.SubIndex >= 0) {
    const TObject* object = ObjectIn(*target, *property);
    if (object == nullptr) return {};
    if (const auto* lines = dynamic_cast<const TStrings*>(object))
      return entry.SubIndex < lines->Count() ? lines->Strings(entry.SubIndex) : std::string();
    if (const auto* collection = dynamic_cast<const TCollection*>(object)) {
      if (!IsTitledCollection(*collection)) return {};
      const auto text = ItemTextOf(*collection, entry.SubIndex);
      return text ? TryGetTextProp(*text->Object, *text->Property).value_or("") : std::string();
    }
    property = FindNestedProperty(entry, *object);
    if (property == nullptr || property->Kind() == TTypeKind::tkClass) return {};
    target = object;
  }
  return ReadPropertyText(*target, *property);
}

const TPropInfo* TVerbonix::FindNestedProperty(const TLanguageEntry& entry, const TObject& nested) {
  if (entry.PropInfo == nullptr || entry.SubIndex < 0 ||
      entry.PropInfo->Kind() != TTypeKind::tkClass) {
    return nullptr;
  }
  const std::vector<const TPropInfo*>& properties = NestedProperties(nested.ClassType());
  if (static_cast<std::size_t>(entry.SubIndex) >= properties.size()) return nullptr;
  return properties[static_cast<std::size_t>(entry.SubIndex)];
}

std::string TVerbonix::ReadPseudoProperty(const std::string& name) {
  if (auto setting = ReadLocaleSetting(name)) return *setting;
  const auto command = SystemMenuCommand(name);
  if (!command || FOwnerForm == nullptr) return {};
  const TMenuHandle menu = MenuService().SystemMenu(FOwnerForm->Handle(), false);
  return MenuService().MenuText(menu, static_cast<std::uint32_t>(*command), MF_BYCOMMAND,
                                kMenuTextBuffer);
}

}  // namespace qp
