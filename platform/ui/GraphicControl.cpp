/*
 * Paints a windowless control through its own canvas. PaintTo sets the canvas's font, shown text
 * colour and solid background brush from the control, lends the canvas the caller's device context
 * for Paint, then takes the context back.
 */
#include "platform/ui/GraphicControl.h"

#include "platform/core/Describe.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "platform/ui/SchemeColors.h"

namespace qp {

const TClass& TGraphicControl::ClassInfo() {
  static const TClass info{Describe<TGraphicControl, TControl>("TGraphicControl")};
  return info;
}

TGraphicControl::TGraphicControl(TComponent* owner)
    : TControl(owner), canvas_(std::make_unique<TCanvas>()) {}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::PaintTo(TDeviceContext dc) {
  if (!Visible()) return;
  canvas_->SetFont(Font());
  UseShownTextColor(*canvas_->Font());
  canvas_->Brush()->SetStyle(bsSolid);
  canvas_->Brush()->SetColor(ShownBackgroundColor(Color()));
  canvas_->SetHandle(dc);
  // The context is also detached on a throw, so the canvas never keeps a context the caller frees.
  try {
    Paint();
  } catch (...) {
    canvas_->SetHandle(0);
    throw;
  }
  canvas_->SetHandle(0);
}

}  // namespace qp
