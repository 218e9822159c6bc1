#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qp {

// One character, held as its UTF-8 text: a separator of the format settings, which may lie
// beyond ASCII (a thousands separator may be U+00A0 or U+202F).
class TCharacter {
 public:
  // Implicit, so that a character reads as it is written: DecimalSeparator = ','. What UTF-8
  // cannot hold (a surrogate, a number above U+10FFFF) becomes U+FFFD.
  TCharacter(char32_t codePoint);

  // The first character of UTF-8 text; nothing when the text is empty or starts with bytes that
  // are not UTF-8.
  static std::optional<TCharacter> First(std::string_view text);

  char32_t CodePoint() const { return codePoint_; }
  std::string_view Text() const { return {bytes_.data(), length_}; }

  friend bool operator==(const TCharacter& a, const TCharacter& b) {
    return a.codePoint_ == b.codePoint_;
  }

 private:
  char32_t codePoint_;
  std::array<char, 4> bytes_{};
  std::uint8_t length_ = 0;
};

}  // namespace qp
