/*
 * Tests that writing a component tree produces a canonical description. Defaults, empty values and
 * read-only properties are left out, names and values take one fixed spelling, and the text reads
 * back to the same values. RoundTrip writes the fixture's root_, reads the text onto a given copy
 * and checks that the copy writes the same text again; MessageOf expects writing to fail with
 * EFormError. Further tests cover float formatting, values and trees the writer refuses, the
 * nesting limit, and the layout of binary blocks.
 */
#include "platform/ui/forms/FormWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/system/Utf8.h"
#include "platform/ui/forms/FormParser.h"
#include "platform/ui/forms/FormReader.h"
#include "tests/platform/ui/forms/FormTestClasses.h"

namespace qp::formtest {
namespace {

class FormWriter : public ::testing::Test {
 protected:
  FormWriter() { RegisterFormTestClasses(); }

  // Writes root_, reads the text onto a fresh root and checks that it writes the same again.
  std::string RoundTrip(TTestRoot& copy) {
    const std::string written = WriteComponentDescription(root_);
    ReadComponentDescription(copy, written, "written");
    // Equal text on the second write shows the written form survives a read unchanged.
    EXPECT_EQ(WriteComponentDescription(copy), written);
    return written;
  }

  std::string MessageOf(TComponent& root) {
    try {
      WriteComponentDescription(root);
    } catch (const EFormError& error) {
      // Writing has no text position, so the error's line is 0.
      EXPECT_EQ(error.Line(), 0);
      return error.what();
    }
    ADD_FAILURE() << "no error";
    return {};
  }

