#include "platform/backends/win32/Windowing.h"

#include <exception>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/backends/win32/Dpi.h"
#include "platform/backends/win32/Fonts.h"
#include "platform/backends/win32/TranslatedParams.h"
#include "platform/backends/win32/WindowStyles.h"
#include "platform/os/win32/WideText.h"
#include "platform/ui/Dpi.h"

#include <windows.h>

namespace qp {
namespace {

HWND ToHwnd(TWindowHandle window) {
  return reinterpret_cast<HWND>(window);
}

TWindowHandle ToHandle(HWND hwnd) {
  return reinterpret_cast<TWindowHandle>(hwnd);
}

struct TBinding {
  TWindowProc Proc;
  // The standard control class's own procedure; null for windows of the program's class.
  WNDPROC ClassProc = nullptr;
};

// Shared, so that a procedure may destroy its own window while it runs.
using TBindings = std::unordered_map<HWND, std::shared_ptr<const TBinding>>;

TBindings& Bindings() {
  static TBindings bindings;
  return bindings;
}

struct TFontDeleter {
  void operator()(HFONT font) const { DeleteObject(font); }
};
using TOwnedFont = std::unique_ptr<std::remove_pointer_t<HFONT>, TFontDeleter>;

// The fonts made for the controls' windows, freed when a window gets another or goes.
std::unordered_map<HWND, TOwnedFont>& ControlFonts() {
  static std::unordered_map<HWND, TOwnedFont> fonts;
  return fonts;
}

std::exception_ptr& PendingException() {
  static std::exception_ptr pending;
  return pending;
}

void RethrowPending() {
  if (auto pending = std::exchange(PendingException(), nullptr)) std::rethrow_exception(pending);
}

LRESULT HandleByDefault(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const auto found = Bindings().find(hwnd);
  const WNDPROC classProc = found == Bindings().end() ? nullptr : found->second->ClassProc;
  // The system gets back its own form of what the procedure got in the platform's.
  const LPARAM native = TTranslatedParams::NativeLParam(msg, lParam);
  return classProc ? CallWindowProcW(classProc, hwnd, msg, wParam, native)
                   : DefWindowProcW(hwnd, msg, wParam, native);
}

LRESULT Deliver(HWND hwnd, const TBinding& binding, UINT msg, WPARAM wParam, LPARAM lParam) {
  const TTranslatedParams params(hwnd, msg, lParam);
  TMessage message{msg, wParam, params.LParam(), 0};
  try {
    binding.Proc(message);
  } catch (...) {
    if (!PendingException()) PendingException() = std::current_exception();
  }
  return message.Result;
}

LRESULT CALLBACK WindowProcedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  TBindings& bindings = Bindings();
  const auto found = bindings.find(hwnd);
  if (found == bindings.end()) return DefWindowProcW(hwnd, msg, wParam, lParam);
  const std::shared_ptr<const TBinding> binding = found->second;
  const LRESULT result = Deliver(hwnd, *binding, msg, wParam, lParam);
  if (msg == WM_NCDESTROY) {
    bindings.erase(hwnd);
    ControlFonts().erase(hwnd);
  }
  return result;
}

LPCWSTR OwnWindowClass() {
  static const ATOM atom = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"QuietpaneWindow";
    return RegisterClassExW(&windowClass);
  }();
  return MAKEINTATOM(atom);
}

// A window whose procedure gets its messages once its handle is known: the program's class, or a
// standard control subclassed to run the procedure first.
HWND CreateBoundWindow(const TCreateParams& params, const TNativeStyles& styles, TWindowProc proc) {
  const bool ownClass = params.WindowClass.empty();
  const bool isChild = params.Parent != 0;
  // A child's menu argument is its identifier; a top-level window's parent argument its owner.
  const auto id = reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(isChild ? params.Id : 0));
  const HWND parentOrOwner = ToHwnd(isChild ? params.Parent : params.Owner);
  const std::wstring controlClass = ToWide(params.WindowClass);
  const HWND hwnd =
      CreateWindowExW(styles.ExStyle, ownClass ? OwnWindowClass() : controlClass.c_str(),
                      ToWide(params.Caption).c_str(), styles.Style, params.Bounds.Left,
                      params.Bounds.Top, params.Bounds.Width(), params.Bounds.Height(),
                      parentOrOwner, id, GetModuleHandleW(nullptr), nullptr);
  if (!hwnd) return nullptr;
  const auto classProc =
      ownClass ? nullptr : reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC));
  Bindings()[hwnd] = std::make_shared<const TBinding>(TBinding{std::move(proc), classProc});
  if (!ownClass) SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WindowProcedure));
  return hwnd;
}

