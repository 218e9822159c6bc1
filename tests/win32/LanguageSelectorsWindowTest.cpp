#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "components/Verbonix/Verbonix.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "tests/platform/ui/TestIcons.h"
#include "tests/support/Screenshot.h"
#include "tests/win32/WindowPixel.h"

#include <windows.h>

namespace qp {
namespace {

constexpr int kSide = 32;
// A flag fills these rows of its icon; the rows above and below are transparent.
constexpr int kFlagTop = 7;
constexpr int kFlagBottom = 25;

// A flag as a 16-colour icon of 32 by 32: pixel x, y (counted from the top) takes
// palette[colourAt(x, y)]. The transparent rows take index 0, which must be black for that.
std::unique_ptr<TIcon> FlagIcon(const std::vector<COLORREF>& palette,
                                const std::function<int(int, int)>& colourAt) {
  TTestIconImage image = BitmapIconImage(kSide, 4);
  std::vector<std::uint8_t>& bytes = image.Bytes;
  constexpr std::size_t kPalette = 40;
  constexpr std::size_t kPixels = kPalette + 16 * 4;
  constexpr std::size_t kPixelRow = kSide / 2;
  constexpr std::size_t kMask = kPixels + kPixelRow * kSide;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const COLORREF colour = palette[i];
    PokeLittleEndian(bytes, kPalette + 4 * i,
                     (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour), 4);
  }
  // Rows go from the bottom up, two pixels to a byte with the left one in the high half; the
  // mask has a set bit where the background shows.
  for (int y = 0; y < kSide; ++y) {
    const auto row = static_cast<std::size_t>(kSide - 1 - y);
    const bool inFlag = y >= kFlagTop && y < kFlagBottom;
    for (int x = 0; x < kSide; x += 2) {
      const int left = inFlag ? colourAt(x, y) : 0;
      const int right = inFlag ? colourAt(x + 1, y) : 0;
      bytes[kPixels + row * kPixelRow + static_cast<std::size_t>(x / 2)] =
          static_cast<std::uint8_t>(left << 4 | right);
    }
    PokeLittleEndian(bytes, kMask + row * 4, inFlag ? 0 : 0xFFFFFFFF, 4);
  }
  return IconFromFile(IconFileOf({image}));
}

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(221, 0, 0);
constexpr COLORREF kGold = RGB(255, 206, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Black, red and gold bands.
std::unique_ptr<TIcon> GermanFlag() {
  return FlagIcon({kBlack, kRed, kGold},
                  [](int, int y) { return (y - kFlagTop) * 3 / (kFlagBottom - kFlagTop); });
}

// A red cross on white. Distances are doubled so that the bars, six pixels wide, sit in the
// middle of an even number of columns and rows.
std::unique_ptr<TIcon> EnglishFlag() {
  return FlagIcon({kBlack, kWhite, kRed}, [](int x, int y) {
    const bool onCross =
        std::abs(2 * x - 31) < 6 || std::abs(2 * y - (kFlagTop + kFlagBottom - 1)) < 6;
    return onCross ? 2 : 1;
  });
}

HWND Hwnd(TWinControl& control) {
  return reinterpret_cast<HWND>(control.Handle());
}

constexpr char kGermanCaption[] = "Sprache w\xE4hlen:";
constexpr char kEnglishCaption[] = "Choose a language:";

// A form of the application's, as the program's forms are, so that the engines find each
// other: a label, and an engine that knows German and English, each with its flag, and
// translates the label.
struct TLanguageForm {
  TForm* Form = nullptr;
  TLabel* Label = nullptr;
  TVerbonix* Engine = nullptr;
};

TLanguageForm NewLanguageForm(const std::string& caption, int left) {
  TLanguageForm made;
  made.Form = new TForm(&Application());
  made.Form->SetBounds(left, 40, 300, 220);
  made.Form->SetCaption(caption);
  made.Label = new TLabel(made.Form);
  made.Label->SetName("Label1");
  made.Label->SetParent(made.Form);
  made.Label->SetBounds(16, 16, 260, 16);
  made.Label->SetCaption(kGermanCaption);
  TVerbonix& engine = *(made.Engine = new TVerbonix(made.Form));
  engine.SetName("Verbonix1");
  engine.SetParent(made.Form);
  engine.SetDefaultLanguage("Deutsch");
  engine.Languages().Items(0)->Value = "Deutsch";
  engine.Languages().Items(0)->SetIcon(GermanFlag());
  engine.AddLanguage("Englisch", EnglishFlag());
  auto translation = TVerbonix::NewEntry(ekProperty);
  translation->LanguageNo = engine.FindLanguage("Englisch", true);
  translation->ComponentName = "Label1";
  translation->PropertyName = "Caption";
  translation->Value = kEnglishCaption;
  engine.Languages().Add(std::move(translation));
  return made;
}

// Two forms side by side: on the left the engine shows itself as a drop-down with the flags, on
// the right it has adopted a list box.
class LanguageSelectorsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    TVerbonix& box = *flags_.Engine;
    box.SetBounds(16, 48, 200, 26);
    box.SetItemHeight(20);
    box.SetResizeIcon(true);
    box.SetShowIcons(true);
    box.SetVisible(true);
    list_->SetName("ListBox1");
    list_->SetParent(lines_.Form);
    list_->SetBounds(16, 48, 200, 80);
    lines_.Engine->SetAdoptOn(list_);
    for (const TLanguageForm* form : {&flags_, &lines_}) {
      // The form reader's last step, which binds the table to the form.
      form->Engine->Loaded();
      form->Form->Show();
    }
    Application().ProcessMessages();
  }

