#include "platform/ui/Forms.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Describe.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/MessageParams.h"
#include "platform/ui/Messages.h"
#include "platform/ui/forms/FormResources.h"
#include "platform/ui/ws/Windowing.h"

namespace qp {
namespace {

void InvalidateWithControls(TWinControl& control) {
  control.Invalidate();
  for (int i = 0; i < control.ControlCount(); ++i) {
    if (auto* child = dynamic_cast<TWinControl*>(control.Controls(i)))
      InvalidateWithControls(*child);
  }
}

// While a form is modal, the program's other windows that the user could reach take no input:
// the shown and enabled top-level windows of the thread are disabled, and enabled again when the
// modal loop ends.
class TDisabledWindows {
 public:
  explicit TDisabledWindows(TWindowHandle modal) {
    TWindowing& windowing = Windowing();
    for (const TWindowHandle window : windowing.ThreadWindows()) {
      if (window == modal || !windowing.IsWindowShown(window) || !windowing.IsWindowEnabled(window))
        continue;
      windowing.EnableWindowHandle(window, false);
      disabled_.push_back(window);
    }
  }
  ~TDisabledWindows() {
    for (const TWindowHandle window : disabled_)
      Windowing().EnableWindowHandle(window, true);
  }
  TDisabledWindows(const TDisabledWindows&) = delete;
  TDisabledWindows& operator=(const TDisabledWindows&) = delete;

