#include "platform/system/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace qp {
namespace {

constexpr auto kValid = std::string_view::npos;

struct TDecodeCase {
  std::string_view Bytes;
  char32_t CodePoint;
  std::size_t Length;
  TUtf8Fault Fault;
};

TEST(Utf8, DecodesOneCharacterOrNamesTheFault) {
  using enum TUtf8Fault;
  constexpr char32_t kBad = kReplacementCharacter;
  const TDecodeCase cases[] = {
      {"A", 'A', 1, None},
      {"\xC3\xA9x", 0xE9, 2, None},
      {"\xE2\x82\xAC", 0x20AC, 3, None},
      {"\xF0\x9F\x98\x80", 0x1F600, 4, None},
      {"\xED\x9F\xBF", 0xD7FF, 3, None},
      {"\xEE\x80\x80", 0xE000, 3, None},
      {"\xEF\xBF\xBF", 0xFFFF, 3, None},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4, None},
      {"", kBad, 0, Truncated},
      {"\xC3", kBad, 1, Truncated},
      {"\xE2\x82", kBad, 2, Truncated},
      {"\xF0\x9F\x98", kBad, 3, Truncated},
      {"\xC3"
       "A",
       kBad, 1, Incomplete},
      {"\xE2\x82"
       "A",
       kBad, 2, Incomplete},
      {"\xF0\x9F\x98"
       "A",
       kBad, 3, Incomplete},
      {"\xE2\xC3\xA9", kBad, 1, Incomplete},
      {"\x80", kBad, 1, StrayContinuation},
      {"\xBF\xBF", kBad, 1, StrayContinuation},
      {"\xC0\xAF", kBad, 1, Overlong},
      {"\xC1\xBF", kBad, 1, Overlong},
      {"\xE0\x80\xAF", kBad, 1, Overlong},
      {"\xE0\x9F\xBF", kBad, 1, Overlong},
      {"\xF0\x80\x80\xAF", kBad, 1, Overlong},
      {"\xF0\x8F\xBF\xBF", kBad, 1, Overlong},
      {"\xED\xA0\x80", kBad, 1, Surrogate},
      {"\xED\xBF\xBF", kBad, 1, Surrogate},
      {"\xF4\x90\x80\x80", kBad, 1, BeyondUnicode},
      {"\xF5\x80\x80\x80", kBad, 1, BeyondUnicode},
      {"\xF8\x88\x80\x80\x80", kBad, 1, BeyondUnicode},
      {"\xFF", kBad, 1, BeyondUnicode},
  };
  for (const TDecodeCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.Bytes)));
    const TUtf8Character character = DecodeUtf8(c.Bytes);
    EXPECT_EQ(character.CodePoint, c.CodePoint);
    EXPECT_EQ(character.Length, c.Length);
    EXPECT_EQ(character.Fault, c.Fault);
  }
}

TEST(Utf8, EveryCharacterEncodesInItsShortestFormAndDecodesBack) {
  const std::pair<char32_t, std::string_view> boundaries[] = {
      {0, std::string_view("\0", 1)},
      {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
  };
  for (const auto& [codePoint, bytes] : boundaries) {
    std::string text;
    AppendUtf8(text, codePoint);
    EXPECT_EQ(text, bytes) << CodePointName(codePoint);
  }
  std::string text;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c == 0xD800) c = 0xE000;
    text.clear();
    AppendUtf8(text, c);
    const TUtf8Character character = DecodeUtf8(text);
    if (character.Fault != TUtf8Fault::None || character.CodePoint != c ||
        character.Length != text.size()) {
      FAIL() << CodePointName(c) << " does not decode back";
    }
  }
}

TEST(Utf8, WhatUtf8CannotHoldIsAppendedAsTheReplacementCharacter) {
  const char32_t beyond[] = {0xD800, 0xDFFF, 0x110000, 0xFFFFFFFF};
  for (const char32_t c : beyond) {
    std::string text = "a";
    AppendUtf8(text, c);
    EXPECT_EQ(text, "a\xEF\xBF\xBD") << CodePointName(c);
  }
}

TEST(Utf8, ValidationAnswersTheOffsetOfTheFirstFault) {
  const std::pair<std::string_view, std::size_t> cases[] = {
      {"", kValid},
      {"plain", kValid},
      {"Łódź-Ωmega 日本語 😀", kValid},
      {std::string_view("a\0b", 3), kValid},
      {"abc\x80", 3},
      {"\xC3\xA9\xC3", 2},
      {"Gr\xF6\xDF"
       "e",
       2},
      {"ok \xED\xA0\x80 \xFF", 3},
      {"\xE0\x80\x80", 0},
  };
  for (const auto& [text, offset] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(text)));
    EXPECT_EQ(FindUtf8Fault(text), offset);
    EXPECT_EQ(IsValidUtf8(text), offset == kValid);
  }
}

TEST(Utf8, CountsAndCutsWholeCharacters) {
  struct TCase {
    std::string_view Text;
    std::size_t Count;
    std::string_view FirstTwo;
  };
  const TCase cases[] = {
      {"", 0, ""},
      {"abc", 3, "ab"},
      {"Łódź", 4, "Łó"},
      {"日本語", 3, "日本"},
      {"😀x", 2, "😀x"},
      {"\xE2\x82"
       "A",
       2,
       "\xE2\x82"
       "A"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.Text)));
    EXPECT_EQ(CharacterCount(c.Text), c.Count);
    EXPECT_EQ(FirstCharacters(c.Text, 2), c.FirstTwo);
  }
}

TEST(Utf8, ConvertsToUtf16AndBack) {
  const std::string text = "Aé€😀 Ωmega";
  const std::u16string units = u"Aé€\U0001F600 Ωmega";
  EXPECT_EQ(Utf8ToUtf16(text), units);
  EXPECT_EQ(Utf16ToUtf8(units), text);
  EXPECT_EQ(Utf8ToUtf16(""), u"");
  EXPECT_EQ(Utf16ToUtf8(u""), "");
}

TEST(Utf8, MalformedUtf8BecomesOneReplacementCharacterPerFault) {
  EXPECT_EQ(Utf8ToUtf16("a\xE2\x82"
                        "b\xFF\xC0\xAF"),
            u"a\uFFFDb\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(Utf8ToUtf16("\xF0\x9F\x98"), u"\uFFFD");
}

TEST(Utf8, LoneSurrogatesFromTheSystemBecomeReplacementCharacters) {
  const std::pair<std::u16string, std::string_view> cases[] = {
      {{u'a', char16_t{0xD800}}, "a\xEF\xBF\xBD"},
      {{char16_t{0xDC00}, u'b'},
       "\xEF\xBF\xBD"
       "b"},
      {{char16_t{0xDC00}, char16_t{0xD800}}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {{char16_t{0xD83D}, char16_t{0xD83D}, char16_t{0xDE00}}, "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
  };
  for (const auto& [units, text] : cases)
    EXPECT_EQ(Utf16ToUtf8(units), text);
}

TEST(Utf8, NamesCharactersInMessages) {
  EXPECT_EQ(CodePointName(0xE9), "U+00E9");
  EXPECT_EQ(CodePointName(0x141), "U+0141");
  EXPECT_EQ(CodePointName(0x1F600), "U+1F600");
}

}  // namespace
}  // namespace qp
