/*
 * Replaces references from the front of the text, one at a time, spending the caller's budget on
 * each.
 */
#include "components/Verbonix/TextReferences.h"

#include <algorithm>
#include <string_view>

namespace qp {
namespace {

constexpr std::size_t kMaxKeyLength = 255;

}  // namespace

std::string ExpandReferences(std::string text, int& budget,
                             const std::function<std::string(const std::string&)>& lookup) {
  // At least the input's own length, so a long input is not cut off before its first reference.
  const std::size_t limit = std::max(kMaxExpandedLength, text.size());
  while (budget > 0) {
    const std::size_t open = text.find(kReferenceMark);
    // A mark needs at least two characters after it to hold a key and its closing mark.
    if (open == std::string::npos || open + 2 > text.size()) break;
    const std::size_t length =
        std::string_view(text).substr(open + 2, kMaxKeyLength).find(kReferenceMark);
    if (length == std::string::npos) break;
    const std::string key = text.substr(open + 1, length + 1);
    if (key.find(' ') != std::string::npos) break;
    // Spent before the lookup, even when the replacement is then refused.
    --budget;
    const std::string replacement = lookup(key);
    if (text.size() - (key.size() + 2) + replacement.size() > limit) break;
    // The next pass searches from the front again, so ampersands in the replacement are expanded
    // in turn.
    text.replace(open, key.size() + 2, replacement);
  }
  return text;
}

}  // namespace qp
