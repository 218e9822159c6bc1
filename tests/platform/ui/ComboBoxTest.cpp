#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Describe.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/StdCtrls.h"
#include "tests/platform/ui/ControlTest.h"

namespace qp {
namespace {

// Records what the box under test raises.
class TComboWatcher : public TComponent {
 public:
  using TComponent::TComponent;
  static const TClass& ClassInfo() {
    static const TClass info{Describe<TComboWatcher, TComponent>("TComboWatcher")
                                 .Method("Clicked", &TComboWatcher::Clicked)
                                 .Method("Changed", &TComboWatcher::Changed)
                                 .Method("DrawItem", &TComboWatcher::DrawItem)};
    return info;
  }
  const TClass& ClassType() const override { return ClassInfo(); }

  void Clicked(TObject*) { events.push_back("click"); }
  void Changed(TObject*) { events.push_back("change"); }
  void DrawItem(TWinControl* control, std::int32_t index, TRect rect, TOwnerDrawState state) {
    auto* box = static_cast<TCustomComboBox*>(control);
    events.push_back("draw " + std::to_string(index) + " " + std::to_string(rect.Right) + " " +
                     std::to_string(state.Mask()) + " brush " +
                     std::to_string(box->Canvas()->Brush()->Color()));
  }

  std::vector<std::string> events;
};

class ComboBoxTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    box->SetParent(&host_);
    box->Items()->Add("Deutsch");
    box->Items()->Add("Englisch");
  }

  // What the window system sends the parent to have item index painted.
  void Paint(std::int32_t index, TOwnerDrawState state) {
    TDrawItemParams item{box->Handle(), index, {0, 0, 145, 16}, state, kDC};
    Windowing().SendTo(host_.Handle(), WM_DRAWITEM, 0, reinterpret_cast<std::intptr_t>(&item));
  }

  static constexpr TDeviceContext kDC = 0x77;
  TCustomComboBox* box = new TComboBox(&host_);
  TComboWatcher* watcher = new TComboWatcher(&host_);
};

TEST_F(ComboBoxTest, StylesMakeTheirCreationParameters) {
  struct Case {
    TComboBoxStyle Style;
    bool Sorted;
    TComboKind Kind;
    TOwnerDraw OwnerDraw;
  };
  const Case cases[] = {
      {TComboBoxStyle::csDropDown, false, TComboKind::DropDown, TOwnerDraw::None},
      {TComboBoxStyle::csSimple, false, TComboKind::Simple, TOwnerDraw::None},
      {TComboBoxStyle::csDropDownList, false, TComboKind::DropDownList, TOwnerDraw::None},
      {TComboBoxStyle::csOwnerDrawFixed, false, TComboKind::DropDownList, TOwnerDraw::Fixed},
      {TComboBoxStyle::csOwnerDrawFixed, true, TComboKind::DropDownList, TOwnerDraw::Fixed},
      {TComboBoxStyle::csOwnerDrawVariable, false, TComboKind::DropDownList, TOwnerDraw::Variable},
  };
  for (const Case& c : cases) {
    box->SetStyle(c.Style);
    box->SetSorted(c.Sorted);
    const TCreateParams& params = WindowOf(*box).Params;
    EXPECT_EQ(params.WindowClass, "COMBOBOX");
    EXPECT_EQ(params.ComboKind, c.Kind) << static_cast<int>(c.Style);
    EXPECT_EQ(params.OwnerDraw, c.OwnerDraw) << static_cast<int>(c.Style);
    EXPECT_EQ(params.Sorted, c.Sorted);
    EXPECT_TRUE(params.VerticalScrollBar);
  }
}

TEST_F(ComboBoxTest, ADropDownWindowLeavesRoomForTheOpenList) {
  box->SetBounds(10, 20, 100, 24);
  box->SetItemHeight(16);
  box->SetDropDownCount(4);
  box->RecreateWnd();
  EXPECT_EQ(WindowOf(*box).Params.Bounds, (TRect{10, 20, 110, 20 + 24 + 4 * 16 + 2}));
  box->SetTop(30);
  EXPECT_EQ(WindowOf(*box).Params.Bounds, (TRect{10, 30, 110, 30 + 24 + 4 * 16 + 2}));
  EXPECT_EQ(box->Height(), 24);

  box->SetStyle(TComboBoxStyle::csSimple);
  EXPECT_EQ(WindowOf(*box).Params.Bounds, (TRect{10, 30, 110, 54})) << "a list always open";
}

