/*
 * Applies a parsed form description to an existing root component. TFormBinder checks the root's
 * class, creates each nested component from the class registry with the root as owner, and sets
 * properties through RTTI. References to components and events are recorded as fixups while
 * reading and bound only after the whole tree is read, so a name may refer to a component declared
 * further down. The root and every created component stay in loading and reading state during the
 * walk; EndReading runs on success and on failure, Loaded only on success. Platform errors are
 * turned into EFormError at the position of the text that caused them.
 */
#include "platform/ui/forms/FormReader.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/core/Collection.h"
#include "platform/core/Colors.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/Rtti.h"
#include "platform/core/StringList.h"
#include "platform/system/Character.h"
#include "platform/system/Strings.h"
#include "platform/ui/forms/ColorProperty.h"
#include "platform/ui/forms/FormParser.h"

namespace qp {
namespace {

// Joins the path back with dots for messages: {"Font", "Name"} gives Font.Name. The parser never
// yields an empty path, so front() is valid.
std::string PathText(const TFormProperty& property) {
  std::string text = property.Path.front();
  for (std::size_t i = 1; i < property.Path.size(); ++i)
    text += "." + property.Path[i];
  return text;
}

// The reader's side of the definition hook: hands the bytes to the hook that defines the name.
class TBinaryPropertyReader : public TFiler {
 public:
  // bytes is held by reference, so it must outlive the reader; here the reader lives only for one
  // DefineProperties call.
  TBinaryPropertyReader(std::string_view name, const std::string& bytes)
      : name_(name), bytes_(bytes) {}

  void DefineBinaryProperty(const std::string& name, TStreamProc reader, TStreamProc /*writer*/,
                            bool /*hasData*/) override {
    // Only the first definition whose name matches without case receives the bytes; later ones and
    // other names are ignored.
    if (found_ || !SameText(name, name_)) return;
    found_ = true;
    TMemoryStream stream;
    stream.WriteBuffer(bytes_.data(), bytes_.size());
    // Rewound so that the hook reads the bytes from their start.
    stream.SetPosition(0);
    if (reader) reader(stream);
  }

  bool Found() const { return found_; }

 private:
  std::string_view name_;
  const std::string& bytes_;
  bool found_ = false;
};

class TFormBinder {
 public:
  TFormBinder(TComponent& root, const std::string& description)
      : root_(root), description_(description) {}

  void Read(const TFormObject& tree) {
    // Checked before BeginLoading, so a description for another class leaves the root untouched.
    CheckRootClass(tree);
    root_.BeginLoading();
    root_.BeginReading();
    try {
      Guard(tree.Position, [&] {
        if (!tree.Name.empty()) root_.SetName(tree.Name);
      });
      ReadContents(root_, tree);
      // Bound in the order recorded, once every component exists and while all are still reading.
      for (const TFixup& fixup : fixups_)
        Guard(fixup.Position, [&] { Bind(fixup); });
    } catch (...) {
      EndReading();
      throw;
    }
    EndReading();
    // Loaded runs in creation order, with the root last.
    for (TComponent* component : components_)
      component->Loaded();
    root_.Loaded();
  }

 private:
  // A reference or event, bound when the whole description is read.
  struct TFixup {
    TObject* Target;
    const TPropInfo* Property;
    std::string Name;
    TFormPosition Position;
    // The collection items being read when it was made: it goes with them.
    std::vector<const TCollectionItem*> Items;
  };

  [[noreturn]] void Fail(TFormPosition position, const std::string& text) const {
    throw EFormError(description_, position, text);
  }

  // The platform's own errors from setters and constructors, placed in the description.
  template <class Action>
  void Guard(TFormPosition position, Action action) {
    // EFormError already carries its place and passes unchanged; any other Exception gets the
    // position given here. Exceptions of other types pass through as they are.
    try {
      action();
    } catch (const EFormError&) {
      throw;
    } catch (const Exception& error) {
      Fail(position, error.what());
    }
  }

  [[noreturn]] void FailWrongKind(const TFormProperty& property) const {
    Fail(property.Value.Position, "Falsche Art von Wert für " + PathText(property));
  }

