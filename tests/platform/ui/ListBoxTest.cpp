/*
 * Checks that a list box hands its lines and selection to its window, reads the user's choice back
 * from it and turns that choice into a click. TWindowedListBox answers the four list-box messages
 * in DefaultHandler, keeping the lines and selection in public fields. Tests read those fields to
 * see what the window received, and set them to decide what the window reports. The fixture gives
 * the box three lines and counts OnClick calls before each test. The box then gets host_ as its
 * parent, before or after its selection is set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ListBox.h"
#include "tests/platform/ui/ChangeCounter.h"
#include "tests/platform/ui/ControlTest.h"

namespace qp {
namespace {

using Lines = std::vector<std::string>;

// A list box whose window keeps its lines and selection as the system's list box does.
class TWindowedListBox : public TListBox {
 public:
  using TListBox::TListBox;

  // Every line added since the last LB_RESETCONTENT, in the order LB_ADDSTRING delivered them.
  Lines WindowLines;
  // -1 means no selection, as LB_RESETCONTENT leaves it; LB_GETCURSEL answers with this value, so
  // a test sets it to decide what the window reports as chosen.
  std::intptr_t WindowSelection = -1;

 protected:
  // Answers only the messages the list box sends to fill, select or read its window; every other
  // message goes on to TListBox's own handling.
  void DefaultHandler(TMessage& message) override {
    switch (message.Msg) {
      case LB_RESETCONTENT:
        WindowLines.clear();
        WindowSelection = -1;
        break;
      case LB_ADDSTRING:
        // LParam carries the address of the line's characters, so they are copied into a string of
        // their own here.
        WindowLines.emplace_back(reinterpret_cast<const char*>(message.LParam));
        break;
      case LB_SETCURSEL:
        WindowSelection = static_cast<std::intptr_t>(message.WParam);
        break;
      case LB_GETCURSEL:
        message.Result = WindowSelection;
        break;
      default:
        TListBox::DefaultHandler(message);
    }
  }
};

class ListBoxTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // OnClick is hooked before the lines are set, so any click that filling the box caused would
    // be counted.
    box_.OnClick = clicks_.Handler();
    box_.Items()->SetText("Deutsch\nEnglisch\nFranzösisch\n");
  }

  // Constructed with nullptr and without a parent, so a test can change it before any window
  // exists.
  TWindowedListBox box_{nullptr};
  TChangeCounter clicks_;
};

TEST_F(ListBoxTest, TheWindowGetsTheLinesAndSelectionMadeBeforeIt) {
  // No window exists yet, so the box must keep index 2 itself and pass it on when the window is
  // made.
  box_.SetItemIndex(2);
  EXPECT_EQ(box_.ItemIndex(), 2);
  box_.SetParent(&host_);
  const auto& window = WindowOf(box_);
  EXPECT_EQ(window.Params.WindowClass, "LISTBOX");
  // Without LBS_NOTIFY the system would not report the user's choice.
  EXPECT_EQ(window.Params.Style & 0x0001, 0x0001u);
  EXPECT_EQ(box_.WindowLines, (Lines{"Deutsch", "Englisch", "Französisch"}));
  EXPECT_EQ(box_.WindowSelection, 2);
  EXPECT_TRUE(clicks_.Senders.empty()) << "a selection by code is no click";
}

TEST_F(ListBoxTest, ChangesFollowTheWindowAndADeletedSelectionGoes) {
  box_.SetParent(&host_);
  box_.SetItemIndex(1);
  EXPECT_EQ(box_.WindowSelection, 1);
  box_.SetItemIndex(3);
  // Index 3 is past the three lines, so the box falls back to -1 and clears the window's selection
  // as well.
  EXPECT_EQ(box_.ItemIndex(), -1);
  EXPECT_EQ(box_.WindowSelection, -1);

  box_.SetItemIndex(2);
  // Deleting the chosen line drops the selection instead of moving it to a neighbouring line.
  box_.Items()->Delete(2);
  EXPECT_EQ(box_.ItemIndex(), -1);
  EXPECT_EQ(box_.WindowLines, (Lines{"Deutsch", "Englisch"}));
  box_.Items()->Add("Italienisch");
  EXPECT_EQ(box_.WindowLines, (Lines{"Deutsch", "Englisch", "Italienisch"}));
}

TEST_F(ListBoxTest, TheUsersChoiceIsReadBackAndClicks) {
  struct Case {
    std::intptr_t Selected;
    std::int32_t ItemIndex;
  };
  // LB_ERR (-1) and answers past the lines select none.
  box_.SetParent(&host_);
  // Each case sets the window's answer before the notice; a click with the box as sender is
  // expected every time, even when the answer selects no line.
  for (const Case c : {Case{1, 1}, Case{0, 0}, Case{-1, -1}, Case{7, -1}}) {
    box_.WindowSelection = c.Selected;
    clicks_.Senders.clear();
    Notify(box_, LBN_SELCHANGE);
    EXPECT_EQ(box_.ItemIndex(), c.ItemIndex) << c.Selected;
    EXPECT_EQ(clicks_.Senders, std::vector<TObject*>{&box_});
  }
  clicks_.Senders.clear();
  // Only a selection change clicks; this other notice must leave the count empty.
  Notify(box_, 2);  // LBN_DBLCLK
  EXPECT_TRUE(clicks_.Senders.empty());
}

TEST_F(ListBoxTest, SortingSortsTheLinesAndMakesANewSortingWindow) {
  box_.Items()->SetText("b\nc\na\n");
  box_.SetParent(&host_);
  // Kept to show that switching on sorting replaces the window instead of restyling it.
  const TWindowHandle unsorted = box_.Handle();
  box_.SetSorted(true);
  // The box's own lines are sorted too, and read back joined with CR LF although they were set
  // with LF.
  EXPECT_EQ(box_.Items()->Text(), "a\r\nb\r\nc\r\n");
  EXPECT_NE(box_.Handle(), unsorted);
  EXPECT_FALSE(HeadlessWindowing().IsWindowHandle(unsorted));
  EXPECT_EQ(WindowOf(box_).Params.Style & 0x0002, 0x0002u);  // LBS_SORT
  EXPECT_EQ(box_.WindowLines, (Lines{"a", "b", "c"}));
}

}  // namespace
}  // namespace qp
