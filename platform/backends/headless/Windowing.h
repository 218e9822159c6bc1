#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/ui/Font.h"
#include "platform/ui/ws/Windowing.h"

namespace qp {

// Windows and messages of the tests: windows are entries in a table, nothing is drawn, and every
// message and show is recorded. As under Windows, each thread has its own queue and a window
// belongs to the thread that created it; the calls come from one thread at a time, so nothing is
// locked.
class THeadlessWindowing final : public TWindowing {
 public:
  struct Window {
    // Shared, so that a message in flight keeps it while the procedure destroys its own window.
    std::shared_ptr<const TWindowProc> Proc;
    // As created; Caption and Bounds follow later changes.
    TCreateParams Params;
    bool Utility = false;
    // The window's own flag; IsWindowShown also asks its parents.
    bool Shown = false;
    bool Enabled = true;
    int Invalidations = 0;
    // What the window's painting draws on, in the graphics log; made at its first paint.
    TDeviceContext PaintDC = 0;
    std::thread::id Thread;
    // WM_DESTROY is on its way; the window goes when it has reached every procedure.
    bool Destroying = false;
    // A list box's or combo box's lines in the order added, the line chosen (-1 for none) and
    // the height of its lines (0 until the program sets one).
    std::vector<std::string> Lines;
    std::int32_t SelectedLine = -1;
    std::int32_t LineHeight = 0;
    // A radio button's mark, and whether a push button is drawn as its dialog's default.
    bool Checked = false;
    bool DefaultButton = false;
    // The font the window was last told to draw in; none until then.
    std::optional<TFontData> Font;
    // A top-level window's DPI: that of the monitor its middle was on when it was made, until
    // ChangeDpi.
    std::int32_t Dpi = 96;
  };

  enum class TDelivery { Posted, Sent };
  struct LoggedMessage {
    TWindowHandle Window = 0;
    std::uint32_t Msg = 0;
    std::uintptr_t WParam = 0;
    std::intptr_t LParam = 0;
    TDelivery Delivery = TDelivery::Posted;
    friend bool operator==(const LoggedMessage&, const LoggedMessage&) = default;
  };

  struct ShowCall {
    TWindowHandle Window = 0;
    int Command = 0;
    bool Async = false;
    friend bool operator==(const ShowCall&, const ShowCall&) = default;
  };

  // RunMessageLoop's answer when the queue ran dry without a quit message.
  static constexpr int kWentIdle = -1;
  // The screen that ScreenRect answers.
  static constexpr TRect kScreenRect{0, 0, 1024, 768};
  // ProcessPendingMessages dispatches at most this many messages, so that a window that posts
  // itself a message for each one it gets cannot keep the call from returning.
  static constexpr int kPendingDispatchLimit = 10000;

  // Sends WM_DESTROY to the window, then to its descendants, before they go.
  void DestroyWindowHandle(TWindowHandle window) override;
  bool IsWindowHandle(TWindowHandle window) const override;
  // In creation order.
  std::vector<TWindowHandle> ThreadWindows() const override;

  // HWND_BROADCAST queues the message for every top-level window.
  bool PostTo(TWindowHandle window, std::uint32_t msg, std::uintptr_t wParam,
              std::intptr_t lParam) override;
  std::intptr_t SendTo(TWindowHandle window, std::uint32_t msg, std::uintptr_t wParam,
                       std::intptr_t lParam) override;
  // What the system does by default for the messages the program leaves to it, and answers 0
  // unless told otherwise: SC_SCREENSAVE records the screen saver's start; SC_CLOSE sends the
  // window WM_CLOSE, and WM_CLOSE destroys it; WM_QUERYENDSESSION answers 1 (the session may end);
  // a button control clicks when the space bar is released on it, telling its parent with
  // WM_COMMAND. A disabled window's system commands are ignored. Window 0 names the window whose
  // message is being handled.
  std::intptr_t DefaultHandling(TWindowHandle window, const TMessage& message) override;

