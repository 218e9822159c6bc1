/*
 * Owns entries in a vector of unique pointers: Add appends, Free empties a slot in place, Pack
 * erases empty slots. Add and Free always count the version up; Pack does so only when std::erase
 * reports a removed slot.
 */
#include "components/Verbonix/LanguageTable.h"

#include "platform/core/Exceptions.h"

namespace qp {

TLanguageEntry* TLanguageTable::Items(int index) const {
  if (index < 0 || index >= Count()) ThrowListIndexError(index);
  return entries_[static_cast<std::size_t>(index)].get();
}

int TLanguageTable::Add(std::unique_ptr<TLanguageEntry> entry) {
  entries_.push_back(std::move(entry));
  ++version_;
  return Count() - 1;
}

void TLanguageTable::Free(int index) {
  if (index < 0 || index >= Count()) ThrowListIndexError(index);
  entries_[static_cast<std::size_t>(index)].reset();
  ++version_;
}

void TLanguageTable::Pack() {
  if (std::erase(entries_, nullptr) != 0) ++version_;
}

}  // namespace qp