  [[noreturn]] void FailBadValue(const TFormProperty& property) const {
    Fail(property.Value.Position, "Ungültiger Wert für " + PathText(property));
  }

  [[noreturn]] void FailUnknown(const TFormProperty& property) const {
    Fail(property.Position, "Eigenschaft " + PathText(property) + " existiert nicht");
  }

  void CheckRootClass(const TFormObject& tree) const {
    // The description's class may be the root's own class or any ancestor of it, compared without
    // case.
    for (const TClass* type = &root_.ClassType(); type != nullptr; type = type->ClassParent()) {
      if (SameText(type->ClassName(), tree.ClassName)) return;
    }
    Fail(tree.ClassPosition, "Die Beschreibung gehört zu " + tree.ClassName + ", nicht zu " +
                                 std::string(root_.ClassName()));
  }

  void EndReading() {
    for (TComponent* component : components_)
      component->EndReading();
    root_.EndReading();
  }

  void ReadContents(TComponent& component, const TFormObject& object) {
    ReadProperties(component, object.Properties);
    for (const TFormObject& child : object.Children)
      ReadChild(component, child);
  }

  void ReadChild(TComponent& parent, const TFormObject& object) {
    const TClass* type = FindClass(object.ClassName);
    if (type == nullptr)
      Fail(object.ClassPosition, "Klasse " + object.ClassName + " nicht gefunden");
    // The class must derive from TComponent and be constructible.
    if (!type->InheritsFrom(TComponent::ClassInfo()) || !type->CanConstruct()) {
      Fail(object.ClassPosition, object.ClassName + " ist keine Komponentenklasse");
    }
    TComponent* component = nullptr;
    // The root is the owner of every created component, whatever its parent.
    Guard(object.Position, [&] { component = dynamic_cast<TComponent*>(type->Construct(&root_)); });
    // Recorded before BeginLoading, so a failure later in the walk still calls EndReading on it.
    components_.push_back(component);
    component->BeginLoading();
    component->BeginReading();
    Guard(object.Position, [&] {
      if (!object.Name.empty()) component->SetName(object.Name);
      component->SetParentComponent(&parent);
    });
    // Its properties are read before its nested objects, in the order the parser keeps them.
    ReadContents(*component, object);
  }

  void ReadProperties(TObject& object, const std::vector<TFormProperty>& properties) {
    for (const TFormProperty& property : properties)
      Guard(property.Position, [&] { ReadProperty(object, property); });
  }

  void ReadProperty(TObject& object, const TFormProperty& property) {
    TObject& target = ResolvePath(object, property);
    const std::string& name = property.Path.back();
    // Binary and list values are not looked up as published properties: they go to a definition
    // hook or to a string list's Strings.
    switch (property.Value.Kind) {
      case TFormValueKind::Binary:
        ReadBinary(target, name, property);
        break;
      case TFormValueKind::List:
        ReadStrings(target, name, property);
        break;
      default: {
        const TPropInfo* info = target.ClassType().FindProperty(name);
        if (info == nullptr) FailUnknown(property);
        ReadValue(target, *info, property);
      }
    }
  }

  // The object that holds the path's last property: Font.Name is set on the object in Font.
  TObject& ResolvePath(TObject& object, const TFormProperty& property) {
    TObject* current = &object;
    // All segments but the last must name an object-valued property that holds an object; with a
    // one-segment path the loop does not run and the object itself is returned.
    for (std::size_t i = 0; i + 1 < property.Path.size(); ++i) {
      const TPropInfo* info = current->ClassType().FindProperty(property.Path[i]);
      if (info == nullptr) FailUnknown(property);
      if (info->Kind() != TTypeKind::tkClass) {
        Fail(property.Position, "Eigenschaft " + property.Path[i] + " ist kein Objekt");
      }
      current = GetObjectProp(*current, *info);
      if (current == nullptr) {
        Fail(property.Position, "Eigenschaft " + property.Path[i] + " enthält kein Objekt");
      }
    }
    return *current;
  }

