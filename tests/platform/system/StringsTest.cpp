#include "platform/system/Strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/system/CodePages.h"

namespace qp {
namespace {

TEST(Strings, PlainFormsFoldOnlyAsciiLetters) {
  EXPECT_EQ(UpperCase("abzä_1"), "ABZä_1");
  EXPECT_EQ(LowerCase("ABZÄ"), "abzÄ");
  EXPECT_TRUE(SameText("Caption", "cAPTION"));
  EXPECT_FALSE(SameText("ä", "Ä"));
  EXPECT_LT(CompareText("Size", "Sizes"), 0);
  EXPECT_GT(CompareText("b", "A"), 0);
  EXPECT_EQ(CompareText("", ""), 0);
}

// The sorted property list, by which a nested property is addressed in stored data, folds to
// capitals: "_" and the other characters between "Z" and "a" come after the letters.
TEST(Strings, PlainComparisonPutsTheCharactersBetweenZAndSmallAAfterTheLetters) {
  std::vector<std::string> names = {"b_", "Name", "_Tag", "[x]", "Zoom", "ba", "`q", "a"};
  std::sort(names.begin(), names.end(),
            [](const std::string& x, const std::string& y) { return CompareText(x, y) < 0; });
  EXPECT_EQ(names,
            (std::vector<std::string>{"a", "ba", "b_", "Name", "Zoom", "[x]", "_Tag", "`q"}));
}

TEST(Strings, AnsiFormsFollowUnicode) {
  EXPECT_EQ(AnsiUpperCase("äöüÿ÷ łódź ωμέγα жук"), "ÄÖÜŸ÷ ŁÓDŹ ΩΜΈΓΑ ЖУК");
  EXPECT_EQ(AnsiLowerCase("ÄÖ× ŁÓDŹ ΩΜΈΓΑ ЖУК"), "äö× łódź ωμέγα жук");
  EXPECT_TRUE(AnsiSameText("Englisch", "ENGLISCH"));
  EXPECT_TRUE(AnsiSameText("Übersicht", "übersicht"));
  EXPECT_TRUE(AnsiSameText("Русский", "РУССКИЙ"));
  EXPECT_TRUE(AnsiSameText("Ελληνικά", "ΕΛΛΗΝΙΚΆ"));
  EXPECT_FALSE(AnsiSameText("ß", "SS"));
  EXPECT_FALSE(AnsiSameText("ı", "i"));
  EXPECT_EQ(AnsiCompareText("ΣΟΦΙΑ", "σοφια"), 0);
}

// Sorted lists showed their lines, and stored data addressed them by position, in the order of
// Windows-1252's capitals: every text of that page keeps its place, also against the others.
TEST(Strings, AnsiComparisonKeepsTheOrderOfWindows1252) {
  std::string texts[256];
  for (int x = 0; x < 256; ++x)
    texts[x] = CodePageToUtf8(std::string(1, static_cast<char>(x)), kCodePageWestern).Text;
  const auto capital = [](int x) {
    const std::string upper =
        Utf8ToCodePage(
            AnsiUpperCase(
                CodePageToUtf8(std::string(1, static_cast<char>(x)), kCodePageWestern).Text),
            kCodePageWestern)
            .Text;
    // µ and ƒ have capitals outside the page, which kept them as they are.
    return upper.empty() ? x : static_cast<unsigned char>(upper.front());
  };
  for (int x = 1; x < 256; ++x) {
    for (int y = 1; y < 256; ++y) {
      // Texts of characters with one capital are ordered by what follows them.
      const int was = capital(x) != capital(y) ? capital(x) - capital(y) : -1;
      const int is = AnsiCompareText(texts[x] + "a", texts[y] + "b");
      if (is == 0 || (was < 0) != (is < 0)) ADD_FAILURE() << x << " and " << y;
    }
  }
}

TEST(Strings, AnsiComparisonOrdersOtherScriptsAfterWindows1252) {
  const struct {
    const char* Less;
    const char* Greater;
  } cases[] = {
      {"Zebra", "_Under"},                       // as capitals, like the plain comparison
      {"Zorn", "Ärger"},     {"€uro", "Ärger"},  // Windows-1252 has € at 0x80
      {"ÿ", "Łódź"},                             // after every character of the page
      {"Łódź", "Ωmega"},     {"Ωmega", "Русский"},
      {"Русский", "日本語"}, {"日本語", "\xFF"},  // bytes that are not UTF-8 last
      {"polski", "Polskie"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Less << " " << c.Greater);
    EXPECT_LT(AnsiCompareText(c.Less, c.Greater), 0);
    EXPECT_GT(AnsiCompareText(c.Greater, c.Less), 0);
  }
  // Different characters of one weight are still different: the order is total.
  EXPECT_NE(AnsiCompareText("ı", "I"), 0);
  EXPECT_EQ(AnsiCompareText("ı", "I"), -AnsiCompareText("I", "ı"));
}

}  // namespace
}  // namespace qp
