#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backends/headless/Dialogs.h"
#include "platform/backends/headless/Windowing.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"

namespace qp {
namespace {

constexpr std::uint32_t kFail = WM_USER + 1;
constexpr std::uint32_t kAfterwards = WM_USER + 2;

// A control whose window procedure raises on kFail.
class TFailingControl : public TWinControl {
 public:
  using TWinControl::TWinControl;
  void WndProc(TMessage& message) override {
    if (message.Msg == kFail) throw EConvertError("'x' ist kein gültiger Integerwert");
    TWinControl::WndProc(message);
  }
};

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessWindowing().Reset();
    HeadlessDialogs().Reset();
  }

  static std::vector<std::string> ShownErrors() {
    std::vector<std::string> texts;
    for (const auto& dialog : HeadlessDialogs().Dialogs()) {
      EXPECT_EQ(dialog.Caption, "Fehler");
      texts.push_back(dialog.Text);
    }
    return texts;
  }
};

TEST_F(ApplicationTest, ErrorsInAnyWindowProcedureAreShownAndTheLoopGoesOn) {
  std::vector<std::uint32_t> received;
  const TWindowHandle utility = Windowing().CreateUtilityWindow([&](TMessage& message) {
    received.push_back(message.Msg);
    if (message.Msg == kFail) throw std::runtime_error("Das Hilfsfenster ist gescheitert");
  });
  TFailingControl control(nullptr);
  Windowing().PostTo(utility, kFail, 0, 0);
  Windowing().PostTo(control.Handle(), kFail, 0, 0);
  Windowing().PostTo(utility, kAfterwards, 0, 0);
  Windowing().PostQuit(3);

  EXPECT_EQ(Windowing().RunMessageLoop(), 3);
  EXPECT_EQ(received, (std::vector<std::uint32_t>{kFail, kAfterwards}));
  EXPECT_EQ(ShownErrors(), (std::vector<std::string>{"Das Hilfsfenster ist gescheitert",
                                                     "'x' ist kein gültiger Integerwert"}));
}

TEST_F(ApplicationTest, AnErrorInASentMessageStaysWithTheReceiver) {
  const TWindowHandle failing = Windowing().CreateUtilityWindow([](TMessage& message) {
    message.Result = 7;
    if (message.Msg == kFail) throw std::logic_error("gescheitert");
  });
  std::intptr_t answered = 0;
  const TWindowHandle sender = Windowing().CreateUtilityWindow([&](TMessage& message) {
    if (message.Msg == kFail) answered = Windowing().SendTo(failing, kFail, 0, 0);
  });
  Windowing().SendTo(sender, kFail, 0, 0);
  EXPECT_EQ(answered, 7);
  EXPECT_EQ(ShownErrors(), std::vector<std::string>{"gescheitert"});
}

}  // namespace
}  // namespace qp
