#include "platform/system/Strings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "platform/system/CodePages.h"
#include "platform/system/LetterCase.h"
#include "platform/system/Utf8.h"

namespace qp {
namespace {

unsigned char AsciiUpper(unsigned char c) {
  return c >= 'a' && c <= 'z' ? c - 32 : c;
}
unsigned char AsciiLower(unsigned char c) {
  return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

template <unsigned char (*Fold)(unsigned char)>
std::string Map(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    c = static_cast<char>(Fold(static_cast<unsigned char>(c)));
  return result;
}

// Where a character sorts: first by its weight, then, between different characters of one
// weight, by its folded number.
struct TSortKey {
  std::uint32_t Weight;
  char32_t Folded;
  auto operator<=>(const TSortKey&) const = default;
};

constexpr std::uint32_t kBeyondWindows1252 = 0x100;
constexpr std::uint32_t kMalformedByte = 0x200000;

char32_t CharacterOfByte(unsigned char byte) {
  const std::string text =
      CodePageToUtf8(std::string(1, static_cast<char>(byte)), kCodePageWestern).Text;
  return DecodeUtf8(text).CodePoint;
}

// The weights of the folded characters of Windows-1252: the byte that the page's capital
// letter has, as the page's own case mapping sorted them (a letter whose capital lies outside the
// page, like "µ", keeps its own byte). Sorted by folded character, to be searched.
using TWesternWeights = std::array<std::pair<char32_t, std::uint8_t>, 256>;

const TWesternWeights& WesternWeights() {
  static const TWesternWeights weights = [] {
    TWesternWeights all{};
    for (int byte = 0; byte < 256; ++byte) {
      const char32_t folded = SimpleCaseFold(CharacterOfByte(static_cast<unsigned char>(byte)));
      std::string capital;
      AppendUtf8(capital, SimpleUpperCase(folded));
      const TCodePageResult inPage = Utf8ToCodePage(capital, kCodePageWestern);
      const auto weight =
          inPage ? static_cast<std::uint8_t>(inPage.Text.front()) : static_cast<std::uint8_t>(byte);
      all[static_cast<std::size_t>(byte)] = {folded, weight};
    }
    std::ranges::sort(all);
    return all;
  }();
  return weights;
}

TSortKey KeyOfFolded(char32_t folded) {
  const TWesternWeights& weights = WesternWeights();
  const auto found =
      std::ranges::lower_bound(weights, folded, {}, &TWesternWeights::value_type::first);
  if (found != weights.end() && found->first == folded) return {found->second, folded};
  return {kBeyondWindows1252 + SimpleUpperCase(folded), folded};
}

// The key of the character at position, which moves past it.
TSortKey KeyAt(std::string_view text, std::size_t& position) {
  const auto byte = static_cast<unsigned char>(text[position]);
  if (byte < 0x80) {
    ++position;
    return {AsciiUpper(byte), AsciiLower(byte)};
  }
  const TUtf8Character character = DecodeUtf8(text.substr(position));
  if (character.Fault != TUtf8Fault::None) {
    ++position;
    return {kMalformedByte + byte, kMalformedByte + byte};
  }
  position += character.Length;
  return KeyOfFolded(SimpleCaseFold(character.CodePoint));
}

}  // namespace

std::string UpperCase(std::string_view text) {
  return Map<AsciiUpper>(text);
}
std::string LowerCase(std::string_view text) {
  return Map<AsciiLower>(text);
}
std::string AnsiUpperCase(std::string_view text) {
  return UnicodeUpperCase(text);
}
std::string AnsiLowerCase(std::string_view text) {
  return UnicodeLowerCase(text);
}

int CompareText(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const int x = AsciiUpper(static_cast<unsigned char>(a[i]));
    const int y = AsciiUpper(static_cast<unsigned char>(b[i]));
    if (x != y) return x - y;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}
bool SameText(std::string_view a, std::string_view b) {
  return CompareText(a, b) == 0;
}

int AnsiCompareText(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const TSortKey x = KeyAt(a, i);
    const TSortKey y = KeyAt(b, j);
    if (x.Folded != y.Folded) return x < y ? -1 : 1;
  }
  return (i < a.size() ? 1 : 0) - (j < b.size() ? 1 : 0);
}
bool AnsiSameText(std::string_view a, std::string_view b) {
  return UnicodeSameText(a, b);
}

}  // namespace qp