 private:
  std::vector<TWindowHandle> disabled_;
};

TWindowFrame FrameOf(TFormBorderStyle style) {
  switch (style) {
    case TFormBorderStyle::bsNone:
      return TWindowFrame::None;
    case TFormBorderStyle::bsSizeable:
      return TWindowFrame::Sizeable;
    case TFormBorderStyle::bsDialog:
      return TWindowFrame::Dialog;
    case TFormBorderStyle::bsSingle:
    case TFormBorderStyle::bsToolWindow:
    case TFormBorderStyle::bsSizeToolWin:
      break;
  }
  return TWindowFrame::Single;
}

}  // namespace

const TTypeInfo& TypeInfoFor(TFormBorderStyle*) {
  static const TTypeInfo type = MakeEnumType(
      "TFormBorderStyle",
      {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"});
  return type;
}

const TTypeInfo& TypeInfoFor(TBorderIcons*) {
  static const TTypeInfo members =
      MakeEnumType("TBorderIcon", {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"});
  static const TTypeInfo type = MakeSetType("TBorderIcons", members);
  return type;
}

const TTypeInfo& TypeInfoFor(TPosition*) {
  static const TTypeInfo type = MakeEnumType(
      "TPosition",
      {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly", "poScreenCenter"});
  return type;
}

const TClass& TForm::ClassInfo() {
  static const TClass info{
      Describe<TForm, TWinControl>("TForm")
          .Property("BorderIcons", &TForm::BorderIcons, &TForm::SetBorderIcons)
          .Property("BorderStyle", &TForm::BorderStyle, &TForm::SetBorderStyle)
          .Default(static_cast<std::int32_t>(TFormBorderStyle::bsSizeable))
          .Property("Caption", &TForm::Caption, &TForm::SetCaption)
          .Property("ClientHeight", &TForm::ClientHeight, &TForm::SetClientHeight)
          .Property("ClientWidth", &TForm::ClientWidth, &TForm::SetClientWidth)
          .Property("Position", &TForm::Position, &TForm::SetPosition)
          .Default(static_cast<std::int32_t>(TPosition::poDesigned))
          .Property("OnCreate", &TForm::OnCreate)
          .Property("OnDestroy", &TForm::OnDestroy)};
  return info;
}

TForm::TForm(TComponent* owner) : TWinControl(owner) {
  // Forms start hidden; Show, ShowModal or the application's Run make them visible.
  TControl::SetVisible(false);
}

TForm::~TForm() {
  TForm::BeforeDestruction();
}

void TForm::AfterConstruction() {
  ReadComponentResource(*this);
  OnCreate(this);
}

void TForm::BeforeDestruction() {
  if (std::exchange(tornDown_, true)) return;
  OnDestroy(this);
  // The components go first, while the form they belong to is still whole.
  TWinControl::BeforeDestruction();
  DestroyComponents();
}

void TForm::SetClientWidth(std::int32_t width) {
  clientWidth_ = width;
  SetWidth(width);
}

void TForm::SetClientHeight(std::int32_t height) {
  clientHeight_ = height;
  SetHeight(height);
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
  if (style == borderStyle_) return;
  borderStyle_ = style;
  RecreateWnd();
}

void TForm::SetBorderIcons(TBorderIcons icons) {
  if (icons == borderIcons_) return;
  borderIcons_ = icons;
  RecreateWnd();
}

void TForm::Close() {
  if (!CloseQuery()) return;
  if (Application().MainForm() == this) {
    Application().Terminate();
  } else if (modalResult_ == mrNone && IsModal()) {
    modalResult_ = mrCancel;
  } else {
    Hide();
  }
}

TModalResult TForm::ShowModal() {
  if (modal_) {
    // A second loop on the open form would end together with the first, on one shared result.
    Windowing().SetForeground(Handle());
    return mrNone;
  }
  modalResult_ = mrNone;
  modal_ = true;
  PlaceOnScreen();
  {
    const TDisabledWindows others(Handle());
    Show();
    while (modalResult_ == mrNone && Windowing().DispatchNextMessage()) {
    }
  }
  // Hidden only once the others take input again, so that the program stays in front.
  modal_ = false;
  Hide();
  return modalResult_;
}

void TForm::SetVisible(bool visible) {
  if (visible) Handle();
  TWinControl::SetVisible(visible);
}

void TForm::WndProc(TMessage& message) {
  switch (message.Msg) {
    case WM_CLOSE:
      // Left to the system, the request would destroy the window, and with it a modal loop's way
      // out.
      Close();
      return;
    case WM_DPICHANGED:
      ChangeDpi(static_cast<std::int32_t>(message.WParam & 0xFFFF),
                *reinterpret_cast<const TRect*>(message.LParam));
      message.Result = 0;
      return;
    case WM_MOVE:
    case WM_SIZE:
      TakeWindowBounds(message);
      break;
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE:
      // A high-contrast scheme may have come or gone: everything is drawn in its new colours.
      InvalidateWithControls(*this);
      break;
    case WM_SETFOCUS: {
      const std::vector<TWinControl*> stops = TabStops();
      if (!stops.empty()) {
        Windowing().FocusWindow(stops.front()->Handle());
        return;
      }
      break;
    }
    default:
      break;
  }
  TWinControl::WndProc(message);
}

std::int32_t TForm::Dpi() const {
  return Parent() != nullptr ? TWinControl::Dpi() : dpi_;
}

void TForm::CreateParams(TCreateParams& params) {
  if (Parent() == nullptr) dpi_ = Windowing().MonitorDpiAt(ToDevice(TPoint{Left(), Top()}, dpi_));
  TWinControl::CreateParams(params);
  params.Visible = false;  // shown only through Show
  // Owned by the application's hidden window, a form gets no taskbar button of its own.
  if (Parent() == nullptr) params.Owner = Application().Handle();
  params.Frame = FrameOf(borderStyle_);
  // An empty set of border icons leaves the form without system menu and caption buttons.
  if (borderIcons_.Contains(TBorderIcon::biSystemMenu)) {
    params.SystemMenu = true;
    if (borderStyle_ != TFormBorderStyle::bsDialog) {
      params.MinimizeBox = borderIcons_.Contains(TBorderIcon::biMinimize);
      params.MaximizeBox = borderIcons_.Contains(TBorderIcon::biMaximize);
    }
  }
  // A designed client size wins over the designed outer size: the frame differs between systems.
  if (clientWidth_ > 0 && clientHeight_ > 0) {
    const TRect client =
        ToDevice(TRect{Left(), Top(), Left() + clientWidth_, Top() + clientHeight_}, Dpi());
    const TRect outer = Windowing().WindowRectAround(client, params, Dpi());
    SetBounds(Left(), Top(), ToLogical(outer.Width(), Dpi()), ToLogical(outer.Height(), Dpi()));
    params.Bounds = {client.Left, client.Top, client.Left + outer.Width(),
                     client.Top + outer.Height()};
  }
}

void TForm::CreateWnd() {
  // The window may have come up on another monitor than the one its position foretold.
  const std::int32_t shown = Windowing().WindowDpi(Handle());
  if (Parent() == nullptr && shown != dpi_) ChangeDpi(shown, ToDevice(BoundsRect(), shown));
  TWinControl::CreateWnd();
}

void TForm::ChangeDpi(std::int32_t dpi, const TRect& suggested) {
  dpi_ = dpi;
  TakeBounds(ToLogical(suggested, dpi));
  Windowing().SetWindowBounds(Handle(), suggested);
  ApplyDpi();
}

void TForm::TakeWindowBounds(const TMessage& moveOrSize) {
  // The window's own messages while it is being made come before its handle is known.
  if (Parent() != nullptr || !HandleAllocated()) return;
  TakeBounds(ToLogical(Windowing().WindowBounds(Handle()), Dpi()));
  if (moveOrSize.Msg == WM_SIZE && moveOrSize.WParam != SIZE_MINIMIZED) {
    const TPoint client = ReportedClientSize(moveOrSize);
    clientWidth_ = ToLogical(client.X, Dpi());
    clientHeight_ = ToLogical(client.Y, Dpi());
  }
}

bool TForm::DialogKey(std::uintptr_t key) {
  switch (key) {
    case VK_RETURN:
      return ClickDefaultButton();
    case VK_ESCAPE:
      if (!IsModal()) return false;
      Close();
      return true;
    case VK_TAB:
      SelectNext(!Windowing().IsKeyDown(VK_SHIFT));
      return true;
    default:
      return false;
  }
}

bool TForm::ClickDefaultButton() {
  for (int i = 0; i < ComponentCount(); ++i) {
    auto* button = dynamic_cast<TButton*>(Components(i));
    if (button != nullptr && button->Default() && button->Visible() && button->Enabled()) {
      button->Click();
      return true;
    }
  }
  return false;
}

std::vector<TWinControl*> TForm::TabStops() const {
  std::vector<TWinControl*> stops;
  const std::function<void(const TWinControl&)> visit = [&](const TWinControl& container) {
    for (int i = 0; i < container.ControlCount(); ++i) {
      auto* control = dynamic_cast<TWinControl*>(container.Controls(i));
      if (control == nullptr || !control->Visible() || !control->Enabled()) continue;
      if (control->TabStop() && control->HandleAllocated()) stops.push_back(control);
      visit(*control);
    }
  };
  visit(*this);
  return stops;
}

void TForm::SelectNext(bool forward) {
  const std::vector<TWinControl*> stops = TabStops();
  if (stops.empty()) return;
  const TWindowHandle focused = Windowing().FocusedWindow();
  const auto current = std::find_if(stops.begin(), stops.end(), [focused](TWinControl* each) {
    return each->Handle() == focused;
  });
  const std::size_t count = stops.size();
  std::size_t next = forward ? 0 : count - 1;
  if (current != stops.end()) {
    const auto at = static_cast<std::size_t>(current - stops.begin());
    next = forward ? (at + 1) % count : (at + count - 1) % count;
  }
  Windowing().FocusWindow(stops[next]->Handle());
}

void TForm::PlaceOnScreen() {
  if (position_ != TPosition::poScreenCenter) return;
  const TPoint at = monitorPoint_.value_or(Windowing().CursorPos());
  // A window yet to be made comes up at the DPI of the monitor it is centred on.
  if (!HandleAllocated() && Parent() == nullptr) dpi_ = Windowing().MonitorDpiAt(at);
  const TRect area = Windowing().MonitorWorkAreaAt(at);
  const TRect size = ToDevice(BoundsRect(), Dpi());
  SetBounds(ToLogical(area.Left + (area.Width() - size.Width()) / 2, Dpi()),
            ToLogical(area.Top + (area.Height() - size.Height()) / 2, Dpi()), Width(), Height());
}

}  // namespace qp
