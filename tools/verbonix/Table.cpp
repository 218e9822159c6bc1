#include "tools/verbonix/Table.h"

#include <algorithm>
#include <set>

namespace qp::verbonix {
namespace {

template <class Keep>
std::vector<const TLanguageEntry*> Select(const TVerbonix& engine, Keep keep) {
  std::vector<const TLanguageEntry*> selected;
  const TLanguageTable& table = engine.Languages();
  for (int i = 0; i < table.Count(); ++i) {
    const TLanguageEntry* entry = table.Items(i);
    if (entry != nullptr && keep(*entry)) selected.push_back(entry);
  }
  return selected;
}

}  // namespace

std::vector<const TLanguageEntry*> LanguagesOf(const TVerbonix& engine) {
  return Select(engine, [](const TLanguageEntry& entry) { return entry.Kind == ekLanguage; });
}

std::vector<const TLanguageEntry*> EntriesOf(const TVerbonix& engine, std::int32_t language) {
  return Select(engine, [language](const TLanguageEntry& entry) {
    return entry.Kind == ekProperty && entry.LanguageNo == language;
  });
}

std::vector<const TLanguageEntry*> EntriesOfAllLanguages(const TVerbonix& engine) {
  return Select(engine, [](const TLanguageEntry& entry) { return entry.Kind == ekProperty; });
}

std::vector<std::int32_t> LanguageNumbersOf(const TVerbonix& engine) {
  std::vector<std::int32_t> numbers;
  std::set<std::int32_t> listed;
  for (const TLanguageEntry* language : LanguagesOf(engine)) {
    if (listed.insert(language->LanguageNo).second) numbers.push_back(language->LanguageNo);
  }
  std::set<std::int32_t> others;
  const TLanguageTable& table = engine.Languages();
  for (int i = 0; i < table.Count(); ++i) {
    const TLanguageEntry* entry = table.Items(i);
    if (entry != nullptr && entry->Kind == ekProperty && !listed.contains(entry->LanguageNo))
      others.insert(entry->LanguageNo);
  }
  numbers.insert(numbers.end(), others.begin(), others.end());
  return numbers;
}

std::string LanguageName(const TVerbonix& engine, std::int32_t language) {
  for (const TLanguageEntry* entry : LanguagesOf(engine)) {
    if (entry->LanguageNo == language) return entry->Value;
  }
  return "language " + std::to_string(language);
}

std::size_t TTargetKeyHash::operator()(const TTargetKey& key) const noexcept {
  const std::hash<std::string_view> hash;
  return (hash(key.Component) * 31 + hash(key.Property)) * 31 +
         static_cast<std::size_t>(static_cast<std::uint32_t>(key.SubIndex));
}

}  // namespace qp::verbonix
