#include <gtest/gtest.h>

#include "platform/backends/headless/Windowing.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dpi.h"
#include "platform/ui/Font.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Messages.h"
#include "platform/ui/StdCtrls.h"
#include "tests/platform/ui/ControlTest.h"

namespace qp {
namespace {

TEST(DpiTest, ConversionsRoundToTheNearestPixelAndALogicalValueComesBackUnchanged) {
  const struct {
    std::int32_t Logical;
    std::int32_t Dpi;
    std::int32_t Device;
  } cases[] = {
      {75, 96, 75},    {75, 120, 94},   {75, 144, 113}, {75, 192, 150}, {-11, 120, -14},
      {-11, 144, -17}, {-11, 192, -22}, {-3, 144, -5},  {1, 144, 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToDevice(c.Logical, c.Dpi), c.Device) << c.Logical << " at " << c.Dpi;
  for (const std::int32_t dpi : {120, 144, 192}) {
    for (std::int32_t logical = -400; logical <= 400; ++logical)
      ASSERT_EQ(ToLogical(ToDevice(logical, dpi), dpi), logical) << logical << " at " << dpi;
  }
  // A rectangle keeps its size wherever it lies.
  EXPECT_EQ(ToDevice(TRect{1, 1, 102, 102}, 144), (TRect{2, 2, 154, 154}));
  EXPECT_EQ(ToDevice(TRect{0, 0, 101, 101}, 144), (TRect{0, 0, 152, 152}));
}

// A form of 300x201 client pixels at 100,50 with a button in its declared font, on monitors of
// the DPI each test gives.
class DpiFormTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    form_.SetLeft(100);
    form_.SetTop(50);
    form_.SetClientWidth(300);
    form_.SetClientHeight(201);
    form_.Font()->SetName("Tahoma");
    form_.Font()->SetHeight(-11);
    button_.SetParent(&form_);
    button_.SetBounds(10, 20, 75, 25);
  }

  static void SetOneMonitor(std::int32_t dpi) {
    const TRect screen = THeadlessWindowing::kScreenRect;
    HeadlessWindowing().SetMonitors({{screen, screen, dpi}});
  }

