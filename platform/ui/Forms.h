#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Set.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dpi.h"

namespace qp {

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
const TTypeInfo& TypeInfoFor(TFormBorderStyle*);

enum class TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
const TTypeInfo& TypeInfoFor(TBorderIcons*);

enum class TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter };
const TTypeInfo& TypeInfoFor(TPosition*);

using TModalResult = std::int32_t;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrCancel = 2;

// A top-level window described by a form description of its class's name. Created through
// TApplication::CreateForm or CreateOwnedForm, which read the description after construction
// (a constructor cannot yet call the class's own published methods).
class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* owner);
  ~TForm() override;

  static const TClass& ClassInfo();
  const TClass& ClassType() const override { return ClassInfo(); }

  const std::string& Caption() const { return Text(); }
  void SetCaption(const std::string& caption) { SetText(caption); }
  std::int32_t ClientWidth() const { return clientWidth_; }
  void SetClientWidth(std::int32_t width);
  std::int32_t ClientHeight() const { return clientHeight_; }
  void SetClientHeight(std::int32_t height);
  TRect ClientRect() const override { return {0, 0, clientWidth_, clientHeight_}; }
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons icons);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }
  // A poScreenCenter form opens centred on the work area of the monitor that shows this point:
  // where the user asked for it. Until one is set, where the mouse is.
  void SetMonitorPoint(TPoint point) { monitorPoint_ = point; }

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;

  // Reads the form's description and raises OnCreate: the second step of construction.
  void AfterConstruction();
  // Its twin, called by the owner: raises OnDestroy and frees the form's components while the
  // derived form is still whole. A form deleted directly does this in its destructor instead.
  void BeforeDestruction() override;

  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // What a close request does (the user's Alt+F4, a WM_CLOSE from elsewhere), unless CloseQuery
  // refuses: the main form ends the program, a modal form ends as mrCancel, any other form hides.
  // The window itself stays.
  void Close();
  // Whether a close request may close the form; every request does, unless a form says otherwise.
  virtual bool CloseQuery() { return true; }
  // Shows the form and runs the message loop until ModalResult is set; answers it. The program's
  // other shown windows take no input meanwhile. Asked again while the loop runs, it brings the
  // form to the front and answers mrNone at once.
  TModalResult ShowModal();
  bool IsModal() const { return modal_; }
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result) { modalResult_ = result; }

  void SetVisible(bool visible) override;
  // A top-level form is drawn at the DPI of its monitor: made on a monitor, it is scaled to its
  // DPI, and again when it comes onto a monitor of another DPI.
  std::int32_t Dpi() const override;
  // Close requests close the form as Close does; given the keyboard, the form hands it to its
  // first control, as the system's dialogs do. The bounds the user gives its window become the
  // form's.
  void WndProc(TMessage& message) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  // As in the system's dialogs: Return clicks the form's visible, enabled default button, Escape
  // closes a modal form as Cancel, Tab and Shift+Tab move the focus to the next and the previous
  // control that takes it.
  bool DialogKey(std::uintptr_t key) override;

 private:
  void PlaceOnScreen();
  // Takes the DPI and the bounds the window system suggests for it, and scales the controls.
  void ChangeDpi(std::int32_t dpi, const TRect& suggested);
  // Takes the bounds and client size of a window the user moved or sized.
  void TakeWindowBounds(const TMessage& moveOrSize);
  bool ClickDefaultButton();
  // The visible, enabled controls with TabStop that have windows, in the order of the form's tree.
  std::vector<TWinControl*> TabStops() const;
  void SelectNext(bool forward);

  std::int32_t clientWidth_ = 0;
  std::int32_t clientHeight_ = 0;
  TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
  TBorderIcons borderIcons_{TBorderIcon::biSystemMenu, TBorderIcon::biMinimize,
                            TBorderIcon::biMaximize};
  TPosition position_ = TPosition::poDesigned;
  std::optional<TPoint> monitorPoint_;
  // The DPI of the monitor of a top-level form's window, or of the one it is to be made on.
  std::int32_t dpi_ = kDesignDpi;
  TModalResult modalResult_ = mrNone;
  bool modal_ = false;
  bool tornDown_ = false;
};

// Creates a form of class T owned by owner and reads its description.
template <class T>
T* CreateOwnedForm(TComponent* owner) {
  T* form = new T(owner);
  form->AfterConstruction();
  return form;
}

}  // namespace qp
