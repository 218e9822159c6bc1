#include "tools/verbonix/ReferenceScan.h"

#include <algorithm>

#include "components/Verbonix/TextReferences.h"
#include "tools/verbonix/Table.h"

namespace qp::verbonix {

TReferenceScan::TReferenceScan(const TVerbonix& table, std::int32_t language) {
  for (const TLanguageEntry* entry : EntriesOf(table, language)) {
    if (entry->IsProgramText()) texts_.try_emplace(entry->PropertyName.substr(1), entry);
  }
}

std::string TReferenceScan::Expand(const std::string& text, const std::string& where) {
  int budget = kMaxReferences;
  return ExpandReferences(text, budget, [&](const std::string& key) { return Lookup(key, where); });
}

std::string TReferenceScan::Lookup(const std::string& key, const std::string& where) {
  if (const auto on = std::find(stack_.begin(), stack_.end(), key); on != stack_.end()) {
    std::vector<std::string> cycle(on, stack_.end());
    cycle.push_back(key);
    // One cycle, whichever key it was entered by.
    std::vector<std::string> members(cycle.begin(), cycle.end() - 1);
    std::sort(members.begin(), members.end());
    if (cyclesSeen_.insert(std::move(members)).second) cycles_.push_back(std::move(cycle));
    return {};
  }
  const auto text = texts_.find(key);
  if (text == texts_.end()) {
    missing_.push_back({where, key});
    return {};
  }
  if (const auto done = expanded_.find(key); done != expanded_.end()) return done->second;
  stack_.push_back(key);
  std::string expanded = Expand(text->second->Value, TargetName(*text->second));
  stack_.pop_back();
  return expanded_.emplace(key, std::move(expanded)).first->second;
}

}  // namespace qp::verbonix
