#pragma once

// The walk over one language's values, shared by the switch and the list's own texts.
#include <vector>

#include "components/Verbonix/Verbonix.h"

namespace qp {

template <class Apply>
void TVerbonix::ForEachValueOf(std::int32_t language, Apply apply) {
  // A copy of the positions: the index rebuilds itself when the table changes. An applied entry
  // whose target changes the table (a language file named by a property, say) ends the walk,
  // since the entries after it may have gone.
  const std::vector<int> positions = FTextIndex.PositionsOfLanguage(FLanguages, language);
  const std::uint64_t version = FLanguages.Version();
  for (const int position : positions) {
    if (FLanguages.Version() != version) return;
    const TLanguageEntry* entry = FLanguages.Items(position);
    if (entry != nullptr && entry->Kind == ekProperty && entry->LanguageNo == language &&
        !entry->IsProgramText()) {
      apply(*entry);
    }
  }
}

}  // namespace qp