TEST_F(ComboBoxTest, ChangingSortedCreatesTheWindowAnew) {
  const TWindowHandle before = box->Handle();
  box->SetSorted(true);
  EXPECT_NE(box->Handle(), before);
  EXPECT_FALSE(Windowing().IsWindowHandle(before));
}

TEST_F(ComboBoxTest, MirrorsItemsAndSelectionIntoANewWindow) {
  box->SetItemIndex(1);
  box->RecreateWnd();
  const auto& window = WindowOf(*box);
  EXPECT_EQ(window.Lines, (std::vector<std::string>{"Deutsch", "Englisch"}));
  EXPECT_EQ(window.SelectedLine, 1);
  box->Items()->Add(
      "Fran\xC3\xA7"
      "ais");
  EXPECT_EQ(window.Lines, (std::vector<std::string>{"Deutsch", "Englisch",
                                                    "Fran\xC3\xA7"
                                                    "ais"}));
  EXPECT_EQ(window.SelectedLine, 1);
}

TEST_F(ComboBoxTest, SelectionIsKeptWithoutAWindow) {
  TComboBox loose(nullptr);
  loose.SetStyle(TComboBoxStyle::csDropDownList);
  loose.Items()->Add("a");
  loose.Items()->Add("b");
  loose.SetText("B");
  EXPECT_EQ(loose.ItemIndex(), 1);
  EXPECT_EQ(loose.Text(), "b");
  loose.SetText("c");
  EXPECT_EQ(loose.ItemIndex(), 1);
  loose.SetItemIndex(5);
  EXPECT_EQ(loose.ItemIndex(), -1);
  EXPECT_FALSE(loose.HandleAllocated());
}

TEST_F(ComboBoxTest, ASelectionByTheUserRaisesClickThenChange) {
  box->OnClick = TNotifyEvent(watcher, &TComboWatcher::Clicked);
  box->OnChange = TNotifyEvent(watcher, &TComboWatcher::Changed);
  HeadlessWindowing().UserSelectsLine(box->Handle(), 1);
  EXPECT_EQ(box->ItemIndex(), 1);
  EXPECT_EQ(box->Text(), "Englisch");
  EXPECT_EQ(watcher->events, (std::vector<std::string>{"click", "change"}));
}

TEST_F(ComboBoxTest, PaintsASelectedItemInHighlightColoursWithoutHandler) {
  box->SetColor(clWindow);
  Paint(1, {odSelected, odFocused});
  const auto drawn = HeadlessGraphics().DrawingsOn(kDC);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].Kind, TDrawingKind::FillRect);
  EXPECT_EQ(drawn[0].Color, clHighlight);
  EXPECT_EQ(drawn[1].Kind, TDrawingKind::Text);
  EXPECT_EQ(drawn[1].Text, "Englisch");
  EXPECT_EQ(drawn[1].At, (TPoint{2, 0}));
  EXPECT_EQ(drawn[1].Color, clHighlightText);
  EXPECT_EQ(drawn[2].Kind, TDrawingKind::FocusRect);
  EXPECT_EQ(box->Canvas()->Handle(), 0u);
}

TEST_F(ComboBoxTest, TheHandlerReplacesThePaintingAndAnEmptyListIsFilled) {
  box->OnDrawItem = TDrawItemEvent(watcher, &TComboWatcher::DrawItem);
  box->SetColor(clAqua);
  Paint(0, {});
  Paint(-1, {});
  EXPECT_EQ(watcher->events,
            (std::vector<std::string>{"draw 0 145 0 brush " + std::to_string(clAqua)}));
  const auto drawn = HeadlessGraphics().DrawingsOn(kDC);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].Kind, TDrawingKind::FillRect);
  EXPECT_EQ(drawn[0].Color, clAqua);
}

TEST_F(ComboBoxTest, AnswersTheItemHeightQuery) {
  box->SetItemHeight(0);
  box->SetItemHeight(20);
  EXPECT_EQ(WindowOf(*box).LineHeight, 20);
  TMeasureItemParams item{WindowOf(*box).Params.Id, 0, 0};
  Windowing().SendTo(host_.Handle(), WM_MEASUREITEM, 0, reinterpret_cast<std::intptr_t>(&item));
  EXPECT_EQ(item.Height, 20);
}

}  // namespace
}  // namespace qp
