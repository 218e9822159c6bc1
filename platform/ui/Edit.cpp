/*
 * The edit's text lives in the control's own field, and each change is reported once. SetText
 * raises Change directly. The window's change notifications arrive reflected as CN_COMMAND; they
 * read the window caption back and raise Change only when it differs from the stored text.
 */
#include "platform/ui/Edit.h"

#include "platform/core/Describe.h"
#include "platform/ui/MessageParams.h"
#include "platform/ui/Messages.h"

namespace qp {

const TClass& TEdit::ClassInfo() {
  static const TClass info{Describe<TEdit, TWinControl>("TEdit")
                               .Property("Text", &TEdit::Text, &TEdit::SetText)
                               .Property("OnChange", &TEdit::OnChange)
                               .Property("TabStop", &TEdit::TabStop, &TEdit::SetTabStop)
                               .Default(1)};
  return info;
}

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 121, 21);
  SetColor(clWindow);
  SetTabStop(true);
}

void TEdit::SetText(const std::string& text) {
  if (text == Text()) return;
  TWinControl::SetText(text);
  Change();
}

void TEdit::WndProc(TMessage& message) {
  // Reflected commands other than EN_CHANGE are consumed here as well and never reach the base
  // handling.
  if (message.Msg == CN_COMMAND) {
    if (NotificationCode(message) == EN_CHANGE) TextEdited();
    return;
  }
  TWinControl::WndProc(message);
}

void TEdit::TextEdited() {
  // The system reports every change of the window's text, also the one that SetText made; that
  // one finds the text already known.
  std::string edited = Windowing().WindowCaption(Handle());
  if (edited == text_) return;
  text_ = std::move(edited);
  Change();
}

void TEdit::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  // The base creation parameters are kept, and only the class and the border are replaced.
  // FieldBorder follows Ctl3D as it is when the window is created.
  params.WindowClass = "EDIT";
  params.Border = FieldBorder();
}

void TEdit::Change() {
  OnChange(this);
}

}  // namespace qp
