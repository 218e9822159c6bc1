#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Font.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Panel.h"
#include "tests/platform/ui/ControlTest.h"

namespace qp {
namespace {

TFontData FontData(const char* name, std::int32_t height) {
  TFontData font;
  font.Name = name;
  font.Height = height;
  return font;
}

// A form declaring its font, a panel and a button that declare none, an edit that declares its
// own.
class ControlFontTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    form_.Font()->SetName("System");
    form_.Font()->SetHeight(-13);
    panel_.SetParent(&form_);
    button_.SetParent(&panel_);
    edit_.SetParent(&form_);
    edit_.Font()->SetName("Arial");
    edit_.Font()->SetHeight(-12);
    form_.Handle();
  }

  TForm form_{nullptr};
  TPanel panel_{nullptr};
  TButton button_{nullptr};
  TEdit edit_{nullptr};
};

TEST_F(ControlFontTest, SystemControlsAreToldTheFontTheyOrTheirFormDeclare) {
  EXPECT_EQ(WindowOf(button_).Font, FontData("System", -13));
  EXPECT_EQ(WindowOf(edit_).Font, FontData("Arial", -12));
  // Windows of the program's own class draw their text themselves.
  EXPECT_EQ(WindowOf(panel_).Font, std::nullopt);
  EXPECT_EQ(WindowOf(form_).Font, std::nullopt);
}

TEST_F(ControlFontTest, AChangedFontIsToldAgainToEveryWindowThatShowsIt) {
  TFont larger;
  larger.SetName("Tahoma");
  larger.SetHeight(-16);
  form_.SetFont(&larger);
  EXPECT_EQ(WindowOf(button_).Font, FontData("Tahoma", -16));
  EXPECT_EQ(WindowOf(edit_).Font, FontData("Arial", -12));

  larger.SetStyle(TFontStyles{fsBold});
  edit_.SetFont(&larger);
  EXPECT_EQ(WindowOf(edit_).Font, larger.Data());
  // One property of a font, as a language switch changes it by its path ("Font.Name").
  form_.Font()->SetName("Verdana");
  EXPECT_EQ(WindowOf(button_).Font, FontData("Verdana", -16));
  // A window made anew is told its font again.
  button_.RecreateWnd();
  EXPECT_EQ(WindowOf(button_).Font, FontData("Verdana", -16));
}

}  // namespace
}  // namespace qp