  TForm form_{nullptr};
  TButton button_{nullptr};
};

TEST_F(DpiFormTest, AFormIsMadeScaledToTheDpiOfItsMonitorWithItsControlsAndFonts) {
  const struct {
    std::int32_t Dpi;
    TRect Form;
    TRect Button;
    std::int32_t FontHeight;
  } cases[] = {
      {96, {100, 50, 400, 251}, {10, 20, 85, 45}, -11},
      {144, {150, 75, 600, 377}, {15, 30, 128, 68}, -17},
      {192, {200, 100, 800, 502}, {20, 40, 170, 90}, -22},
  };
  for (const auto& c : cases) {
    SetOneMonitor(c.Dpi);
    form_.RecreateWnd();
    form_.Handle();
    EXPECT_EQ(WindowOf(form_).Params.Bounds, c.Form) << c.Dpi;
    EXPECT_EQ(WindowOf(button_).Params.Bounds, c.Button) << c.Dpi;
    EXPECT_EQ(WindowOf(button_).Font->Height, c.FontHeight) << c.Dpi;
    // The form and its controls keep their design values.
    EXPECT_EQ(form_.BoundsRect(), (TRect{100, 50, 400, 251})) << c.Dpi;
    EXPECT_EQ(button_.BoundsRect(), (TRect{10, 20, 85, 45})) << c.Dpi;
    EXPECT_EQ(form_.Font()->Height(), -11);
  }
}

TEST_F(DpiFormTest, AFormWhoseWindowComesUpOnAMonitorOfAnotherDpiIsScaledToThatOne) {
  // Its corner lies on the primary monitor at 96 DPI, its middle on the one right of it at 144.
  const TRect primary = THeadlessWindowing::kScreenRect;
  const TRect right{1024, 0, 3000, 1200};
  HeadlessWindowing().SetMonitors({{primary, primary, 96}, {right, right, 144}});
  form_.SetLeft(900);
  form_.Handle();
  EXPECT_EQ(Windowing().WindowDpi(form_.Handle()), 144);
  EXPECT_EQ(WindowOf(form_).Params.Bounds, (TRect{1350, 75, 1800, 377}));
  EXPECT_EQ(WindowOf(button_).Params.Bounds, (TRect{15, 30, 128, 68}));
  EXPECT_EQ(WindowOf(button_).Font->Height, -17);
}

TEST_F(DpiFormTest, AtADpiChangeTheFormTakesTheSuggestedBoundsAndScalesItsControls) {
  form_.Handle();
  const TRect suggested{150, 60, 750, 462};
  HeadlessWindowing().ChangeDpi(form_.Handle(), 192, suggested);
  EXPECT_EQ(WindowOf(form_).Params.Bounds, suggested);
  EXPECT_EQ(WindowOf(button_).Params.Bounds, (TRect{20, 40, 170, 90}));
  EXPECT_EQ(WindowOf(button_).Font->Height, -22);
  EXPECT_EQ(form_.BoundsRect(), (TRect{75, 30, 375, 231}));
  EXPECT_EQ(button_.BoundsRect(), (TRect{10, 20, 85, 45}));

  // Back on a monitor at 96 DPI, everything is as designed again.
  HeadlessWindowing().ChangeDpi(form_.Handle(), 96, {100, 50, 400, 251});
  EXPECT_EQ(WindowOf(button_).Params.Bounds, (TRect{10, 20, 85, 45}));
  EXPECT_EQ(WindowOf(button_).Font->Height, -11);
}

TEST_F(DpiFormTest, TheLinesOfAnOwnerDrawnListAreAsHighAsTheirDesignAtEveryDpi) {
  SetOneMonitor(144);
  TComboBox combo(nullptr);
  combo.SetStyle(TComboBoxStyle::csOwnerDrawFixed);
  combo.SetParent(&form_);
  form_.Handle();
  combo.SetItemHeight(21);
  EXPECT_EQ(WindowOf(combo).LineHeight, 32);
  HeadlessWindowing().ChangeDpi(form_.Handle(), 192, {200, 100, 800, 502});
  EXPECT_EQ(WindowOf(combo).LineHeight, 42);
  // Asked while its window is made, the list answers in design pixels, which the window system
  // converts.
  TMeasureItemParams measure{WindowOf(combo).Params.Id, 0, 0};
  Windowing().SendTo(form_.Handle(), WM_MEASUREITEM, 0, reinterpret_cast<std::intptr_t>(&measure));
  EXPECT_EQ(measure.Height, 21);
}

TEST_F(DpiFormTest, ValuesALanguageSetsOnAScaledFormAreDesignValuesToo) {
  SetOneMonitor(144);
  form_.Handle();
  // What a switch to another language does to the button, and back.
  button_.SetWidth(101);
  button_.Font()->SetHeight(-13);
  EXPECT_EQ(WindowOf(button_).Params.Bounds, (TRect{15, 30, 167, 68}));
  EXPECT_EQ(WindowOf(button_).Font->Height, -20);
  button_.SetWidth(75);
  button_.Font()->SetHeight(-11);
  EXPECT_EQ(WindowOf(button_).Params.Bounds, (TRect{15, 30, 128, 68}));
  EXPECT_EQ(WindowOf(button_).Font->Height, -17);
}

TEST_F(DpiFormTest, TheBoundsTheUserGivesTheWindowBecomeTheFormsWithoutCreeping) {
  SetOneMonitor(144);
  form_.Handle();
  // 151 and 301 pixels are no whole number of design pixels at 144 DPI.
  const TRect dragged{151, 80, 302, 381};
  HeadlessWindowing().UserSetsBounds(form_.Handle(), dragged);
  EXPECT_EQ(form_.BoundsRect(), (TRect{101, 53, 202, 254}));
  EXPECT_EQ(form_.ClientWidth(), 101);
  EXPECT_EQ(form_.ClientHeight(), 201);
  // Made an icon, the window reports no client area; the form keeps its size for the restore.
  Windowing().SendTo(form_.Handle(), WM_SIZE, SIZE_MINIMIZED, 0);
  EXPECT_EQ(form_.ClientWidth(), 101);
  // Told its own size back, the window stays as the user left it.
  form_.SetBounds(form_.Left(), form_.Top(), form_.Width(), form_.Height());
  form_.SetCaption("Renamed");
  EXPECT_EQ(WindowOf(form_).Params.Bounds, dragged);
}

TEST_F(DpiFormTest, AScreenCentredFormIsCentredInThePixelsOfTheMonitorItOpensOn) {
  const TRect primary = THeadlessWindowing::kScreenRect;
  const TRect right{1024, 0, 2944, 1080};
  const TRect rightWorkArea{1024, 0, 2944, 1040};
  HeadlessWindowing().SetMonitors({{primary, primary, 96}, {right, rightWorkArea, 192}});
  form_.SetPosition(TPosition::poScreenCenter);
  form_.SetMonitorPoint({2000, 1070});
  HeadlessWindowing().SetIdleHook([&] {
    form_.SetModalResult(1);
    return false;
  });
  form_.ShowModal();
  // 600x402 pixels in a work area of 1920x1040; the form's top, 319, is no whole number of design
  // pixels and comes out one pixel lower.
  EXPECT_EQ(WindowOf(form_).Params.Bounds, (TRect{1684, 320, 2284, 722}));
}

}  // namespace
}  // namespace qp
