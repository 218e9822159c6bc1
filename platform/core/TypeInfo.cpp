/*
 * Supplies type information: lookup between enumeration names and ordinals, a set's full member
 * mask, and static records for the built-in types, each created on first call. Short string types
 * are cached in a map keyed by length, so each length has one record. Each record lives behind its
 * own unique_ptr, which keeps returned references valid as the map grows. Enumeration and set
 * records are returned by value for callers to keep. A set record only points at its member
 * enumeration, which must outlive it.
 */
#include "platform/core/TypeInfo.h"

#include <map>
#include <memory>

#include "platform/system/Strings.h"

namespace qp {

int TTypeInfo::EnumValue(std::string_view name) const {
  for (std::size_t i = 0; i < EnumNames.size(); ++i) {
    // The match ignores case, so "true" gives 1 for Boolean.
    if (SameText(EnumNames[i], name)) return static_cast<int>(i);
  }
  return -1;
}

std::string TTypeInfo::EnumName(int ordinal) const {
  // A negative ordinal or one past the end yields the empty text.
  if (ordinal < 0 || static_cast<std::size_t>(ordinal) >= EnumNames.size()) return {};
  return EnumNames[static_cast<std::size_t>(ordinal)];
}

std::uint32_t TTypeInfo::SetMembers() const {
  const std::size_t count = CompType != nullptr ? CompType->EnumNames.size() : 0;
  // Three members give 0b111, which is 7. Thirty-two or more give all bits, avoiding a shift by
  // the full width. A set with no member type gives 0.
  return count >= 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << count) - 1;
}

const TTypeInfo& BooleanType() {
  static const TTypeInfo type = MakeEnumType("Boolean", {"False", "True"});
  return type;
}

const TTypeInfo& IntegerType() {
  // Byte shares the integer kind with Integer; the 0 to 255 range is enforced when a value is
  // converted, not here.
  static const TTypeInfo type{.Name = "Integer", .Kind = TTypeKind::tkInteger};
  return type;
}

const TTypeInfo& ByteType() {
  static const TTypeInfo type{.Name = "Byte", .Kind = TTypeKind::tkInteger};
  return type;
}

const TTypeInfo& CharType() {
  static const TTypeInfo type{.Name = "Char", .Kind = TTypeKind::tkChar};
  return type;
}

const TTypeInfo& WideCharType() {
  static const TTypeInfo type{.Name = "WideChar", .Kind = TTypeKind::tkWChar};
  return type;
}

const TTypeInfo& FloatType() {
  static const TTypeInfo type{.Name = "Extended", .Kind = TTypeKind::tkFloat};
  return type;
}

const TTypeInfo& StringType() {
  static const TTypeInfo type{.Name = "string", .Kind = TTypeKind::tkLString};
  return type;
}

const TTypeInfo& WideStringType() {
  static const TTypeInfo type{.Name = "WideString", .Kind = TTypeKind::tkWString};
  return type;
}

const TTypeInfo& VariantType() {
  static const TTypeInfo type{.Name = "Variant", .Kind = TTypeKind::tkVariant};
  return type;
}

const TTypeInfo& ShortStringType(int maxLength) {
  static std::map<int, std::unique_ptr<TTypeInfo>> types;
  auto& type = types[maxLength];
  if (!type) {
    type =
        std::make_unique<TTypeInfo>(TTypeInfo{.Name = "String[" + std::to_string(maxLength) + "]",
                                              .Kind = TTypeKind::tkString,
                                              .MaxLength = maxLength});
  }
  return *type;
}

TTypeInfo MakeEnumType(std::string name, std::vector<std::string> names) {
  return TTypeInfo{
      .Name = std::move(name), .Kind = TTypeKind::tkEnumeration, .EnumNames = std::move(names)};
}

TTypeInfo MakeSetType(std::string name, const TTypeInfo& members) {
  return TTypeInfo{.Name = std::move(name), .Kind = TTypeKind::tkSet, .CompType = &members};
}

}  // namespace qp
