#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/core/Method.h"

namespace qp {

// The value of a variant property: unassigned, an integer, a float or a text.
using TVariant = std::variant<std::monostate, std::int32_t, double, std::string>;

// A property value as the reflection facility moves it: ordinal (integers, characters,
// enumerations, sets), float, text, method, object reference, or nothing (an unassigned variant).
using TValue = std::variant<std::int32_t, double, std::string, TMethod, TObject*, std::monostate>;

}  // namespace qp
