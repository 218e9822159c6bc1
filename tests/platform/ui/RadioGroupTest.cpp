/*
 * Checks that a radio group keeps one radio button child per line, lays the buttons out in
 * columns, marks the button of the chosen line and fires OnClick whenever the choice changes, by
 * code or by the user's click. The fixture gives the group host_ as its parent, fixed bounds and
 * three lines, and counts clicks; Checks() reads the mark each button's window shows. TRefiller is
 * a click handler that rebuilds the lines while the click is still being handled. The last test
 * reads a group from a form description in which ItemIndex comes before the lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Describe.h"
#include "platform/ui/Button.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/StandardControls.h"
#include "platform/ui/forms/FormReader.h"
#include "tests/platform/ui/ChangeCounter.h"
#include "tests/platform/ui/ControlTest.h"

namespace qp {
namespace {

// Refills the group from its OnClick, as the adopting language engine does after a switch.
class TRefiller : public TObject {
 public:
  // Class description that lists Refill by name as a method of TRefiller.
  static const TClass& ClassInfo() {
    static const TClass info{
        Describe<TRefiller, TObject>("TRefiller").Method("Refill", &TRefiller::Refill)};
    return info;
  }
  const TClass& ClassType() const override { return ClassInfo(); }

  // Switches to the chosen language, unless it is the current one, and lists the languages anew.
  void Refill(TObject* sender) {
    // The sender is the group whose OnClick this is; a dynamic_cast to a reference throws
    // std::bad_cast for any other object.
    auto& group = dynamic_cast<TRadioGroup&>(*sender);
    // The refill sets the index again, which clicks again and re-enters here; finding the choice
    // already Current ends that second call.
    if (group.ItemIndex() < 0 || group.Items()->Strings(group.ItemIndex()) == Current) return;
    Current = group.Items()->Strings(group.ItemIndex());
    // Clearing the lines removes every button, among them the one whose click is being handled.
    group.Items()->Clear();
    group.Items()->SetText("Deutsch\nEnglisch\nFranzösisch\n");
    // IndexOf looks the current language up among the new lines, so the same line is chosen again.
    group.SetItemIndex(group.Items()->IndexOf(Current));
  }

  // Name of the language last chosen, compared with the chosen line to decide whether to refill.
  std::string Current;
};

class RadioGroupTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    group_.SetParent(&host_);
    // The button bounds expected in the first test follow from these bounds.
    group_.SetBounds(10, 10, 210, 95);
    group_.Items()->SetText("Deutsch\nEnglisch\nFranzösisch\n");
    group_.OnClick = clicks_.Handler();
  }

  // The buttons are the group's child controls in line order; the cast throws if a child is not a
  // windowed control.
  TWinControl& Button(int index) const {
    return dynamic_cast<TWinControl&>(*group_.Controls(index));
  }

  // Whether each button's window shows its mark.
  std::vector<bool> Checks() const {
    // Reads Checked from each button's window, not from the control, so a mark never passed to the
    // window shows as false.
    std::vector<bool> checks;
    for (int i = 0; i < group_.ControlCount(); ++i)
      checks.push_back(WindowOf(Button(i)).Checked);
    return checks;
  }

  TRadioGroup group_{nullptr};
  TChangeCounter clicks_;
};

TEST_F(RadioGroupTest, ARadioButtonWindowPerLineFillsTheColumnsTopDown) {
  // Three lines in two columns fill the first column top-down before the next: rows are 38 pixels
  // high, so the second button starts at 13 + 38 = 51 and the third opens the second column.
  group_.SetColumns(2);
  // Handle() makes the group's window, and with it the button windows that WindowOf reads.
  group_.Handle();
  ASSERT_EQ(group_.ControlCount(), 3);
  // Headless text is 13 pixels high; columns (210 - 10) / 2 wide, rows (95 - 13 - 5) / 2 high.
  const std::vector<TRect> bounds = {{8, 13, 100, 51}, {8, 51, 100, 89}, {108, 13, 200, 51}};
  const std::vector<std::string> captions = {"Deutsch", "Englisch", "Französisch"};
  for (int i = 0; i < 3; ++i) {
    const auto& window = WindowOf(Button(i));
    EXPECT_EQ(window.Params.WindowClass, "BUTTON");
    EXPECT_EQ(window.Params.ButtonKind, TButtonKind::Radio);
    EXPECT_EQ(window.Params.Parent, group_.Handle());
    EXPECT_EQ(window.Params.Caption, captions[i]);
    EXPECT_EQ(window.Params.Bounds, bounds[i]) << i;
  }

  // A column count below 1 is raised to 1 and the buttons are laid out again at once: three rows
  // of (95 - 13 - 5) / 3 = 25 pixels put the third button at 13 + 2 * 25 = 63.
  group_.SetColumns(0);
  EXPECT_EQ(group_.Columns(), 1);
  EXPECT_EQ(WindowOf(Button(2)).Params.Bounds, (TRect{8, 63, 200, 88}));
  // A new height lays the buttons out again: (120 - 13 - 5) / 3 = 34, so the third button starts
  // at 13 + 2 * 34 = 81.
  group_.SetHeight(120);
  EXPECT_EQ(WindowOf(Button(2)).Params.Bounds, (TRect{8, 81, 200, 115}));
}

TEST_F(RadioGroupTest, ChoosingByCodeChecksTheButtonAndClicksOnEveryChange) {
  // Choosing before the window exists still clicks, and the mark is passed on when Handle() makes
  // the buttons.
  group_.SetItemIndex(1);
  EXPECT_EQ(clicks_.Senders, std::vector<TObject*>{&group_});
  group_.Handle();
  EXPECT_EQ(Checks(), (std::vector<bool>{false, true, false}));

  group_.SetItemIndex(2);
  // Setting the same index again is no change and does not click, so two calls give one more
  // click.
  group_.SetItemIndex(2);
  EXPECT_EQ(Checks(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(clicks_.Senders.size(), 2u);

  // An index past the lines clears the choice and every mark, and that clearing counts as a change
  // that clicks.
  group_.SetItemIndex(3);
  EXPECT_EQ(group_.ItemIndex(), -1);
  EXPECT_EQ(Checks(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(clicks_.Senders.size(), 3u);
}

TEST_F(RadioGroupTest, TheUsersClickOnAButtonChoosesItsLine) {
  group_.Handle();
  // BN_CLICKED from a button's window chooses that button's line and clicks with the group, not
  // the button, as sender.
  Notify(Button(2), BN_CLICKED);
  EXPECT_EQ(group_.ItemIndex(), 2);
  EXPECT_EQ(clicks_.Senders, std::vector<TObject*>{&group_});
  EXPECT_EQ(Checks(), (std::vector<bool>{false, false, true}));

  Notify(Button(2), BN_CLICKED);
  // Clicking the chosen button again changes nothing, and other button notices are ignored, so the
  // count stays at one.
  Notify(Button(1), 6);  // BN_SETFOCUS
  EXPECT_EQ(group_.ItemIndex(), 2);
  EXPECT_EQ(clicks_.Senders.size(), 1u);
}

TEST_F(RadioGroupTest, TheClickedButtonMayGoWhileItsClickIsHandled) {
  TRefiller refiller;
  group_.OnClick = TNotifyEvent(&refiller, &TRefiller::Refill);
  refiller.Current = "Deutsch";
  Notify(Button(1), BN_CLICKED);
  EXPECT_EQ(refiller.Current, "Englisch");
  EXPECT_EQ(group_.ItemIndex(), 1);
  ASSERT_EQ(group_.ControlCount(), 3);
  EXPECT_EQ(WindowOf(Button(1)).Params.Caption, "Englisch");
  EXPECT_EQ(Checks(), (std::vector<bool>{false, true, false}));
}

TEST_F(RadioGroupTest, NewLinesMakeNewButtonsAndADeletedChoiceGoesWithoutAClick) {
  group_.Handle();
  group_.SetItemIndex(2);
  clicks_.Senders.clear();
  // Deleting the chosen line drops the choice without a click, unlike SetItemIndex with an index
  // past the lines.
  group_.Items()->Delete(2);
  EXPECT_EQ(group_.ItemIndex(), -1);
  EXPECT_TRUE(clicks_.Senders.empty());
  ASSERT_EQ(group_.ControlCount(), 2);
  // A button that is left still has its window after the deletion.
  EXPECT_TRUE(Button(1).HandleAllocated());

  group_.SetItemIndex(1);
  // Adding a line adds a button with its window and caption at once, and leaves the marks as they
  // were.
  group_.Items()->Add("Italienisch");
  ASSERT_EQ(group_.ControlCount(), 3);
  EXPECT_EQ(WindowOf(Button(2)).Params.Caption, "Italienisch");
  EXPECT_EQ(Checks(), (std::vector<bool>{false, true, false}));
}

TEST_F(RadioGroupTest, AFormDescriptionMayGiveTheIndexBeforeTheLines) {
  RegisterStandardControls();
  struct Case {
    std::string Index;
    std::int32_t Expected;
  };
  // ItemIndex is read before Items.Strings, so the index must be held until the lines exist; 2 and
  // -7 name none of the two lines and read as -1.
  for (const Case& c : {Case{"1", 1}, Case{"2", -1}, Case{"-7", -1}}) {
    TWinControl host(nullptr);
    ReadComponentDescription(host,
                             "object Host: TWinControl\n"
                             "  object Group: TRadioGroup\n"
                             "    ItemIndex = " +
                                 c.Index +
                                 "\n"
                                 "    Items.Strings = (\n"
                                 "      'Deutsch'\n"
                                 "      'Englisch')\n"
                                 "  end\n"
                                 "end\n",
                             "Host.qpf");
    const auto* group = dynamic_cast<TRadioGroup*>(host.FindComponent("Group"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->ItemIndex(), c.Expected) << c.Index;
    EXPECT_EQ(group->ControlCount(), 2);
  }
}

}  // namespace
}  // namespace qp
