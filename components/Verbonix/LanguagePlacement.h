#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "components/Verbonix/LanguageEntry.h"

namespace qp {

class TLanguageTable;
class TVerbonix;

// Puts the language records of a stored table into an engine's table, one after the other, with
// the results of the engine's own operations (FindEntry, RemoveEntry, AddLanguage), but through
// indexes made once: records that displace languages cost the same as any other, so that a
// damaged table of many records reads in linear time. Emptied positions are packed when the
// placement ends.
//
// The entries that take a name from a record are kept in named, and leave it when they go.
class TLanguagePlacement {
 public:
  TLanguagePlacement(TVerbonix& engine, std::unordered_set<TLanguageEntry*>& named);
  TLanguagePlacement(const TLanguagePlacement&) = delete;
  TLanguagePlacement& operator=(const TLanguagePlacement&) = delete;
  ~TLanguagePlacement();

  // A language of number 0 names the base language. Another record takes the place of the first
  // entry of its kind and number, and a language it displaces comes back under the next free
  // number unless the record's name is listed in the engine's items.
  void Place(TEntryKind kind, std::int32_t number, std::string name, std::unique_ptr<TIcon> icon);

 private:
  void Append(std::unique_ptr<TLanguageEntry> entry);
  void Index(int position);
  void Remove(int position);
  void Free(int position);
  void RemoveLanguageEntries(const std::string& name);
  // The entry added; nullptr when the name is refused.
  TLanguageEntry* AddLanguage(const std::string& name, std::unique_ptr<TIcon> icon);
  // FindLanguage with the wanted number: -1 also while the engine has no parent.
  std::int32_t LanguageNumber(const std::string& name);
  std::int32_t NextLanguageNo();
  void CountUse(std::int32_t number, int change);
  bool IsBaseName(const std::string& name) const;
  // The first position in the list whose entry is still there; -1 when none is.
  int FirstLive(std::deque<int>& positions) const;

  TLanguageTable& table_;
  std::unordered_set<TLanguageEntry*>& named_;
  const bool hasParent_;
  std::unordered_set<std::string> listed_;
  // Entries that a record of some kind and number can find: no names, no sub-index.
  std::unordered_map<std::uint64_t, std::deque<int>> byKindAndNumber_;
  // Languages by name, but for the base language at position 0.
  std::unordered_map<std::string, std::deque<int>> languagesByName_;
  std::unordered_map<std::int32_t, std::vector<int>> propertiesByNumber_;
  std::vector<int> numberUses_;
  // A bit per number in use, and the first word that may have a free one.
  std::vector<std::uint64_t> usedNumbers_;
  std::size_t firstOpenWord_ = 0;
};

}  // namespace qp