  // As under Windows, the quit message comes out only when no posted message waits.
  void PostQuit(int exitCode) override;
  // Answers kWentIdle when it went idle (see RunUntilQuitOrIdle).
  int RunMessageLoop() override;
  // Like a loop of peeks, also dispatches what the dispatched messages post, up to
  // kPendingDispatchLimit messages.
  void ProcessPendingMessages() override;
  // With nothing to dispatch and no quit message, asks the idle hook; false when there is none or
  // it answers false.
  bool DispatchNextMessage() override;

  // Activates a top-level window for SW_SHOW and SW_SHOWNORMAL and gives it the focus; hiding the
  // active window leaves none active, and hiding the focused window (or one it lies in) leaves
  // none focused.
  void ShowWindowHandle(TWindowHandle window, int command, bool async) override;
  bool IsWindowShown(TWindowHandle window) const override;
  void SetWindowBounds(TWindowHandle window, const TRect& bounds) override;
  TRect WindowBounds(TWindowHandle window) const override;
  void SetWindowCaption(TWindowHandle window, const std::string& caption) override;
  void SetControlFont(TWindowHandle window, const TFontData& font) override;
  std::string WindowCaption(TWindowHandle window) const override;
  void EnableWindowHandle(TWindowHandle window, bool enabled) override;
  bool IsWindowEnabled(TWindowHandle window) const override;
  // Counts the invalidation; no WM_PAINT follows.
  void InvalidateWindow(TWindowHandle window) override;
  // The tests' windows have no frames.
  TRect WindowRectAround(const TRect& client, const TCreateParams& /*params*/,
                         std::int32_t /*dpi*/) const override {
    return client;
  }
  void PaintWindow(TWindowHandle window, const std::function<void(TDeviceContext)>& paint) override;
  // Brings the window's top-level window to the foreground and activates it.
  void SetForeground(TWindowHandle window) override;
  TWindowHandle ActiveWindow() const override;
  // Sends WM_KILLFOCUS to the window that loses the focus, then WM_SETFOCUS to the one that gets
  // it, each with the other's handle.
  void FocusWindow(TWindowHandle window) override;
  TWindowHandle FocusedWindow() const override { return focus_; }
  bool IsKeyDown(std::uintptr_t key) const override { return keysDown_.contains(key); }
  TPoint CursorPos() const override;
  TRect ScreenRect() const override;
  TRect MonitorWorkAreaAt(TPoint point) const override;
  std::int32_t MonitorDpiAt(TPoint point) const override;
  // A child window is drawn at the DPI of its top-level window.
  std::int32_t WindowDpi(TWindowHandle window) const override;

  void ClearLines(TWindowHandle window) override;
  void AddLine(TWindowHandle window, const std::string& line) override;
  // Chooses any index it is given, also one past the lines, as a system's window may answer.
  void SelectLine(TWindowHandle window, std::int32_t index) override;
  std::int32_t SelectedLine(TWindowHandle window) const override;
  void SetLineHeight(TWindowHandle window, std::int32_t height) override;
  void SetButtonChecked(TWindowHandle window, bool checked) override;
  void SetDefaultButton(TWindowHandle window, bool isDefault) override;

  // What the user does to a control window, which tells its parent with WM_COMMAND as the
  // system's controls do: chooses a line of a list (LBN_SELCHANGE, CBN_SELCHANGE), or leaves
  // text in an edit window (EN_CHANGE).
  void UserSelectsLine(TWindowHandle window, std::int32_t index);
  void UserTypes(TWindowHandle window, const std::string& text);
  // The user drags a top-level window's edge or caption: the window takes the bounds and tells its
  // procedure with WM_MOVE and WM_SIZE (the client size in lParam), as the system does.
  void UserSetsBounds(TWindowHandle window, const TRect& bounds);
  // The window comes onto a monitor of another DPI: it takes the DPI and gets WM_DPICHANGED with
  // the suggested bounds, as the system sends it.
  void ChangeDpi(TWindowHandle window, std::int32_t dpi, const TRect& suggested);

  // The message loop of this thread: the quit message's exit code, or nothing when the queue ran
  // dry and the idle hook (if any) answered false.
  std::optional<int> RunUntilQuitOrIdle();
  // Asked by the message loop whenever there is nothing to dispatch and no quit: true when it
  // posted more (or quit) and the loop goes on, false to let the loop go idle.
  void SetIdleHook(std::function<bool()> hook);