  TTestRoot root_{nullptr};
};

TEST_F(FormWriter, WritesTheCanonicalFormOfWhatWasRead) {
  ReadComponentDescription(root_, kSampleDescription, "Sample.qpf");
  // Against the sample: enum and reference names take their declared spelling, and $000000FF
  // becomes clRed. The joined string and the short binary block each take one line, and character
  // codes come out as UTF-8. Menus write an empty Caption because it has no Default.
  EXPECT_EQ(WriteComponentDescription(root_),
            "object MainForm: TTestRoot\n"
            "  Caption = 'Schließen'\n"
            "  Left = 193\n"
            "  Color = clWindow\n"
            "  Ratio = 1.5\n"
            "  Visible = True\n"
            "  Align = alClient\n"
            "  Anchors = [akLeft, akBottom]\n"
            "  Letter = 'z'\n"
            "  Level = 255\n"
            "  Font.Name = 'Arial'\n"
            "  Font.Height = -13\n"
            "  Font.Color = clRed\n"
            "  Items.Strings = (\n"
            "    'Deutsch'\n"
            "    'Englisch')\n"
            "  Columns = <\n"
            "    item\n"
            "      Caption = 'Name'\n"
            "      OnClick = ItemClick\n"
            "    end\n"
            "    item\n"
            "      Caption = 'Size'\n"
            "      Width = 80\n"
            "    end>\n"
            "  PopupMenu = PopupMenu1\n"
            "  OnCreate = FormCreate\n"
            "  LanguagesData = {0533353331370100}\n"
            "  object Tray1: TTestTray\n"
            "    Hint = 'Quietpane'\n"
            "    Icon.Data = {00000100}\n"
            "    PopupMenu = PopupMenu1\n"
            "    OnClick = FormCreate\n"
            "  end\n"
            "  object PopupMenu1: TTestMenu\n"
            "    Caption = ''\n"
            "    object Open1: TTestMenuItem\n"
            "      Caption = '&Öffnen'\n"
            "      OnClick = ItemClick\n"
            "      object Sub1: TTestMenuItem\n"
            "        Caption = ''\n"
            "      end\n"
            "    end\n"
            "    object Exit1: TTestMenuItem\n"
            "      Caption = 'Beenden'\n"
            "    end\n"
            "  end\n"
            "end\n");
}

TEST_F(FormWriter, LeavesOutDefaultsEmptyValuesAndReadOnlyProperties) {
  TTestRoot other(nullptr);
  // Owned by root_, which frees it. Its OnClick points at a method of another root, so the event
  // is not written.
  auto* tray = new TTestTray(&root_);
  tray->OnClick = TNotifyEvent(&other, &TTestRoot::FormCreate);
  // Left and Color equal their Defaults. Empty Items, Columns, LanguagesData, PopupMenu and
  // OnCreate are left out, as is Count. Properties without a Default, such as Ratio and Caption,
  // are written even at their initial values.
  EXPECT_EQ(WriteComponentDescription(root_),
            "object TTestRoot\n"
            "  Caption = ''\n"
            "  Ratio = 1.0\n"
            "  Visible = False\n"
            "  Align = alNone\n"
            "  Anchors = []\n"
            "  Letter = 'a'\n"
            "  Level = 0\n"
            "  Font.Name = 'MS Sans Serif'\n"
            "  Font.Height = -11\n"
            "  object TTestTray\n"
            "    Hint = ''\n"
            "  end\n"
            "end\n");
}

TEST_F(FormWriter, ReadsBackEveryValueItWrites) {
  std::string everyByte;
  for (int byte = 0; byte < 256; ++byte)
    everyByte += static_cast<char>(byte);
  // Every character of the first 1,000, those of Windows-1252's codes (U+0080 to U+009F)
  // included, and some that take three and four bytes; long enough to be written in pieces.
  std::string characters;
  // Includes every control character, which the checks below show come out escaped, since the text
  // holds none.
  for (char32_t c = 0; c < 1000; ++c)
    AppendUtf8(characters, c);
  characters += "'Łódź-Ωmega 日本語 😀'";
  root_.SetName("Form1");
  root_.Caption = characters;
  root_.SetTag(-1);
  root_.Color = 0x00123456;
  root_.Ratio = 0.1;
  root_.Letter = U'😀';
  root_.Font()->Color = clBtnFace;
  root_.Items()->Add("");
  // A 200-character string.
  root_.Items()->Add(std::string(200, 'x'));
  root_.LanguagesData = everyByte;
  root_.PopupMenu = nullptr;
  auto* tray = new TTestTray(&root_);
  tray->SetName("Tray1");
  // 33 bytes, one more than a single line of a binary block holds.
  tray->Icon()->Data = std::string(33, '\0');
  tray->OnClick = TNotifyEvent(&root_, &TTestRoot::ItemClick);
  // One column at its default values.
  root_.Columns()->Add();

  TTestRoot copy(nullptr);
  const std::string written = RoundTrip(copy);
  // A colour without a name is written in hexadecimal.
  EXPECT_NE(written.find("  Color = $00123456\n"), std::string::npos);
  EXPECT_NE(written.find("  Font.Color = clBtnFace\n"), std::string::npos);
  // Text that editors show: UTF-8, with no control character but the line ends.
  EXPECT_TRUE(IsValidUtf8(written));
  // Only the line feed and printable characters appear; every other control character in the
  // caption was escaped.
  EXPECT_TRUE(std::all_of(written.begin(), written.end(),
                          [](unsigned char c) { return c == '\n' || (c >= 0x20 && c != 0x7F); }));
  EXPECT_NE(written.find("日本語"), std::string::npos);
  EXPECT_EQ(copy.Caption, root_.Caption);
  EXPECT_EQ(copy.Tag(), -1);
  EXPECT_EQ(copy.Ratio, 0.1);
  EXPECT_EQ(copy.Letter, U'😀');
  EXPECT_EQ(copy.Items()->Text(), root_.Items()->Text());
  EXPECT_EQ(copy.LanguagesData, everyByte);
  EXPECT_EQ(copy.Columns()->Count(), 1);
  auto* copiedTray = dynamic_cast<TTestTray*>(copy.FindComponent("Tray1"));
  ASSERT_NE(copiedTray, nullptr);
  EXPECT_EQ(copiedTray->Icon()->Data, tray->Icon()->Data);
  EXPECT_EQ(copiedTray->OnClick.MethodName(), "ItemClick");
}

TEST_F(FormWriter, WritesFloatsWithAPointWhateverTheLocale) {
  // Whole numbers get .0, exponents keep at least two digits, and 1/3 shows the 16 digits that
  // read back to the same double.
  const struct {
    double Value;
    std::string Text;
  } cases[] = {
      {1, "1.0"},          {-0.5, "-0.5"}, {1e20, "1e+20"},
      {2.5e-7, "2.5e-07"}, {0, "0.0"},     {1.0 / 3, "0.3333333333333333"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    root_.Ratio = c.Value;
    TTestRoot copy(nullptr);
    EXPECT_NE(RoundTrip(copy).find("  Ratio = " + c.Text + "\n"), std::string::npos);
    // Exact equality shows no precision is lost on the way through text.
    EXPECT_EQ(copy.Ratio, c.Value);
  }
}

TEST_F(FormWriter, RefusesWhatCouldNotBeReadBack) {
  root_.Ratio = std::numeric_limits<double>::infinity();
  // Infinity and NaN are refused. Each refused value is reset before the next, so each message
  // names one problem.
  EXPECT_EQ(MessageOf(root_), "Ratio ist keine endliche Zahl");
  root_.Ratio = std::nan("");
  EXPECT_EQ(MessageOf(root_), "Ratio ist keine endliche Zahl");
  root_.Ratio = 1;

  // 7 lies beyond alClient, so it has no name to write.
  root_.Align = static_cast<TAlign>(7);
  EXPECT_EQ(MessageOf(root_), "Wert 7 von Align hat keinen Namen");
  root_.Align = TAlign::alNone;

  // Bytes that are not valid UTF-8.
  root_.Caption = "Gr\xFC\xDF";
  EXPECT_EQ(MessageOf(root_), "Caption ist kein UTF-8-Text");
  root_.Caption.clear();
  // An incomplete sequence in a string list element is reported under the path Items.Strings.
  root_.Items()->Add("\xE2\x82");
  EXPECT_EQ(MessageOf(root_), "Items.Strings ist kein UTF-8-Text");
  root_.Items()->Clear();

  TComponent elsewhere(nullptr);
  // This menu is owned by another root and lies outside the written tree, so a reference to it
  // could not be read back.
  auto* foreign = new TTestMenu(&elsewhere);
  root_.PopupMenu = foreign;
  EXPECT_EQ(MessageOf(root_), "PopupMenu verweist auf eine Komponente ohne Namen");
  foreign->SetName("Foreign");
  EXPECT_EQ(MessageOf(root_), "PopupMenu verweist auf Foreign, das nicht gespeichert wird");
  root_.PopupMenu = nullptr;

  // A menu that is also an item of another menu would be written twice.
  auto* menu = new TTestMenu(&root_);
  menu->SetName("Menu1");
  auto* inner = new TTestMenu(&root_);
  inner->SetName("Menu2");
  // Calls the base version directly because TTestMenu's own SetParentComponent does nothing. Menu2
  // is then both a top-level component and an item of Menu1.
  inner->TTestMenuItem::SetParentComponent(menu);
  EXPECT_EQ(MessageOf(root_), "Menu2 wird doppelt gespeichert");
}

TEST_F(FormWriter, RefusesNestingTheReaderWouldRefuse) {
  auto* menu = new TTestMenu(&root_);
  TTestMenuItem* parent = menu;
  // The root counts as depth 1 and the menu as 2, so the last item made here sits at depth
  // kMaxFormNesting and still round-trips. The next item goes one deeper.
  for (int depth = 3; depth <= kMaxFormNesting; ++depth) {
    auto* item = new TTestMenuItem(&root_);
    item->SetParentComponent(parent);
    parent = item;
  }
  TTestRoot copy(nullptr);
  RoundTrip(copy);
  (new TTestMenuItem(&root_))->SetParentComponent(parent);
  EXPECT_EQ(MessageOf(root_), "Verschachtelung zu tief zum Speichern");
}

std::string Repeated(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i)
    result += text;
  return result;
}

// The block a tool puts in place of a binary value: what the writer itself would write there.
TEST(FormWriterBinaryValue, BreaksBlocksAfter32BytesAtTheIndent) {
  // An empty value gives {}, and up to 32 bytes stay on one line. Longer values put each 32-byte
  // run on its own line after a line break and the indent, with the brace after the last run. Hex
  // digits are upper case.
  EXPECT_EQ(BinaryValueText("", "  "), "{}");
  EXPECT_EQ(BinaryValueText(std::string(32, '\xAB'), "  "), "{" + Repeated("AB", 32) + "}");
  EXPECT_EQ(BinaryValueText(std::string(32, '\x01') + "\xF0", "    "),
            "{\n    " + Repeated("01", 32) + "\n    F0}");
}

}  // namespace
}  // namespace qp::formtest
