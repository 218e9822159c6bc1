#include "tools/verbonix/PoCommon.h"

#include <algorithm>
#include <vector>

#include "tools/verbonix/Table.h"

namespace qp::verbonix {

std::string MessageContext(const TSection& section, const TLanguageEntry& entry) {
  return (section.Name ? *section.Name + "|" : std::string()) + TargetName(entry);
}

std::unordered_map<std::string, TLanguageEntry*> EntriesByTarget(TVerbonix& table,
                                                                 std::int32_t language) {
  std::unordered_map<std::string, TLanguageEntry*> entries;
  TLanguageTable& all = table.Languages();
  for (int i = 0; i < all.Count(); ++i) {
    TLanguageEntry* entry = all.Items(i);
    if (entry != nullptr && entry->Kind == ekProperty && entry->LanguageNo == language)
      entries[TargetName(*entry)] = entry;
  }
  return entries;
}

std::string LanguageList(const TDocument& document) {
  std::vector<std::string> names;
  for (const TSection& section : document.Sections()) {
    for (const TLanguageEntry* language : LanguagesOf(*section.Engine)) {
      if (std::find(names.begin(), names.end(), language->Value) == names.end())
        names.push_back(language->Value);
    }
  }
  std::string list;
  for (const std::string& name : names)
    list += (list.empty() ? "" : ", ") + name;
  return list.empty() ? "none" : list;
}

}  // namespace qp::verbonix
