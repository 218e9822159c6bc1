#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/AboutBox.h"
#include "app/MainForm.h"
#include "components/Verbonix/Verbonix.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "tests/app/ProgramFixture.h"

namespace qp {
namespace {

using AboutBoxScalingTest = ProgramTest;

struct TShownWindow {
  TRect Bounds;
  std::optional<TFontData> Font;
  friend bool operator==(const TShownWindow&, const TShownWindow&) = default;
};

// What the window system was told of the about box's windows.
std::vector<TShownWindow> AboutBoxWindows() {
  std::vector<TShownWindow> windows;
  for (const TWindowHandle window :
       {AboutBox->Handle(), AboutBox->Panel1->Handle(), AboutBox->Button1->Handle()}) {
    const auto& shown = *HeadlessWindowing().Lookup(window);
    windows.push_back({shown.Params.Bounds, shown.Font});
  }
  return windows;
}

TEST_F(AboutBoxScalingTest, OnAMonitorAt144DpiTheAboutBoxStaysScaledThroughLanguageSwitches) {
  const TRect screen = THeadlessWindowing::kScreenRect;
  HeadlessWindowing().SetMonitors({{screen, screen, 144}});
  StartQuietpane();
  const std::vector<TShownWindow> german = AboutBoxWindows();
  // 385x281 client pixels of design; the button at 264,16 of 97x25 in the box's -13 font.
  EXPECT_EQ(german[0].Bounds.Width(), 578);
  EXPECT_EQ(german[0].Bounds.Height(), 422);
  EXPECT_EQ(german[2].Bounds, (TRect{396, 24, 542, 62}));
  ASSERT_TRUE(german[2].Font.has_value());
  EXPECT_EQ(german[2].Font->Height, -20);

  for (const char* language : {"Englisch", "Deutsch"}) {
    ASSERT_TRUE(MainForm->Verbonix1->SetLanguage(language, true));
    Application().ProcessMessages();
    EXPECT_EQ(AboutBoxWindows(), german) << language;
  }
  EXPECT_EQ(AboutBox->Button1->BoundsRect(), (TRect{264, 16, 361, 41}));
}

}  // namespace
}  // namespace qp
