#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "components/Verbonix/Verbonix.h"

namespace qp::verbonix {

// The language entries of the engine's table, in table order.
std::vector<const TLanguageEntry*> LanguagesOf(const TVerbonix& engine);

// The property entries of one language, in table order.
std::vector<const TLanguageEntry*> EntriesOf(const TVerbonix& engine, std::int32_t language);

// The property entries of every language, in table order.
std::vector<const TLanguageEntry*> EntriesOfAllLanguages(const TVerbonix& engine);

// The numbers of the languages that entries belong to: those of the language entries in table
// order, then any that property entries carry without a language entry, in ascending order.
std::vector<std::int32_t> LanguageNumbersOf(const TVerbonix& engine);

// The name of language number, or "language n" when no language entry has that number.
std::string LanguageName(const TVerbonix& engine, std::int32_t language);

// What an entry translates, as a key made of the entry's own texts: valid while the entry is.
struct TTargetKey {
  std::string_view Component;
  std::string_view Property;
  std::int32_t SubIndex;

  explicit TTargetKey(const TLanguageEntry& entry)
      : Component(entry.ComponentName), Property(entry.PropertyName), SubIndex(entry.SubIndex) {}
  bool operator==(const TTargetKey&) const = default;
};

struct TTargetKeyHash {
  std::size_t operator()(const TTargetKey& key) const noexcept;
};

}  // namespace qp::verbonix
