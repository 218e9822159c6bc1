#include "platform/ui/SchemeColors.h"

#include "platform/ui/Font.h"
#include "platform/ui/ws/Graphics.h"

namespace qp {

TColor ShownBackgroundColor(TColor designed) {
  return GraphicsDevice().InHighContrast() ? clBtnFace : designed;
}

void UseShownTextColor(TFont& font) {
  if (GraphicsDevice().InHighContrast()) font.SetColor(clWindowText);
}

}  // namespace qp
