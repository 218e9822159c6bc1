// The soak: Quietpane's own code on the real Win32 backend (Wine in the cross builds), driven
// in-process as a user would for many rounds. Each round opens the tray menu as the shell asks
// for it, picks the other language in the "Sprache" submenu with the keyboard, opens the menu
// again, picks "Information" and closes the about box with Escape. The process's objects after
// the last round must be within 1% of what they were after the warm-up rounds.
//   quietpane_soak [<rounds> [<warm-up rounds>]]      (2,000 and 100 unless given)
// Prints the figures; exits with 0 when they hold, 1 when they do not or the rounds went wrong.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <utility>

#include "app/AboutBox.h"
#include "app/MainForm.h"
#include "app/Program.h"
#include "app/ProgramDir.h"
#include "components/TrayIcon.h"
#include "components/Verbonix/Verbonix.h"
#include "platform/system/Files.h"
#include "platform/ui/Application.h"
#include "tests/soak/ProcessObjects.h"

#include <windows.h>

namespace qp {
namespace {

// Posted to the soak's own window: take the next step once the program is idle again.
constexpr UINT kNextStep = WM_APP + 1;
// A round that takes longer than this has got stuck.
constexpr UINT kStuckAfterMs = 30000;
constexpr const char* kGerman = "Deutsch";
constexpr const char* kEnglish = "Englisch";

// Whether every figure of now is within 1% of base.
bool WithinOnePercent(const TProcessObjects& now, const TProcessObjects& base) {
  const auto closeTo = [](double value, double reference) {
    return std::abs(value - reference) <= reference / 100;
  };
  return closeTo(now.Gdi, base.Gdi) && closeTo(now.User, base.User) &&
         closeTo(now.Kernel, base.Kernel) &&
         closeTo(static_cast<double>(now.PrivateBytes), static_cast<double>(base.PrivateBytes));
}

class TSoak {
 public:
  TSoak(int rounds, int warmUpRounds) : rounds_(rounds), warmUpRounds_(warmUpRounds) {}

  // Runs Quietpane's start-up and message loop with the rounds; answers the exit code.
  int Run();

 private:
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK WatchSentMessages(int code, WPARAM wParam, LPARAM lParam);
  static void CALLBACK CheckProgress(HWND, UINT, UINT_PTR, DWORD);

  void Step();
  // Whether the rounds so far did what they should; a failure ends the soak.
  bool WentRight();
  void PickOtherLanguage();
  // Asks for the tray menu as the shell does for the menu key, with the keys it will get.
  void OpenMenu(std::deque<WPARAM> keys);
  void Finish();
  // Sees the messages sent to the program's windows: the menu's loop and the about box's showing.
  void Watch(const CWPSTRUCT& sent);
  void Fail(const std::string& what);
  static TProcessObjects Measure(const char* when);

  static TSoak* running_;
  const int rounds_;
  const int warmUpRounds_;
  HWND window_ = nullptr;
  int round_ = 0;
  bool pickLanguage_ = true;
  std::string expectedLanguage_ = kGerman;
  std::deque<WPARAM> menuKeys_;
  int aboutBoxesShown_ = 0;
  int stepsSinceCheck_ = 0;
  bool failed_ = false;
  TProcessObjects afterWarmUp_;
};

TSoak* TSoak::running_ = nullptr;

int TSoak::Run() {
  running_ = this;
  StartQuietpane();
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "QuietpaneSoak";
  RegisterClassA(&windowClass);
  window_ = CreateWindowExA(0, "QuietpaneSoak", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                            windowClass.hInstance, nullptr);
  const HHOOK hook =
      SetWindowsHookExA(WH_CALLWNDPROC, WatchSentMessages, nullptr, GetCurrentThreadId());
  SetTimer(nullptr, 0, kStuckAfterMs, CheckProgress);
  PostMessageA(window_, kNextStep, 0, 0);
  const int exitCode = RunQuietpaneLoop();
  UnhookWindowsHookEx(hook);
  DestroyWindow(window_);
  running_ = nullptr;
  return failed_ || exitCode != 0 ? 1 : 0;
}

LRESULT CALLBACK TSoak::WindowProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == kNextStep) {
    running_->Step();
    return 0;
  }
  return DefWindowProcA(window, msg, wParam, lParam);
}

LRESULT CALLBACK TSoak::WatchSentMessages(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && running_ != nullptr)
    running_->Watch(*reinterpret_cast<const CWPSTRUCT*>(lParam));
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void CALLBACK TSoak::CheckProgress(HWND, UINT, UINT_PTR, DWORD) {
  if (std::exchange(running_->stepsSinceCheck_, 0) != 0) return;
  std::fprintf(stderr, "FAILED: stuck in round %d\n", running_->round_);
  ExitProcess(2);
}

