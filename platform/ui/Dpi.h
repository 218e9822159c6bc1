#pragma once

#include <cstdint>

#include "platform/ui/Font.h"
#include "platform/ui/Types.h"

namespace qp {

// Forms and their controls keep positions, sizes and font heights in pixels of a 96-DPI screen,
// as they are designed and translated; the window system counts in the pixels of the monitor a
// window is on. These convert between the two at a window's DPI.
constexpr std::int32_t kDesignDpi = 96;

// value * dpi / 96 and back, rounded to the nearest pixel with halves away from zero, so that a
// logical value taken to the device and back comes out as it went in.
std::int32_t ToDevice(std::int32_t logical, std::int32_t dpi);
std::int32_t ToLogical(std::int32_t device, std::int32_t dpi);
TPoint ToDevice(TPoint logical, std::int32_t dpi);
// The corner and the size are converted each on its own, so that a window's size does not change
// with where it lies.
TRect ToDevice(const TRect& logical, std::int32_t dpi);
TRect ToLogical(const TRect& device, std::int32_t dpi);
// The font with its height in the device's pixels.
TFontData ToDevice(TFontData logical, std::int32_t dpi);

}  // namespace qp
