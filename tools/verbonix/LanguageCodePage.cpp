#include "tools/verbonix/LanguageCodePage.h"

#include "components/Verbonix/StoredTexts.h"
#include "platform/system/CodePages.h"

namespace qp::verbonix {

std::optional<int> FitLanguageCodePage(TVerbonix& table, std::int32_t language,
                                       const std::string& engineName) {
  TLanguageTable& entries = table.Languages();
  TCodePageFit fit;
  TLanguageEntry* codePageEntry = nullptr;
  std::string component = engineName.empty()
                              ? std::string(TVerbonix::ClassInfo().ClassName().substr(1)) + "1"
                              : engineName;
  for (int i = 0; i < entries.Count(); ++i) {
    TLanguageEntry* entry = entries.Items(i);
    if (entry == nullptr || entry->Kind == ekUnresolved) continue;
    if (entry->Kind == ekProperty && entry->IsCodePage()) {
      if (entry->LanguageNo == language && codePageEntry == nullptr) codePageEntry = entry;
      component = entry->ComponentName;
    } else if (entry->LanguageNo == language) {
      fit.Add(entry->Value);
    }
  }
  const int current = TLanguageCodePages(entries).Of(language);
  const int chosen = fit.Choose(current);
  if (chosen == current) return std::nullopt;
  if (codePageEntry == nullptr) {
    auto entry = TVerbonix::NewEntry(ekProperty);
    entry->LanguageNo = language;
    entry->ComponentName = component;
    entry->PropertyName = std::string(kCodePageProperty);
    codePageEntry = entry.get();
    entries.Add(std::move(entry));
  }
  codePageEntry->Value = std::to_string(chosen);
  return chosen;
}

}  // namespace qp::verbonix
