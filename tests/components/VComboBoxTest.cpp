/*
 * Tests for TVComboBox, a combo box that paints an optional icon beside each item's text. The
 * fixture parents a box to a host and gives it two items. It paints one item at a time by sending
 * the parent the system's draw-item message, then reads back the drawings recorded by the headless
 * graphics layer. The tests cover where the icon and text are placed, how the box keeps its own
 * copies of icons, which setters repaint, the height rules at run time and while designing, and
 * how the box is written to and read from form descriptions.
 */
#include "components/Vcombbox.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Describe.h"
#include "platform/core/Rtti.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Icon.h"
#include "platform/ui/forms/FormReader.h"
#include "platform/ui/forms/FormWriter.h"
#include "tests/platform/ui/ControlTest.h"
#include "tests/platform/ui/TestIcons.h"

namespace qp {
namespace {

// The form that holds the box in the tests: its published methods are what descriptions bind.
class THost : public TWinControl {
 public:
  using TWinControl::TWinControl;
  // Built once, on the first call. The three method names are the ones a form description uses for
  // its event properties, as in "OnDrawItem = PaintItem" in the last test.
  static const TClass& ClassInfo() {
    static const TClass info{Describe<THost, TWinControl>("THost")
                                 .Method("BoxLoaded", &THost::BoxLoaded)
                                 .Method("DrawingItem", &THost::DrawingItem)
                                 .Method("PaintItem", &THost::PaintItem)};
    return info;
  }
  // Returns THost's own description rather than TWinControl's, so that looking up a method on an
  // instance finds the three listed above.
  const TClass& ClassType() const override { return ClassInfo(); }

  // Logs whether the box was still loading when the event reached it; the last test expects
  // "done".
  void BoxLoaded(TObject* sender) {
    const auto* box = dynamic_cast<TVComboBox*>(sender);
    events.push_back(std::string("loaded ") + (box->IsLoading() ? "loading" : "done"));
  }
  // The second number is how many drawings had been recorded when the event came. The tests expect
  // 0, which shows the event fires before any painting.
  void DrawingItem(TObject*, std::int32_t index) {
    // What the painter has done on the item by now.
    events.push_back("drawing " + std::to_string(index) + " after " +
                     std::to_string(HeadlessGraphics().Drawings().size()));
  }
  // Draws nothing and only logs the index, so an empty drawing list shows the box's own painter
  // did not run.
  void PaintItem(TWinControl*, std::int32_t index, TRect, TOwnerDrawState) {
    events.push_back("paint " + std::to_string(index));
  }

  // Events in the order they arrived; a test clears it when earlier events would get in the way.
  std::vector<std::string> events;
};

// Counts the rebuilds that a descendant would do.
class TCountingBox : public TVComboBox {
 public:
  using TVComboBox::TVComboBox;
  // Records only the flag and rebuilds nothing, so a test can count how often the box asks for a
  // rebuild.
  void RefreshItems(bool translate) override { refreshes.push_back(translate); }
  std::vector<bool> refreshes;
};

// The device context put into every draw request. PaintOn keeps only drawings on it, which leaves
// out those on the box's temporary icon square.
constexpr TDeviceContext kDC = 0x77;
// 145 by 16 matches the box's stored Width and ItemHeight. Text is clipped to x 1 to 144, a
// 143-pixel area.
const TRect kItem{0, 0, 145, 16};

class VComboBoxTest : public ControlTest {
 protected:
  // Registering the class lets descriptions create a TVComboBox by name. Parenting the box to
  // host_ gives it a parent window to receive draw messages. The texts are measured later:
  // "Deutsch" is 42 pixels wide and "Englisch" 48.
  void SetUp() override {
    ControlTest::SetUp();
    RegisterClass(TVComboBox::ClassInfo());
    box->SetParent(&host_);
    box->Items()->Add("Deutsch");
    box->Items()->Add("Englisch");
  }

