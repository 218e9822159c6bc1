/*
 * Describes classes at run time so that form readers and writers can work on objects by name.
 * Properties and methods carry their accessors and a back pointer to the declaring class. TClass
 * searches its own entries before walking the ancestor chain for lookups and for the merged
 * property list. TPropInfo checks the object's class and converts bad variant reads into
 * EPropertyError. A process-wide registry maps class names, compared with CompareText, to their
 * descriptions.
 */
#include "platform/core/Class.h"

#include <algorithm>
#include <map>

#include "platform/core/Exceptions.h"
#include "platform/core/Object.h"
#include "platform/system/Strings.h"
#include "platform/system/Utf8.h"

namespace qp {
void ThrowPropertyValueError() {
  throw EPropertyError("Ungültiger Eigenschaftswert");
}

// std::get throws std::bad_variant_access when the value is not an int32, which Set turns into
// EPropertyError; with last 255, 256 and -1 both fail.
std::int32_t OrdinalUpTo(const TValue& value, std::int32_t last) {
  const std::int32_t ordinal = std::get<std::int32_t>(value);
  if (ordinal < 0 || ordinal > last) ThrowPropertyValueError();
  return ordinal;
}

char32_t CharacterOf(const TValue& value) {
  // Accepts a Unicode code point up to 0x10FFFF but rejects the surrogate range, so every stored
  // char32_t is a scalar value.
  const auto character = static_cast<char32_t>(OrdinalUpTo(value, 0x10FFFF));
  if (character >= 0xD800 && character <= 0xDFFF) ThrowPropertyValueError();
  return character;
}

void TPropInfo::CheckOwner(const TObject& object) const {
  if (!object.InheritsFrom(*class_)) {
    throw EPropertyError("Eigenschaft " + name_ + " gehört nicht zu " +
                         std::string(object.ClassName()));
  }
}

TValue TPropInfo::Get(const TObject& object) const {
  CheckOwner(object);
  return get_(object);
}

void TPropInfo::Set(TObject& object, const TValue& value) const {
  CheckOwner(object);
  if (!set_) throw EPropertyError("Eigenschaft " + name_ + " ist schreibgeschützt");
  try {
    const auto* text = std::get_if<std::string>(&value);
    // size() counts bytes, so only text whose byte length exceeds MaxLength is cut to its first
    // MaxLength characters by FirstCharacters.
    if (text != nullptr && Kind() == TTypeKind::tkString &&
        text->size() > static_cast<std::size_t>(type_->MaxLength)) {
      set_(object, std::string(FirstCharacters(*text, static_cast<std::size_t>(type_->MaxLength))));
    } else {
      set_(object, value);
    }
  } catch (const std::bad_variant_access&) {
    ThrowPropertyValueError();
  }
}

// type_ reads name_, which is declared and initialized before it; ClassType points at this, which
// stays valid because TClass cannot be copied.
TClass::TClass(TClassDescription description)
    : name_(std::move(description.Name)),
      parent_(description.Parent),
      type_{.Name = name_, .Kind = TTypeKind::tkClass, .ClassType = this},
      factory_(std::move(description.Factory)),
      properties_(std::move(description.Properties)),
      methods_(std::move(description.Methods)) {
  for (auto& property : properties_)
    property->class_ = this;
  for (auto& method : methods_)
    method->class_ = this;
}

// The walk starts at this class, so every class inherits from itself.
bool TClass::InheritsFrom(const TClass& ancestor) const {
  for (const TClass* type = this; type != nullptr; type = type->parent_) {
    if (type == &ancestor) return true;
  }
  return false;
}

// The nearest class wins, so a descendant's redeclaration hides the ancestor's property.
const TPropInfo* TClass::FindProperty(std::string_view name) const {
  for (const TClass* type = this; type != nullptr; type = type->parent_) {
    for (const auto& property : type->properties_) {
      if (SameText(property->Name(), name)) return property.get();
    }
  }
  return nullptr;
}

const TMethodInfo* TClass::FindMethod(std::string_view name) const {
  for (const TClass* type = this; type != nullptr; type = type->parent_) {
    for (const auto& method : type->methods_) {
      if (SameText(method->Name(), name)) return method.get();
    }
  }
  return nullptr;
}

// Parent with Name, Tag plus child declaring Tag, Color gives Name, Tag (child's), Color.
std::vector<const TPropInfo*> TClass::DeclaredProperties() const {
  std::vector<const TPropInfo*> result =
      parent_ ? parent_->DeclaredProperties() : std::vector<const TPropInfo*>{};
  for (const auto& property : properties_) {
    auto same = std::find_if(result.begin(), result.end(), [&](const TPropInfo* inherited) {
      return SameText(inherited->Name(), property->Name());
    });
    if (same != result.end()) {
      *same = property.get();
    } else {
      result.push_back(property.get());
    }
  }
  return result;
}

std::vector<const TPropInfo*> TClass::SortedProperties(TTypeKinds kinds) const {
  std::vector<const TPropInfo*> result = DeclaredProperties();
  std::erase_if(result, [kinds](const TPropInfo* p) { return (KindBit(p->Kind()) & kinds) == 0; });
  // stable_sort keeps declaration order among names that CompareText ranks equal.
  std::stable_sort(result.begin(), result.end(), [](const TPropInfo* a, const TPropInfo* b) {
    return CompareText(a->Name(), b->Name()) < 0;
  });
  return result;
}

TObject* TClass::Construct(TObject* owner) const {
  return factory_ ? factory_(owner) : nullptr;
}

namespace {

struct NameLess {
  bool operator()(std::string_view a, std::string_view b) const { return CompareText(a, b) < 0; }
};

// A function-local static is built on first call, so registration from other static initializers
// works in any order.
std::map<std::string, const TClass*, NameLess>& Registry() {
  static std::map<std::string, const TClass*, NameLess> classes;
  return classes;
}

}  // namespace

void RegisterClass(const TClass& type) {
  // operator[] replaces an earlier class registered under a name that compares equal.
  Registry()[type.ClassName()] = &type;
}

const TClass* FindClass(std::string_view name) {
  auto& classes = Registry();
  // NameLess is not transparent, so find needs a std::string key.
  auto found = classes.find(std::string(name));
  return found == classes.end() ? nullptr : found->second;
}

}  // namespace qp