void TSoak::Watch(const CWPSTRUCT& sent) {
  switch (sent.message) {
    case WM_ENTERMENULOOP:
      // The menu loop takes the keys from the queue.
      for (const WPARAM key : std::exchange(menuKeys_, {}))
        PostMessageA(sent.hwnd, WM_KEYDOWN, key, 0);
      break;
    case WM_EXITMENULOOP:
      PostMessageA(window_, kNextStep, 0, 0);
      break;
    case WM_SHOWWINDOW:
      if (sent.wParam && AboutBox != nullptr &&
          sent.hwnd == reinterpret_cast<HWND>(AboutBox->Handle())) {
        ++aboutBoxesShown_;
        PostMessageA(sent.hwnd, WM_KEYDOWN, VK_ESCAPE, 0);
      }
      break;
    default:
      break;
  }
}

void TSoak::Step() {
  ++stepsSinceCheck_;
  // The about box's loop runs the step that the menu's end posted; the box closes first.
  if (AboutBox->IsModal()) {
    PostMessageA(window_, kNextStep, 0, 0);
    return;
  }
  if (!WentRight()) return;
  if (pickLanguage_) {
    if (round_ == warmUpRounds_) afterWarmUp_ = Measure("after the warm-up");
    if (round_ == rounds_) {
      Finish();
      return;
    }
    ++round_;
    PickOtherLanguage();
  } else {
    // Up from the end: "Beenden", then "Information".
    OpenMenu({VK_UP, VK_UP, VK_RETURN});
  }
  pickLanguage_ = !pickLanguage_;
}

bool TSoak::WentRight() {
  if (failed_) return false;
  const std::string& language = MainForm->Verbonix1->CurrentLanguage();
  if (language != expectedLanguage_) {
    Fail("the language is " + language + ", not " + expectedLanguage_);
  } else if (pickLanguage_ && aboutBoxesShown_ != round_) {
    Fail("the about box opened " + std::to_string(aboutBoxesShown_) + " times in " +
         std::to_string(round_) + " rounds");
  }
  return !failed_;
}

void TSoak::PickOtherLanguage() {
  expectedLanguage_ = expectedLanguage_ == kGerman ? kEnglish : kGerman;
  // Down to "Sprache" and into its submenu, on its first item "Englisch"; "Deutsch" is next.
  std::deque<WPARAM> keys{VK_DOWN, VK_DOWN, VK_RIGHT};
  if (expectedLanguage_ == kGerman) keys.push_back(VK_DOWN);
  keys.push_back(VK_RETURN);
  OpenMenu(std::move(keys));
}

void TSoak::Finish() {
  const TProcessObjects last = Measure("after the last round");
  if (!WithinOnePercent(last, afterWarmUp_))
    Fail("the process holds more than 1% more or less than after the warm-up");
  Application().Terminate();
}

void TSoak::OpenMenu(std::deque<WPARAM> keys) {
  menuKeys_ = std::move(keys);
  const POINT anchor{20, 20};
  PostMessageA(reinterpret_cast<HWND>(MainForm->TrayIcon1->WindowHandle()), WM_TRAYNOTIFY,
               MAKEWPARAM(anchor.x, anchor.y), WM_CONTEXTMENU);
}

void TSoak::Fail(const std::string& what) {
  std::fprintf(stderr, "FAILED in round %d: %s\n", round_, what.c_str());
  failed_ = true;
  Application().Terminate();
}

TProcessObjects TSoak::Measure(const char* when) {
  const TProcessObjects objects = CountProcessObjects();
  std::printf(
      "%-22s GDI objects %5ld  USER objects %5ld  kernel handles %5ld  private bytes %llu\n", when,
      objects.Gdi, objects.User, objects.Kernel,
      static_cast<unsigned long long>(objects.PrivateBytes));
  std::fflush(stdout);
  return objects;
}

}  // namespace
}  // namespace qp

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 2000;
  const int warmUpRounds = argc > 2 ? std::atoi(argv[2]) : 100;
  if (rounds < 1 || warmUpRounds < 1 || warmUpRounds > rounds) {
    std::fprintf(stderr, "usage: quietpane_soak [<rounds> [<warm-up rounds>]]\n");
    return 1;
  }
  // The settings file beside this program is the soak's own.
  qp::FileDelete(qp::ProgramDir() + "QUIETPANE.INI");
  const int exitCode = qp::TSoak(rounds, warmUpRounds).Run();
  std::printf("%d rounds: %s\n", rounds, exitCode == 0 ? "passed" : "FAILED");
  return exitCode;
}
