#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ListBox.h"
#include "tests/platform/ui/ChangeCounter.h"
#include "tests/platform/ui/ControlTest.h"

namespace qp {
namespace {

using Lines = std::vector<std::string>;

class ListBoxTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    box_.OnClick = clicks_.Handler();
    box_.Items()->SetText(
        "Deutsch\nEnglisch\nFran\xC3\xA7"
        "ais\n");
  }

  const Lines& WindowLines() { return WindowOf(box_).Lines; }
  std::int32_t WindowSelection() { return WindowOf(box_).SelectedLine; }

  TListBox box_{nullptr};
  TChangeCounter clicks_;
};

TEST_F(ListBoxTest, TheWindowGetsTheLinesAndSelectionMadeBeforeIt) {
  box_.SetItemIndex(2);
  EXPECT_EQ(box_.ItemIndex(), 2);
  box_.SetParent(&host_);
  const auto& window = WindowOf(box_);
  EXPECT_EQ(window.Params.WindowClass, "LISTBOX");
  EXPECT_EQ(window.Params.Border, TWindowBorder::Sunken);
  EXPECT_TRUE(window.Params.VerticalScrollBar);
  EXPECT_EQ(WindowLines(), (Lines{"Deutsch", "Englisch",
                                  "Fran\xC3\xA7"
                                  "ais"}));
  EXPECT_EQ(WindowSelection(), 2);
  EXPECT_TRUE(clicks_.Senders.empty()) << "a selection by code is no click";
}

TEST_F(ListBoxTest, ChangesFollowTheWindowAndADeletedSelectionGoes) {
  box_.SetParent(&host_);
  box_.SetItemIndex(1);
  EXPECT_EQ(WindowSelection(), 1);
  box_.SetItemIndex(3);
  EXPECT_EQ(box_.ItemIndex(), -1);
  EXPECT_EQ(WindowSelection(), -1);

  box_.SetItemIndex(2);
  box_.Items()->Delete(2);
  EXPECT_EQ(box_.ItemIndex(), -1);
  EXPECT_EQ(WindowLines(), (Lines{"Deutsch", "Englisch"}));
  box_.Items()->Add("Italienisch");
  EXPECT_EQ(WindowLines(), (Lines{"Deutsch", "Englisch", "Italienisch"}));
}

TEST_F(ListBoxTest, TheUsersChoiceIsReadBackAndClicks) {
  struct Case {
    std::int32_t Selected;
    std::int32_t ItemIndex;
  };
  // None chosen, and answers past the lines, select none.
  box_.SetParent(&host_);
  for (const Case c : {Case{1, 1}, Case{0, 0}, Case{-1, -1}, Case{7, -1}}) {
    clicks_.Senders.clear();
    HeadlessWindowing().UserSelectsLine(box_.Handle(), c.Selected);
    EXPECT_EQ(box_.ItemIndex(), c.ItemIndex) << c.Selected;
    EXPECT_EQ(clicks_.Senders, std::vector<TObject*>{&box_});
  }
  clicks_.Senders.clear();
  Notify(box_, 2);  // LBN_DBLCLK
  EXPECT_TRUE(clicks_.Senders.empty());
}

TEST_F(ListBoxTest, SortingSortsTheLinesAndMakesANewSortingWindow) {
  box_.Items()->SetText("b\nc\na\n");
  box_.SetParent(&host_);
  const TWindowHandle unsorted = box_.Handle();
  box_.SetSorted(true);
  EXPECT_EQ(box_.Items()->Text(), "a\r\nb\r\nc\r\n");
  EXPECT_NE(box_.Handle(), unsorted);
  EXPECT_FALSE(HeadlessWindowing().IsWindowHandle(unsorted));
  EXPECT_TRUE(WindowOf(box_).Params.Sorted);
  EXPECT_EQ(WindowLines(), (Lines{"a", "b", "c"}));
}

}  // namespace
}  // namespace qp
