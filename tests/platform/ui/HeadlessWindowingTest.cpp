/*
 * Exercises the headless windowing backend, which keeps windows, message queues, focus, activation
 * and screen state in memory instead of asking the system. The fixture resets the shared backend
 * around each test and creates windows whose procedures append each delivered message to one
 * trace, named by the window's caption, so the tests can compare delivery order. Posted messages
 * wait in a per-thread queue until one of the loop functions drains it, while sent messages run
 * the target procedure at once, even from inside another procedure. Destruction, broadcasts, the
 * quit code, the idle hook, default handling of system commands, control state, monitors and the
 * cursor are each checked through observable traces and logs.
 */
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/backends/headless/Windowing.h"
#include "platform/ui/Messages.h"

namespace qp {
namespace {

// Both ids lie above WM_USER, so the backend treats them as plain application messages with no
// default behaviour.
constexpr std::uint32_t kPing = WM_USER + 1;
constexpr std::uint32_t kPong = WM_USER + 2;

using Delivery = std::pair<std::string, std::uint32_t>;
using Trace = std::vector<Delivery>;
using enum THeadlessWindowing::TDelivery;

// Windows named by the test that note every message reaching them in one trace.
class HeadlessWindowingTest : public ::testing::Test {
 protected:
  void SetUp() override { ws.Reset(); }
  void TearDown() override { ws.Reset(); }

  // The caption doubles as the trace name, so each window's entries can be told apart in the
  // expected traces.
  TWindowHandle Create(const std::string& name, TWindowHandle parent = 0, bool visible = false) {
    TCreateParams params;
    params.Caption = name;
    params.Parent = parent;
    params.Visible = visible;
    return ws.CreateWindowFor(params, Recorder(name));
  }

  TWindowProc Recorder(const std::string& name) {
    return [this, name](TMessage& message) { trace.emplace_back(name, message.Msg); };
  }

  THeadlessWindowing& ws = HeadlessWindowing();
  Trace trace;
};

// The handles come from a counter that only grows, even across Reset, and they stay below
// HWND_BROADCAST so they can never be taken for a broadcast.
TEST_F(HeadlessWindowingTest, HandlesAreSmallNeverZeroAndNeverUsedTwice) {
  const TWindowHandle first = Create("a");
  const TWindowHandle second = ws.CreateUtilityWindow(Recorder("u"));
  EXPECT_NE(first, 0u);
  EXPECT_LT(first, HWND_BROADCAST);
  EXPECT_GT(second, first);
  ws.DestroyWindowHandle(first);
  EXPECT_FALSE(ws.IsWindowHandle(first));
  ws.Reset();
  EXPECT_GT(Create("b"), second);
  // Creation checks that the parent still exists and answers 0 instead of making a window under a
  // destroyed handle.
  EXPECT_EQ(Create("orphan", first), 0u) << "the parent is gone";
}

TEST_F(HeadlessWindowingTest, WindowsKnowWhatTheyWereCreatedWith) {
  // The window class, caption, bounds and Id come from the aggregate; the parent is set just
  // below.
  TCreateParams params{"COMBOBOX", "Sprache", {1, 2, 30, 40}, 0, 7};
  params.Border = TWindowBorder::Sunken;
  params.Parent = Create("form");
  const TWindowHandle combo = ws.CreateWindowFor(params, Recorder("combo"));
  // This pointer is read again at the end, after more windows have been created, so a window's
  // record must stay where it is while others are added.
  const auto* window = ws.Lookup(combo);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Params.WindowClass, "COMBOBOX");
  EXPECT_EQ(window->Params.Caption, "Sprache");
  EXPECT_EQ(window->Params.Border, TWindowBorder::Sunken);
  EXPECT_EQ(window->Params.Bounds, (TRect{1, 2, 30, 40}));
  EXPECT_EQ(window->Params.Id, 7u);
  EXPECT_FALSE(window->Utility);
  TCreateParams owned;
  owned.Owner = ws.CreateUtilityWindow(Recorder("application"));
  EXPECT_EQ(ws.Lookup(ws.CreateWindowFor(owned, Recorder("owned")))->Params.Owner, owned.Owner);
  ws.DestroyWindowHandle(owned.Owner);
  EXPECT_EQ(ws.CreateWindowFor(owned, Recorder("orphan")), 0u) << "the owner is gone";
  EXPECT_TRUE(ws.Lookup(ws.CreateUtilityWindow(Recorder("u")))->Utility);

