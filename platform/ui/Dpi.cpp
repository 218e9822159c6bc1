/*
 * Every conversion here runs through one rounding helper. The overloads differ only in whether the
 * DPI is the numerator or the denominator against kDesignDpi. Rectangles are rebuilt from a scaled
 * corner plus a scaled width and height.
 */
#include "platform/ui/Dpi.h"

namespace qp {
namespace {

std::int32_t Scale(std::int32_t value, std::int32_t numerator, std::int32_t denominator) {
  // The product is formed in 64 bits before dividing. At 144 DPI, 11 gives 1584; adding the half
  // (48) makes 1632, which divided by 96 is 17. For -11 the half is subtracted instead, giving
  // -17.
  const std::int64_t product = std::int64_t{value} * numerator;
  const std::int64_t half = denominator / 2;
  return static_cast<std::int32_t>(product >= 0 ? (product + half) / denominator
                                                : (product - half) / denominator);
}

TRect ScaleRect(const TRect& rect, std::int32_t numerator, std::int32_t denominator) {
  const std::int32_t left = Scale(rect.Left, numerator, denominator);
  const std::int32_t top = Scale(rect.Top, numerator, denominator);
  return {left, top, left + Scale(rect.Width(), numerator, denominator),
          top + Scale(rect.Height(), numerator, denominator)};
}

}  // namespace

std::int32_t ToDevice(std::int32_t logical, std::int32_t dpi) {
  return Scale(logical, dpi, kDesignDpi);
}

std::int32_t ToLogical(std::int32_t device, std::int32_t dpi) {
  return Scale(device, kDesignDpi, dpi);
}

TPoint ToDevice(TPoint logical, std::int32_t dpi) {
  return {ToDevice(logical.X, dpi), ToDevice(logical.Y, dpi)};
}

TRect ToDevice(const TRect& logical, std::int32_t dpi) {
  return ScaleRect(logical, dpi, kDesignDpi);
}

TRect ToLogical(const TRect& device, std::int32_t dpi) {
  return ScaleRect(device, kDesignDpi, dpi);
}

TFontData ToDevice(TFontData logical, std::int32_t dpi) {
  logical.Height = ToDevice(logical.Height, dpi);
  return logical;
}

}  // namespace qp
