/*
 * Implements property access through TPropInfo's Get and Set, which move values as TValue. The
 * typed getters accept only the variant alternative they name and raise EPropertyError for any
 * other. The setters hand their value straight to Set. The Try forms catch any std::exception and
 * answer with nullopt or false. The text forms also convert between a character's number and its
 * one-character text.
 */
#include "platform/core/Rtti.h"

#include <exception>

#include "platform/core/Exceptions.h"
#include "platform/system/Character.h"

namespace qp {
namespace {

template <class T>
T Read(const TObject& object, const TPropInfo& property) {
  TValue value = property.Get(object);
  // A Boolean property arrives as an int32 ordinal, so GetOrdProp reads it while GetStrProp
  // raises.
  if (auto* typed = std::get_if<T>(&value)) return std::move(*typed);
  throw EPropertyError("Eigenschaft " + property.Name() + " hat einen anderen Typ");
}

bool IsStringKind(TTypeKind kind) {
  return kind == TTypeKind::tkString || kind == TTypeKind::tkLString ||
         kind == TTypeKind::tkWString;
}

}  // namespace

bool HoldsText(TTypeKind kind) {
  return IsStringKind(kind) || kind == TTypeKind::tkChar || kind == TTypeKind::tkWChar;
}

const TPropInfo* GetPropInfo(const TObject& object, std::string_view name) {
  return object.ClassType().FindProperty(name);
}

std::int32_t GetOrdProp(const TObject& object, const TPropInfo& property) {
  return Read<std::int32_t>(object, property);
}

void SetOrdProp(TObject& object, const TPropInfo& property, std::int32_t value) {
  property.Set(object, value);
}

std::string GetStrProp(const TObject& object, const TPropInfo& property) {
  return Read<std::string>(object, property);
}

void SetStrProp(TObject& object, const TPropInfo& property, const std::string& value) {
  property.Set(object, value);
}

double GetFloatProp(const TObject& object, const TPropInfo& property) {
  return Read<double>(object, property);
}

void SetFloatProp(TObject& object, const TPropInfo& property, double value) {
  property.Set(object, value);
}

TMethod GetMethodProp(const TObject& object, const TPropInfo& property) {
  return Read<TMethod>(object, property);
}

void SetMethodProp(TObject& object, const TPropInfo& property, const TMethod& value) {
  property.Set(object, value);
}

TObject* GetObjectProp(const TObject& object, const TPropInfo& property) {
  return Read<TObject*>(object, property);
}

void SetObjectProp(TObject& object, const TPropInfo& property, TObject* value) {
  property.Set(object, value);
}

std::optional<TValue> TryGetPropValue(const TObject& object, const TPropInfo& property) {
  try {
    return property.Get(object);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool TrySetPropValue(TObject& object, const TPropInfo& property, const TValue& value) {
  try {
    property.Set(object, value);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::optional<std::string> TryGetTextProp(const TObject& object, const TPropInfo& property) {
  const TTypeKind kind = property.Kind();
  // The kind is checked first, so a property that holds no text never has its getter called.
  if (!HoldsText(kind)) return std::nullopt;
  const std::optional<TValue> value = TryGetPropValue(object, property);
  if (!value) return std::nullopt;
  if (const auto* text = std::get_if<std::string>(&*value)) return *text;
  // A character property is stored as its number, so this branch turns it into text; 0x41 reads as
  // "A".
  if (const auto* ordinal = std::get_if<std::int32_t>(&*value))
    return std::string(TCharacter(static_cast<char32_t>(*ordinal)).Text());
  return std::nullopt;
}

bool TrySetTextProp(TObject& object, const TPropInfo& property, const std::string& text) {
  const TTypeKind kind = property.Kind();
  // String kinds take the text whole; any length limit is applied by the setter.
  if (IsStringKind(kind)) return TrySetPropValue(object, property, text);
  if (!HoldsText(kind)) return false;
  const std::optional<TCharacter> first = TCharacter::First(text);
  // Only the first character is kept, so "Ab" stores the number of A. Empty text or text with bad
  // leading bytes yields no character, so the setter is never called.
  return first && TrySetPropValue(object, property, static_cast<std::int32_t>(first->CodePoint()));
}

}  // namespace qp