  ws.SetWindowCaption(combo, "Language");
  ws.SetWindowBounds(combo, {5, 6, 7, 8});
  EXPECT_TRUE(ws.IsWindowEnabled(combo));
  ws.EnableWindowHandle(combo, false);
  EXPECT_FALSE(ws.IsWindowEnabled(combo));
  ws.InvalidateWindow(combo);
  ws.InvalidateWindow(combo);
  EXPECT_EQ(window->Params.Caption, "Language");
  EXPECT_EQ(window->Params.Bounds, (TRect{5, 6, 7, 8}));
  EXPECT_FALSE(window->Enabled);
  EXPECT_EQ(window->Invalidations, 2);
  // Lookup answers null for a handle that was never given out.
  EXPECT_EQ(ws.Lookup(12345), nullptr);
}

TEST_F(HeadlessWindowingTest, PostedMessagesWaitForTheLoopAndKeepTheirOrder) {
  const TWindowHandle a = Create("a");
  const TWindowHandle b = Create("b");
  EXPECT_TRUE(ws.PostTo(a, kPing, 0, 0));
  EXPECT_TRUE(ws.PostTo(b, kPing, 0, 0));
  EXPECT_TRUE(ws.PostTo(a, kPong, 0, 0));
  // Posts to an unknown handle or to 0 are refused and not queued, which is why three messages are
  // pending afterwards.
  EXPECT_FALSE(ws.PostTo(9999, kPing, 0, 0));
  EXPECT_FALSE(ws.PostTo(0, kPing, 0, 0));
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(ws.PendingMessageCount(), 3u);
  ws.ProcessPendingMessages();
  EXPECT_EQ(trace, (Trace{{"a", kPing}, {"b", kPing}, {"a", kPong}}));
  EXPECT_EQ(ws.PendingMessageCount(), 0u);
}

TEST_F(HeadlessWindowingTest, SentMessagesRunAtOnceAndAnswerTheProceduresResult) {
  const TWindowHandle a = ws.CreateWindowFor({}, [](TMessage& message) {
    // The procedure answers WParam plus LParam, so sending 40 and 2 must return 42 through SendTo.
    message.Result = static_cast<std::intptr_t>(message.WParam) + message.LParam;
  });
  const TWindowHandle b = Create("b");
  // While a posted message is handled, a sent one runs before the next posted one.
  const TWindowHandle relay = ws.CreateWindowFor({}, [&](TMessage& message) {
    trace.emplace_back("relay", message.Msg);
    ws.SendTo(b, kPong, 0, 0);
  });
  // A send to an unknown handle returns 0 without running any procedure.
  EXPECT_EQ(ws.SendTo(a, kPing, 40, 2), 42);
  EXPECT_EQ(ws.SendTo(9999, kPing, 40, 2), 0);
  ws.PostTo(relay, kPing, 0, 0);
  ws.PostTo(b, kPing, 0, 0);
  ws.ProcessPendingMessages();
  // The relay's send to b runs inside the relay's handling of its posted kPing, so b sees kPong
  // before its own queued kPing.
  EXPECT_EQ(trace, (Trace{{"relay", kPing}, {"b", kPong}, {"b", kPing}}));
}

TEST_F(HeadlessWindowingTest, TheLogHoldsEveryPostedAndSentMessage) {
  const TWindowHandle a = Create("a");
  ws.PostTo(a, kPing, 1, -1);
  ws.SendTo(a, kPong, 2, -2);
  ws.PostTo(9999, kPing, 3, -3);
  ws.SendTo(HWND_BROADCAST, WM_WININICHANGE, 0, 0);
  ws.ProcessPendingMessages();
  using Logged = THeadlessWindowing::LoggedMessage;
  // The log follows call order, not delivery order. The failed post to 9999 and the broadcast send
  // are logged too, each marked Posted or Sent.
  EXPECT_EQ(ws.MessageLog(), (std::vector<Logged>{{a, kPing, 1, -1, Posted},
                                                  {a, kPong, 2, -2, Sent},
                                                  {9999, kPing, 3, -3, Posted},
                                                  {HWND_BROADCAST, WM_WININICHANGE, 0, 0, Sent}}));
  ws.ClearMessageLog();
  EXPECT_TRUE(ws.MessageLog().empty());
}

TEST_F(HeadlessWindowingTest, BroadcastsReachTheTopLevelWindowsInCreationOrder) {
  const TWindowHandle form = Create("form");
  Create("child", form);
  ws.CreateUtilityWindow(Recorder("utility"));
  Create("other");
  // The child gets nothing, while the utility window counts as top-level. A sent broadcast answers
  // 0 rather than any window's result.
  EXPECT_EQ(ws.SendTo(HWND_BROADCAST, kPing, 0, 0), 0);
  EXPECT_EQ(trace, (Trace{{"form", kPing}, {"utility", kPing}, {"other", kPing}}));

  trace.clear();
  // A posted broadcast is queued like any post and reaches each top-level window only when the
  // queue is drained.
  EXPECT_TRUE(ws.PostTo(HWND_BROADCAST, kPong, 0, 0));
  EXPECT_TRUE(trace.empty());
  ws.ProcessPendingMessages();
  EXPECT_EQ(trace, (Trace{{"form", kPong}, {"utility", kPong}, {"other", kPong}}));
}

TEST_F(HeadlessWindowingTest, ABroadcastReachesOnlyTheWindowsThereWhenItStarted) {
  TWindowHandle second = 0;
  ws.CreateWindowFor({}, [&](TMessage& message) {
    trace.emplace_back("first", message.Msg);
    if (message.Msg != kPing) return;
    ws.DestroyWindowHandle(second);
    Create("late");
  });
  second = Create("second");
  ws.SendTo(HWND_BROADCAST, kPing, 0, 0);
  // The list of targets is fixed before the first one runs: "second", destroyed meanwhile, gets
  // only its WM_DESTROY, and "late", created meanwhile, gets nothing.
  EXPECT_EQ(trace, (Trace{{"first", kPing}, {"second", WM_DESTROY}}));
}

TEST_F(HeadlessWindowingTest, DestroyingTellsTheWindowThenItsChildrenAndDropsTheirMessages) {
  const TWindowHandle form = Create("form");
  const TWindowHandle panel = Create("panel", form);
  const TWindowHandle button = Create("button", panel);
  const TWindowHandle other = Create("other");
  ws.PostTo(button, kPing, 0, 0);
  ws.PostTo(other, kPing, 0, 0);
  ws.PostTo(form, kPing, 0, 0);
  ws.DestroyWindowHandle(form);
  // WM_DESTROY reaches the window first and then its descendants, parent before child.
  EXPECT_EQ(trace, (Trace{{"form", WM_DESTROY}, {"panel", WM_DESTROY}, {"button", WM_DESTROY}}));
  EXPECT_FALSE(ws.IsWindowHandle(panel));
  EXPECT_FALSE(ws.IsWindowHandle(button));
  // The posts to button and form were discarded with those windows; only other's kPing remains.
  EXPECT_EQ(ws.PendingMessageCount(), 1u);
  trace.clear();
  ws.ProcessPendingMessages();
  EXPECT_EQ(trace, (Trace{{"other", kPing}}));
}

TEST_F(HeadlessWindowingTest, WindowsStayUntilWmDestroyHasReachedThem) {
  TWindowHandle form = 0;
  TWindowHandle child = 0;
  std::vector<bool> childThereDuringDestroy;
  form = ws.CreateWindowFor({}, [&](TMessage& message) {
    if (message.Msg != WM_DESTROY) return;
    childThereDuringDestroy.push_back(ws.IsWindowHandle(child));
    // Neither destroys twice nor disturbs the destruction under way.
    ws.DestroyWindowHandle(child);
    ws.DestroyWindowHandle(form);
    ws.PostTo(form, kPing, 0, 0);
  });
  child = Create("child", form);
  ws.DestroyWindowHandle(form);
  // During its own WM_DESTROY the form's child still exists, so a procedure can still address its
  // children there.
  EXPECT_EQ(childThereDuringDestroy, std::vector<bool>{true});
  // The nested destroy calls did not destroy the child twice, and the post to the dying form was
  // not queued. The form itself is missing from the trace because its procedure records nothing.
  EXPECT_EQ(trace, (Trace{{"child", WM_DESTROY}}));
  EXPECT_EQ(ws.PendingMessageCount(), 0u);
}

TEST_F(HeadlessWindowingTest, AProcedureMayDestroyItsOwnWindow) {
  TWindowHandle self = 0;
  std::string captured = "kept alive by the procedure";
  // The captured string is read after the procedure destroys its own window, so the backend must
  // keep the running procedure alive until it returns.
  self = ws.CreateWindowFor({}, [&, captured](TMessage& message) {
    ws.DestroyWindowHandle(self);
    trace.emplace_back(captured, message.Msg);
  });
  ws.PostTo(self, kPing, 0, 0);
  ws.ProcessPendingMessages();
  EXPECT_FALSE(ws.IsWindowHandle(self));
  // WM_DESTROY is sent inside the handling of kPing, before the trace line of kPing is written,
  // hence this order.
  EXPECT_EQ(trace, (Trace{{captured, WM_DESTROY}, {captured, kPing}}));
}

TEST_F(HeadlessWindowingTest, TheLoopEndsWithTheQuitCodeAfterThePostedMessages) {
  const TWindowHandle a = Create("a");
  ws.PostTo(a, kPing, 0, 0);
  ws.PostQuit(3);
  // As under Windows, a message posted after the quit still comes first.
  ws.PostTo(a, kPong, 0, 0);
  EXPECT_EQ(ws.PendingQuit(), 3);
  // The loop returns the quit code only once the queue is empty, and consuming the quit clears
  // PendingQuit. The following call then finds nothing to do and no idle hook.
  EXPECT_EQ(ws.RunMessageLoop(), 3);
  EXPECT_EQ(trace, (Trace{{"a", kPing}, {"a", kPong}}));
  EXPECT_EQ(ws.PendingQuit(), std::nullopt);
  EXPECT_EQ(ws.RunUntilQuitOrIdle(), std::nullopt);
}

TEST_F(HeadlessWindowingTest, WithoutAnIdleHookTheLoopGoesIdleInsteadOfWaiting) {
  ws.PostTo(Create("a"), kPing, 0, 0);
  // With nothing left to dispatch and no hook, RunMessageLoop returns kWentIdle instead of
  // blocking.
  EXPECT_EQ(ws.RunMessageLoop(), THeadlessWindowing::kWentIdle);
  EXPECT_EQ(trace, (Trace{{"a", kPing}}));
  // DispatchNextMessage answers false when the queue is empty.
  EXPECT_FALSE(ws.DispatchNextMessage());
}

TEST_F(HeadlessWindowingTest, TheIdleHookFeedsTheLoopUntilItAnswersFalse) {
  const TWindowHandle a = Create("a");
  int calls = 0;
  ws.SetIdleHook([&] {
    ++calls;
    if (calls > 2) return false;
    ws.PostTo(a, kPing, static_cast<std::uintptr_t>(calls), 0);
    return true;
  });
  // The hook is called each time the queue runs dry. The first two calls post a message and return
  // true; the third returns false and ends the run with nullopt, hence 3 calls and 2 deliveries.
  EXPECT_EQ(ws.RunUntilQuitOrIdle(), std::nullopt);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(trace, (Trace{{"a", kPing}, {"a", kPing}}));

  ws.SetIdleHook([&] {
    ws.PostQuit(7);
    return true;
  });
  // This hook posts a quit, so the loop stops with its code instead of asking again.
  EXPECT_EQ(ws.RunMessageLoop(), 7);
}

TEST_F(HeadlessWindowingTest, DispatchingOneMessageLeavesTheQuitForTheOuterLoop) {
  const TWindowHandle a = Create("a");
  ws.PostTo(a, kPing, 0, 0);
  ws.PostQuit(0);
  EXPECT_TRUE(ws.DispatchNextMessage());
  // Only the quit is left, so DispatchNextMessage answers false and leaves the quit pending for an
  // outer loop.
  EXPECT_FALSE(ws.DispatchNextMessage());
  EXPECT_EQ(ws.PendingQuit(), 0);
  EXPECT_EQ(trace, (Trace{{"a", kPing}}));
}

TEST_F(HeadlessWindowingTest, PendingMessagesIncludeThoseTheyPostButNotTheQuit) {
  TWindowHandle chain = 0;
  chain = ws.CreateWindowFor({}, [&](TMessage& message) {
    trace.emplace_back("chain", message.Msg);
    if (message.Msg == kPing) ws.PostTo(chain, kPong, 0, 0);
  });
  ws.PostTo(chain, kPing, 0, 0);
  ws.PostQuit(5);
  // Messages posted while draining are drained in the same call, but the quit is left for
  // RunMessageLoop.
  ws.ProcessPendingMessages();
  EXPECT_EQ(trace, (Trace{{"chain", kPing}, {"chain", kPong}}));
  EXPECT_EQ(ws.PendingQuit(), 5);
  EXPECT_EQ(ws.RunMessageLoop(), 5);
}

TEST_F(HeadlessWindowingTest, AWindowThatKeepsRepostingCannotHoldUpPendingMessages) {
  int received = 0;
  TWindowHandle echo = 0;
  echo = ws.CreateWindowFor({}, [&](TMessage&) {
    ++received;
    ws.PostTo(echo, kPing, 0, 0);
  });
  ws.PostTo(echo, kPing, 0, 0);
  ws.ProcessPendingMessages();
  // Each delivery reposts, so the drain stops after kPendingDispatchLimit deliveries with the
  // latest repost still queued.
  EXPECT_EQ(received, THeadlessWindowing::kPendingDispatchLimit);
  EXPECT_EQ(ws.PendingMessageCount(), 1u);
}

TEST_F(HeadlessWindowingTest, EachThreadDispatchesTheMessagesOfItsOwnWindows) {
  std::promise<TWindowHandle> created;
  std::promise<void> posted;
  std::thread owner([&] {
    // The promises order the two threads: the owner creates its window, then waits until the main
    // thread has posted before draining its own queue.
    created.set_value(Create("foreign"));
    posted.get_future().wait();
    ws.ProcessPendingMessages();
  });
  const TWindowHandle foreign = created.get_future().get();
  const TWindowHandle own = Create("own");
  Create("child", own);
  // ThreadWindows lists only the top-level windows of the calling thread, so neither the child nor
  // the other thread's window appears.
  EXPECT_EQ(ws.ThreadWindows(), std::vector<TWindowHandle>{own});
  ws.PostTo(foreign, kPing, 0, 0);
  // The post went to the owner thread's queue, so the main thread sees none pending and its drain
  // delivers nothing.
  EXPECT_EQ(ws.PendingMessageCount(), 0u);
  ws.ProcessPendingMessages();
  EXPECT_TRUE(trace.empty());
  posted.set_value();
  owner.join();
  // The trace was written on the owner thread; join makes that write visible here.
  EXPECT_EQ(trace, (Trace{{"foreign", kPing}}));
}

TEST_F(HeadlessWindowingTest, TheScreenSaverStartsFromASystemCommandLeftToTheSystem) {
  const TWindowHandle form = ws.CreateWindowFor(
      {}, [this](TMessage& message) { message.Result = ws.DefaultHandling(0, message); });
  const TWindowHandle other = Create("other");
  ws.SendTo(form, WM_SYSCOMMAND, SC_SCREENSAVE, 0);
  EXPECT_EQ(ws.ScreenSaverStarts(), 1);
  EXPECT_EQ(ws.ScreenSaverWindow(), form);

  struct Case {
    std::uint32_t Msg;
    std::uintptr_t WParam;
    int Starts;
  };
  // The system ignores the low four bits of a system command.
  const Case cases[] = {{WM_SYSCOMMAND, SC_SCREENSAVE | 0x2, 2},
                        {WM_SYSCOMMAND, SC_MOVE, 2},
                        {WM_COMMAND, SC_SCREENSAVE, 2}};
  for (const Case& c : cases) {
    // Only the first case is a screen-saver command once the low bits are masked, so the count
    // moves from 1 to 2 and then stays at 2. That case also makes other the screen-saver window.
    EXPECT_EQ(ws.DefaultHandling(other, {c.Msg, c.WParam, 0, 0}), 0);
    EXPECT_EQ(ws.ScreenSaverStarts(), c.Starts) << c.Msg << " " << c.WParam;
  }
  EXPECT_EQ(ws.ScreenSaverWindow(), other);

  // As the system does, a disabled window's system commands are ignored.
  ws.EnableWindowHandle(form, false);
  // The disabled form's command is ignored, so the count stays at 2.
  ws.SendTo(form, WM_SYSCOMMAND, SC_SCREENSAVE, 0);
  EXPECT_EQ(ws.ScreenSaverStarts(), 2);
}

TEST_F(HeadlessWindowingTest, TheSystemClosesWindowsAndPressesButtonsAsWindowsDoes) {
  const auto byDefault = [this](const std::string& name) {
    return [this, name](TMessage& message) {
      trace.emplace_back(name, message.Msg);
      message.Result = ws.DefaultHandling(0, message);
    };
  };
  const TWindowHandle form = ws.CreateWindowFor({}, byDefault("form"));
  TCreateParams buttonParams;
  buttonParams.WindowClass = "BUTTON";
  buttonParams.Parent = form;
  buttonParams.Id = 7;
  const TWindowHandle button = ws.CreateWindowFor(buttonParams, byDefault("button"));
  buttonParams.WindowClass = "EDIT";
  const TWindowHandle edit = ws.CreateWindowFor(buttonParams, byDefault("edit"));

  // Space pressed on a button: the parent hears of the click when it is released.
  ws.SendTo(button, WM_KEYDOWN, VK_SPACE, 0);
  ws.SendTo(edit, WM_KEYUP, VK_SPACE, 0);
  ws.SendTo(button, WM_KEYUP, VK_SPACE, 0);
  // Space down and then up on a BUTTON sends WM_COMMAND to the parent, with the Id 7 in WParam and
  // the button's handle in LParam. The space release on the EDIT produces no such message.
  EXPECT_EQ(ws.MessageLog().back(),
            (THeadlessWindowing::LoggedMessage{form, WM_COMMAND, 7,
                                               static_cast<std::intptr_t>(button), Sent}));
  // By default a window agrees to end the session by answering 1.
  EXPECT_EQ(ws.SendTo(form, WM_QUERYENDSESSION, 0, 0), 1);
  // The close command asks the window to close, and the request destroys it and its children.
  trace.clear();
  // Default handling turns SC_CLOSE into WM_CLOSE and WM_CLOSE into destruction, all within this
  // one send, so the trace is complete when SendTo returns.
  ws.SendTo(form, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(trace, (Trace{{"form", WM_SYSCOMMAND},
                          {"form", WM_CLOSE},
                          {"form", WM_DESTROY},
                          {"button", WM_DESTROY},
                          {"edit", WM_DESTROY}}));
  EXPECT_FALSE(ws.IsWindowHandle(form));
}

TEST_F(HeadlessWindowingTest, ControlWindowsKeepWhatTheProgramAndTheUserLeaveInThem) {
  const TWindowHandle form = Create("form");
  TCreateParams params;
  params.Parent = form;
  params.Id = 9;
  params.WindowClass = "LISTBOX";
  const TWindowHandle list = ws.CreateWindowFor(params, Recorder("list"));
  ws.AddLine(list, "Deutsch");
  ws.AddLine(list, "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9");
  ws.SelectLine(list, 1);
  ws.SetLineHeight(list, 18);
  EXPECT_EQ(ws.Lookup(list)->Lines.size(), 2u);
  EXPECT_EQ(ws.SelectedLine(list), 1);
  EXPECT_EQ(ws.Lookup(list)->LineHeight, 18);
  ws.ClearLines(list);
  EXPECT_TRUE(ws.Lookup(list)->Lines.empty());
  // Clearing the lines also drops the selection, which reads as -1.
  EXPECT_EQ(ws.SelectedLine(list), -1) << "the choice goes with the lines";

  // What the user does reaches the parent as the notification of a control.
  params.WindowClass = "EDIT";
  const TWindowHandle edit = ws.CreateWindowFor(params, Recorder("edit"));
  ws.ClearMessageLog();
  // The user actions change the control's state and send WM_COMMAND to the parent form. The high
  // word carries the notification code, the low word the Id 9, and LParam the control's handle.
  ws.UserSelectsLine(list, 0);
  ws.UserTypes(edit, "getippt");
  EXPECT_EQ(ws.SelectedLine(list), 0);
  // Typing into an EDIT replaces its caption, which is where its text is kept.
  EXPECT_EQ(ws.WindowCaption(edit), "getippt");
  using Logged = THeadlessWindowing::LoggedMessage;
  EXPECT_EQ(ws.MessageLog(),
            (std::vector<Logged>{
                {form, WM_COMMAND, 1 << 16 | 9, static_cast<std::intptr_t>(list), Sent},
                {form, WM_COMMAND, 0x300 << 16 | 9, static_cast<std::intptr_t>(edit), Sent}}));

  params.WindowClass = "BUTTON";
  params.ButtonKind = TButtonKind::DefaultPush;
  const TWindowHandle button = ws.CreateWindowFor(params, Recorder("button"));
  // A button created with the DefaultPush kind starts out as the default button; the flags set
  // below are then read straight from its record.
  EXPECT_TRUE(ws.Lookup(button)->DefaultButton);
  ws.SetDefaultButton(button, false);
  ws.SetButtonChecked(button, true);
  EXPECT_FALSE(ws.Lookup(button)->DefaultButton);
  EXPECT_TRUE(ws.Lookup(button)->Checked);
}

TEST_F(HeadlessWindowingTest, TheFocusMovesWithNoticesAndGoesWithItsWindow) {
  const TWindowHandle form = Create("form");
  const TWindowHandle edit = Create("edit", form, true);
  ws.ShowWindowHandle(form, SW_SHOW, false);
  // Showing the form activates it, and activation gives it the focus.
  EXPECT_EQ(ws.FocusedWindow(), form) << "activated, the form takes the focus";
  trace.clear();
  ws.FocusWindow(edit);
  // Focusing the window that already has the focus sends nothing, so a single pair of notices
  // appears.
  ws.FocusWindow(edit);
  EXPECT_EQ(trace, (Trace{{"form", WM_KILLFOCUS}, {"edit", WM_SETFOCUS}}));
  // WM_SETFOCUS carries in WParam the window that lost the focus.
  EXPECT_EQ(ws.MessageLog().back(),
            (THeadlessWindowing::LoggedMessage{edit, WM_SETFOCUS, form, 0, Sent}));
  ws.ShowWindowHandle(form, SW_HIDE, false);
  // Hiding the form takes the focus away from its child.
  EXPECT_EQ(ws.FocusedWindow(), 0u);
  ws.FocusWindow(edit);
  ws.DestroyWindowHandle(form);
  // Destroying the form leaves no focused window.
  EXPECT_EQ(ws.FocusedWindow(), 0u);

  EXPECT_FALSE(ws.IsKeyDown(VK_SHIFT));
  // The key state is only what the test sets; no real keyboard is read.
  ws.SetKeyDown(VK_SHIFT, true);
  EXPECT_TRUE(ws.IsKeyDown(VK_SHIFT));
  ws.SetKeyDown(VK_SHIFT, false);
  EXPECT_FALSE(ws.IsKeyDown(VK_SHIFT));
}

TEST_F(HeadlessWindowingTest, ShowingIsLoggedAndAWindowIsShownOnlyWithItsParents) {
  const TWindowHandle form = Create("form");
  const TWindowHandle label = Create("label", form, true);
  EXPECT_FALSE(ws.IsWindowShown(form));
  EXPECT_FALSE(ws.IsWindowShown(label));
  // The window keeps its own visible flag, while IsWindowShown also requires every ancestor to be
  // shown.
  EXPECT_TRUE(ws.Lookup(label)->Shown);
  ws.ShowWindowHandle(form, SW_SHOW, true);
  EXPECT_TRUE(ws.IsWindowShown(label));
  ws.ShowWindowHandle(label, SW_HIDE, false);
  ws.ShowWindowHandle(9999, SW_SHOW, false);
  EXPECT_FALSE(ws.IsWindowShown(label));
  EXPECT_FALSE(ws.IsWindowShown(9999));
  using Show = THeadlessWindowing::ShowCall;
  // Only calls on existing windows are logged, so the attempt on 9999 is missing.
  EXPECT_EQ(ws.ShowLog(), (std::vector<Show>{{form, SW_SHOW, true}, {label, SW_HIDE, false}}));
  TCreateParams disabled;
  disabled.Enabled = false;
  // The Enabled creation parameter is kept in the window's record.
  EXPECT_FALSE(ws.Lookup(ws.CreateWindowFor(disabled, Recorder("disabled")))->Enabled);
}

TEST_F(HeadlessWindowingTest, ActivationFollowsShowingForegroundAndDestruction) {
  const TWindowHandle main = Create("main");
  const TWindowHandle about = Create("about");
  const TWindowHandle button = Create("button", about);
  ws.ShowWindowHandle(main, SW_SHOWNORMAL, false);
  // Showing activates the window but does not make it the foreground window.
  EXPECT_EQ(ws.ActiveWindow(), main);
  EXPECT_EQ(ws.Foreground(), 0u);
  ws.SetForeground(button);
  // SetForeground on a child goes to its top-level window, which also becomes active.
  EXPECT_EQ(ws.Foreground(), about);
  EXPECT_EQ(ws.ActiveWindow(), about);
  ws.ShowWindowHandle(about, SW_HIDE, false);
  EXPECT_EQ(ws.ActiveWindow(), 0u);
  // Hiding clears the activation but leaves the foreground until the window is destroyed.
  EXPECT_EQ(ws.Foreground(), about);
  ws.DestroyWindowHandle(about);
  EXPECT_EQ(ws.Foreground(), 0u);
}

TEST_F(HeadlessWindowingTest, TheCursorIsWhereTheTestPutsIt) {
  // The cursor starts at the origin and moves only through MoveCursor.
  EXPECT_EQ(ws.CursorPos(), (TPoint{0, 0}));
  ws.MoveCursor({640, 470});
  EXPECT_EQ(ws.CursorPos(), (TPoint{640, 470}));
  EXPECT_EQ(ws.ScreenRect(), THeadlessWindowing::kScreenRect);
}

TEST_F(HeadlessWindowingTest, AWorkAreaIsThatOfTheMonitorAtThePointOrOfTheNearestOne) {
  // With no monitors set, every point, even far off, gets kScreenRect as its work area.
  EXPECT_EQ(ws.MonitorWorkAreaAt({5000, 5000}), THeadlessWindowing::kScreenRect);
  const TRect primaryArea{0, 0, 1024, 728};
  const TRect rightArea{1024, -200, 2944, 840};
  ws.SetMonitors(
      {{THeadlessWindowing::kScreenRect, primaryArea}, {{1024, -200, 2944, 880}, rightArea}});
  const struct {
    TPoint At;
    TRect Expected;
  } cases[] = {
      {{1023, 767}, primaryArea}, {{1024, 0}, rightArea},    {{2900, 860}, rightArea},
      {{-300, 100}, primaryArea}, {{3000, -900}, rightArea}, {{1100, 800}, rightArea},
      {{100, 900}, primaryArea},
  };
  // A point on a monitor gets that monitor's work area even when it lies outside that area, as
  // (2900,860) does. (1024,0) falls on the right monitor, so a rectangle's right edge is not part
  // of it. Points on no monitor, such as (-300,100) or (3000,-900), get the work area of the
  // nearest monitor.
  for (const auto& each : cases)
    EXPECT_EQ(ws.MonitorWorkAreaAt(each.At), each.Expected) << each.At.X << "," << each.At.Y;
}

}  // namespace
}  // namespace qp
