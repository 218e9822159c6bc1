/*
 * Runs the application object: a hidden utility window whose messages go to WndProc, a main form
 * chosen at creation, and a message loop driven through the window system. Run shows the main
 * form, loops until a quit message, marks the application terminated and frees its forms. A
 * session end posts the same quit as Terminate. GuardedWindowProc wraps a window procedure so that
 * its exceptions reach HandleException instead of escaping the message loop.
 */
#include "platform/ui/Application.h"

#include <utility>

#include "platform/core/Describe.h"
#include "platform/system/Files.h"
#include "platform/system/FormatSettings.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RegionalSettings.h"
#include "platform/ui/WindowSystem.h"

namespace qp {

const TClass& TApplication::ClassInfo() {
  static const TClass info{Describe<TApplication, TComponent>("TApplication")};
  return info;
}

TApplication::TApplication() : TComponent(nullptr) {
  // The window is made at construction, so the process has its top-level window before any form
  // exists.
  Handle();
}

TWindowHandle TApplication::Handle() {
  // Checked on every call, so a window that the window system dropped is made again.
  if (!Windowing().IsWindowHandle(handle_)) {
    handle_ = Windowing().CreateUtilityWindow([this](TMessage& message) { WndProc(message); });
  }
  return handle_;
}

TApplication::~TApplication() {
  DestroyComponents();
  Windowing().DestroyWindowHandle(handle_);
}

void TApplication::Initialize() {
  LoadFormatSettings();
}

void TApplication::SetTitle(const std::string& title) {
  title_ = title;
  Windowing().SetWindowCaption(Handle(), title);
  SetDialogTitle(title);
}

bool TApplication::HelpCommand(std::uint32_t command, std::uintptr_t data) {
  if (helpFile_.empty()) return false;
  // Without a main form, the help viewer is owned by the hidden window.
  const TWindowHandle owner = mainForm_ != nullptr ? mainForm_->Handle() : Handle();
  return HelpViewer().OpenHelp(owner, helpFile_, helpTitle_, command, data);
}

int TApplication::Run() {
  if (mainForm_ != nullptr && showMainForm_) mainForm_->SetVisible(true);
  const int exitCode = Windowing().RunMessageLoop();
  terminated_ = true;
  // Forms are freed as soon as the loop ends, not only when the static application object is
  // destroyed.
  DestroyComponents();
  return exitCode;
}

void TApplication::Terminate() {
  Windowing().PostQuit(0);
}

void TApplication::ProcessMessages() {
  Windowing().ProcessPendingMessages();
}

void TApplication::HandleException(const std::exception& error) {
  MessageDlg(error.what(), TMsgDlgType::mtError);
}

std::string TApplication::ExeName() const {
  return ProgramFileName();
}

void TApplication::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  // Without this, MainForm would hand out a pointer to a freed form.
  if (operation == opRemove && component == mainForm_) mainForm_ = nullptr;
}

void TApplication::Adopt(TForm* form) {
  // Only the first form becomes the main form. It is set before AfterConstruction, so that form
  // already is MainForm while it reads its description.
  if (mainForm_ == nullptr) mainForm_ = form;
  form->AfterConstruction();
}

void TApplication::WndProc(TMessage& message) {
  // Other programs announce new regional settings this way; the process follows them.
  if (IsRegionalSettingsNotice(message)) ReadRegionalSettings();
  // The system may end the process once every window has handled this; should it not, the loop
  // ends.
  if (message.Msg == WM_ENDSESSION && message.WParam != 0) Terminate();
  // Every message also gets the window system's default handling, whether or not it was handled
  // above.
  message.Result = Windowing().DefaultHandling(handle_, message);
}

TApplication& Application() {
  static TApplication application;
  return application;
}

TWindowProc GuardedWindowProc(TWindowProc proc) {
  // An empty procedure stays empty, so callers can still tell that there is none.
  if (!proc) return proc;
  return [proc = std::move(proc)](TMessage& message) {
    try {
      proc(message);
    } catch (const std::exception& error) {
      Application().HandleException(error);
    }
  };
}

}  // namespace qp
