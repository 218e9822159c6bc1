#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/core/Exceptions.h"
#include "platform/core/Set.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/Value.h"

namespace qp {

class TObject;

template <class T>
concept EventType = requires {
  T::EventTypeInfo();
};

template <class T>
struct IsSet : std::false_type {};
template <class E>
struct IsSet<TSet<E>> : std::true_type {};

// The type information of a C++ property type. Enumerations and sets declare theirs next to the
// type as `const TTypeInfo& TypeInfoFor(T*)`, found by argument-dependent lookup.
template <class T>
const TTypeInfo& TypeOf() {
  if constexpr (std::is_same_v<T, bool>) {
    return BooleanType();
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    return IntegerType();
  } else if constexpr (std::is_same_v<T, std::uint8_t>) {
    return ByteType();
  } else if constexpr (std::is_same_v<T, char32_t>) {
    return CharType();
  } else if constexpr (std::is_same_v<T, double>) {
    return FloatType();
  } else if constexpr (std::is_same_v<T, std::string>) {
    return StringType();
  } else if constexpr (std::is_same_v<T, TVariant>) {
    return VariantType();
  } else if constexpr (std::is_pointer_v<T>) {
    return std::remove_pointer_t<T>::ClassInfo().TypeInfo();
  } else if constexpr (EventType<T>) {
    return T::EventTypeInfo();
  } else {
    return TypeInfoFor(static_cast<T*>(nullptr));
  }
}

template <class T>
TValue ToValue(const T& value) {
  if constexpr (std::is_same_v<T, double> || std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_same_v<T, TVariant>) {
    return std::visit([](const auto& held) -> TValue { return held; }, value);
  } else if constexpr (std::is_same_v<T, char32_t>) {
    return static_cast<std::int32_t>(value);
  } else if constexpr (std::is_pointer_v<T>) {
    return static_cast<TObject*>(value);
  } else if constexpr (EventType<T>) {
    return value.Method();
  } else if constexpr (IsSet<T>::value) {
    return static_cast<std::int32_t>(value.Mask());
  } else {
    return static_cast<std::int32_t>(value);
  }
}

[[noreturn]] void ThrowPropertyValueError();

// The ordinal a value holds, when it lies between 0 and last; raises EPropertyError otherwise.
std::int32_t OrdinalUpTo(const TValue& value, std::int32_t last);
// The character a value holds: a Unicode character's number, U+0000 to U+10FFFF without the
// surrogates; raises EPropertyError otherwise.
char32_t CharacterOf(const TValue& value);

// Raises EPropertyError for a value of another kind or out of the type's range, before anything
// is stored.
template <class T>
T FromValue(const TValue& value) {
  if constexpr (std::is_same_v<T, double> || std::is_same_v<T, std::string>) {
    return std::get<T>(value);
  } else if constexpr (std::is_same_v<T, TVariant>) {
    return std::visit(
        [](const auto& held) -> TVariant {
          using Held = std::remove_cvref_t<decltype(held)>;
          if constexpr (std::is_same_v<Held, TMethod> || std::is_same_v<Held, TObject*>) {
            ThrowPropertyValueError();
          } else {
            return held;
          }
        },
        value);
  } else if constexpr (std::is_pointer_v<T>) {
    TObject* object = std::get<TObject*>(value);
    if (object == nullptr) return nullptr;
    auto* typed = dynamic_cast<T>(object);
    if (typed == nullptr) ThrowPropertyValueError();
    return typed;
  } else if constexpr (EventType<T>) {
    return T(std::get<TMethod>(value));
  } else if constexpr (IsSet<T>::value) {
    const auto mask = static_cast<std::uint32_t>(std::get<std::int32_t>(value));
    if ((mask & ~TypeOf<T>().SetMembers()) != 0) ThrowPropertyValueError();
    return T::FromMask(mask);
  } else if constexpr (std::is_enum_v<T> || std::is_same_v<T, bool>) {
    const auto count = static_cast<std::int32_t>(TypeOf<T>().EnumNames.size());
    return static_cast<T>(OrdinalUpTo(value, count - 1));
  } else if constexpr (std::is_same_v<T, char32_t>) {
    return CharacterOf(value);
  } else if constexpr (std::is_same_v<T, std::uint8_t>) {
    return static_cast<T>(OrdinalUpTo(value, 255));
  } else {
    return static_cast<T>(std::get<std::int32_t>(value));
  }
}

}  // namespace qp