  // What the system sends the parent to have one item painted; answers what went on the item.
  static std::vector<TDrawing> PaintOn(TVComboBox& target, std::int32_t index,
                                       TOwnerDrawState state = {}, TRect rect = kItem) {
    // Clears the log first, so the result holds only this one item's drawings.
    HeadlessGraphics().ClearDrawings();
    TDrawItemParams item{target.Handle(), index, rect, state, kDC};
    // Sent to the parent, not the box, just as the system delivers it; the box's painting has to
    // be reached from there.
    Windowing().SendTo(target.Parent()->Handle(), WM_DRAWITEM, 0,
                       reinterpret_cast<std::intptr_t>(&item));
    // Only drawings on kDC are returned. Tests that need the icon square's drawings read
    // Drawings() instead.
    return HeadlessGraphics().DrawingsOn(kDC);
  }
  std::vector<TDrawing> Paint(std::int32_t index, TOwnerDrawState state = {}, TRect rect = kItem) {
    return PaintOn(*box, index, state, rect);
  }

  // Returns the first drawing of the kind, or nullopt if there is none.
  static std::optional<TDrawing> Find(const std::vector<TDrawing>& drawings, TDrawingKind kind) {
    for (const TDrawing& drawing : drawings) {
      if (drawing.Kind == kind) return drawing;
    }
    return std::nullopt;
  }

  // Built before SetUp runs, with host_ as its owner.
  TVComboBox* box = new TVComboBox(&host_);
  // A 32-pixel icon. Tests hand it to SetItemIcon, which stores a copy.
  std::unique_ptr<TIcon> icon = RedIcon(32);
};

TEST_F(VComboBoxTest, PaintsTheIconBitmapAndTheTextBesideIt) {
  box->SetShowIcons(true);
  ASSERT_TRUE(box->SetItemIcon(0, icon.get()));
  const std::size_t bitmapsBefore = HeadlessGraphics().LiveBitmaps();
  Paint(0);

  const std::vector<TDrawing> drawn = HeadlessGraphics().Drawings();
  // Five steps: the item background, the square's fill, the icon on the square, the square copied
  // onto the item, then the text.
  ASSERT_EQ(drawn.size(), 5u);
  EXPECT_EQ(drawn[0].DC, kDC);
  EXPECT_EQ(drawn[0].Kind, TDrawingKind::FillRect);
  EXPECT_EQ(drawn[0].Rect, kItem);
  EXPECT_EQ(drawn[0].Color, clWindow);
  // The icon goes on a 32 by 32 square of the box's colour first.
  const TDeviceContext square = drawn[1].DC;
  EXPECT_NE(square, kDC);
  EXPECT_EQ(drawn[1].Kind, TDrawingKind::FillRect);
  EXPECT_EQ(drawn[1].Rect, (TRect{0, 0, 32, 32}));
  EXPECT_EQ(drawn[1].Color, clWindow);
  EXPECT_EQ(drawn[2].DC, square);
  EXPECT_EQ(drawn[2].Kind, TDrawingKind::DrawIcon);
  EXPECT_EQ(drawn[2].At, (TPoint{0, 0}));
  // The icon drawn is the box's own copy, not the caller's icon.
  EXPECT_EQ(drawn[2].Source, box->ItemIcon(0)->Handle());
  // Not clipped to the item: it covers x 2 to 33 and y -9 to 22.
  EXPECT_EQ(drawn[3].DC, kDC);
  EXPECT_EQ(drawn[3].Kind, TDrawingKind::DrawBitmap);
  // x is 2: the text area's left edge 1 plus IconMargin 1.
  EXPECT_EQ(drawn[3].At, (TPoint{2, -9}));
  EXPECT_EQ(drawn[4].DC, kDC);
  EXPECT_EQ(drawn[4].Kind, TDrawingKind::Text);
  EXPECT_EQ(drawn[4].Text, "Deutsch");
  // x 39 is the square's right edge 34 plus TextMargin 5.
  EXPECT_EQ(drawn[4].At, (TPoint{39, 1}));
  EXPECT_TRUE(drawn[4].Clipped);
  EXPECT_EQ(drawn[4].Rect, (TRect{1, 0, 144, 16}));
  // The same number of live bitmaps as before shows the temporary square is released after the
  // paint.
  EXPECT_EQ(HeadlessGraphics().LiveBitmaps(), bitmapsBefore);
}

TEST_F(VComboBoxTest, PlacesIconAndTextByAlignmentAndSize) {
  using enum TOwnAlign;
  // Each case sets both alignments and the resize flag, then paints item 0 into the given
  // rectangle.
  struct Case {
    const char* Name;
    TOwnAlign Icon;
    TOwnAlign Text;
    bool Resize;
    TRect Item;
    // Where the 32 by 32 bitmap's corner went, or the rectangle it was stretched into.
    TRect Square;
    TPoint TextAt;
  };
  // "Deutsch" is 42 pixels wide; the text area of kItem is 143 wide, half of it rounds to 72.
  const Case cases[] = {
      {"icon right, text left", alRight, alLeft, false, kItem, {111, -9, 143, 23}, {6, 1}},
      {"both right", alRight, alRight, false, kItem, {111, -9, 143, 23}, {64, 1}},
      {"icon left, text right", alLeft, alRight, false, kItem, {2, -9, 34, 23}, {97, 1}},
      {"both centred overlap", alCenter, alCenter, false, kItem, {62, -9, 94, 23}, {51, 1}},
      {"text centred ignores the icon", alLeft, alCenter, false, kItem, {2, -9, 34, 23}, {51, 1}},
      // Halves go to the even neighbour: 21 / 2 -> 10 and 17 / 2 -> 8.
      {"odd item height", alLeft, alLeft, false, {0, 0, 145, 17}, {2, -9, 34, 23}, {39, 1}},
      {"resized left", alLeft, alLeft, true, kItem, {2, 0, 18, 16}, {22, 1}},
      {"resized right loses the margin", alRight, alRight, true, kItem, {128, 0, 143, 16}, {81, 1}},
      {"resized centred", alCenter, alLeft, true, kItem, {64, 0, 80, 16}, {6, 1}},
      {"resized, offset item", alLeft, alLeft, true, {0, 32, 145, 48}, {2, 32, 18, 48}, {22, 33}},
  };
  box->SetShowIcons(true);
  box->SetItemIcon(0, icon.get());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    box->SetAlignIcon(c.Icon);
    box->SetAlignText(c.Text);
    box->SetResizeIcon(c.Resize);
    const std::vector<TDrawing> drawn = Paint(0, {}, c.Item);
    // A resized icon is stretched into its rectangle, and a plain copy must not be drawn as well.
    if (c.Resize) {
      const auto stretched = Find(drawn, TDrawingKind::StretchBitmap);
      ASSERT_TRUE(stretched);
      EXPECT_EQ(stretched->Rect, c.Square);
      EXPECT_FALSE(Find(drawn, TDrawingKind::DrawBitmap));
    } else {
      const auto square = Find(drawn, TDrawingKind::DrawBitmap);
      ASSERT_TRUE(square);
      EXPECT_EQ(square->At, (TPoint{c.Square.Left, c.Square.Top}));
    }
    const auto text = Find(drawn, TDrawingKind::Text);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->At, c.TextAt);
  }
}

