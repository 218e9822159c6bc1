#include "tools/verbonix/ReferenceScan.h"

#include <algorithm>
#include <string_view>

#include "tools/verbonix/Table.h"

namespace qp::verbonix {
namespace {

// The engine's own rules: only the first ampersand opens a reference, its partner is looked for
// among the 255 characters from the second after it on, a key holds no blank, and an expansion
// stops after 1024 references or when it would grow past 65536 characters.
constexpr char kReferenceMark = '&';
constexpr std::size_t kMaxKeyLength = 255;
constexpr int kMaxReferences = 1024;
constexpr std::size_t kMaxExpandedLength = 65536;

}  // namespace

bool IsTextEntry(const TLanguageEntry& entry) {
  return !entry.PropertyName.empty() && entry.PropertyName.front() == '#';
}

TReferenceScan::TReferenceScan(const TVerbonix& table, std::int32_t language) {
  for (const TLanguageEntry* entry : EntriesOf(table, language)) {
    if (IsTextEntry(*entry)) texts_.try_emplace(entry->PropertyName.substr(1), entry);
  }
}

std::string TReferenceScan::Expand(const std::string& text, const std::string& where) {
  std::string s = text;
  const std::size_t limit = std::max(kMaxExpandedLength, text.size());
  for (int references = 0; references < kMaxReferences; ++references) {
    const std::size_t open = s.find(kReferenceMark);
    if (open == std::string::npos || open + 2 > s.size()) break;
    const std::size_t length =
        std::string_view(s).substr(open + 2, kMaxKeyLength).find(kReferenceMark);
    if (length == std::string::npos) break;
    const std::string key = s.substr(open + 1, length + 1);
    if (key.find(' ') != std::string::npos) break;
    const std::string replacement = Lookup(key, where);
    if (s.size() - (key.size() + 2) + replacement.size() > limit) break;
    s.replace(open, key.size() + 2, replacement);
  }
  return s;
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
