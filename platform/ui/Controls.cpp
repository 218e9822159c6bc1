/*
 * Runs the base controls: TControl keeps bounds, text, font, color and the mouse events, and
 * TWinControl adds a system window, a list of child controls and the routing of messages among
 * them. A TWinControl makes its window on demand through Handle, parent first, and then, in
 * CreateWnd, sets the font and makes its children's windows. DestroyHandle takes the children's
 * windows down before its own. Parents reflect WM_COMMAND, WM_DRAWITEM and WM_MEASUREITEM as CN_
 * messages to the child they concern. Setters change stored state first and pass it to the window
 * only when one exists.
 */
#include "platform/ui/Controls.h"

#include <algorithm>

#include "platform/core/Describe.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Dpi.h"
#include "platform/ui/Font.h"
#include "platform/ui/GraphicControl.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MessageParams.h"
#include "platform/ui/Messages.h"

namespace qp {
namespace {

// The keys that act on the whole dialog rather than on the control that has the focus.
bool IsDialogKey(std::uintptr_t key) {
  return key == VK_RETURN || key == VK_ESCAPE || key == VK_TAB;
}

TShiftState ShiftOf(std::uintptr_t keys) {
  // The mouse messages carry the buttons and keys held down as MK_ bits in wParam.
  TShiftState shift;
  // Each bit is tested on its own, so several buttons and keys can be in the set at once.
  if (keys & 0x0001) shift.Include(ssLeft);
  if (keys & 0x0002) shift.Include(ssRight);
  if (keys & 0x0004) shift.Include(ssShift);
  if (keys & 0x0008) shift.Include(ssCtrl);
  if (keys & 0x0010) shift.Include(ssMiddle);
  return shift;
}

}  // namespace

const TTypeInfo& TypeInfoFor(TAlign*) {
  // The type by which the Align property is described; it is made once, on first use.
  static const TTypeInfo type =
      MakeEnumType("TAlign", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"});
  return type;
}

const TClass& TControl::ClassInfo() {
  // Each Default call follows the property it applies to.
  static const TClass info{
      Describe<TControl, TComponent>("TControl")
          .Property("Left", &TControl::Left, &TControl::SetLeft)
          .Property("Top", &TControl::Top, &TControl::SetTop)
          .Property("Width", &TControl::Width, &TControl::SetWidth)
          .Property("Height", &TControl::Height, &TControl::SetHeight)
          .Property("Align", &TControl::Align, &TControl::SetAlign)
          .Default(0)
          .Property("Color", &TControl::Color, &TControl::SetColor)
          .Property("Cursor", &TControl::Cursor, &TControl::SetCursor)
          .Default(0)
          .Property("Enabled", &TControl::Enabled, &TControl::SetEnabled)
          .Default(1)
          .Property("Font", &TControl::Font, &TControl::SetFont)
          .Property("HelpContext", &TControl::HelpContext, &TControl::SetHelpContext)
          .Default(0)
          .Property("Hint", &TControl::Hint, &TControl::SetHint)
          .Property("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu)
          .Property("ShowHint", &TControl::ShowHint, &TControl::SetShowHint)
          .Default(0)
          .Property("Visible", &TControl::Visible, &TControl::SetVisible)
          .Default(1)
          .Property("OnClick", &TControl::OnClick)
          .Property("OnDblClick", &TControl::OnDblClick)
          .Property("OnDragDrop", &TControl::OnDragDrop)
          .Property("OnDragOver", &TControl::OnDragOver)
          .Property("OnEndDrag", &TControl::OnEndDrag)
          .Property("OnMouseDown", &TControl::OnMouseDown)
          .Property("OnMouseMove", &TControl::OnMouseMove)
          .Property("OnMouseUp", &TControl::OnMouseUp)};
  return info;
}

TControl::TControl(TComponent* owner) : TComponent(owner), font_(std::make_unique<TFont>()) {
  // Also the changes of the font's single properties, as a form or a language switch makes them.
  font_->SetOwnerNotification([this] { FontChanged(); });
}

TControl::~TControl() {
  // Leaving the parent takes the control out of the parent's list, so the parent keeps no pointer
  // to it.
  SetParent(nullptr);
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  // parent_ itself is set by InsertControl and RemoveControl, not here.
  if (parent_ != nullptr) parent_->RemoveControl(this);
  if (parent != nullptr) parent->InsertControl(this);
}

void TControl::SetLeft(std::int32_t left) {
  // Each single setter goes through SetBounds, so BoundsChanged runs for every change of position
  // or size.
  SetBounds(left, Top(), Width(), Height());
}
void TControl::SetTop(std::int32_t top) {
  SetBounds(Left(), top, Width(), Height());
}
void TControl::SetWidth(std::int32_t width) {
  SetBounds(Left(), Top(), width, Height());
}
void TControl::SetHeight(std::int32_t height) {
  SetBounds(Left(), Top(), Width(), height);
}

void TControl::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width,
                         std::int32_t height) {
  // Stored as edges: left 10 with width 75 gives right 85.
  const TRect bounds{left, top, left + width, top + height};
  // An unchanged rectangle does not call BoundsChanged.
  if (bounds == bounds_) return;
  bounds_ = bounds;
  BoundsChanged();
}

void TControl::SetVisible(bool visible) {
  // TControl only stores this; TWinControl also passes it to its window.
  visible_ = visible;
}
void TControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
}

void TControl::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Invalidate();
}