TEST_F(VComboBoxTest, AnItemWithoutAShownIconIsPlacedAsTextOnly) {
  // This third item, "Italiano", is 48 pixels wide like "Englisch". No icon entry is ever set for
  // index 2.
  box->Items()->Add("Italiano");
  box->SetItemIcon(0, icon.get());
  auto emptyIcon = std::make_unique<TIcon>();
  // The entry holds a copy of an icon that has no image.
  box->SetItemIcon(1, emptyIcon.get());
  struct Case {
    const char* Name;
    bool Show;
    std::int32_t Index;
  };
  const Case cases[] = {
      {"icons hidden", false, 0},
      {"entry without an image", true, 1},
      {"no entry for the item", true, 2},
  };
  for (TOwnAlign align : {TOwnAlign::alLeft, TOwnAlign::alRight}) {
    box->SetAlignText(align);
    box->SetAlignIcon(align);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.Name) + (align == TOwnAlign::alLeft ? ", left" : ", right"));
      box->SetShowIcons(c.Show);
      const std::vector<TDrawing> drawn = Paint(c.Index);
      // In every case only the background and the text are drawn, and the text is placed as if
      // there were no icon.
      ASSERT_EQ(drawn.size(), 2u);
      EXPECT_EQ(drawn[0].Kind, TDrawingKind::FillRect);
      const std::int32_t width = c.Index == 0 ? 42 : 48;
      // Right-aligned text ends 5 pixels inside the area's right edge 144.
      EXPECT_EQ(drawn[1].At.X, align == TOwnAlign::alLeft ? 6 : 144 - width - 5);
    }
  }
}

