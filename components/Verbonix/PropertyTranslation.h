#pragma once

#include <unordered_set>
#include <vector>

namespace qp {

class TStrings;

// Holds back the change announcements of the string lists that a language switch changes line
// by line, so that each list's control takes its new lines once, when the switch is done.
class TListUpdates {
 public:
  TListUpdates() = default;
  TListUpdates(const TListUpdates&) = delete;
  TListUpdates& operator=(const TListUpdates&) = delete;
  ~TListUpdates();

  // Starts holding back the list's announcements, once per list.
  void Hold(TStrings& lines);

 private:
  std::vector<TStrings*> held_;
  std::unordered_set<const TStrings*> known_;
  // Entries of one list come in runs: the list held last is not looked up again.
  const TStrings* last_ = nullptr;
};

}  // namespace qp