  // A value that only a definition hook or a string list takes.
  [[noreturn]] void FailUnsupported(TObject& target, const std::string& name,
                                    const TFormProperty& property) const {
    // A published property of that name means the value is of the wrong kind; no such property
    // means the name is unknown.
    if (target.ClassType().FindProperty(name) != nullptr) FailWrongKind(property);
    FailUnknown(property);
  }

  void ReadBinary(TObject& target, const std::string& name, const TFormProperty& property) {
    // Only TPersistent objects have definition hooks; if no hook defines the name, the value is
    // rejected.
    if (auto* persistent = dynamic_cast<TPersistent*>(&target)) {
      TBinaryPropertyReader filer(name, property.Value.Text);
      persistent->DefineProperties(filer);
      if (filer.Found()) return;
    }
    FailUnsupported(target, name, property);
  }

  // Items.Strings = (...) fills the string list that Items holds.
  void ReadStrings(TObject& target, const std::string& name, const TFormProperty& property) {
    auto* strings = dynamic_cast<TStrings*>(&target);
    // A list is taken only by a TStrings reached through a path ending in Strings, e.g.
    // Items.Strings.
    if (strings == nullptr || !SameText(name, "Strings")) FailUnsupported(target, name, property);
    // Clear and Add run inside one update, so the list's previous lines are replaced, not
    // extended.
    strings->BeginUpdate();
    strings->Clear();
    for (const std::string& line : property.Value.Elements)
      strings->Add(line);
    strings->EndUpdate();
  }

  void ReadValue(TObject& target, const TPropInfo& info, const TFormProperty& property) {
    const TFormValue& value = property.Value;
    switch (info.Kind()) {
      case TTypeKind::tkInteger:
      case TTypeKind::tkChar:
      case TTypeKind::tkWChar:
      case TTypeKind::tkEnumeration:
      case TTypeKind::tkSet:
        SetOrdProp(target, info, Ordinal(info, property));
        break;
      case TTypeKind::tkFloat:
        if (value.Kind == TFormValueKind::Float) {
          SetFloatProp(target, info, value.Float);
        } else if (value.Kind == TFormValueKind::Integer) {
          SetFloatProp(target, info, value.Integer);
        } else {
          FailWrongKind(property);
        }
        break;
      case TTypeKind::tkString:
      case TTypeKind::tkLString:
      case TTypeKind::tkWString:
        if (value.Kind != TFormValueKind::String) FailWrongKind(property);
        SetStrProp(target, info, value.Text);
        break;
      case TTypeKind::tkMethod:
        if (value.Kind != TFormValueKind::Identifier) FailWrongKind(property);
        // The event is recorded with a copy of the items being read and bound later to a method of
        // the root.
        fixups_.push_back({&target, &info, value.Text, value.Position, items_});
        break;
      case TTypeKind::tkClass:
        ReadObjectValue(target, info, property);
        break;
      default:
        FailWrongKind(property);
    }
  }

  std::int32_t Ordinal(const TPropInfo& info, const TFormProperty& property) const {
    const TFormValue& value = property.Value;
    const TTypeInfo& type = info.PropType();
    switch (info.Kind()) {
      case TTypeKind::tkInteger:
        if (value.Kind == TFormValueKind::Integer) {
          // The range is checked only when the property's type is the byte type: 256 fails there,
          // while other integer properties take any 32-bit value.
          if (&type == &ByteType() && (value.Integer < 0 || value.Integer > 255)) {
            FailBadValue(property);
          }
          return value.Integer;
        }
        // Color properties also take color identifiers; an identifier that names no color is an
        // invalid value.
        if (value.Kind == TFormValueKind::Identifier && IsColorProperty(info)) {
          if (auto color = IdentToColor(value.Text)) return *color;
          FailBadValue(property);
        }
        break;
      case TTypeKind::tkEnumeration:
        if (value.Kind == TFormValueKind::Identifier) {
          const int ordinal = type.EnumValue(value.Text);
          // EnumValue gives a negative number for a name the enumeration does not have.
          if (ordinal < 0) FailBadValue(property);
          return ordinal;
        }
        break;
      case TTypeKind::tkSet:
        if (value.Kind == TFormValueKind::Set) return SetMask(type, property);
        break;
      case TTypeKind::tkChar:
      case TTypeKind::tkWChar:
        if (value.Kind == TFormValueKind::String) {
          const std::optional<TCharacter> character = TCharacter::First(value.Text);
          // The string must hold exactly one character: 'ß' is two bytes forming one character and
          // gives 223, while 'ab' fails because its first character is one byte of two.
          if (!character || character->Text().size() != value.Text.size()) FailBadValue(property);
          return static_cast<std::int32_t>(character->CodePoint());
        }
        break;
      default:
        break;
    }
    // Every value kind that no case above returns for ends here.
    FailWrongKind(property);
  }

