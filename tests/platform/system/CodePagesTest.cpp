#include "platform/system/CodePages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/system/Utf8.h"

namespace qp {
namespace {

constexpr int kSingleBytePages[] = {874,  1250, 1251, 1252, 1253,  1254,
                                    1255, 1256, 1257, 1258, 28591, 28605};

std::string AllBytes() {
  std::string bytes;
  for (int byte = 0; byte < 256; ++byte)
    bytes += static_cast<char>(byte);
  return bytes;
}

std::vector<char32_t> CodePoints(std::string_view text) {
  std::vector<char32_t> codePoints;
  while (!text.empty()) {
    const TUtf8Character character = DecodeUtf8(text);
    codePoints.push_back(character.CodePoint);
    text.remove_prefix(character.Length);
  }
  return codePoints;
}

TEST(CodePages, EverySingleBytePageDecodesEveryByteAndEncodesItBack) {
  const std::string bytes = AllBytes();
  for (const int page : kSingleBytePages) {
    SCOPED_TRACE(page);
    const TCodePageResult text = CodePageToUtf8(bytes, page);
    ASSERT_TRUE(text);
    ASSERT_TRUE(IsValidUtf8(text.Text));
    const std::vector<char32_t> characters = CodePoints(text.Text);
    ASSERT_EQ(characters.size(), 256u);
    for (char32_t byte = 0; byte < 0x80; ++byte)
      EXPECT_EQ(characters[byte], byte);
    const TCodePageResult back = Utf8ToCodePage(text.Text, page);
    ASSERT_TRUE(back);
    EXPECT_EQ(back.Text, bytes);
  }
}

struct TByteCase {
  int Page;
  unsigned char Byte;
  char32_t Character;
};

TEST(CodePages, BytesStandForThePagesCharacters) {
  const TByteCase cases[] = {
      {1252, 0x80, 0x20AC},
      {1252, 0x8A, 0x0160},
      {1252, 0x9F, 0x0178},
      {1252, 0xE4, 0x00E4},
      {1250, 0xA3, 0x0141},
      {1250, 0xBF, 0x017C},
      {1250, 0x8C, 0x015A},
      {1251, 0xC0, 0x0410},
      {1251, 0xFF, 0x044F},
      {1251, 0xA8, 0x0401},
      {1253, 0xC1, 0x0391},
      {1253, 0xA2, 0x0386},
      {1254, 0xD0, 0x011E},
      {1254, 0xDD, 0x0130},
      {1254, 0xFD, 0x0131},
      {1255, 0xE0, 0x05D0},
      {1255, 0xA4, 0x20AA},
      {1255, 0xCA, 0x05BA},
      {1256, 0xC7, 0x0627},
      {1256, 0x81, 0x067E},
      {1257, 0xC0, 0x0104},
      {1258, 0xD2, 0x0309},
      {1258, 0xFE, 0x20AB},
      {874, 0xA1, 0x0E01},
      {874, 0x80, 0x20AC},
      {28591, 0xA4, 0x00A4},
      {28605, 0xA4, 0x20AC},
      {28605, 0xBC, 0x0152},
      // Bytes the page leaves undefined stand for the character of the same number.
      {1252, 0x81, 0x0081},
      {1250, 0x98, 0x0098},
      {1251, 0x98, 0x0098},
      {1253, 0xAA, 0x00AA},
      {1253, 0xFF, 0x00FF},
      {1257, 0xA1, 0x00A1},
      {874, 0xDB, 0x00DB},
      {28591, 0x80, 0x0080},
  };
  for (const TByteCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Page << " " << static_cast<int>(c.Byte));
    std::string character;
    AppendUtf8(character, c.Character);
    EXPECT_EQ(CodePageToUtf8(std::string(1, static_cast<char>(c.Byte)), c.Page).Text, character);
    EXPECT_EQ(Utf8ToCodePage(character, c.Page).Text, std::string(1, static_cast<char>(c.Byte)));
  }
}

struct TFaultCase {
  std::string_view Text;
  int Page;
  TCodePageError Error;
  std::size_t Offset;
  char32_t Character;
};

TEST(CodePages, EncodingNamesTheFirstCharacterThePageCannotHold) {
  using enum TCodePageError;
  const TFaultCase cases[] = {
      {"Łódź", 1252, NoSuchCharacter, 0, 0x141},
      {"Gruß Łódź", 1252, NoSuchCharacter, 6, 0x141},
      {"Gruß Łódź", 1250, None, 0, 0},
      {"日本語", 1251, NoSuchCharacter, 0, 0x65E5},
      {"smile 😀", 1252, NoSuchCharacter, 6, 0x1F600},
      {"Ωmega", 28605, NoSuchCharacter, 0, 0x3A9},
      {"ab\xFF", 1250, MalformedText, 2, 0},
      {"ok\xED\xA0\x80", 65001, MalformedText, 2, 0},
      {"abc", 437, UnknownCodePage, 0, 0},
  };
  for (const TFaultCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Text << " in " << c.Page);
    const TCodePageResult result = Utf8ToCodePage(c.Text, c.Page);
    EXPECT_EQ(result.Error, c.Error);
    EXPECT_EQ(result.Offset, c.Offset);
    EXPECT_EQ(result.Character, c.Character);
    if (!result) {
      EXPECT_EQ(result.Text, "");
    }
  }
}

