#include "platform/system/LetterCase.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "platform/system/LetterCaseTables.h"
#include "platform/system/Utf8.h"

namespace qp {
namespace {

using tables::TCaseRun;

// One of the simple mappings, with its ASCII part as a table of its own: names of components and
// properties are ASCII, and comparing them must cost no more than a table look-up per byte.
class TCaseMapping {
 public:
  template <std::size_t Size>
  constexpr explicit TCaseMapping(const TCaseRun (&runs)[Size]) : runs_(runs) {
    for (char32_t c = 0; c < 0x80; ++c)
      ascii_[c] = static_cast<unsigned char>(Map(c));
  }

  constexpr char32_t Map(char32_t c) const {
    const auto after =
        std::upper_bound(runs_.begin(), runs_.end(), c,
                         [](char32_t c, const TCaseRun& run) { return c < run.First; });
    if (after == runs_.begin()) return c;
    const TCaseRun& run = *(after - 1);
    const char32_t stride = run.EveryOther + 1;
    const char32_t offset = c - run.First;
    if (offset % stride != 0 || offset / stride >= run.Count) return c;
    return static_cast<char32_t>(static_cast<std::int32_t>(c) + run.Delta);
  }

  unsigned char MapAscii(unsigned char c) const { return ascii_[c]; }

 private:
  std::span<const TCaseRun> runs_;
  std::array<unsigned char, 0x80> ascii_{};
};

constexpr TCaseMapping kUpper(tables::kUpperRuns);
constexpr TCaseMapping kLower(tables::kLowerRuns);
constexpr TCaseMapping kFold(tables::kFoldRuns);

std::string MapText(std::string_view text, const TCaseMapping& mapping) {
  std::string result;
  result.reserve(text.size());
  std::size_t position = 0;
  while (position < text.size()) {
    const auto byte = static_cast<unsigned char>(text[position]);
    if (byte < 0x80) {
      result += static_cast<char>(mapping.MapAscii(byte));
      ++position;
      continue;
    }
    const TUtf8Character character = DecodeUtf8(text.substr(position));
    if (character.Fault != TUtf8Fault::None) {
      result += text[position++];
      continue;
    }
    AppendUtf8(result, mapping.Map(character.CodePoint));
    position += character.Length;
  }
  return result;
}

// Malformed bytes compare as themselves, above every character.
constexpr char32_t kMalformedBytes = 0x110000;

// The folded character at position, which moves past it.
char32_t FoldedAt(std::string_view text, std::size_t& position) {
  const TUtf8Character character = DecodeUtf8(text.substr(position));
  if (character.Fault != TUtf8Fault::None)
    return kMalformedBytes + static_cast<unsigned char>(text[position++]);
  position += character.Length;
  return kFold.Map(character.CodePoint);
}

}  // namespace

char32_t SimpleUpperCase(char32_t c) {
  return kUpper.Map(c);
}
char32_t SimpleLowerCase(char32_t c) {
  return kLower.Map(c);
}
char32_t SimpleCaseFold(char32_t c) {
  return kFold.Map(c);
}

std::string UnicodeUpperCase(std::string_view text) {
  return MapText(text, kUpper);
}
std::string UnicodeLowerCase(std::string_view text) {
  return MapText(text, kLower);
}
std::string UnicodeFoldCase(std::string_view text) {
  return MapText(text, kFold);
}

int UnicodeCompareText(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[j]);
    if ((x | y) < 0x80) {
      if (x != y && kFold.MapAscii(x) != kFold.MapAscii(y))
        return kFold.MapAscii(x) - kFold.MapAscii(y);
      ++i;
      ++j;
      continue;
    }
    const char32_t p = FoldedAt(a, i);
    const char32_t q = FoldedAt(b, j);
    if (p != q) return p < q ? -1 : 1;
  }
  return (i < a.size() ? 1 : 0) - (j < b.size() ? 1 : 0);
}

bool UnicodeSameText(std::string_view a, std::string_view b) {
  return UnicodeCompareText(a, b) == 0;
}

}  // namespace qp
