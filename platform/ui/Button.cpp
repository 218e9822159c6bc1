/*
 * Runs the push button: its published properties, its click path and its window parameters. A
 * click reaches the button as a CN_COMMAND that its parent reflects from WM_COMMAND. A BN_CLICKED
 * notification calls Click, which sets the modal result of the nearest enclosing form and then
 * raises OnClick.
 */
#include "platform/ui/Button.h"

#include "platform/core/Describe.h"
#include "platform/ui/MessageParams.h"

namespace qp {

const TClass& TButton::ClassInfo() {
  static const TClass info{
      Describe<TButton, TWinControl>("TButton")
          .Property("Caption", &TButton::Text, &TButton::SetText)
          .Property("Default", &TButton::Default, &TButton::SetDefault)
          .Default(0)
          .Property("ModalResult", &TButton::ModalResult, &TButton::SetModalResult)
          .Default(mrNone)
          .Property("TabStop", &TButton::TabStop, &TButton::SetTabStop)
          .Default(1)};
  return info;
}

TButton::TButton(TComponent* owner) : TWinControl(owner) {
  // The default size is 75 by 25 in design units, which CreateParams converts to device pixels by
  // the dpi.
  SetBounds(0, 0, 75, 25);
  SetTabStop(true);
}

void TButton::SetDefault(bool isDefault) {
  if (isDefault == default_) return;
  default_ = isDefault;
  // Without a window the state is only stored; CreateParams picks it up when the window is made.
  if (HandleAllocated()) Windowing().SetDefaultButton(Handle(), isDefault);
}

void TButton::Click() {
  if (modalResult_ != mrNone) {
    // Set before OnClick, so a handler already sees the result.
    if (TForm* form = ParentForm()) form->SetModalResult(modalResult_);
  }
  TWinControl::Click();
}

void TButton::WndProc(TMessage& message) {
  if (message.Msg == CN_COMMAND) {
    if (NotificationCode(message) == BN_CLICKED) Click();
    // Other command notifications are swallowed rather than passed to the base handling.
    return;
  }
  TWinControl::WndProc(message);
}

void TButton::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.WindowClass = "BUTTON";
  params.ButtonKind = default_ ? TButtonKind::DefaultPush : TButtonKind::Push;
}

TForm* TButton::ParentForm() const {
  for (TWinControl* parent = Parent(); parent != nullptr; parent = parent->Parent()) {
    // The nearest form up the parent chain, not the owner.
    if (auto* form = dynamic_cast<TForm*>(parent)) return form;
  }
  return nullptr;
}

}  // namespace qp
