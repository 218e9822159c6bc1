#include "platform/system/LetterCase.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "platform/system/LetterCaseTables.h"
#include "platform/system/Utf8.h"

namespace qp {
namespace {

using tables::TCaseRun;

// One of the simple mappings. Characters below Direct are looked up in a table of their own,
// which is built while compiling: a character there that maps beyond 16 bits stops the build.
template <char32_t Direct>
class TCaseMapping {
 public:
  constexpr explicit TCaseMapping(std::span<const TCaseRun> runs) : runs_(runs) {
    for (char32_t c = 0; c < Direct; ++c) {
      const char32_t mapped = Search(c);
      if (mapped > 0xFFFF) throw std::logic_error("a direct case mapping beyond 16 bits");
      direct_[c] = static_cast<char16_t>(mapped);
    }
  }

  constexpr char32_t Map(char32_t c) const { return c < Direct ? direct_[c] : Search(c); }

 private:
  constexpr char32_t Search(char32_t c) const {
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

  std::span<const TCaseRun> runs_;
  std::array<char16_t, Direct> direct_{};
};

constexpr TCaseMapping<0x80> kUpper(tables::kUpperRuns);
constexpr TCaseMapping<0x80> kLower(tables::kLowerRuns);
// The comparisons run in hot look-ups of names. Names of components and properties are ASCII,
// and other names mostly Latin: for those, folding costs one look-up in a table of 1 KB.
constexpr TCaseMapping<0x250> kFold(tables::kFoldRuns);

template <char32_t Direct>
std::string MapText(std::string_view text, const TCaseMapping<Direct>& mapping) {
  std::string result;
  result.reserve(text.size());
  std::size_t position = 0;
  while (position < text.size()) {
    const auto byte = static_cast<unsigned char>(text[position]);
    if (byte < 0x80) {
      result += static_cast<char>(mapping.Map(byte));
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

// The folded character at position, which moves past it. Two-byte characters (Latin, Greek,
// Cyrillic) are decoded here, without a call.
char32_t FoldedAt(std::string_view text, std::size_t& position) {
  const auto lead = static_cast<unsigned char>(text[position]);
  if (lead >= 0xC2 && lead <= 0xDF && position + 1 < text.size()) {
    const auto next = static_cast<unsigned char>(text[position + 1]);
    if ((next & 0xC0) == 0x80) {
      position += 2;
      return kFold.Map(static_cast<char32_t>((lead & 0x1F) << 6 | (next & 0x3F)));
    }
  }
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
      if (x != y && kFold.Map(x) != kFold.Map(y))
        return static_cast<int>(kFold.Map(x)) - static_cast<int>(kFold.Map(y));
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