BOOL CALLBACK NoteWindow(HWND hwnd, LPARAM windows) {
  reinterpret_cast<std::vector<TWindowHandle>*>(windows)->push_back(ToHandle(hwnd));
  return TRUE;
}

void Dispatch(const MSG& msg) {
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
  RethrowPending();
}

}  // namespace

TWindowHandle TWin32Windowing::NewUtilityWindow(TWindowProc proc) {
  // Top-level, unlike a message-only window, so that broadcasts reach it; a tool window so that
  // it never gets a taskbar button.
  return ToHandle(CreateBoundWindow({}, {WS_POPUP, WS_EX_TOOLWINDOW}, std::move(proc)));
}

TWindowHandle TWin32Windowing::NewWindowFor(const TCreateParams& params, TWindowProc proc) {
  return ToHandle(CreateBoundWindow(params, NativeStyles(params), std::move(proc)));
}

void TWin32Windowing::DestroyWindowHandle(TWindowHandle window) {
  DestroyWindow(ToHwnd(window));
}

bool TWin32Windowing::IsWindowHandle(TWindowHandle window) const {
  return IsWindow(ToHwnd(window)) != FALSE;
}

std::vector<TWindowHandle> TWin32Windowing::ThreadWindows() const {
  std::vector<TWindowHandle> windows;
  EnumThreadWindows(GetCurrentThreadId(), NoteWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

bool TWin32Windowing::PostTo(TWindowHandle window, std::uint32_t msg, std::uintptr_t wParam,
                             std::intptr_t lParam) {
  // The system would queue a message for window 0 to the thread itself.
  return window != 0 && PostMessageW(ToHwnd(window), msg, wParam, lParam) != FALSE;
}

std::intptr_t TWin32Windowing::SendTo(TWindowHandle window, std::uint32_t msg,
                                      std::uintptr_t wParam, std::intptr_t lParam) {
  const LRESULT result = SendMessageW(ToHwnd(window), msg, wParam, lParam);
  RethrowPending();
  return ToHwnd(window) == HWND_BROADCAST ? 0 : result;
}

std::intptr_t TWin32Windowing::DefaultHandling(TWindowHandle window, const TMessage& message) {
  return HandleByDefault(ToHwnd(window), message.Msg, message.WParam, message.LParam);
}

void TWin32Windowing::PostQuit(int exitCode) {
  PostQuitMessage(exitCode);
}

int TWin32Windowing::RunMessageLoop() {
  MSG msg{};
  while (GetMessageW(&msg, nullptr, 0, 0) > 0)
    Dispatch(msg);
  return static_cast<int>(msg.wParam);
}

void TWin32Windowing::ProcessPendingMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // Peeking took it out; it goes back for the loop that is to end with it.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    Dispatch(msg);
  }
}

bool TWin32Windowing::DispatchNextMessage() {
  MSG msg{};
  if (GetMessageW(&msg, nullptr, 0, 0) <= 0) {
    // The quit message goes back for the outer loop.
    PostQuitMessage(static_cast<int>(msg.wParam));
    return false;
  }
  Dispatch(msg);
  return true;
}

void TWin32Windowing::ShowWindowHandle(TWindowHandle window, int command, bool async) {
  if (async) {
    ShowWindowAsync(ToHwnd(window), command);
  } else {
    ShowWindow(ToHwnd(window), command);
  }
}

bool TWin32Windowing::IsWindowShown(TWindowHandle window) const {
  return IsWindowVisible(ToHwnd(window)) != FALSE;
}

void TWin32Windowing::SetWindowBounds(TWindowHandle window, const TRect& bounds) {
  MoveWindow(ToHwnd(window), bounds.Left, bounds.Top, bounds.Width(), bounds.Height(), TRUE);
}

TRect TWin32Windowing::WindowBounds(TWindowHandle window) const {
  RECT rect{};
  GetWindowRect(ToHwnd(window), &rect);
  // A child's in its parent's client coordinates; a top-level window's parent is the desktop.
  MapWindowPoints(HWND_DESKTOP, GetAncestor(ToHwnd(window), GA_PARENT),
                  reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right, rect.bottom};
}

