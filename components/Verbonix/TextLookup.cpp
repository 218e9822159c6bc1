// Program texts by key, and references to them (a key between two ampersands) inside values.
#include <algorithm>
#include <string_view>

#include "components/Verbonix/Verbonix.h"

namespace qp {
namespace {

constexpr char kReferenceMark = '&';
// The closing ampersand is looked for among this many characters.
constexpr std::size_t kMaxKeyLength = 255;
// An expansion ends, leaving the rest of the text as it stands, after this many references or
// once its text would grow past this length, so that texts that refer to each other many times
// over cannot make it run or grow without end.
constexpr int kMaxReferences = 1024;
constexpr std::size_t kMaxExpandedLength = 65536;

}  // namespace

// The state of one expansion, shared by the lookups it makes: the keys being expanded (a
// reference to one of them counts as missing) and what remains of its budget.
struct TVerbonix::TExpansion {
  std::vector<std::string> Keys;
  int References = 0;
};

std::string TVerbonix::LookupText(const std::string& key) const {
  TExpansion expansion;
  return LookupText(key, expansion);
}

std::string TVerbonix::ExpandText(const std::string& text) const {
  TExpansion expansion;
  return ExpandText(text, expansion);
}

std::string TVerbonix::LookupText(const std::string& key, TExpansion& expansion) const {
  if (std::find(expansion.Keys.begin(), expansion.Keys.end(), key) != expansion.Keys.end())
    return {};
  const std::int32_t language = FindLanguage(FCurrentLanguage, true);
  if (language == -1) return {};
  const TLanguageEntry* text = FTextIndex.FindText(FLanguages, language, key);
  if (text == nullptr) return {};
  // A text without an ampersand refers to nothing and is its own expansion.
  if (text->Value.find(kReferenceMark) == std::string::npos) return text->Value;
  expansion.Keys.push_back(key);
  std::string expanded = ExpandText(text->Value, expansion);
  expansion.Keys.pop_back();
  return expanded;
}

std::string TVerbonix::ExpandText(const std::string& text, TExpansion& expansion) const {
  std::string s = text;
  const std::size_t limit = std::max(kMaxExpandedLength, text.size());
  while (expansion.References < kMaxReferences) {
    // Only the first ampersand opens a reference; its partner is looked for from the second
    // character after it on.
    const std::size_t open = s.find(kReferenceMark);
    if (open == std::string::npos || open + 2 > s.size()) break;
    const std::size_t length =
        std::string_view(s).substr(open + 2, kMaxKeyLength).find(kReferenceMark);
    if (length == std::string::npos) break;
    const std::string key = s.substr(open + 1, length + 1);
    if (key.find(' ') != std::string::npos) break;
    ++expansion.References;
    const std::string replacement = LookupText(key, expansion);
    if (s.size() - (key.size() + 2) + replacement.size() > limit) break;
    s.replace(open, key.size() + 2, replacement);
  }
  return s;
}

}  // namespace qp