TEST_F(VComboBoxTest, ASelectedItemKeepsTheBoxColourBehindItsIcon) {
  box->SetShowIcons(true);
  box->SetItemIcon(1, icon.get());
  Paint(1, {odSelected, odFocused});
  const std::vector<TDrawing> drawn = HeadlessGraphics().Drawings();
  // A sixth step appears: the focus rectangle, drawn last because the item is focused.
  ASSERT_EQ(drawn.size(), 6u);
  EXPECT_EQ(drawn[0].Color, clHighlight);
  EXPECT_EQ(drawn[1].Kind, TDrawingKind::FillRect);
  // The icon square stays the box's colour even though the item is selected and its background is
  // the highlight colour.
  EXPECT_EQ(drawn[1].Color, clWindow);
  EXPECT_EQ(drawn[4].Kind, TDrawingKind::Text);
  EXPECT_EQ(drawn[4].Color, clHighlightText);
  EXPECT_EQ(drawn[4].Background, clHighlight);
  EXPECT_EQ(drawn[5].Kind, TDrawingKind::FocusRect);
}

TEST_F(VComboBoxTest, KeepsItsOwnCopiesOfItemIcons) {
  // Index 3 on an empty list makes room for four entries; entries 0 to 2 stay null.
  EXPECT_TRUE(box->SetItemIcon(3, icon.get()));
  EXPECT_EQ(box->ItemIconCount(), 4);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(box->ItemIcon(i), nullptr) << i;
  TIcon* copy = box->ItemIcon(3);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, icon.get());
  EXPECT_EQ(copy->Width(), 32);

  // The caller's icon may go; nil and impossible indices change nothing.
  icon.reset();
  EXPECT_FALSE(box->SetItemIcon(3, nullptr));
  EXPECT_FALSE(box->SetItemIcon(-1, copy));
  // An index this large is refused and the list does not grow.
  EXPECT_FALSE(box->SetItemIcon(1 << 30, copy));
  EXPECT_EQ(box->ItemIconCount(), 4);
  EXPECT_EQ(box->ItemIcon(3), copy);
  // Four items, so that item 3 exists to be painted.
  box->Items()->SetText("a\nb\nc\nd\n");
  box->SetShowIcons(true);
  ASSERT_TRUE(Find(Paint(3), TDrawingKind::DrawBitmap));
  const auto drawnIcon = Find(HeadlessGraphics().Drawings(), TDrawingKind::DrawIcon);
  ASSERT_TRUE(drawnIcon);
  // Painting uses the stored copy's image.
  EXPECT_EQ(drawnIcon->Source, copy->Handle());

  // A new image goes into the entry that is there.
  auto small = RedIcon(16);
  // A new image goes into the existing copy object; no new object is created.
  EXPECT_TRUE(box->SetItemIcon(3, small.get()));
  EXPECT_EQ(box->ItemIcon(3), copy);
  EXPECT_EQ(copy->Width(), 16);
}

TEST_F(VComboBoxTest, FreesItsIconsWithIt) {
  const std::size_t before = HeadlessGraphics().LiveIcons();
  {
    // Has no owner and lives on the stack, so leaving the block destroys it.
    TVComboBox loose(nullptr);
    loose.SetItemIcon(0, icon.get());
    loose.SetItemIcon(2, icon.get());
    ASSERT_NE(loose.ItemIcon(0)->Handle(), 0u);
    ASSERT_NE(loose.ItemIcon(2)->Handle(), 0u);
    // Only two icons are live: entry 1 stays null and holds none.
    EXPECT_EQ(HeadlessGraphics().LiveIcons(), before + 2);
  }
  EXPECT_EQ(HeadlessGraphics().LiveIcons(), before);
}