void TWin32Windowing::SetWindowCaption(TWindowHandle window, const std::string& caption) {
  SetWindowTextW(ToHwnd(window), ToWide(caption).c_str());
}

void TWin32Windowing::SetControlFont(TWindowHandle window, const TFontData& font) {
  TOwnedFont made(CreateFontOf(font));
  if (!made) return;
  SendMessageW(ToHwnd(window), WM_SETFONT, reinterpret_cast<WPARAM>(made.get()), TRUE);
  // The window no longer uses the font it had before.
  ControlFonts()[ToHwnd(window)] = std::move(made);
}

std::string TWin32Windowing::WindowCaption(TWindowHandle window) const {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(ToHwnd(window))) + 1, L'\0');
  // A window may hand out less than it announced.
  text.resize(static_cast<std::size_t>(
      GetWindowTextW(ToHwnd(window), text.data(), static_cast<int>(text.size()))));
  return FromWide(text);
}

void TWin32Windowing::EnableWindowHandle(TWindowHandle window, bool enabled) {
  EnableWindow(ToHwnd(window), enabled ? TRUE : FALSE);
}

bool TWin32Windowing::IsWindowEnabled(TWindowHandle window) const {
  return ::IsWindowEnabled(ToHwnd(window)) != FALSE;
}

void TWin32Windowing::InvalidateWindow(TWindowHandle window) {
  InvalidateRect(ToHwnd(window), nullptr, TRUE);
}

void TWin32Windowing::PaintWindow(TWindowHandle window,
                                  const std::function<void(TDeviceContext)>& paint) {
  PAINTSTRUCT ps{};
  const HDC dc = BeginPaint(ToHwnd(window), &ps);
  if (const int dpi = DpiOfWindow(ToHwnd(window)); dpi != kDesignDpi) DrawInDesignPixels(dc, dpi);
  try {
    paint(reinterpret_cast<TDeviceContext>(dc));
  } catch (...) {
    EndPaint(ToHwnd(window), &ps);
    throw;
  }
  EndPaint(ToHwnd(window), &ps);
}

TRect TWin32Windowing::WindowRectAround(const TRect& client, const TCreateParams& params,
                                        std::int32_t dpi) const {
  RECT rect{client.Left, client.Top, client.Right, client.Bottom};
  const TNativeStyles styles = NativeStyles(params);
  AdjustWindowRectForDpi(rect, styles.Style, styles.ExStyle, dpi);
  return {rect.left, rect.top, rect.right, rect.bottom};
}

void TWin32Windowing::SetForeground(TWindowHandle window) {
  SetForegroundWindow(ToHwnd(window));
}

TWindowHandle TWin32Windowing::ActiveWindow() const {
  return ToHandle(GetActiveWindow());
}

void TWin32Windowing::FocusWindow(TWindowHandle window) {
  SetFocus(ToHwnd(window));
}

TWindowHandle TWin32Windowing::FocusedWindow() const {
  return ToHandle(GetFocus());
}

bool TWin32Windowing::IsKeyDown(std::uintptr_t key) const {
  // The high bit: down when the message being handled was sent.
  return GetKeyState(static_cast<int>(key)) < 0;
}

TPoint TWin32Windowing::CursorPos() const {
  POINT point{};
  GetCursorPos(&point);
  return TPoint{static_cast<std::int32_t>(point.x), static_cast<std::int32_t>(point.y)};
}

TRect TWin32Windowing::ScreenRect() const {
  return TRect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

TRect TWin32Windowing::MonitorWorkAreaAt(TPoint point) const {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoW(MonitorFromPoint(POINT{point.X, point.Y}, MONITOR_DEFAULTTONEAREST), &info))
    return ScreenRect();
  const RECT& work = info.rcWork;
  return TRect{work.left, work.top, work.right, work.bottom};
}

std::int32_t TWin32Windowing::MonitorDpiAt(TPoint point) const {
  return DpiOfMonitor(MonitorFromPoint(POINT{point.X, point.Y}, MONITOR_DEFAULTTONEAREST));
}

std::int32_t TWin32Windowing::WindowDpi(TWindowHandle window) const {
  return DpiOfWindow(ToHwnd(window));
}

TWindowing& Windowing() {
  static TWin32Windowing windowing;
  return windowing;
}

}  // namespace qp
