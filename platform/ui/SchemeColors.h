#pragma once

#include "platform/core/Colors.h"

namespace qp {

class TFont;

// The colours forms draw in: those they were designed with, or the system's while the user has
// it in a high-contrast scheme, since a designed colour may vanish on the scheme's background.
TColor ShownBackgroundColor(TColor designed);
// Gives font the colour its text is drawn in.
void UseShownTextColor(TFont& font);

}  // namespace qp