TEST_F(VComboBoxTest, CreatesAnOwnerDrawnListWindow) {
  EXPECT_FALSE(box->Visible());
  EXPECT_EQ(box->Style(), TComboBoxStyle::csOwnerDrawFixed);
  for (bool sorted : {false, true}) {
    box->SetSorted(sorted);
    // Read after each SetSorted, so Sorted must already show the new value.
    const TCreateParams& params = WindowOf(*box).Params;
    EXPECT_EQ(params.WindowClass, "COMBOBOX");
    EXPECT_EQ(params.ComboKind, TComboKind::DropDownList);
    EXPECT_EQ(params.OwnerDraw, TOwnerDraw::Fixed);
    EXPECT_EQ(params.Sorted, sorted);
    // The window class, list kind and owner drawing are the same for both sorted and unsorted
    // boxes.
    EXPECT_FALSE(params.Visible) << "created hidden";
  }
}

TEST_F(VComboBoxTest, WritersRepaintOnlyWhenTheValueChanges) {
  // Each value differs from the default stored in descriptions, so the first call is always a
  // change.
  const std::vector<std::function<void()>> writes = {
      [this] { box->SetShowIcons(true); },
      [this] { box->SetTextMargin(7); },
      [this] { box->SetIconMargin(3); },
      [this] { box->SetAlignIcon(TOwnAlign::alCenter); },
      [this] { box->SetAlignText(TOwnAlign::alRight); },
      [this] { box->SetResizeIcon(true); },
  };
  // Makes the window exist, so there is something to count invalidations on.
  box->Handle();
  for (std::size_t i = 0; i < writes.size(); ++i) {
    const int before = WindowOf(*box).Invalidations;
    writes[i]();
    EXPECT_EQ(WindowOf(*box).Invalidations, before + 1) << i;
    // The second call writes the same value again and must not repaint.
    writes[i]();
    EXPECT_EQ(WindowOf(*box).Invalidations, before + 1) << i;
  }
}

TEST_F(VComboBoxTest, ShowingIconsMakesTheBoxOwnerDrawnAgain) {
  // Showing icons needs owner drawing, so turning them on overrides this style. Turning them off
  // does not undo the style set by hand.
  box->SetStyle(TComboBoxStyle::csDropDown);
  box->SetShowIcons(true);
  EXPECT_EQ(box->Style(), TComboBoxStyle::csOwnerDrawFixed);
  box->SetStyle(TComboBoxStyle::csDropDown);
  box->SetShowIcons(false);
  EXPECT_EQ(box->Style(), TComboBoxStyle::csDropDown);
}

TEST_F(VComboBoxTest, OnDrawingItemComesBeforeThePainting) {
  auto* watcher = new THost(&host_);
  box->OnDrawingItem = TDrawingItemEvent(watcher, &THost::DrawingItem);
  const std::vector<TDrawing> drawn = Paint(1);
  EXPECT_EQ(watcher->events, std::vector<std::string>{"drawing 1 after 0"});
  // Only the background and the text: the event did not stop the normal painting.
  EXPECT_EQ(drawn.size(), 2u);
}

TEST_F(VComboBoxTest, AnotherDrawItemHandlerReplacesThePainter) {
  auto* watcher = new THost(&host_);
  box->SetShowIcons(true);
  box->SetItemIcon(0, icon.get());
  box->OnDrawingItem = TDrawingItemEvent(watcher, &THost::DrawingItem);
  box->OnDrawItem = TDrawItemEvent(watcher, &THost::PaintItem);
  // With OnDrawItem set, the box draws nothing itself.
  EXPECT_TRUE(Paint(0).empty());
  // OnDrawingItem is not raised either, so only the handler's entry is logged.
  EXPECT_EQ(watcher->events, std::vector<std::string>{"paint 0"});
}

