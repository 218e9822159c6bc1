#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Events.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Types.h"

namespace qp {

struct TFontData;

// A window's procedure: every message to the window reaches it. It calls the window system's
// DefaultHandling for what it does not handle itself.
using TWindowProc = std::function<void(TMessage&)>;

// The edge around a control's window: none, a line, or a sunken edge.
enum class TWindowBorder : std::uint8_t { None, Line, Sunken };
// The frame of a top-level window: none at all, a caption bar with a thin edge, a caption bar
// with an edge the user drags to resize the window, or a dialog's caption bar and edge.
enum class TWindowFrame : std::uint8_t { None, Single, Sizeable, Dialog };
// How a combo box offers its lines: in a list always open below an editable field, in one that
// drops down below an editable field, or in one that drops down below the chosen line.
enum class TComboKind : std::uint8_t { Simple, DropDown, DropDownList };
// Who paints the lines of a list: the system, or the control with every line as high as the
// list's line height (Fixed) or each line as high as the control answers (Variable).
enum class TOwnerDraw : std::uint8_t { None, Fixed, Variable };
// A push button, a push button drawn as its dialog's default, or a radio button.
enum class TButtonKind : std::uint8_t { Push, DefaultPush, Radio };

// The creation parameters of a form or control window: what the window is to be, which the
// backend turns into what its system needs.
struct TCreateParams {
  // A standard control class ("COMBOBOX", "LISTBOX", "BUTTON", "STATIC", "EDIT") whose behaviour
  // the window gets, or empty for a plain window of the program's own.
  std::string WindowClass;
  std::string Caption;
  TRect Bounds;
  // The parent window of a control; 0 for a top-level window.
  TWindowHandle Parent = 0;
  // A child window's identifier, which the notifications it sends its parent carry.
  std::uint32_t Id = 0;
  // The owner of a top-level window: an owned window stays in front of its owner and gets no
  // taskbar button of its own.
  TWindowHandle Owner = 0;
  bool Visible = false;
  // A disabled window takes no input from the user.
  bool Enabled = true;
  TWindowBorder Border = TWindowBorder::None;
  bool VerticalScrollBar = false;
  // A top-level window's frame, and the system menu and buttons in its caption bar. A dialog's
  // caption bar has no minimize or maximize button.
  TWindowFrame Frame = TWindowFrame::None;
  bool SystemMenu = false;
  bool MinimizeBox = false;
  bool MaximizeBox = false;
  // A list box or combo box that keeps its lines in alphabetical order.
  bool Sorted = false;
  TComboKind ComboKind = TComboKind::DropDown;
  TOwnerDraw OwnerDraw = TOwnerDraw::None;
  TButtonKind ButtonKind = TButtonKind::Push;
};

// WM_DRAWITEM asks the parent of an owner-drawn list to have one of the list's lines painted on
// DC within Rect; lParam points to this. Index is -1 for the field of an empty list.
struct TDrawItemParams {
  TWindowHandle Control = 0;
  std::int32_t Index = -1;
  TRect Rect;
  TOwnerDrawState State;
  TDeviceContext DC = 0;
};

// WM_MEASUREITEM asks the parent of an owner-drawn list how high the list's lines are, while the
// list's window is being made (and for each line of a Variable list); lParam points to this, and
// the answer goes into Height.
struct TMeasureItemParams {
  std::uint32_t ControlId = 0;
  std::int32_t Index = 0;
  std::int32_t Height = 0;
};

// Runs proc for every message and hands an error (any std::exception) that escapes it to the
// application's handler, which shows it; the message counts as handled and the message loop goes
// on. Defined with the application object. An empty proc stays empty.
TWindowProc GuardedWindowProc(TWindowProc proc);
// Runs proc for every message but WM_CLOSE, which it answers with 0. An empty proc stays empty.
inline TWindowProc IgnoringCloseRequests(TWindowProc proc) {
  if (!proc) return proc;
  return [proc = std::move(proc)](TMessage& message) {
    if (message.Msg != WM_CLOSE) proc(message);
  };
}

// Windows, messages and the message loop of the one user-interface thread.
class TWindowing {
 public:
  virtual ~TWindowing() = default;

  // A hidden top-level window bound to proc: it receives posted messages and broadcasts and is
  // never shown. Only the program destroys it: a close request (WM_CLOSE) does not reach proc and
  // leaves it alone. Every window's proc runs guarded (GuardedWindowProc), whoever creates it.
  TWindowHandle CreateUtilityWindow(TWindowProc proc) {
    return NewUtilityWindow(GuardedWindowProc(IgnoringCloseRequests(std::move(proc))));
  }
  TWindowHandle CreateWindowFor(const TCreateParams& params, TWindowProc proc) {
    return NewWindowFor(params, GuardedWindowProc(std::move(proc)));
  }
  // Also destroys the window's children; posted messages to it are dropped.
  virtual void DestroyWindowHandle(TWindowHandle window) = 0;
  virtual bool IsWindowHandle(TWindowHandle window) const = 0;
  // The top-level windows that belong to the calling thread, hidden ones included.
  virtual std::vector<TWindowHandle> ThreadWindows() const = 0;

  // Queues a message for the window; false when the window does not exist.
  virtual bool PostTo(TWindowHandle window, std::uint32_t msg, std::uintptr_t wParam,
                      std::intptr_t lParam) = 0;
  // Calls the window's procedure at once and answers its result. HWND_BROADCAST sends to every
  // top-level window and answers 0.
  virtual std::intptr_t SendTo(TWindowHandle window, std::uint32_t msg, std::uintptr_t wParam,
                               std::intptr_t lParam) = 0;
  // The system's own handling of a message the window leaves to it (DefWindowProc, or the
  // standard control class's procedure). A WM_SYSCOMMAND with SC_SCREENSAVE starts the screen
  // saver here.
  virtual std::intptr_t DefaultHandling(TWindowHandle window, const TMessage& message) = 0;

