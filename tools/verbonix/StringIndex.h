#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace qp::verbonix {

// Distinct strings, each held once and numbered in the order they were first added. Made for
// the hundreds of thousands of names and keys of a large catalogue, where a map of strings
// spends more memory on its nodes and on the many small allocations than on the strings: the
// strings are packed into large blocks that never move, and the table of their numbers is one
// array.
class TStringIndex {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  // The number of text and true when text is new, which adds it; else the number it was first
  // given and false.
  std::pair<std::size_t, bool> Add(std::string_view text);
  // The number of text; npos when it was never added.
  std::size_t Find(std::string_view text) const;

  // The text of a number, valid while the index is.
  std::string_view operator[](std::size_t number) const { return texts_[number]; }
  std::size_t Size() const { return texts_.size(); }

 private:
  // A place of the table: one more than the number of its text, 0 while it is free, and the low
  // 32 bits of the text's hash, which spare comparing most texts and hashing them again when the
  // table grows.
  struct TSlot {
    std::uint32_t Number = 0;
    std::uint32_t Hash = 0;
  };

  static constexpr std::size_t kBlockSize = 65536;
  // Numbers are kept in 32 bits, one more than the number, in a table twice as large.
  static constexpr std::size_t kMostTexts = UINT32_MAX / 2 - 1;

  // The place of text in the table, or the free one where it belongs.
  std::size_t PlaceOf(std::string_view text, std::uint32_t hash) const;
  void Grow();
  std::string_view Keep(std::string_view text);

  // The block that takes the next short texts, and how much of it they have used.
  std::unique_ptr<char[]> block_;
  std::size_t used_ = 0;
  // The blocks filled before it, and those of long texts.
  std::vector<std::unique_ptr<char[]>> blocks_;
  std::vector<std::string_view> texts_;
  // A power of two of places, at most half of them used.
  std::vector<TSlot> slots_;
};

}  // namespace qp::verbonix