TEST_F(VComboBoxTest, TheFirstDropDownRemembersTheFontHeightForTheItems) {
  // Stays 0 until the first drop-down.
  EXPECT_EQ(box->SavedFontHeight(), 0);
  Notify(*box, CBN_DROPDOWN);
  EXPECT_EQ(box->SavedFontHeight(), -11);
  // After a drop-down, the box's own font height equals the box's Height.
  EXPECT_EQ(box->Font()->Height(), box->Height());
  Notify(*box, CBN_DROPDOWN);
  // A second drop-down does not overwrite the value it saved.
  EXPECT_EQ(box->SavedFontHeight(), -11);

  const auto text = Find(Paint(0), TDrawingKind::Text);
  ASSERT_TRUE(text);
  // Items are painted with the saved height, not with the font as the drop-down left it.
  EXPECT_EQ(text->Font.Height, -11);
  EXPECT_EQ(text->At.Y, 1);

  // A font that differs again is remembered again.
  box->Font()->SetHeight(-13);
  Notify(*box, CBN_DROPDOWN);
  EXPECT_EQ(box->SavedFontHeight(), -13);
}

TEST_F(VComboBoxTest, AtRunTimeTheHeightFollowsTheItemHeight) {
  const TWindowHandle window = box->Handle();
  // 22 is the item height 16 plus 6 for the frame.
  EXPECT_EQ(box->Height(), 16 + 6) << "the item and the box's frame";
  box->SetHeight(40);
  // The high word of the size message carries the new height, here 30. At run time the box goes
  // back to 22.
  Windowing().SendTo(window, WM_SIZE, 0, std::intptr_t{30} << 16);
  EXPECT_EQ(box->Height(), 22);
  EXPECT_EQ(box->ItemHeight(), 16);
  // Resizing at run time keeps the same window.
  EXPECT_EQ(box->Handle(), window);

  box->SetItemHeight(30);
  // 30 + 6 = 36.
  EXPECT_EQ(box->Height(), 36);
  // The window follows, with room for the open list of eight items below the box.
  EXPECT_EQ(HeadlessWindowing().Lookup(window)->Params.Bounds.Height(), 36 + 8 * 30 + 2);
  // Written by name, as a form description or the language engine writes it.
  SetOrdProp(*box, *GetPropInfo(*box, "ItemHeight"), 20);
  EXPECT_EQ(box->Height(), 26);
  box->SetItemHeight(0);
  EXPECT_EQ(box->Height(), 26) << "an item height the platform ignores";
}

TEST_F(VComboBoxTest, TheHeightItsWindowReportsIsTakenInDesignPixelsAtAnyDpi) {
  const TRect screen = THeadlessWindowing::kScreenRect;
  HeadlessWindowing().SetMonitors({{screen, screen, 144}});
  TForm form(nullptr);
  auto* designed = new TVComboBox(&form);
  designed->SetParent(&form);
  designed->SetDesigning(true);
  Windowing().SendTo(designed->Handle(), WM_SIZE, 0, std::intptr_t{45} << 16);
  // At 144 dpi, 45 counts as 30 design pixels. That is the same 30 that gives 24 in the next test,
  // once the frame's 6 is taken off.
  EXPECT_EQ(designed->ItemHeight(), 24);
}

TEST_F(VComboBoxTest, HeightChangesOnlyWhileDesigned) {
  auto* designed = new TCountingBox(&host_);
  designed->SetParent(&host_);
  const TWindowHandle window = designed->Handle();

  designed->SetDesigning(true);
  // Setting the same height asks for no rebuild.
  designed->SetHeight(designed->Height());
  EXPECT_TRUE(designed->refreshes.empty());
  Windowing().SendTo(window, WM_SIZE, 0, std::intptr_t{30} << 16);
  EXPECT_EQ(designed->ItemHeight(), 24);
  EXPECT_EQ(designed->Style(), TComboBoxStyle::csOwnerDrawFixed);
  EXPECT_FALSE(designed->Sorted());
  // The box makes a new window and asks for one rebuild, with false.
  EXPECT_NE(designed->Handle(), window) << "the window is made anew";
  // It stays owner-drawn and unsorted.
  EXPECT_EQ(designed->refreshes, std::vector<bool>{false});
  designed->SetHeight(20);
  // 20 - 6 = 14.
  EXPECT_EQ(designed->ItemHeight(), 14);
}