void TControl::SetFont(TFont* font) {
  // Assigning the control's own font is skipped. Otherwise the values are copied in, and the font
  // object itself is never replaced.
  if (font == nullptr || font == font_.get()) return;
  font_->Assign(*font);
}

void TControl::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  TextChanged();
}

void TControl::Click() {
  OnClick(this);
}

void TControl::Invalidate() {
  // A control without a window is redrawn by invalidating its parent.
  if (parent_ != nullptr) parent_->Invalidate();
}

void TControl::WndProc(TMessage& message) {
  // Shift state and position are read for every message, but only the mouse cases use them.
  const TShiftState shift = ShiftOf(message.WParam);
  const auto [x, y] = MousePoint(message.LParam);
  switch (message.Msg) {
    case WM_LBUTTONDOWN:
      OnMouseDown(this, mbLeft, shift, x, y);
      break;
    case WM_RBUTTONDOWN:
      OnMouseDown(this, mbRight, shift, x, y);
      break;
    case WM_MBUTTONDOWN:
      OnMouseDown(this, mbMiddle, shift, x, y);
      break;
    case WM_LBUTTONUP:
      OnMouseUp(this, mbLeft, shift, x, y);
      break;
    case WM_RBUTTONUP:
      OnMouseUp(this, mbRight, shift, x, y);
      break;
    case WM_MBUTTONUP:
      OnMouseUp(this, mbMiddle, shift, x, y);
      break;
    case WM_MOUSEMOVE:
      OnMouseMove(this, shift, x, y);
      break;
    case WM_LBUTTONDBLCLK:
      OnDblClick(this);
      break;
    default:
      break;
  }
  // Every message goes on to the default handling, whether or not it raised an event.
  DefaultHandler(message);
}

TComponent* TControl::GetParentComponent() const {
  return parent_;
}

void TControl::SetParentComponent(TComponent* parent) {
  // A parent that is not a TWinControl is ignored.
  if (auto* container = dynamic_cast<TWinControl*>(parent)) SetParent(container);
}

