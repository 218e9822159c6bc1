#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Class.h"
#include "platform/core/Object.h"

namespace qp {

// Access to published properties comes in two forms. The typed forms below raise: each raises
// EPropertyError when the property does not hold that kind of value, is read-only, or does not
// belong to the object's class, and lets the setter's own errors pass through. The Try forms
// further down raise nothing; they answer whether they could, for callers that only need to know.
const TPropInfo* GetPropInfo(const TObject& object, std::string_view name);

std::int32_t GetOrdProp(const TObject& object, const TPropInfo& property);
void SetOrdProp(TObject& object, const TPropInfo& property, std::int32_t value);
std::string GetStrProp(const TObject& object, const TPropInfo& property);
void SetStrProp(TObject& object, const TPropInfo& property, const std::string& value);
double GetFloatProp(const TObject& object, const TPropInfo& property);
void SetFloatProp(TObject& object, const TPropInfo& property, double value);
TMethod GetMethodProp(const TObject& object, const TPropInfo& property);
void SetMethodProp(TObject& object, const TPropInfo& property, const TMethod& value);
TObject* GetObjectProp(const TObject& object, const TPropInfo& property);
void SetObjectProp(TObject& object, const TPropInfo& property, TObject* value);

// Nothing (std::nullopt) when the property does not belong to the object's class or its
// getter raises.
std::optional<TValue> TryGetPropValue(const TObject& object, const TPropInfo& property);
// False, keeping the old value, when the property is read-only, does not belong to the
// object's class, the value is of the wrong kind or out of its type's range (an enumeration's
// ordinals, a set's members, a Byte's 0 to 255, a character's U+0000 to U+10FFFF without the
// surrogates), or the setter raises (any
// std::exception). Nothing is stored before the value has passed these checks.
bool TrySetPropValue(TObject& object, const TPropInfo& property, const TValue& value);
// Whether kind is one of those that text access takes: the string kinds (short, long, wide
// string) and the character kinds (character, wide character).
bool HoldsText(TTypeKind kind);
// Text access for the kinds that hold text, all UTF-8: a character property reads as a
// one-character text; writing takes the first character of the text and refuses the empty text
// and one that starts with bytes that are not UTF-8 (false). A short string keeps at most its
// declared length. Any other kind: nullopt / false.
std::optional<std::string> TryGetTextProp(const TObject& object, const TPropInfo& property);
bool TrySetTextProp(TObject& object, const TPropInfo& property, const std::string& text);

}  // namespace qp