  void TearDown() override {
    SendMessageA(Box(), CB_SHOWDROPDOWN, FALSE, 0);
    delete flags_.Form;
    delete lines_.Form;
  }

  HWND Box() { return Hwnd(*flags_.Engine); }
  HWND DroppedList() {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    GetComboBoxInfo(Box(), &info);
    return info.hwndList;
  }

  // The mouse goes down and up on a line of a list box window, as the system reports a click;
  // then the messages the forms posted each other are handled.
  static void ClickLine(HWND list, int line) {
    RECT item{};
    SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(&item));
    const LPARAM at = MAKELPARAM(item.left + 40, (item.top + item.bottom) / 2);
    SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(list, WM_LBUTTONUP, 0, at);
    Application().ProcessMessages();
  }

  void PickInDropDown(int line) {
    SendMessageA(Box(), CB_SHOWDROPDOWN, TRUE, 0);
    Application().ProcessMessages();
    ClickLine(DroppedList(), line);
  }

  void PickInListBox(int line) { ClickLine(Hwnd(*list_), line); }

  // The line that the window of the drop-down and that of the list box mark as chosen.
  std::string ChosenInDropDown() {
    const auto line = SendMessageA(Box(), CB_GETCURSEL, 0, 0);
    char text[64] = {};
    if (line >= 0) SendMessageA(Box(), CB_GETLBTEXT, line, reinterpret_cast<LPARAM>(text));
    return text;
  }
  std::string ChosenInListBox() {
    const HWND list = Hwnd(*list_);
    const auto line = SendMessageA(list, LB_GETCURSEL, 0, 0);
    char text[64] = {};
    if (line >= 0) SendMessageA(list, LB_GETTEXT, line, reinterpret_cast<LPARAM>(text));
    return text;
  }

  void ExpectBothIn(const std::string& language, const std::string& caption) {
    for (const TLanguageForm* form : {&flags_, &lines_}) {
      EXPECT_EQ(form->Engine->CurrentLanguage(), language) << form->Form->Caption();
      EXPECT_EQ(form->Label->Caption(), caption) << form->Form->Caption();
    }
    EXPECT_EQ(ChosenInDropDown(), language);
    EXPECT_EQ(ChosenInListBox(), language);
  }

  // What the open drop-down shows at x, y of its list's client area.
  COLORREF ListPixel(int x, int y) { return PixelOf(DroppedList(), x, y); }

  TLanguageForm flags_ = NewLanguageForm("Flaggen", 16);
  TLanguageForm lines_ = NewLanguageForm("Liste", 332);
  TListBox* list_ = new TListBox(lines_.Form);
};

TEST_F(LanguageSelectorsWindow, APickInEitherFormSwitchesBothAndMarksTheChoiceInTheOther) {
  ExpectBothIn("Deutsch", kGermanCaption);
  const struct {
    const char* Selector;
    std::function<void(int)> Pick;
  } selectors[] = {
      {"the engine's own drop-down", [this](int line) { PickInDropDown(line); }},
      {"the adopted list box", [this](int line) { PickInListBox(line); }},
  };
  for (const auto& selector : selectors) {
    SCOPED_TRACE(selector.Selector);
    selector.Pick(1);
    ExpectBothIn("Englisch", kEnglishCaption);
    EXPECT_FALSE(SendMessageA(Box(), CB_GETDROPPEDSTATE, 0, 0));
    selector.Pick(0);
    ExpectBothIn("Deutsch", kGermanCaption);
  }
}

TEST_F(LanguageSelectorsWindow, TheDropDownShowsEachLanguagesFlagAndTheChoiceMadeInTheList) {
  PickInListBox(1);
  SendMessageA(Box(), CB_SHOWDROPDOWN, TRUE, 0);
  Application().ProcessMessages();
  ASSERT_TRUE(IsWindowVisible(DroppedList()));

  // Line i spans y 20 i to 20 i + 19; its flag is shrunk into x 2 to 21, its bands into the
  // rows 4 to 15.
  EXPECT_EQ(ListPixel(12, 6), kBlack);
  EXPECT_EQ(ListPixel(12, 10), kRed);
  EXPECT_EQ(ListPixel(12, 14), kGold);
  EXPECT_EQ(ListPixel(4, 20 + 6), kWhite);
  EXPECT_EQ(ListPixel(12, 20 + 10), kRed);
  EXPECT_EQ(ListPixel(150, 20 + 10), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(ListPixel(150, 10), GetSysColor(COLOR_WINDOW));

  EXPECT_TRUE(SaveScreenshot("language-selectors.png"));
}

}  // namespace
}  // namespace qp
