/*
 * Tests the form description parser. ParseFormDescription turns a description's text into a tree
 * of TFormObject with property paths, typed values and child objects, each with its line, column
 * and byte offset. On bad input it throws EFormError naming the description, line and column.
 * ValueOf wraps one value in a minimal object, so value tests need only the value's text.
 * NestedObjects and NestedCollections build texts of a chosen depth for the nesting cap.
 * ParseRootClassName reads only an object's header.
 */
#include "platform/ui/forms/FormParser.h"

#include <gtest/gtest.h>

#include <string>

namespace qp {
namespace {

// The value of "object A: T  P = <value>  end".
TFormValue ValueOf(const std::string& value) {
  // Wraps the value as the single property P of an object named A of class T, on the second line.
  const TFormObject tree = ParseFormDescription("object A: T\n  P = " + value + "\nend\n", "t");
  // A value that swallowed following text or split in two would show up as a property count other
  // than one.
  EXPECT_EQ(tree.Properties.size(), 1u);
  return tree.Properties.front().Value;
}

TEST(FormParser, ReadsObjectsPropertiesAndChildrenWithTheirPlaces) {
  // Keywords match regardless of case, a header may give only a class, and an object may sit on a
  // single line.
  const TFormObject tree = ParseFormDescription(
      "object MainForm: TMainForm\n"
      "  Font.Height = -11\n"
      "  object TTrayIcon\n"
      "  end\n"
      "  OBJECT Menu1 : TMenu END\n"
      "end",
      "t");
  EXPECT_EQ(tree.Name, "MainForm");
  EXPECT_EQ(tree.ClassName, "TMainForm");
  // Columns count from 1, and "object MainForm: " is 17 characters, so the class name starts at
  // column 18.
  EXPECT_EQ(tree.ClassPosition.Column, 18);
  ASSERT_EQ(tree.Properties.size(), 1u);
  // A dotted name is kept as its separate parts.
  EXPECT_EQ(tree.Properties[0].Path, (std::vector<std::string>{"Font", "Height"}));
  EXPECT_EQ(tree.Properties[0].Position.Line, 2);
  // Column 3 follows the two spaces of indentation.
  EXPECT_EQ(tree.Properties[0].Position.Column, 3);
  ASSERT_EQ(tree.Children.size(), 2u);
  // A header with only a class gives an empty name.
  EXPECT_EQ(tree.Children[0].Name, "");
  EXPECT_EQ(tree.Children[0].ClassName, "TTrayIcon");
  EXPECT_EQ(tree.Children[1].Name, "Menu1");
  // Children keep their own positions: OBJECT Menu1 is on the fifth line.
  EXPECT_EQ(tree.Children[1].Position.Line, 5);
}

TEST(FormParser, ReadsScalarValues) {
  // Only the field that matches the kind is filled and the others stay 0 or empty; hexadecimal
  // after $ is read as 32 bits, so $80000000 gives INT32_MIN, while decimal 2147483648 is rejected
  // in the error test.
  const struct {
    std::string Text;
    TFormValueKind Kind;
    std::int32_t Integer;
    double Float;
    std::string String;
  } cases[] = {
      {"193", TFormValueKind::Integer, 193, 0, ""},
      {"-11", TFormValueKind::Integer, -11, 0, ""},
      {"-2147483648", TFormValueKind::Integer, INT32_MIN, 0, ""},
      {"$FF", TFormValueKind::Integer, 255, 0, ""},
      {"$80000000", TFormValueKind::Integer, INT32_MIN, 0, ""},
      {"-$10", TFormValueKind::Integer, -16, 0, ""},
      {"1.5", TFormValueKind::Float, 0, 1.5, ""},
      {"-0.25", TFormValueKind::Float, 0, -0.25, ""},
      {"2.5e3", TFormValueKind::Float, 0, 2500, ""},
      {"1E-2", TFormValueKind::Float, 0, 0.01, ""},
      {"1e+20", TFormValueKind::Float, 0, 1e20, ""},
      {"clBtnFace", TFormValueKind::Identifier, 0, 0, "clBtnFace"},
      {"''", TFormValueKind::String, 0, 0, ""},
      {"'It''s'", TFormValueKind::String, 0, 0, "It's"},
      // Codes up to 255 are the characters of Windows-1252, larger ones Unicode's.
      {"'Schlie'#223'en'", TFormValueKind::String, 0, 0, "Schließen"},
      {"#128#8364#322", TFormValueKind::String, 0, 0, "€€ł"},
      {"'Łódź-Ωmega 日本語 😀'", TFormValueKind::String, 0, 0, "Łódź-Ωmega 日本語 😀"},
      {"#13#10", TFormValueKind::String, 0, 0, "\r\n"},
      {"#0", TFormValueKind::String, 0, 0, std::string(1, '\0')},
      {"'ab' +\n    'cd' + #33", TFormValueKind::String, 0, 0, "abcd!"},
      {"{00FF 10\n   a0}", TFormValueKind::Binary, 0, 0, std::string("\x00\xFF\x10\xA0", 4)},
      {"{}", TFormValueKind::Binary, 0, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    const TFormValue value = ValueOf(c.Text);
    ASSERT_EQ(value.Kind, c.Kind);
    EXPECT_EQ(value.Integer, c.Integer);
    EXPECT_EQ(value.Float, c.Float);
    EXPECT_EQ(value.Text, c.String);
  }
}

TEST(FormParser, ReadsSetsListsAndCollections) {
  // Set elements are kept as names, not resolved to values.
  EXPECT_EQ(ValueOf("[akLeft, akTop]").Elements, (std::vector<std::string>{"akLeft", "akTop"}));
  EXPECT_TRUE(ValueOf("[]").Elements.empty());
  // List strings are separated by spaces or line breaks, and each may itself be joined with + or
  // built from a character code.
  EXPECT_EQ(ValueOf("('Deutsch' 'Eng' + 'lisch'\n #65)").Elements,
            (std::vector<std::string>{"Deutsch", "Englisch", "A"}));
  // An empty pair of parentheses is still a list, not an error.
  EXPECT_EQ(ValueOf("()").Kind, TFormValueKind::List);

  const TFormValue columns =
      ValueOf("<item Caption = 'Name' end ITEM Caption = 'Size' Width = 3 end item end>");
  ASSERT_EQ(columns.Kind, TFormValueKind::Collection);
  ASSERT_EQ(columns.Items.size(), 3u);
  EXPECT_EQ(columns.Items[1].Properties.size(), 2u);
  // An item's properties keep the order they were written in.
  EXPECT_EQ(columns.Items[1].Properties[0].Value.Text, "Size");
  EXPECT_TRUE(columns.Items[2].Properties.empty());
  EXPECT_TRUE(ValueOf("<>").Items.empty());
}

// A value's text, and the end of an object's header, are spans of the description that a tool
// can replace without touching any other byte.
TEST(FormParser, KnowsTheBytesOfEveryValueAndHeader) {
  const std::string text =
      "object MainForm: TMainForm\n"
      "  Caption = 'Main' +\n"
      "    'Form'\n"
      "  object Verbonix1: TVerbonix\n"
      "    Items.Strings = ('a'\n      'b')\n"
      "    LanguagesData = {\n      0102\n      03}\n"
      "    Flags = [a, b] Columns = <item end> Left = -12\n"
      "  end\n"
      "end\n";
  const TFormObject tree = ParseFormDescription(text, "t");
  // A value's span runs from its starting offset up to End, one past its last byte.
  const auto span = [&](const TFormValue& value) {
    return text.substr(value.Position.Offset, value.End - value.Position.Offset);
  };
  // HeaderEnd stops right after the class name, before the line break.
  EXPECT_EQ(text.substr(0, tree.HeaderEnd), "object MainForm: TMainForm");
  EXPECT_EQ(span(tree.Properties.at(0).Value), "'Main' +\n    'Form'");
  const TFormObject& engine = tree.Children.at(0);
  EXPECT_EQ(text.substr(engine.Position.Offset, engine.HeaderEnd - engine.Position.Offset),
            "object Verbonix1: TVerbonix");
  const char* expected[] = {"('a'\n      'b')", "{\n      0102\n      03}", "[a, b]", "<item end>",
                            "-12"};
  // Properties written on one line, separated only by spaces, are each read.
  ASSERT_EQ(engine.Properties.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i)
    EXPECT_EQ(span(engine.Properties[i].Value), expected[i]);
  // A property's own position is that of its name, not of its value.
  EXPECT_EQ(engine.Properties[1].Position.Offset, text.find("LanguagesData"));
}

TEST(FormParser, NamesTheLineAndColumnOfEveryError) {
  // Each case gives where the error must be reported: in "  P = ]" the bracket is the seventh
  // character of its line, hence column 7; in the second UTF-8 case the bad bytes follow seven
  // characters and the four of Łódź, hence column 12.
  const struct {
    std::string Text;
    int Line;
    int Column;
    std::string Message;
  } cases[] = {
      {"", 1, 1, "Unerwartetes Ende der Beschreibung"},
      {"objekt A: T\nend", 1, 1, "object erwartet"},
      {"object A: T\n  P = 1\n", 3, 1, "Unerwartetes Ende der Beschreibung"},
      {"object A: T\n  object B: T\n  end\n", 4, 1, "Unerwartetes Ende der Beschreibung"},
      {"object A: T\nend\nend", 3, 1, "Text nach dem Ende der Beschreibung"},
      {"object A: T\n  object B: T end\n  P = 1\nend", 3, 3, "end erwartet"},
      {"object A: T\n  P 1\nend", 2, 5, "'=' erwartet"},
      {"object A: T\n  P = ]\nend", 2, 7, "Wert erwartet"},
      {"object A: T\n  P. = 1\nend", 2, 6, "Bezeichner erwartet"},
      {"object A: T\n  P = 'abc\nend", 2, 7, "Unbeendete Zeichenkette"},
      {"object A: T\n  P = #1114112\nend", 2, 7, "Ungültiger Zeichencode"},
      {"object A: T\n  P = #55296\nend", 2, 7, "Ungültiger Zeichencode"},
      {"object A: T\n  P = 'Gr\xFC\xDF'\nend", 2, 10, "Ungültiges UTF-8"},
      {"object A: T\n  P = 'Łódź\xE2\x82'\nend", 2, 12, "Ungültiges UTF-8"},
      // Columns count characters; a byte order mark before the text is passed over.
      {"object A: T\n  P = 'Łódź' ;\nend", 2, 14, "Ungültiges Zeichen #59"},
      {"\xEF\xBB\xBFobjekt A: T\nend", 1, 1, "object erwartet"},
      {"object A: T\n  P = #x\nend", 2, 7, "Zeichencode erwartet"},
      {"object A: T\n  P = 'a' +\nend", 3, 1, "Zeichenkette erwartet"},
      {"object A: T\n  P = 12ab\nend", 2, 7, "Ungültige Zahl"},
      {"object A: T\n  P = 2147483648\nend", 2, 7, "Ungültige Zahl"},
      {"object A: T\n  P = $123456789\nend", 2, 7, "Ungültige Zahl"},
      {"object A: T\n  P = 1e999\nend", 2, 7, "Ungültige Zahl 1e999"},
      {"object A: T\n  P = {0F F}\nend", 2, 11, "Ungültige Binärdaten"},
      {"object A: T\n  P = {0G}\nend", 2, 8, "Ungültige Binärdaten"},
      {"object A: T\n  P = {00\n", 2, 7, "Unbeendete Binärdaten"},
      {"object A: T\n  P = [a b]\nend", 2, 10, "']' erwartet"},
      {"object A: T\n  P = (1)\nend", 2, 8, "Zeichenkette erwartet"},
      {"object A: T\n  P = <Caption = 1>\nend", 2, 8, "item erwartet"},
      {"object A: T\n  P = <item\n", 3, 1, "Unerwartetes Ende der Beschreibung"},
      {"object A: T\n  P = ;\nend", 2, 7, "Ungültiges Zeichen #59"},
      {"object A: T\n\x01", 2, 1, "Ungültiges Zeichen #1"},
      {"object A: T\n  é = 1", 2, 3, "Ungültiges Zeichen U+00E9"},
      {"object A: T\n  \xE9 = 1", 2, 3, "Ungültiges UTF-8"},
  };
  // Every case must throw EFormError; ADD_FAILURE records a case that parsed.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    try {
      ParseFormDescription(c.Text, "Main.qpf");
      ADD_FAILURE() << "no error";
    } catch (const EFormError& error) {
      EXPECT_EQ(error.Description(), "Main.qpf");
      EXPECT_EQ(error.Line(), c.Line);
      EXPECT_EQ(error.Column(), c.Column);
      EXPECT_EQ(error.what(), "Main.qpf(" + std::to_string(c.Line) + "," +
                                  std::to_string(c.Column) + "): " + c.Message);
    }
  }
}

// n objects nested in each other, or a property with collections nested n deep.
std::string NestedObjects(int n) {
  std::string text;
  for (int i = 0; i < n; ++i)
    text = "object T " + text + "end ";
  return text;
}

std::string NestedCollections(int n) {
  std::string value = "1";
  for (int i = 0; i < n; ++i)
    value = "<item P = " + value + " end>";
  return "object T P = " + value + " end";
}

TEST(FormParser, CapsTheNesting) {
  // Objects may nest kMaxFormNesting deep and collections one level less; one more of either is
  // rejected, and 1000 levels give the same error.
  EXPECT_NO_THROW(ParseFormDescription(NestedObjects(kMaxFormNesting), "t"));
  EXPECT_NO_THROW(ParseFormDescription(NestedCollections(kMaxFormNesting - 1), "t"));
  for (const std::string& text : {NestedObjects(kMaxFormNesting + 1),
                                  NestedCollections(kMaxFormNesting), NestedCollections(1000)}) {
    try {
      ParseFormDescription(text, "t");
      ADD_FAILURE() << "no error";
    } catch (const EFormError& error) {
      EXPECT_NE(std::string(error.what()).find("Verschachtelung zu tief"), std::string::npos);
    }
  }
}

TEST(FormParser, FindsTheRootClassFromTheHeaderAlone) {
  // The header alone is enough: the unfinished string after it is never read.
  EXPECT_EQ(ParseRootClassName("object MainForm: TMainForm\n  Caption = 'x"), "TMainForm");
  EXPECT_EQ(ParseRootClassName("  object TAboutBox end"), "TAboutBox");
  // A header that is no object, or a name that is no identifier, gives an empty class name and
  // throws nothing.
  EXPECT_EQ(ParseRootClassName("item A: B"), "");
  EXPECT_EQ(ParseRootClassName("object 'x'"), "");
  EXPECT_EQ(ParseRootClassName(""), "");
}

}  // namespace
}  // namespace qp
