/*
 * Paints a panel in its own window: a background fill, then the outer and inner bevels, each
 * narrowing the rectangle, then the caption centred in the whole panel. Each bevel setter redraws
 * only when the value really changes.
 */
#include "platform/ui/Panel.h"

#include <algorithm>

#include "platform/core/Describe.h"
#include "platform/ui/Font.h"
#include "platform/ui/SchemeColors.h"
#include "platform/ui/ws/Graphics.h"

namespace qp {
namespace {

// Light on the top and left edges and dark on the others for a raised bevel, the other way
// round for a lowered one; rect shrinks by the bevel's width.
void DrawBevel(TDeviceContext dc, TRect& rect, TPanelBevel bevel, std::int32_t width) {
  // No bevel leaves rect as it is, so the other bevel is drawn at that edge.
  if (bevel == bvNone) return;
  const TColor topLeft = bevel == bvRaised ? clBtnHighlight : clBtnShadow;
  const TColor bottomRight = bevel == bvRaised ? clBtnShadow : clBtnHighlight;
  TGraphicsDevice& device = GraphicsDevice();
  // Each pass draws a one-pixel frame and shrinks rect by a pixel on each side: a 185x41 panel
  // with width 2 leaves {2, 2, 183, 39}. The bottom and right lines are drawn last, so their
  // colour takes the top-right and bottom-left corners.
  for (std::int32_t line = 0; line < width; ++line) {
    device.FillRectangle(dc, {rect.Left, rect.Top, rect.Right, rect.Top + 1}, topLeft);
    device.FillRectangle(dc, {rect.Left, rect.Top, rect.Left + 1, rect.Bottom}, topLeft);
    device.FillRectangle(dc, {rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom}, bottomRight);
    device.FillRectangle(dc, {rect.Right - 1, rect.Top, rect.Right, rect.Bottom}, bottomRight);
    rect = {rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1};
  }
}

}  // namespace

const TTypeInfo& TypeInfoFor(TPanelBevel*) {
  static const TTypeInfo type = MakeEnumType("TPanelBevel", {"bvNone", "bvLowered", "bvRaised"});
  return type;
}

const TClass& TPanel::ClassInfo() {
  static const TClass info{Describe<TPanel, TWinControl>("TPanel")
                               .Property("BevelInner", &TPanel::BevelInner, &TPanel::SetBevelInner)
                               .Default(static_cast<std::int32_t>(bvNone))
                               .Property("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter)
                               .Default(static_cast<std::int32_t>(bvRaised))
                               .Property("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth)
                               .Default(1)
                               .Property("Caption", &TPanel::Text, &TPanel::SetText)};
  return info;
}

TPanel::TPanel(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 185, 41);
}

void TPanel::SetBevelInner(TPanelBevel bevel) {
  if (bevel == bevelInner_) return;
  bevelInner_ = bevel;
  Invalidate();
}

void TPanel::SetBevelOuter(TPanelBevel bevel) {
  if (bevel == bevelOuter_) return;
  bevelOuter_ = bevel;
  Invalidate();
}

void TPanel::SetBevelWidth(std::int32_t width) {
  // Widths below 1, such as 0 or -3, become 1.
  width = std::max(width, 1);
  if (width == bevelWidth_) return;
  bevelWidth_ = width;
  Invalidate();
}

void TPanel::PaintWindow(TDeviceContext dc) {
  TRect rect{0, 0, Width(), Height()};
  GraphicsDevice().FillRectangle(dc, rect, ShownBackgroundColor(Color()));
  DrawBevel(dc, rect, bevelOuter_, bevelWidth_);
  DrawBevel(dc, rect, bevelInner_, bevelWidth_);
  if (!Caption().empty()) {
    TFont font;
    // A copy, so that setting the shown text colour leaves the control's own Font as it is.
    font.Assign(*Font());
    UseShownTextColor(font);
    const TSize size = GraphicsDevice().MeasureText(dc, font, Caption());
    // Centred on the whole panel, not on the area inside the bevels: a 60x13 caption on a 185x41
    // panel starts at (62, 14).
    const TPoint at{(Width() - size.cx) / 2, (Height() - size.cy) / 2};
    GraphicsDevice().WriteText(dc, at, rect, font, clNone, Caption());
  }
  TWinControl::PaintWindow(dc);
}

}  // namespace qp