TEST_F(VComboBoxTest, FormDescriptionsAlwaysStoreTheLayoutButNeverTheStyle) {
  box->SetName("Box");
  const std::string written = WriteComponentDescription(host_);
  // Every layout property is written, including those still at their default, and no Style line
  // appears.
  EXPECT_EQ(written.substr(written.find("  object Box")),
            "  object Box: TVComboBox\n"
            "    Left = 0\n"
            "    Top = 0\n"
            "    Width = 145\n"
            "    Height = 22\n"
            "    Font.Charset = 1\n"
            "    Font.Color = clWindowText\n"
            "    Font.Height = -11\n"
            "    Font.Name = 'MS Sans Serif'\n"
            "    Font.Size = 8\n"
            "    Font.Style = []\n"
            "    Hint = ''\n"
            "    ItemHeight = 16\n"
            "    Items.Strings = (\n"
            "      'Deutsch'\n"
            "      'Englisch')\n"
            "    Text = ''\n"
            "    AlignIcon = alLeft\n"
            "    AlignText = alLeft\n"
            "    IconMargin = 1\n"
            "    ShowIcons = False\n"
            "    ResizeIcon = False\n"
            "    TextMargin = 5\n"
            "  end\n"
            "end\n");

  box->SetAlignIcon(TOwnAlign::alRight);
  box->SetAlignText(TOwnAlign::alCenter);
  box->SetIconMargin(0);
  box->SetShowIcons(true);
  box->SetResizeIcon(true);
  box->SetTextMargin(9);
  // Colour and visibility are set too, to check that they also survive the round trip.
  box->SetColor(clAqua);
  box->SetVisible(true);
  THost copy(nullptr);
  ReadComponentDescription(copy, WriteComponentDescription(host_), "Host.qpf");
  const auto* read = dynamic_cast<TVComboBox*>(copy.FindComponent("Box"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->AlignIcon(), TOwnAlign::alRight);
  EXPECT_EQ(read->AlignText(), TOwnAlign::alCenter);
  EXPECT_EQ(read->IconMargin(), 0);
  EXPECT_TRUE(read->ShowIcons());
  EXPECT_TRUE(read->ResizeIcon());
  EXPECT_EQ(read->TextMargin(), 9);
  EXPECT_EQ(read->Color(), clAqua);
  EXPECT_TRUE(read->Visible());
  // The box is still owner-drawn after reading.
  EXPECT_EQ(read->Style(), TComboBoxStyle::csOwnerDrawFixed);

  THost other(nullptr);
  // A description may not set Style; reading one that does raises EFormError.
  EXPECT_THROW(ReadComponentDescription(other,
                                        "object Form: THost\n"
                                        "  object Box: TVComboBox\n"
                                        "    Style = csSimple\n"
                                        "  end\n"
                                        "end\n",
                                        "Form.qpf"),
               EFormError);
}

TEST_F(VComboBoxTest, ADescriptionRaisesOnLoadedAndMayBindItsOwnPainter) {
  THost form(nullptr);
  // The event names are looked up among THost's described methods.
  ReadComponentDescription(form,
                           "object Form: THost\n"
                           "  object Box: TVComboBox\n"
                           "    Height = 40\n"
                           "    Items.Strings = (\n"
                           "      'Deutsch')\n"
                           "    OnDrawingItem = DrawingItem\n"
                           "    OnDrawItem = PaintItem\n"
                           "    OnLoaded = BoxLoaded\n"
                           "  end\n"
                           "end\n",
                           "Form.qpf");
  // The box ends its loading state before it tells.
  EXPECT_EQ(form.events, std::vector<std::string>{"loaded done"});
  auto& read = dynamic_cast<TVComboBox&>(*form.FindComponent("Box"));
  // The stored 40 is ignored; at run time the box's height comes from its item height.
  EXPECT_EQ(read.Height(), 22) << "a stored height is ignored at run time";
  // The loaded event is cleared first, so only painting shows up in the log.
  form.events.clear();
  EXPECT_TRUE(PaintOn(read, 0).empty());
  // The painter bound in the description replaces the box's own painting.
  EXPECT_EQ(form.events, std::vector<std::string>{"paint 0"});
}

}  // namespace
}  // namespace qp
