#include "platform/system/Normalization.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace qp {
namespace {

struct TNfcCase {
  std::string_view Text;
  std::string_view Nfc;
};

void ExpectNormalized(std::initializer_list<TNfcCase> cases) {
  for (const TNfcCase& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(NormalizeNfc(c.Text), c.Nfc);
  }
}

TEST(Normalization, ComposesWhatCanonicalCompositionJoins) {
  ExpectNormalized({
      {"", ""},
      {"plain", "plain"},
      {"e\u0301", "é"},
      {"A\u030A", "Å"},
      {"A\u0308\u0304", "Ǟ"},
      {"Tie\u0302\u0301ng Vie\u0323\u0302t", "Tiếng Việt"},
      {"\u03B1\u0313\u0301\u0345", "ᾄ"},
      {"Łódź-Ωmega 日本語", "Łódź-Ωmega 日本語"},
  });
}

TEST(Normalization, ReplacesSingletonsAndKeepsExclusionsApart) {
  ExpectNormalized({
      {"\u212B", "Å"},             // Ångström sign
      {"\u2126", "Ω"},             // ohm sign
      {"\u0958", "\u0915\u093C"},  // excluded from composition
      {"\u0915\u093C", "\u0915\u093C"},
  });
}

TEST(Normalization, OrdersMarksByClassBeforeComposing) {
  ExpectNormalized({
      {"u\u031B\u0323", "ự"},
      {"u\u0323\u031B", "ự"},
      {"\u1E0B\u0323", "\u1E0D\u0307"},  // ḋ with a dot below: the dot below joins first
      {"a\u0328\u0301", "ą\u0301"},      // no letter holds both marks
  });
}

TEST(Normalization, AMarkOfTheSameClassBlocksTheNext) {
  ExpectNormalized({
      {"a\u0301\u0301", "á\u0301"},
      {"a\u0305\u0301", "a\u0305\u0301"},
      {"\u0301e", "\u0301e"},  // a mark before any letter
  });
}

TEST(Normalization, ComposesHangulSyllables) {
  ExpectNormalized({
      {"\u1100\u1161", "가"},
      {"\u1100\u1161\u11A8", "각"},
      {"가\u11A8", "각"},
      {"각", "각"},
      {"가\u11A7", "가\u11A7"},  // U+11A7 is no trailing consonant
      {"한국어", "한국어"},
  });
}

TEST(Normalization, KeepsMalformedBytesAndComposesNothingAcrossThem) {
  ExpectNormalized({
      {"e\xFF\u0301", "e\xFF\u0301"},
      {"\xC3"
       "e\u0301",
       "\xC3"
       "é"},
      {"\xE2\x82", "\xE2\x82"},
  });
}

}  // namespace
}  // namespace qp
