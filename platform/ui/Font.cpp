/*
 * A font's description is stored in one TFontData record, and every setter goes through a
 * compare-and-assign helper, so OnChange and then the owner's callback fire only when a field
 * actually changes. Size is not stored: it is derived from Height by a negating conversion between
 * points at 72 per inch and pixels at 96, and setting Size writes Height. Assign copies the whole
 * record at once and raises a single notification.
 */
#include "platform/ui/Font.h"

#include <algorithm>
#include <limits>

#include "platform/core/Describe.h"

namespace qp {
namespace {

constexpr std::int32_t kPointsPerInch = 72;
constexpr std::int32_t kPixelsPerInch = 96;

// Sizes in points and heights in pixels have opposite signs: -value * numerator / denominator,
// rounded half away from zero and held within 32 bits.
std::int32_t ConvertNegated(std::int32_t value, std::int32_t numerator, std::int32_t denominator) {
  // Height -11 gives 11*72 = 792, then 792+48 = 840, and 840/96 = 8 points. Size 8 gives -768,
  // then -768-36 = -804, and -804/72 = -11, so the default height survives the round trip.
  const std::int64_t product = -std::int64_t{value} * numerator;
  const std::int64_t half = denominator / 2;
  const std::int64_t result =
      product >= 0 ? (product + half) / denominator : (product - half) / denominator;
  // Clamping keeps an extreme value from wrapping when the 64-bit result is narrowed to 32 bits.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      result, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

const TTypeInfo& TypeInfoFor(TFontPitch*) {
  static const TTypeInfo type = MakeEnumType("TFontPitch", {"fpDefault", "fpVariable", "fpFixed"});
  return type;
}

const TTypeInfo& TypeInfoFor(TFontStyle*) {
  static const TTypeInfo type =
      MakeEnumType("TFontStyle", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"});
  return type;
}

const TTypeInfo& TypeInfoFor(TFontStyles*) {
  static const TTypeInfo type =
      MakeSetType("TFontStyles", TypeInfoFor(static_cast<TFontStyle*>(nullptr)));
  return type;
}

const TClass& TFont::ClassInfo() {
  static const TClass info{Describe<TFont, TPersistent>("TFont")
                               .Property("Charset", &TFont::Charset, &TFont::SetCharset)
                               .Property("Color", &TFont::Color, &TFont::SetColor)
                               .Property("Height", &TFont::Height, &TFont::SetHeight)
                               .Property("Name", &TFont::Name, &TFont::SetName)
                               .Property("Pitch", &TFont::Pitch, &TFont::SetPitch)
                               .Default(static_cast<std::int32_t>(fpDefault))
                               .Property("Size", &TFont::Size, &TFont::SetSize)
                               .Property("Style", &TFont::Style, &TFont::SetStyle)};
  return info;
}

template <class T>
void TFont::Change(T& field, const T& value) {
  if (field == value) return;
  field = value;
  Changed();
}

void TFont::SetCharset(std::int32_t charset) {
  Change(data_.Charset, charset);
}

void TFont::SetColor(TColor color) {
  Change(data_.Color, color);
}

void TFont::SetHeight(std::int32_t height) {
  Change(data_.Height, height);
}

void TFont::SetName(const std::string& name) {
  Change(data_.Name, name);
}

void TFont::SetPitch(TFontPitch pitch) {
  Change(data_.Pitch, pitch);
}

std::int32_t TFont::Size() const {
  return ConvertNegated(data_.Height, kPointsPerInch, kPixelsPerInch);
}

void TFont::SetSize(std::int32_t size) {
  SetHeight(ConvertNegated(size, kPixelsPerInch, kPointsPerInch));
}

void TFont::SetStyle(TFontStyles style) {
  Change(data_.Style, style);
}

void TFont::Assign(const TPersistent& source) {
  const auto* font = dynamic_cast<const TFont*>(&source);
  if (font == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  // An identical description returns before Changed, so no notification fires.
  if (data_ == font->data_) return;
  data_ = font->data_;
  Changed();
}

void TFont::Changed() {
  // OnChange runs before the owner's callback, and an empty owner callback is skipped.
  OnChange(this);
  if (ownerNotification_) ownerNotification_();
}

}  // namespace qp
