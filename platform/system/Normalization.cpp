#include "platform/system/Normalization.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/system/NormalizationTables.h"
#include "platform/system/Utf8.h"

namespace qp {
namespace {

// Hangul syllables are taken apart and put together by arithmetic: a leading consonant, a vowel
// and an optional trailing consonant.
constexpr char32_t kSyllableFirst = 0xAC00;
constexpr char32_t kLeadFirst = 0x1100;
constexpr char32_t kVowelFirst = 0x1161;
constexpr char32_t kTrailBase = 0x11A7;  // the trailing consonant number 0 means none
constexpr char32_t kLeadCount = 19;
constexpr char32_t kVowelCount = 21;
constexpr char32_t kTrailCount = 28;
constexpr char32_t kSyllablesPerLead = kVowelCount * kTrailCount;
constexpr char32_t kSyllableCount = kLeadCount * kSyllablesPerLead;

// Malformed bytes travel as numbers above every character: starters that compose with nothing.
constexpr char32_t kMalformedBytes = 0x110000;

struct TCharacter {
  char32_t CodePoint;
  std::uint8_t CombiningClass;
};

std::uint8_t CombiningClassOf(char32_t c) {
  const auto after = std::ranges::upper_bound(tables::kCombiningClasses, c, {},
                                              &tables::TCombiningClassRange::First);
  if (after == std::begin(tables::kCombiningClasses)) return 0;
  const tables::TCombiningClassRange& range = *(after - 1);
  return c <= range.Last ? range.Class : 0;
}

void Decompose(char32_t c, std::vector<char32_t>& out) {
  if (c >= kSyllableFirst && c < kSyllableFirst + kSyllableCount) {
    const char32_t index = c - kSyllableFirst;
    out.push_back(kLeadFirst + index / kSyllablesPerLead);
    out.push_back(kVowelFirst + index % kSyllablesPerLead / kTrailCount);
    if (index % kTrailCount != 0) out.push_back(kTrailBase + index % kTrailCount);
    return;
  }
  const auto found =
      std::ranges::lower_bound(tables::kDecompositions, c, {}, &tables::TDecomposition::Character);
  if (found == std::end(tables::kDecompositions) || found->Character != c) {
    out.push_back(c);
    return;
  }
  Decompose(found->First, out);
  if (found->Second != 0) Decompose(found->Second, out);
}

// The character that first and second compose to; 0 when they do not.
char32_t Composite(char32_t first, char32_t second) {
  if (first >= kLeadFirst && first < kLeadFirst + kLeadCount && second >= kVowelFirst &&
      second < kVowelFirst + kVowelCount) {
    return kSyllableFirst + (first - kLeadFirst) * kSyllablesPerLead +
           (second - kVowelFirst) * kTrailCount;
  }
  if (first >= kSyllableFirst && first < kSyllableFirst + kSyllableCount &&
      (first - kSyllableFirst) % kTrailCount == 0 && second > kTrailBase &&
      second < kTrailBase + kTrailCount) {
    return first + (second - kTrailBase);
  }
  const auto found = std::ranges::lower_bound(tables::kCompositions, std::pair{first, second}, {},
                                              [](const tables::TComposition& pair) {
                                                return std::pair{pair.First, pair.Second};
                                              });
  if (found == std::end(tables::kCompositions) || found->First != first ||
      found->Second != second) {
    return 0;
  }
  return found->Composite;
}

std::vector<TCharacter> DecomposeText(std::string_view text) {
  std::vector<char32_t> codePoints;
  codePoints.reserve(text.size());
  std::size_t position = 0;
  while (position < text.size()) {
    const TUtf8Character character = DecodeUtf8(text.substr(position));
    if (character.Fault != TUtf8Fault::None) {
      codePoints.push_back(kMalformedBytes + static_cast<unsigned char>(text[position++]));
      continue;
    }
    Decompose(character.CodePoint, codePoints);
    position += character.Length;
  }
  std::vector<TCharacter> characters;
  characters.reserve(codePoints.size());
  for (const char32_t c : codePoints)
    characters.push_back({c, CombiningClassOf(c)});
  return characters;
}

// Combining marks between two starters go in the order of their classes; marks of one class keep
// their order.
void OrderMarks(std::vector<TCharacter>& characters) {
  auto begin = characters.begin();
  while (begin != characters.end()) {
    begin = std::find_if(begin, characters.end(),
                         [](const TCharacter& c) { return c.CombiningClass != 0; });
    const auto end = std::find_if(begin, characters.end(),
                                  [](const TCharacter& c) { return c.CombiningClass == 0; });
    std::stable_sort(begin, end, [](const TCharacter& a, const TCharacter& b) {
      return a.CombiningClass < b.CombiningClass;
    });
    begin = end;
  }
}

// A character joins the last starter before it unless a character between them is a starter too
// or has a class not below its own (it is blocked).
std::string ComposeText(const std::vector<TCharacter>& characters) {
  std::vector<char32_t> composed;
  composed.reserve(characters.size());
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t starter = kNone;
  std::uint8_t lastClass = 0;
  for (const TCharacter& c : characters) {
    if (starter != kNone && (composed.size() == starter + 1 || lastClass < c.CombiningClass)) {
      if (const char32_t composite = Composite(composed[starter], c.CodePoint)) {
        composed[starter] = composite;
        continue;
      }
    }
    if (c.CombiningClass == 0) starter = composed.size();
    lastClass = c.CombiningClass;
    composed.push_back(c.CodePoint);
  }
  std::string text;
  text.reserve(composed.size());
  for (const char32_t c : composed) {
    if (c >= kMalformedBytes)
      text += static_cast<char>(c - kMalformedBytes);
    else
      AppendUtf8(text, c);
  }
  return text;
}

}  // namespace

std::string NormalizeNfc(std::string_view text) {
  if (std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return std::string(text);
  std::vector<TCharacter> characters = DecomposeText(text);
  OrderMarks(characters);
  return ComposeText(characters);
}

}  // namespace qp
