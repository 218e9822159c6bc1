/*
 * Caches lookups over a language table and rebuilds them whenever the table's `Version` differs
 * from the one the cache was built for. `Update` fills three maps together: the language entries
 * with their positions, the program texts by key, and the positions of each language's entries.
 * The component map has its own version and is built only when `EntriesOfComponent` asks for it.
 * Every query is `const` but may rebuild first, so results hold pointers into the table as it
 * stood at that version.
 */
#include "components/Verbonix/TableIndex.h"

#include <algorithm>

namespace qp {

void TTableIndex::Update(const TLanguageTable& table) const {
  // Nothing is rebuilt while the table's version is unchanged.
  if (version_ == table.Version()) return;
  languages_.clear();
  texts_.clear();
  byLanguage_.clear();
  for (int i = 0; i < table.Count(); ++i) {
    TLanguageEntry* entry = table.Items(i);
    if (entry == nullptr) continue;
    byLanguage_[entry->LanguageNo].push_back(i);
    if (entry->Kind == ekLanguage) {
      languages_.push_back({entry, i});
    } else if (i > 0 && entry->IsProgramText()) {
      texts_[entry->PropertyName.substr(1)].Add({entry->LanguageNo, entry});
    }
  }
  version_ = table.Version();
}

const TLanguageEntry* TTableIndex::FindLanguage(const TLanguageTable& table, std::string_view name,
                                                int* position) const {
  Update(table);
  for (const Located& language : languages_) {
    // The kind is checked again at lookup time, not only when the cache was built.
    if (language.Entry->Kind == ekLanguage && language.Entry->Value == name) {
      if (position != nullptr) *position = language.Position;
      return language.Entry;
    }
  }
  return nullptr;
}

const TLanguageEntry* TTableIndex::FindText(const TLanguageTable& table, std::int32_t language,
                                            std::string_view key) const {
  Update(table);
  const auto found = texts_.find(key);
  return found == texts_.end() ? nullptr : found->second.Find(language);
}

void TTableIndex::TTexts::Add(const TText& text) {
  // The first `kNear` texts of a key go into the fixed array and the rest into `far_`. Both keep
  // table order, so `Find` returns the earliest matching entry.
  if (count_ < kNear) {
    near_[count_++] = text;
  } else {
    far_.push_back(text);
  }
}

const TLanguageEntry* TTableIndex::TTexts::Find(std::int32_t language) const {
  const auto found = [language](const TText& text) {
    // Only property entries match, even when another kind shares the language and key.
    return text.LanguageNo == language && text.Entry->Kind == ekProperty;
  };
  const auto near = std::find_if(near_.begin(), near_.begin() + count_, found);
  if (near != near_.begin() + count_) return near->Entry;
  const auto far = std::find_if(far_.begin(), far_.end(), found);
  return far != far_.end() ? far->Entry : nullptr;
}

bool TTableIndex::IsLanguageEntry(const TLanguageTable& table, const void* object) const {
  Update(table);
  return std::any_of(languages_.begin(), languages_.end(),
                     [object](const Located& language) { return language.Entry == object; });
}

std::vector<TLanguageEntry*> TTableIndex::Languages(const TLanguageTable& table) const {
  Update(table);
  std::vector<TLanguageEntry*> languages;
  for (const Located& language : languages_) {
    if (language.Entry->Kind == ekLanguage) languages.push_back(language.Entry);
  }
  return languages;
}

const std::vector<int>& TTableIndex::PositionsOfLanguage(const TLanguageTable& table,
                                                         std::int32_t language) const {
  // Unknown languages get a reference to one static empty vector, so the return type can stay a
  // reference.
  static const std::vector<int> kNone;
  Update(table);
  const auto found = byLanguage_.find(language);
  return found == byLanguage_.end() ? kNone : found->second;
}

const std::vector<TLanguageEntry*>& TTableIndex::EntriesOfComponent(const TLanguageTable& table,
                                                                    const std::string& name) const {
  static const std::vector<TLanguageEntry*> kNone;
  if (componentsVersion_ != table.Version()) {
    byComponent_.clear();
    // As in `Update`, position 0 is skipped. Only property and unresolved entries are grouped by
    // component name.
    for (int i = 1; i < table.Count(); ++i) {
      TLanguageEntry* entry = table.Items(i);
      if (entry != nullptr && (entry->Kind == ekProperty || entry->Kind == ekUnresolved))
        byComponent_[entry->ComponentName].push_back(entry);
    }
    componentsVersion_ = table.Version();
  }
  const auto found = byComponent_.find(name);
  return found == byComponent_.end() ? kNone : found->second;
}

}  // namespace qp