TEST(CodePages, Utf8PassesValidTextThroughAndStopsAtMalformedBytes) {
  const std::string text = "Łódź-Ωmega 日本語";
  EXPECT_EQ(CodePageToUtf8(text, kCodePageUtf8).Text, text);
  EXPECT_EQ(Utf8ToCodePage(text, kCodePageUtf8).Text, text);
  const TCodePageResult malformed = CodePageToUtf8(
      "Gr\xFC\xDF"
      "e",
      kCodePageUtf8);
  EXPECT_EQ(malformed.Error, TCodePageError::MalformedText);
  EXPECT_EQ(malformed.Offset, 2u);
  EXPECT_EQ(CodePageToUtf8("x", 0).Error, TCodePageError::UnknownCodePage);
}

TEST(CodePages, KnowsThePagesByNumberAndName) {
  const std::pair<int, std::string_view> cases[] = {
      {874, "windows-874"},
      {1250, "windows-1250"},
      {1252, "windows-1252"},
      {1258, "windows-1258"},
      {28591, "iso-8859-1"},
      {28605, "iso-8859-15"},
      {65001, "utf-8"},
      {437, ""},
      {1200, ""},
      {1259, ""},
      {0, ""},
      {-1252, ""},
  };
  for (const auto& [page, name] : cases) {
    EXPECT_EQ(CodePageName(page), name) << page;
    EXPECT_EQ(IsKnownCodePage(page), !name.empty()) << page;
  }
}

struct TFitCase {
  std::vector<std::string_view> Texts;
  int Preferred;
  int Chosen;
};

TEST(CodePages, FitChoosesThePreferredPageElseTheFirstWindowsPageThatHoldsEveryText) {
  const TFitCase cases[] = {
      {{}, 1252, 1252},
      {{"Deutsch", "Grüße"}, 1252, 1252},
      {{"Grüße"}, 1250, 1250},
      {{"Grüße"}, 1251, 1252},
      {{"Polski", "Łódź"}, 1252, 1250},
      {{"Русский"}, 1252, 1251},
      {{"Ελληνικά"}, 1252, 1253},
      {{"Türkçe", "ğış"}, 1252, 1254},
      {{"Lietuvių", "ėų"}, 1252, 1257},
      {{"ư"}, 1252, 1258},
      {{"עברית"}, 1252, 1255},
      {{"العربية"}, 1252, 1256},
      {{"ไทย"}, 1252, 874},
      {{"€ and Œ"}, 28605, 28605},
      {{"plain"}, 437, 1252},
      {{"plain"}, kCodePageUtf8, kCodePageUtf8},
      {{"日本語"}, 1252, kCodePageUtf8},
      {{"Tiếng Việt"}, 1258, kCodePageUtf8},  // 1258 holds the marks, not the composed letters
      {{"Łódź", "Русский"}, 1250, kCodePageUtf8},
      {{"ok", "\xFF"}, 1252, kCodePageUtf8},
  };
  for (const TFitCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Texts));
    TCodePageFit fit;
    for (const std::string_view text : c.Texts)
      fit.Add(text);
    const int chosen = fit.Choose(c.Preferred);
    EXPECT_EQ(chosen, c.Chosen);
    for (const std::string_view text : c.Texts) {
      if (IsValidUtf8(text)) {
        EXPECT_TRUE(Utf8ToCodePage(text, chosen)) << text;
      }
    }
  }
}

}  // namespace
}  // namespace qp
