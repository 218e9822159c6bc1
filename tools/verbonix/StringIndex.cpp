#include "tools/verbonix/StringIndex.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace qp::verbonix {
namespace {

std::uint32_t HashOf(std::string_view text) {
  return static_cast<std::uint32_t>(std::hash<std::string_view>{}(text));
}

}  // namespace

std::pair<std::size_t, bool> TStringIndex::Add(std::string_view text) {
  const std::uint32_t hash = HashOf(text);
  std::size_t place = slots_.empty() ? 0 : PlaceOf(text, hash);
  if (!slots_.empty() && slots_[place].Number != 0) return {slots_[place].Number - 1, false};
  if (texts_.size() == kMostTexts) throw std::length_error("too many distinct strings");
  if ((texts_.size() + 1) * 2 > slots_.size()) {
    Grow();
    place = PlaceOf(text, hash);
  }
  texts_.push_back(Keep(text));
  slots_[place] = {static_cast<std::uint32_t>(texts_.size()), hash};
  return {texts_.size() - 1, true};
}

std::size_t TStringIndex::Find(std::string_view text) const {
  if (slots_.empty()) return npos;
  const TSlot& slot = slots_[PlaceOf(text, HashOf(text))];
  return slot.Number == 0 ? npos : slot.Number - 1;
}

std::size_t TStringIndex::PlaceOf(std::string_view text, std::uint32_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t place = hash & mask;; place = (place + 1) & mask) {
    const TSlot& slot = slots_[place];
    if (slot.Number == 0 || (slot.Hash == hash && texts_[slot.Number - 1] == text)) return place;
  }
}

void TStringIndex::Grow() {
  std::vector<TSlot> old(std::max<std::size_t>(slots_.size() * 2, 16));
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const TSlot& slot : old) {
    if (slot.Number == 0) continue;
    std::size_t place = slot.Hash & mask;
    while (slots_[place].Number != 0)
      place = (place + 1) & mask;
    slots_[place] = slot;
  }
}

std::string_view TStringIndex::Keep(std::string_view text) {
  char* place = nullptr;
  if (text.size() > kBlockSize / 4) {
    // A long text has a block of its own, so that it wastes no room of the shared one.
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(text.size()));
    place = blocks_.back().get();
  } else {
    if (!block_ || text.size() > kBlockSize - used_) {
      if (block_) blocks_.push_back(std::move(block_));
      block_ = std::make_unique_for_overwrite<char[]>(kBlockSize);
      used_ = 0;
    }
    place = block_.get() + used_;
    used_ += text.size();
  }
  std::copy(text.begin(), text.end(), place);
  return {place, text.size()};
}

}  // namespace qp::verbonix
