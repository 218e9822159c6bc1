#pragma once

#include "platform/ui/Font.h"

#include <windows.h>

namespace qp {

// A GDI font made from a font description; the caller deletes it (DeleteObject).
HFONT CreateFontOf(const TFontData& font);

}  // namespace qp