  // The window's entry, or nullptr when there is no such window.
  const Window* Lookup(TWindowHandle window) const;
  // Every posted and sent message, broadcasts once with HWND_BROADCAST as the window.
  const std::vector<LoggedMessage>& MessageLog() const { return messageLog_; }
  void ClearMessageLog() { messageLog_.clear(); }
  // The messages queued for this thread's windows.
  std::size_t PendingMessageCount() const;
  // The exit code of a quit message that waits for this thread's loop.
  std::optional<int> PendingQuit() const;
  const std::vector<ShowCall>& ShowLog() const { return showLog_; }
  TWindowHandle Foreground() const { return foreground_; }
  void MoveCursor(TPoint at) { cursor_ = at; }
  // The monitors, the primary one first; until told otherwise one, kScreenRect, without bars,
  // at 96 DPI.
  struct Monitor {
    TRect Bounds;
    TRect WorkArea;
    std::int32_t Dpi = 96;
  };
  void SetMonitors(std::vector<Monitor> monitors) { monitors_ = std::move(monitors); }
  // Holds a key down, or releases it, for IsKeyDown.
  void SetKeyDown(std::uintptr_t key, bool down);
  int ScreenSaverStarts() const { return screenSaverStarts_; }
  // The window whose WM_SYSCOMMAND started the screen saver last.
  TWindowHandle ScreenSaverWindow() const { return screenSaverWindow_; }

  // Forgets every window, queue, record and the idle hook, for the next test.
  void Reset();

 private:
  static std::vector<Monitor> DefaultMonitors() { return {{kScreenRect, kScreenRect}}; }
  // The monitor that shows point, or the nearest one.
  const Monitor& MonitorAt(TPoint point) const;
  // Handles count up from 1 and are never used twice in a run, not even after Reset.
  TWindowHandle NewUtilityWindow(TWindowProc proc) override;
  // Answers 0 when the parent or the owner does not exist. Visible and Enabled set the initial
  // state.
  TWindowHandle NewWindowFor(const TCreateParams& params, TWindowProc proc) override;

  struct PostedMessage {
    TWindowHandle Window = 0;
    TMessage Message;
  };
  struct Queue {
    std::deque<PostedMessage> Messages;
    std::optional<int> Quit;
  };

  Window* Find(TWindowHandle window);
  TWindowHandle NewHandle();
  TWindowHandle AddWindow(Window window);
  std::vector<TWindowHandle> TopLevelWindows() const;
  // The window, then its descendants, parents before children, in creation order.
  std::vector<TWindowHandle> WindowAndDescendants(TWindowHandle window) const;
  TWindowHandle TopLevelOf(TWindowHandle window) const;
  // Whether window is inner or one of its ancestors.
  bool LiesIn(TWindowHandle inner, TWindowHandle window) const;
  // What a button control does when it is pressed: it tells its parent.
  void ClickButton(TWindowHandle button);
  // A control window tells its parent of code with WM_COMMAND.
  void NotifyParent(TWindowHandle control, std::uint32_t code);
  void Forget(TWindowHandle window);
  void Enqueue(TWindowHandle window, const TMessage& message);
  void Deliver(TWindowHandle window, TMessage& message);
  // Hands the next message of this thread's queue to its window; false when none waits.
  bool DispatchNext();
  Queue& ThisThreadQueue() { return queues_[std::this_thread::get_id()]; }

  // Ordered by handle, which is the order of creation.
  std::map<TWindowHandle, Window> windows_;
  std::map<std::thread::id, Queue> queues_;
  TWindowHandle nextHandle_ = 1;
  TWindowHandle handling_ = 0;
  std::function<bool()> idleHook_;
  std::vector<LoggedMessage> messageLog_;
  std::vector<ShowCall> showLog_;
  TWindowHandle foreground_ = 0;
  TWindowHandle active_ = 0;
  TWindowHandle focus_ = 0;
  std::set<std::uintptr_t> keysDown_;
  TPoint cursor_;
  std::vector<Monitor> monitors_ = DefaultMonitors();
  int screenSaverStarts_ = 0;
  TWindowHandle screenSaverWindow_ = 0;
};

THeadlessWindowing& HeadlessWindowing();

}  // namespace qp