  std::int32_t SetMask(const TTypeInfo& type, const TFormProperty& property) const {
    std::uint32_t mask = 0;
    for (const std::string& member : property.Value.Elements) {
      // For members a, b, c, d, [b, d] gives ordinals 1 and 3 and mask 1010 binary, that is 10;
      // ordinals of 32 or more do not fit the mask and are rejected, and a repeated member changes
      // nothing.
      const int ordinal = type.CompType != nullptr ? type.CompType->EnumValue(member) : -1;
      if (ordinal < 0 || ordinal >= 32) FailBadValue(property);
      mask |= std::uint32_t{1} << ordinal;
    }
    return static_cast<std::int32_t>(mask);
  }

  void ReadObjectValue(TObject& target, const TPropInfo& info, const TFormProperty& property) {
    const TFormValue& value = property.Value;
    // An identifier is a component reference, bound later; any other value must be a collection
    // literal for a property that holds a TCollection.
    if (value.Kind == TFormValueKind::Identifier) {
      fixups_.push_back({&target, &info, value.Text, value.Position, items_});
      return;
    }
    auto* collection = dynamic_cast<TCollection*>(GetObjectProp(target, info));
    if (value.Kind != TFormValueKind::Collection || collection == nullptr) {
      FailWrongKind(property);
    }
    ReadCollection(*collection, value);
  }

  void ReadCollection(TCollection& collection, const TFormValue& value) {
    // Clearing frees the items, and with them whatever still waits to be bound in them.
    std::erase_if(fixups_, [&](const TFixup& fixup) {
      return std::any_of(fixup.Items.begin(), fixup.Items.end(), [&](const TCollectionItem* item) {
        return item->Collection() == &collection;
      });
    });
    collection.Clear();
    for (const TFormItem& item : value.Items) {
      TCollectionItem* created = nullptr;
      Guard(item.Position, [&] { created = collection.Add(); });
      // items_ holds the chain of items being read, innermost last; each fixup made while reading
      // this item copies it.
      items_.push_back(created);
      ReadProperties(*created, item.Properties);
      items_.pop_back();
    }
  }

  void Bind(const TFixup& fixup) {
    if (fixup.Property->Kind() == TTypeKind::tkMethod) {
      // Event names are looked up among the root class's methods and bound with the root as the
      // object.
      const TMethodInfo* method = root_.ClassType().FindMethod(fixup.Name);
      if (method == nullptr) Fail(fixup.Position, "Methode " + fixup.Name + " nicht gefunden");
      SetMethodProp(*fixup.Target, *fixup.Property, TMethod{&root_, method});
      return;
    }
    // A name equal to the root's own non-empty name, compared without case, refers to the root;
    // any other name is looked up with the root's FindComponent.
    TComponent* component = !root_.Name().empty() && SameText(fixup.Name, root_.Name())
                                ? &root_
                                : root_.FindComponent(fixup.Name);
    if (component == nullptr) Fail(fixup.Position, "Komponente " + fixup.Name + " nicht gefunden");
    SetObjectProp(*fixup.Target, *fixup.Property, component);
  }

  TComponent& root_;
  const std::string& description_;
  // The components created, in creation order.
  std::vector<TComponent*> components_;
  // References and events waiting to be bound, in the order they were read.
  std::vector<TFixup> fixups_;
  std::vector<const TCollectionItem*> items_;
};

}  // namespace

void ReadComponentDescription(TComponent& root, std::string_view text,
                              const std::string& description) {
  // The whole text is parsed first, so a syntax error is raised before the root is touched.
  TFormBinder(root, description).Read(ParseFormDescription(text, description));
}

}  // namespace qp
