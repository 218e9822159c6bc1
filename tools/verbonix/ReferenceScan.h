#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "components/Verbonix/Verbonix.h"

namespace qp::verbonix {

// Expands texts of one language as the engine does when it applies them (a key between two
// ampersands is replaced by the text stored under that key in the language), noting the keys
// that have no text there and the keys that refer back to themselves.
class TReferenceScan {
 public:
  TReferenceScan(const TVerbonix& table, std::int32_t language);

  // text expanded; where names it in the notes.
  std::string Expand(const std::string& text, const std::string& where);
  // The text of key expanded, as the engine looks it up; where names the reference.
  std::string Lookup(const std::string& key, const std::string& where);

  struct TMissing {
    std::string Where;
    std::string Key;
  };
  const std::vector<TMissing>& Missing() const { return missing_; }
  // Each cycle once, as the keys in the order of reference, the first repeated at the end.
  const std::vector<std::vector<std::string>>& Cycles() const { return cycles_; }

 private:
  // The first text entry of each key in the language, in table order.
  std::unordered_map<std::string, const TLanguageEntry*> texts_;
  std::unordered_map<std::string, std::string> expanded_;
  std::vector<std::string> stack_;
  std::vector<TMissing> missing_;
  std::vector<std::vector<std::string>> cycles_;
  // The members of each cycle noted, sorted.
  std::set<std::vector<std::string>> cyclesSeen_;
};

}  // namespace qp::verbonix
