#include "platform/system/LetterCase.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/system/CodePages.h"

namespace qp {
namespace {

struct TCaseCase {
  std::string_view Text;
  std::string_view Upper;
  std::string_view Lower;
};

TEST(LetterCase, MapsEachCharacterByTheSimpleMappings) {
  const TCaseCase cases[] = {
      {"", "", ""},
      {"Straße 42! @[`{", "STRAßE 42! @[`{", "straße 42! @[`{"},  // ß has no simple capital
      {"Łódź", "ŁÓDŹ", "łódź"},
      {"Русский Ёж", "РУССКИЙ ЁЖ", "русский ёж"},
      {"Ελληνικά", "ΕΛΛΗΝΙΚΆ", "ελληνικά"},
      {"ΟΔΟΣ οδος", "ΟΔΟΣ ΟΔΟΣ", "οδοσ οδος"},  // no final sigma: the mapping knows no context
      {"ı i İ I", "I I İ I", "ı i i i"},        // Turkish dotless and dotted i
      {"ǅ", "Ǆ", "ǆ"},                          // a title-case digraph
      {"ÿŸ", "ŸŸ", "ÿÿ"},
      {"\u212A\u212B", "\u212A\u212B", "kå"},  // Kelvin and Ångström signs
      {"Ꭰꭰ", "ᎠᎠ", "ꭰꭰ"},              // Cherokee
      {"Հայերեն", "ՀԱՅԵՐԵՆ", "հայերեն"},
      {"ა", "Ა", "ა"},   // Georgian
      {"𐐀𐐨", "𐐀𐐀", "𐐨𐐨"},  // Deseret, beyond 16 bits
      {"日本語", "日本語", "日本語"},
      {"a\xFF"
       "b\xC3",
       "A\xFF"
       "B\xC3",
       "a\xFF"
       "b\xC3"},
  };
  for (const TCaseCase& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(UnicodeUpperCase(c.Text), c.Upper);
    EXPECT_EQ(UnicodeLowerCase(c.Text), c.Lower);
  }
  EXPECT_EQ(SimpleCaseFold(0x1E9E), 0xDFu);  // capital sharp s
  EXPECT_EQ(SimpleUpperCase(0x110000), 0x110000u);
}

struct TSameCase {
  std::string_view A;
  std::string_view B;
  bool Same;
};

TEST(LetterCase, ComparisonsFoldTheCase) {
  const TSameCase cases[] = {
      {"Caption", "cAPTION", true},
      {"Łódź", "ŁÓDŹ", true},
      {"Łódź", "Lodz", false},
      {"ΟΔΟΣ", "οδος", true},
      {"ΟΔΟΣ", "οδοσ", true},
      {"i", "I", true},
      {"ı", "I", false},
      {"İ", "i", false},
      {"ſ", "S", true},
      {"µ", "Μ", true},  // micro sign and capital mu
      {"\u212A", "k", true},
      {"ß", "SS", false},
      {"ẞ", "ß", true},
      {"Ꭰ", "ꭰ", true},
      {"é", "e\u0301", false},  // the comparisons do not normalise
      {"A\xFF", "a\xFF", true},
      {"\xC3", "\xC3", true},
      {"\xC3", "\xE3", false},
      {"\xC3", "Ã", false},
  };
  for (const TSameCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.A << " " << c.B);
    EXPECT_EQ(UnicodeSameText(c.A, c.B), c.Same);
    EXPECT_EQ(UnicodeCompareText(c.A, c.B) == 0, c.Same);
    EXPECT_EQ(UnicodeFoldCase(c.A) == UnicodeFoldCase(c.B), c.Same);
  }
}

struct TOrderCase {
  std::string_view Less;
  std::string_view Greater;
};

TEST(LetterCase, ComparisonsOrderByTheFoldedCharacters) {
  const TOrderCase cases[] = {
      {"", "a"},
      {"a", "B"},
      {"abc", "ABCD"},
      {"e", "É"},
      {"z", "ä"},
      {"_", "Z"},  // "Z" folds to "z"; the ASCII CompareText, which raises, puts it below "_"
      {"ω", "日"},
      {"日", "😀"},
      {"😀", "\xFF"},  // a malformed byte orders after every character
      {"Label1", "label2"},
  };
  for (const TOrderCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Less << " " << c.Greater);
    EXPECT_LT(UnicodeCompareText(c.Less, c.Greater), 0);
    EXPECT_GT(UnicodeCompareText(c.Greater, c.Less), 0);
  }
  EXPECT_EQ(UnicodeCompareText("", ""), 0);
}

// The case mapping of Windows-1252 that texts followed before they were Unicode: its small letters
// 0xE0 to 0xFE (but the division sign) pair with 0xC0 to 0xDE, and four pairs lie below 0xA0.
unsigned char Windows1252Capital(unsigned char c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  switch (c) {
    case 0x9A:
      return 0x8A;
    case 0x9C:
      return 0x8C;
    case 0x9E:
      return 0x8E;
    case 0xFF:
      return 0x9F;
    default:
      return c;
  }
}

// What the swap from the program's 8-bit code page must keep: for its letters the Unicode
// functions say what the page said, but for µ and ƒ, whose capitals lie outside the page.
TEST(LetterCase, AgreesWithWindows1252OnItsLetters) {
  std::string texts[256];
  for (int x = 0; x < 256; ++x)
    texts[x] = CodePageToUtf8(std::string(1, static_cast<char>(x)), kCodePageWestern).Text;
  for (int x = 0; x < 256; ++x) {
    const auto capital = static_cast<char>(Windows1252Capital(static_cast<unsigned char>(x)));
    const std::string upper = Utf8ToCodePage(UnicodeUpperCase(texts[x]), kCodePageWestern).Text;
    EXPECT_EQ(upper, x == 0xB5 || x == 0x83 ? "" : std::string(1, capital)) << x;
    for (int y = 0; y < 256; ++y) {
      const bool same =
          capital == static_cast<char>(Windows1252Capital(static_cast<unsigned char>(y)));
      if (UnicodeSameText(texts[x], texts[y]) != same) ADD_FAILURE() << x << " and " << y;
    }
  }
}

}  // namespace
}  // namespace qp