  // Ends the message loop with this exit code once the queue reaches the quit message.
  virtual void PostQuit(int exitCode) = 0;
  // Dispatches messages until the quit message; answers its exit code.
  virtual int RunMessageLoop() = 0;
  // Dispatches every message that is pending now and returns; a quit message stays queued.
  virtual void ProcessPendingMessages() = 0;
  // Waits for the next message and dispatches it, for modal loops. False when the next message
  // is the quit message (it stays queued for the outer loop) or, in a backend without a user,
  // when no further message can arrive.
  virtual bool DispatchNextMessage() = 0;

  // SW_HIDE, SW_SHOW, ...; async does not wait for the window's thread.
  virtual void ShowWindowHandle(TWindowHandle window, int command, bool async) = 0;
  virtual bool IsWindowShown(TWindowHandle window) const = 0;
  // A window's bounds in the pixels of its monitor: in screen coordinates for a top-level window,
  // in its parent's client coordinates for a child.
  virtual void SetWindowBounds(TWindowHandle window, const TRect& bounds) = 0;
  virtual TRect WindowBounds(TWindowHandle window) const = 0;
  virtual void SetWindowCaption(TWindowHandle window, const std::string& caption) = 0;
  // The font a standard control's window draws its text in from now on; the window system keeps
  // what it makes of it until the window gets another font or goes.
  virtual void SetControlFont(TWindowHandle window, const TFontData& font) = 0;
  // The window's caption; for an edit window, its text as the user left it.
  virtual std::string WindowCaption(TWindowHandle window) const = 0;
  // A disabled window takes no input from the user, and the system ignores the system commands
  // left to it.
  virtual void EnableWindowHandle(TWindowHandle window, bool enabled) = 0;
  virtual bool IsWindowEnabled(TWindowHandle window) const = 0;
  virtual void InvalidateWindow(TWindowHandle window) = 0;
  // Answers WM_PAINT for a window of the program's own: paint draws the window's content on a
  // device context of its client area, and the invalid part counts as painted afterwards.
  virtual void PaintWindow(TWindowHandle window,
                           const std::function<void(TDeviceContext)>& paint) = 0;
  virtual void SetForeground(TWindowHandle window) = 0;
  virtual TWindowHandle ActiveWindow() const = 0;
  // The window of this thread that gets the keyboard's input, and moving it there.
  virtual void FocusWindow(TWindowHandle window) = 0;
  virtual TWindowHandle FocusedWindow() const = 0;
  // Whether the key (VK_SHIFT, ...) was down when the message being handled was sent.
  virtual bool IsKeyDown(std::uintptr_t key) const = 0;
  // The bounds of a top-level window made with params whose client area is client: the client
  // area grown by the frame and caption the system draws around it on a monitor of that DPI.
  virtual TRect WindowRectAround(const TRect& client, const TCreateParams& params,
                                 std::int32_t dpi) const = 0;
  // The mouse position in screen coordinates.
  virtual TPoint CursorPos() const = 0;
  // The primary screen in screen coordinates.
  virtual TRect ScreenRect() const = 0;
  // The work area (without the taskbar and other bars docked at its edges) of the monitor that
  // shows point, or of the monitor nearest to it, in screen coordinates.
  virtual TRect MonitorWorkAreaAt(TPoint point) const = 0;
  // Dots per inch of the monitor that shows point (or the nearest one), and of the monitor a
  // window is drawn on; 96 is a monitor without scaling. When the window comes onto a monitor of
  // another DPI, or its monitor's DPI changes, the window system sends its top-level window
  // WM_DPICHANGED with the new DPI in both halves of wParam and, in lParam, a TRect* of the bounds
  // it suggests at that DPI.
  virtual std::int32_t MonitorDpiAt(TPoint point) const = 0;
  virtual std::int32_t WindowDpi(TWindowHandle window) const = 0;

  // The lines of a list box or combo box window, and the line chosen in it. Lines are shown in
  // the order they are added, or in alphabetical order in a window made Sorted.
  virtual void ClearLines(TWindowHandle window) = 0;
  virtual void AddLine(TWindowHandle window, const std::string& line) = 0;
  // Chooses line index; -1 chooses none. The window tells its parent nothing of it.
  virtual void SelectLine(TWindowHandle window, std::int32_t index) = 0;
  // The line chosen by the program or by the user; -1 when there is none.
  virtual std::int32_t SelectedLine(TWindowHandle window) const = 0;
  // How high the lines of an owner-drawn Fixed list are; a backend that sizes lines itself
  // leaves it undone.
  virtual void SetLineHeight(TWindowHandle /*window*/, std::int32_t /*height*/) {}
  // Shows or hides the mark of a radio button.
  virtual void SetButtonChecked(TWindowHandle window, bool checked) = 0;
  // Draws a push button as its dialog's default, or as an ordinary one again; a backend that
  // draws every button alike leaves it undone.
  virtual void SetDefaultButton(TWindowHandle /*window*/, bool /*isDefault*/) {}

 private:
  // What the backend does for CreateUtilityWindow and CreateWindowFor, with the guarded proc.
  virtual TWindowHandle NewUtilityWindow(TWindowProc proc) = 0;
  virtual TWindowHandle NewWindowFor(const TCreateParams& params, TWindowProc proc) = 0;
};

// The backend linked into this program.
TWindowing& Windowing();

}  // namespace qp