const TClass& TWinControl::ClassInfo() {
  static const TClass info{Describe<TWinControl, TControl>("TWinControl")
                               .Property("Ctl3D", &TWinControl::Ctl3D, &TWinControl::SetCtl3D)
                               .Default(1)
                               .Property("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop)
                               .Default(0)
                               .Property("OnEnter", &TWinControl::OnEnter)
                               .Property("OnExit", &TWinControl::OnExit)};
  return info;
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  // Each child's SetParent(nullptr) removes it from controls_, so the loop ends when the list is
  // empty. The children are detached here, not freed.
  while (!controls_.empty())
    controls_.back()->SetParent(nullptr);
  // By now controls_ is empty, so only this control's own window is destroyed.
  DestroyHandle();
}

TWindowHandle TWinControl::Handle() {
  // The parent's window first: making it makes the windows of its children, this one included.
  if (handle_ == 0 && Parent() != nullptr) Parent()->Handle();
  // The parent's call only makes this window when the parent had none yet. Otherwise, or without a
  // parent, this window is made here.
  if (handle_ == 0) {
    TCreateParams params;
    CreateParams(params);
    // An empty window class means the control's own class. Only then does WM_PAINT paint the
    // graphic children, and only then does TellFont stay silent.
    ownWindowClass_ = params.WindowClass.empty();
    handle_ = Windowing().CreateWindowFor(params, [this](TMessage& m) { WndProc(m); });
    // Runs after handle_ is known, so the font and the children's windows can attach to it.
    CreateWnd();
  }
  return handle_;
}

void TWinControl::DestroyHandle() {
  if (handle_ == 0) return;
  // Children go first, so no child window outlives its parent's.
  for (TControl* control : controls_) {
    if (auto* child = dynamic_cast<TWinControl*>(control)) child->DestroyHandle();
  }
  DestroyWnd();
  Windowing().DestroyWindowHandle(handle_);
  handle_ = 0;
}

void TWinControl::RecreateWnd() {
  // A control without a window stays without one. Otherwise Handle remakes the window from the
  // current CreateParams.
  if (handle_ == 0) return;
  DestroyHandle();
  Handle();
}

TControl* TWinControl::Controls(int index) const {
  // Indexes outside 0 to ControlCount()-1 throw through ThrowListIndexError.
  if (index < 0 || index >= ControlCount()) ThrowListIndexError(index);
  return controls_[static_cast<std::size_t>(index)];
}

void TWinControl::SetVisible(bool visible) {
  TControl::SetVisible(visible);
  // Only an existing window is shown or hidden; a window made later takes Visible from
  // CreateParams.
  if (handle_ != 0) Windowing().ShowWindowHandle(handle_, visible ? 5 : 0, false);
}

void TWinControl::SetEnabled(bool enabled) {
  TControl::SetEnabled(enabled);
  if (handle_ != 0) Windowing().EnableWindowHandle(handle_, enabled);
}

void TWinControl::Invalidate() {
  if (handle_ != 0) Windowing().InvalidateWindow(handle_);
}

void TWinControl::WndProc(TMessage& message) {
  switch (message.Msg) {
    case WM_COMMAND:
      // A command names the child's window in LParam. It is passed to that child as CN_COMMAND,
      // and the child's result is handed back.
      if (TWinControl* child = ControlOfWindow(static_cast<TWindowHandle>(message.LParam))) {
        TMessage reflected{CN_COMMAND, message.WParam, message.LParam, 0};
        child->WndProc(reflected);
        message.Result = reflected.Result;
        return;
      }
      break;
    case WM_DRAWITEM: {
      // LParam points at the draw parameters, whose Control names the child's window.
      const auto* item = reinterpret_cast<const TDrawItemParams*>(message.LParam);
      if (TWinControl* child = ControlOfWindow(item->Control)) {
        TMessage reflected{CN_DRAWITEM, message.WParam, message.LParam, 0};
        child->WndProc(reflected);
        // The message counts as handled, whatever the child did.
        message.Result = 1;
        return;
      }
      break;
    }
    case WM_MEASUREITEM: {
      // Sent while the child's window is still being created, so it is found by identifier.
      const auto* item = reinterpret_cast<const TMeasureItemParams*>(message.LParam);
      for (TControl* control : controls_) {
        auto* child = dynamic_cast<TWinControl*>(control);
        // windowId_ is set in CreateParams before the window exists, so the child can be matched
        // while its handle_ is still 0.
        if (child != nullptr && child->windowId_ == item->ControlId) {
          TMessage reflected{CN_MEASUREITEM, message.WParam, message.LParam, 0};
          child->WndProc(reflected);
          message.Result = 1;
          return;
        }
      }
      break;
    }
    case WM_KEYDOWN:
      // Only Return, Escape and Tab are offered up the chain. A key that no parent takes goes on
      // to the default handling.
      if (IsDialogKey(message.WParam) && DialogKey(message.WParam)) {
        message.Result = 0;
        return;
      }
      break;
    case WM_PAINT:
      // Only windows of the control's own class are painted here; a window of a named class is
      // left to its default handling.
      if (ownWindowClass_ && handle_ != 0) {
        Windowing().PaintWindow(handle_, [this](TDeviceContext dc) { PaintWindow(dc); });
        message.Result = 0;
        return;
      }
      break;
    default:
      break;
  }
  TControl::WndProc(message);
}

bool TWinControl::DialogKey(std::uintptr_t key) {
  // The base answers false at the top of the chain; a subclass that overrides DialogKey ends the
  // walk.
  return Parent() != nullptr && Parent()->DialogKey(key);
}

void TWinControl::PaintWindow(TDeviceContext dc) {
  for (TControl* control : controls_) {
    // Only graphic controls are painted into this window; windowed children have windows of their
    // own.
    if (auto* graphic = dynamic_cast<TGraphicControl*>(control)) graphic->PaintTo(dc);
  }
}

void TWinControl::GetChildren(const std::function<void(TComponent*)>& proc,
                              TComponent* root) const {
  for (TControl* control : controls_) {
    // Only the controls owned by root are listed; controls owned by another component are skipped.
    if (control->Owner() == root) proc(control);
  }
}

void TWinControl::CreateParams(TCreateParams& params) {
  // Identifiers start at 100 and are given once per control, on its first CreateParams. A
  // recreated window therefore keeps its identifier.
  static std::uint32_t nextId = 100;
  if (windowId_ == 0) windowId_ = nextId++;
  params.Caption = Text();
  // Bounds are kept in design units and converted to device pixels by the dpi found up the parent
  // chain.
  params.Bounds = ToDevice(WindowBounds(), Dpi());
  params.Id = windowId_;
  // The parent's window is made first if it has none.
  if (Parent() != nullptr) params.Parent = Parent()->Handle();
  params.Visible = Visible();
  params.Enabled = Enabled();
}

void TWinControl::CreateWnd() {
  TellFont();
  for (TControl* control : controls_) {
    // Each child's Handle makes its window under this one; a child that already has a window is
    // left as it is.
    if (auto* child = dynamic_cast<TWinControl*>(control)) child->Handle();
  }
}

void TWinControl::DefaultHandler(TMessage& message) {
  // While the window is being created its handle is not known yet; 0 names the window whose
  // message is being handled.
  message.Result = Windowing().DefaultHandling(handle_, message);
}

void TWinControl::BoundsChanged() {
  if (handle_ != 0) Windowing().SetWindowBounds(handle_, ToDevice(WindowBounds(), Dpi()));
}

void TWinControl::TextChanged() {
  if (handle_ != 0) Windowing().SetWindowCaption(handle_, Text());
}

void TWinControl::FontChanged() {
  ApplyFonts();
}

const TFontData& TWinControl::ShownFont() const {
  static const TFontData kDefault;
  // A font still at the default values takes the parent's shown font, up to the top control, whose
  // own font is used then.
  if (Font()->Data() != kDefault || Parent() == nullptr) return Font()->Data();
  return Parent()->ShownFont();
}

void TWinControl::TellFont() {
  // A window that nothing up its tree declares a font for keeps the system's own, as a
  // designing combo box relies on: told a font it resizes itself, and is made anew at that size.
  static const TFontData kDefault;
  if (!ownWindowClass_ && ShownFont() != kDefault)
    Windowing().SetControlFont(handle_, ToDevice(ShownFont(), Dpi()));
}

std::int32_t TWinControl::Dpi() const {
  // Only the top of the chain decides, and without a parent the design dpi is used. Every control
  // in a tree therefore gets the same dpi.
  return Parent() != nullptr ? Parent()->Dpi() : kDesignDpi;
}

void TWinControl::ApplyDpi() {
  // Without a window nothing is applied; a window made later takes its bounds and font from
  // CreateParams and CreateWnd.
  if (handle_ == 0) return;
  TellFont();
  for (TControl* control : controls_) {
    if (auto* child = dynamic_cast<TWinControl*>(control)) {
      // For each windowed child: new device bounds, its own DpiChanged, then the same for its
      // children, depth first.
      child->BoundsChanged();
      child->DpiChanged();
      child->ApplyDpi();
    }
  }
  Invalidate();
}

void TWinControl::ApplyFonts() {
  // Without a window nothing is applied; CreateWnd tells the font once the window exists.
  if (handle_ == 0) return;
  TellFont();
  for (TControl* control : controls_) {
    if (auto* child = dynamic_cast<TWinControl*>(control)) child->ApplyFonts();
  }
}

void TWinControl::InsertControl(TControl* control) {
  // Added at the end, so Controls keeps insertion order. SetParent relies on parent_ being set
  // here.
  controls_.push_back(control);
  control->parent_ = this;
  // A windowed child added to a parent that has a window gets its own window at once.
  if (auto* child = dynamic_cast<TWinControl*>(control); child != nullptr && handle_ != 0) {
    child->Handle();
  }
}

void TWinControl::RemoveControl(TControl* control) {
  // The child's window is destroyed before the child leaves the list.
  if (auto* child = dynamic_cast<TWinControl*>(control)) child->DestroyHandle();
  std::erase(controls_, control);
  control->parent_ = nullptr;
}

TWinControl* TWinControl::ControlOfWindow(TWindowHandle window) const {
  for (TControl* control : controls_) {
    auto* child = dynamic_cast<TWinControl*>(control);
    // A 0 window never matches, so children without a window are never found.
    if (child != nullptr && child->handle_ == window && window != 0) return child;
  }
  return nullptr;
}

}  // namespace qp
