#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "platform/ui/Font.h"
#include "platform/ui/ws/Windowing.h"
#include "tests/win32/LoggedWindow.h"
#include "tests/win32/MessageBoxAnswerer.h"

#include <windows.h>

namespace qp {
namespace {

constexpr UINT TestMessage = WM_USER + 1;

HWND ToHwnd(TWindowHandle window) {
  return reinterpret_cast<HWND>(window);
}

const TWindowHandle Broadcast = reinterpret_cast<TWindowHandle>(HWND_BROADCAST);

using TPosted = std::tuple<std::uint32_t, std::uintptr_t, std::intptr_t>;

std::vector<TPosted> Received(const TLoggedWindow& window, std::uint32_t first,
                              std::uint32_t last) {
  std::vector<TPosted> received;
  for (const TMessage& message : window.Within(first, last)) {
    received.emplace_back(message.Msg, message.WParam, message.LParam);
  }
  return received;
}

std::vector<TPosted> TestMessages(const TLoggedWindow& window) {
  return Received(window, TestMessage, TestMessage + 9);
}

TCreateParams FormParams() {
  TCreateParams params;
  params.Caption = "Form";
  params.Frame = TWindowFrame::Sizeable;
  params.SystemMenu = params.MinimizeBox = params.MaximizeBox = true;
  params.Bounds = TRect{10, 20, 310, 220};
  return params;
}

std::wstring WindowText(HWND hwnd) {
  wchar_t text[64] = {};
  GetWindowTextW(hwnd, text, static_cast<int>(std::size(text)));
  return text;
}

TEST(Windowing, UtilityWindowIsAHiddenTopLevelToolWindow) {
  const TLoggedWindow window;
  const HWND hwnd = ToHwnd(window.Handle());
  ASSERT_NE(hwnd, nullptr);
  EXPECT_FALSE(Windowing().IsWindowShown(window.Handle()));
  EXPECT_EQ(GetAncestor(hwnd, GA_PARENT), GetDesktopWindow());
  EXPECT_EQ(GetWindowLongA(hwnd, GWL_STYLE) & WS_POPUP, WS_POPUP);
  EXPECT_EQ(GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, WS_EX_TOOLWINDOW);
}

TEST(Windowing, MessagesOfTheCreationGetTheSystemsDefaultHandling) {
  std::vector<std::uint32_t> received;
  const TWindowHandle window = Windowing().CreateWindowFor(
      FormParams(), [&received](TMessage& message) { received.push_back(message.Msg); });
  ASSERT_NE(window, 0u);
  EXPECT_EQ(std::count(received.begin(), received.end(), WM_NCCREATE), 0);
  EXPECT_EQ(std::count(received.begin(), received.end(), WM_CREATE), 0);
  Windowing().SetWindowCaption(window, "Form");
  EXPECT_EQ(std::count(received.begin(), received.end(), WM_SETTEXT), 1);
  Windowing().DestroyWindowHandle(window);
}

TEST(Windowing, PostedMessagesReachTheUtilityWindowThroughTheMessageLoop) {
  const TLoggedWindow window;
  EXPECT_TRUE(Windowing().PostTo(window.Handle(), TestMessage, 1, 2));
  EXPECT_TRUE(Windowing().PostTo(window.Handle(), TestMessage + 1, 3, -4));
  Windowing().PostQuit(3);
  EXPECT_EQ(Windowing().RunMessageLoop(), 3);
  EXPECT_EQ(TestMessages(window),
            (std::vector<TPosted>{{TestMessage, 1, 2}, {TestMessage + 1, 3, -4}}));
}

TEST(Windowing, ProcessingPendingMessagesLeavesTheQuitMessageForTheLoop) {
  const TLoggedWindow window;
  Windowing().PostTo(window.Handle(), TestMessage, 5, 6);
  Windowing().PostQuit(7);
  Windowing().ProcessPendingMessages();
  EXPECT_EQ(TestMessages(window), (std::vector<TPosted>{{TestMessage, 5, 6}}));
  EXPECT_EQ(Windowing().RunMessageLoop(), 7);
}

TEST(Windowing, ModalLoopsDispatchOneMessageAtATimeAndStopAtTheQuitMessage) {
  const TLoggedWindow window;
  Windowing().PostTo(window.Handle(), TestMessage, 1, 0);
  Windowing().PostTo(window.Handle(), TestMessage, 2, 0);
  Windowing().PostQuit(4);
  EXPECT_TRUE(Windowing().DispatchNextMessage());
  EXPECT_EQ(TestMessages(window), (std::vector<TPosted>{{TestMessage, 1, 0}}));
  EXPECT_TRUE(Windowing().DispatchNextMessage());
  EXPECT_FALSE(Windowing().DispatchNextMessage());
  EXPECT_EQ(Windowing().RunMessageLoop(), 4);
}

TEST(Windowing, BroadcastsReachTheUtilityWindow) {
  const UINT broadcast = RegisterWindowMessageA("QuietpaneTestBroadcast");
  const TLoggedWindow window;
  EXPECT_EQ(Windowing().SendTo(Broadcast, broadcast, 8, 9), 0);
  EXPECT_TRUE(Windowing().PostTo(Broadcast, broadcast, 10, 11));
  Windowing().ProcessPendingMessages();
  EXPECT_EQ(Received(window, broadcast, broadcast),
            (std::vector<TPosted>{{broadcast, 8, 9}, {broadcast, 10, 11}}));
}

TEST(Windowing, MessagesForADestroyedWindowAreDropped) {
  const TLoggedWindow window;
  Windowing().PostTo(window.Handle(), TestMessage, 0, 0);
  Windowing().DestroyWindowHandle(window.Handle());
  EXPECT_FALSE(Windowing().IsWindowHandle(window.Handle()));
  EXPECT_TRUE(window.Received(WM_NCDESTROY));
  EXPECT_FALSE(Windowing().PostTo(window.Handle(), TestMessage, 0, 0));
  EXPECT_FALSE(Windowing().PostTo(0, TestMessage, 0, 0));
  Windowing().ProcessPendingMessages();
  EXPECT_TRUE(TestMessages(window).empty());
}

TEST(Windowing, StandardControlsKeepTheirClassBehaviourAndDieWithTheirParent) {
  const TLoggedWindow form(FormParams());
  TCreateParams params;
  params.WindowClass = "LISTBOX";
  params.Visible = true;
  params.Bounds = TRect{5, 5, 105, 105};
  params.Parent = form.Handle();
  params.Id = 42;
  const TLoggedWindow list(params);
  const HWND hwnd = ToHwnd(list.Handle());
  ASSERT_NE(hwnd, nullptr);
  EXPECT_EQ(GetParent(hwnd), ToHwnd(form.Handle()));
  EXPECT_EQ(GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD, WS_CHILD);
  EXPECT_EQ(GetDlgCtrlID(hwnd), 42);
  EXPECT_TRUE(IsWindowUnicode(hwnd));

  Windowing().AddLine(list.Handle(), "Deutsch");
  Windowing().AddLine(list.Handle(),
                      "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC");
  EXPECT_EQ(SendMessageW(hwnd, LB_GETCOUNT, 0, 0), 2);
  wchar_t line[16] = {};
  SendMessageW(hwnd, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(line));
  EXPECT_STREQ(line, L"\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac");
  EXPECT_TRUE(list.Received(LB_ADDSTRING));

  Windowing().DestroyWindowHandle(form.Handle());
  EXPECT_FALSE(Windowing().IsWindowHandle(list.Handle()));
  EXPECT_TRUE(list.Received(WM_NCDESTROY));
}

TEST(Windowing, WindowStateFollowsTheCalls) {
  const TLoggedWindow form(FormParams());
  const HWND hwnd = ToHwnd(form.Handle());
  ASSERT_NE(hwnd, nullptr);
  EXPECT_TRUE(IsWindowUnicode(hwnd));
  EXPECT_EQ(WindowText(hwnd), L"Form");

  const std::string caption = "Einstellungen f\xC3\xBCr \xE6\x97\xA5\xE6\x9C\xAC";
  Windowing().SetWindowCaption(form.Handle(), caption);
  EXPECT_EQ(WindowText(hwnd), L"Einstellungen f\u00fcr \u65e5\u672c");
  EXPECT_EQ(Windowing().WindowCaption(form.Handle()), caption);

  Windowing().SetWindowBounds(form.Handle(), TRect{30, 40, 230, 190});
  RECT bounds{};
  GetWindowRect(hwnd, &bounds);
  EXPECT_EQ((std::vector<LONG>{bounds.left, bounds.top, bounds.right, bounds.bottom}),
            (std::vector<LONG>{30, 40, 230, 190}));

  Windowing().ShowWindowHandle(form.Handle(), SW_SHOW, false);
  EXPECT_TRUE(Windowing().IsWindowShown(form.Handle()));
  Windowing().SetForeground(form.Handle());
  EXPECT_EQ(Windowing().ActiveWindow(), form.Handle());
  Windowing().ShowWindowHandle(form.Handle(), SW_HIDE, true);
  Windowing().ProcessPendingMessages();
  EXPECT_FALSE(Windowing().IsWindowShown(form.Handle()));

  Windowing().EnableWindowHandle(form.Handle(), false);
  EXPECT_FALSE(IsWindowEnabled(hwnd));
  EXPECT_FALSE(Windowing().IsWindowEnabled(form.Handle()));
  Windowing().EnableWindowHandle(form.Handle(), true);
  EXPECT_TRUE(IsWindowEnabled(hwnd));
  EXPECT_TRUE(Windowing().IsWindowEnabled(form.Handle()));
}

TEST(Windowing, TheFocusAndTheKeysAreTheSystems) {
  TLoggedWindow form(FormParams());
  TCreateParams params = FormParams();
  params.Parent = form.Handle();
  params.Visible = true;
  const TLoggedWindow child(params);
  Windowing().ShowWindowHandle(form.Handle(), SW_SHOW, false);
  Windowing().SetForeground(form.Handle());
  Windowing().FocusWindow(child.Handle());
  EXPECT_EQ(Windowing().FocusedWindow(), child.Handle());
  EXPECT_EQ(GetFocus(), ToHwnd(child.Handle()));
  EXPECT_TRUE(child.Received(WM_SETFOCUS));
  EXPECT_FALSE(Windowing().IsKeyDown(VK_SHIFT));
}

TEST(Windowing, ACloseRequestLeavesUtilityWindowsAlone) {
  const TLoggedWindow window;
  Windowing().SendTo(window.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  Windowing().SendTo(window.Handle(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(Windowing().IsWindowHandle(window.Handle()));
  EXPECT_FALSE(window.Received(WM_CLOSE));
}

TEST(Windowing, OwnedWindowsAreTopLevelWindowsOfTheThread) {
  const TLoggedWindow application;
  TCreateParams params = FormParams();
  params.Owner = application.Handle();
  const TLoggedWindow form(params);
  const TLoggedWindow unowned(FormParams());
  EXPECT_EQ(GetWindow(ToHwnd(form.Handle()), GW_OWNER), ToHwnd(application.Handle()));
  EXPECT_EQ(GetAncestor(ToHwnd(form.Handle()), GA_PARENT), GetDesktopWindow());
  EXPECT_EQ(GetWindow(ToHwnd(unowned.Handle()), GW_OWNER), nullptr);

  params = FormParams();
  params.Parent = form.Handle();
  const TLoggedWindow child(params);
  const std::vector<TWindowHandle> own = Windowing().ThreadWindows();
  for (const TWindowHandle window : {application.Handle(), form.Handle(), unowned.Handle()})
    EXPECT_EQ(std::count(own.begin(), own.end(), window), 1);
  EXPECT_EQ(std::count(own.begin(), own.end(), child.Handle()), 0);
}

TEST(Windowing, InvalidatedWindowsArePainted) {
  TLoggedWindow form(FormParams());
  Windowing().ShowWindowHandle(form.Handle(), SW_SHOW, false);
  Windowing().ProcessPendingMessages();
  form.Forget();
  Windowing().InvalidateWindow(form.Handle());
  Windowing().ProcessPendingMessages();
  EXPECT_TRUE(form.Received(WM_PAINT));
}

TEST(Windowing, ScreenAndCursorPositionsAreTheSystemsOnes) {
  EXPECT_EQ(Windowing().ScreenRect(),
            (TRect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}));
  SetCursorPos(12, 34);
  EXPECT_EQ(Windowing().CursorPos(), (TPoint{12, 34}));
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const TRect workArea{work.left, work.top, work.right, work.bottom};
  EXPECT_EQ(Windowing().MonitorWorkAreaAt({12, 34}), workArea);
  // The one monitor is the nearest to a point beyond it.
  EXPECT_EQ(Windowing().MonitorWorkAreaAt({-5000, 99999}), workArea);
}

TEST(Windowing, MonitorsAndWindowsAreAtTheSystemsDpiAndBoundsReadBackAsSet) {
  const HDC screen = GetDC(nullptr);
  const int systemDpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(Windowing().MonitorDpiAt({12, 34}), systemDpi);
  TCreateParams params;
  params.Bounds = {40, 50, 340, 250};
  const TLoggedWindow window(params);
  EXPECT_EQ(Windowing().WindowDpi(window.Handle()), systemDpi);
  EXPECT_EQ(Windowing().WindowBounds(window.Handle()), params.Bounds);
  // A child's bounds are in its parent's client area.
  TCreateParams childParams;
  childParams.WindowClass = "BUTTON";
  childParams.Parent = window.Handle();
  childParams.Bounds = {7, 9, 87, 33};
  const TLoggedWindow child(childParams);
  EXPECT_EQ(Windowing().WindowBounds(child.Handle()), childParams.Bounds);
  EXPECT_EQ(Windowing().WindowDpi(child.Handle()), systemDpi);
}

TEST(Windowing, ADpiChangeReachesTheProcedureWithTheSuggestedBounds) {
  TRect suggested;
  std::uintptr_t dpis = 0;
  const TWindowHandle window = Windowing().CreateUtilityWindow([&](TMessage& message) {
    if (message.Msg != WM_DPICHANGED) return;
    dpis = message.WParam;
    suggested = *reinterpret_cast<const TRect*>(message.LParam);
  });
  RECT native{-10, 20, 590, 420};
  SendMessageW(ToHwnd(window), WM_DPICHANGED, MAKEWPARAM(144, 144),
               reinterpret_cast<LPARAM>(&native));
  EXPECT_EQ(dpis, MAKEWPARAM(144, 144));
  EXPECT_EQ(suggested, (TRect{-10, 20, 590, 420}));
  Windowing().DestroyWindowHandle(window);
}

TEST(Windowing, AControlDrawsInTheFontItIsToldWhichIsFreedWhenReplacedOrGone) {
  const TWindowHandle parent = Windowing().CreateUtilityWindow([](TMessage&) {});
  TCreateParams params;
  params.WindowClass = "BUTTON";
  params.Parent = parent;
  params.Bounds = {0, 0, 80, 24};
  const TWindowHandle button = Windowing().CreateWindowFor(params, [&](TMessage& message) {
    message.Result = Windowing().DefaultHandling(button, message);
  });
  const auto shownFont = [button] {
    return reinterpret_cast<HFONT>(SendMessageW(reinterpret_cast<HWND>(button), WM_GETFONT, 0, 0));
  };
  TFontData font;
  font.Name = "Arial";
  font.Height = -19;
  font.Style = TFontStyles{fsBold};
  Windowing().SetControlFont(button, font);
  const HFONT first = shownFont();
  LOGFONTW described{};
  ASSERT_NE(GetObjectW(first, sizeof described, &described), 0);
  EXPECT_EQ(described.lfHeight, -19);
  EXPECT_EQ(described.lfWeight, FW_BOLD);
  EXPECT_STREQ(described.lfFaceName, L"Arial");

  font.Height = -13;
  Windowing().SetControlFont(button, font);
  const HFONT second = shownFont();
  EXPECT_EQ(GetObjectType(first), 0u);
  EXPECT_EQ(GetObjectType(second), static_cast<DWORD>(OBJ_FONT));
  Windowing().DestroyWindowHandle(parent);
  EXPECT_EQ(GetObjectType(second), 0u);
}

TEST(Windowing, ErrorsOfAProcedureAreShownAndTheLoopGoesOn) {
  const TMessageBoxAnswerer answerer;
  ASSERT_TRUE(answerer.Installed());
  std::vector<std::uint32_t> handled;
  TWindowHandle window = 0;
  window = Windowing().CreateUtilityWindow([&](TMessage& message) {
    if (message.Msg == TestMessage) throw std::runtime_error("kaputt");
    if (message.Msg == TestMessage + 1) handled.push_back(message.Msg);
    message.Result = Windowing().DefaultHandling(window, message);
  });
  ASSERT_NE(window, 0u);
  Windowing().SendTo(window, TestMessage, 0, 0);
  // One at a time: a message box's own loop dispatches what waits, and ends at a waiting quit.
  Windowing().PostTo(window, TestMessage, 0, 0);
  Windowing().ProcessPendingMessages();
  Windowing().PostTo(window, TestMessage + 1, 0, 0);
  Windowing().PostQuit(4);
  EXPECT_EQ(Windowing().RunMessageLoop(), 4);
  EXPECT_EQ(handled, std::vector<std::uint32_t>{TestMessage + 1});
  ASSERT_EQ(answerer.Answered().size(), 2u);
  for (const TAnsweredBox& box : answerer.Answered()) {
    EXPECT_EQ(box.Caption, "Fehler");
    EXPECT_NE(std::find(box.Texts.begin(), box.Texts.end(), "kaputt"), box.Texts.end());
  }
  Windowing().DestroyWindowHandle(window);
}

// What is no std::exception passes the system's frames only as far as the loop or SendTo.
TEST(Windowing, OtherExceptionsOfAProcedureReachTheCallerOfTheLoopOrOfSendTo) {
  TWindowHandle window = 0;
  window = Windowing().CreateUtilityWindow([&window](TMessage& message) {
    if (message.Msg == TestMessage) throw 42;
    message.Result = Windowing().DefaultHandling(window, message);
  });
  ASSERT_NE(window, 0u);
  EXPECT_THROW(Windowing().SendTo(window, TestMessage, 0, 0), int);
  Windowing().PostTo(window, TestMessage, 0, 0);
  EXPECT_THROW(Windowing().ProcessPendingMessages(), int);
  Windowing().PostTo(window, TestMessage, 0, 0);
  EXPECT_THROW(Windowing().RunMessageLoop(), int);
  Windowing().PostQuit(0);
  EXPECT_EQ(Windowing().RunMessageLoop(), 0);
  Windowing().DestroyWindowHandle(window);
}

}  // namespace
}  // namespace qp
