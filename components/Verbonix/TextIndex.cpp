/*
 * Keeps cached lists of the table's language entries and of its "#" property entries grouped by
 * key, and rebuilds them whenever the table's version differs from the one they were built from.
 * FindLanguage, FindText and IsLanguageEntry each call Update first and then search only those
 * lists. Each search checks every candidate's kind and names again, so an entry changed in place
 * is judged as it is now.
 */
#include "components/Verbonix/TextIndex.h"

#include <algorithm>

namespace qp {
namespace {

constexpr char kTextMark = '#';

// Checks the name anew: for key "Title", only a name of size 6 that starts with "#" and reads
// "Title" after it matches.
bool IsTextOf(const TLanguageEntry& entry, std::string_view key) {
  const std::string& name = entry.PropertyName;
  return name.size() == key.size() + 1 && name.front() == kTextMark &&
         std::string_view(name).substr(1) == key;
}

}  // namespace

void TTextIndex::Update(const TLanguageTable& table) const {
  // An unchanged version keeps both lists.
  if (version_ == table.Version()) return;
  languages_.clear();
  texts_.clear();
  for (int i = 0; i < table.Count(); ++i) {
    const TLanguageEntry* entry = table.Items(i);
    // Removed entries leave empty positions.
    if (entry == nullptr) continue;
    if (entry->Kind == ekLanguage) {
      languages_.push_back({entry, i});
    } else if (i > 0 && !entry->PropertyName.empty() && entry->PropertyName.front() == kTextMark) {
      texts_[entry->PropertyName.substr(1)].push_back(entry);
    }
  }
  version_ = table.Version();
}

const TLanguageEntry* TTextIndex::FindLanguage(const TLanguageTable& table, std::string_view name,
                                               int* position) const {
  Update(table);
  for (const Located& language : languages_) {
    // Checked again because an entry's kind may have changed in place since the rebuild.
    if (language.Entry->Kind == ekLanguage && language.Entry->Value == name) {
      if (position != nullptr) *position = language.Position;
      return language.Entry;
    }
  }
  return nullptr;
}

const TLanguageEntry* TTextIndex::FindText(const TLanguageTable& table, std::int32_t language,
                                           std::string_view key) const {
  Update(table);
  const auto found = texts_.find(key);
  if (found == texts_.end()) return nullptr;
  for (const TLanguageEntry* entry : found->second) {
    if (entry->Kind == ekProperty && entry->LanguageNo == language && IsTextOf(*entry, key))
      return entry;
  }
  return nullptr;
}

bool TTextIndex::IsLanguageEntry(const TLanguageTable& table, const void* object) const {
  Update(table);
  // Compares addresses only, so an entry that has been freed is never read.
  return std::any_of(languages_.begin(), languages_.end(),
                     [object](const Located& language) { return language.Entry == object; });
}

}  // namespace qp
