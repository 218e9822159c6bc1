// Program texts by key, and references to them (a key between two ampersands) inside values.
#include <algorithm>

#include "components/Verbonix/TextReferences.h"
#include "components/Verbonix/Verbonix.h"

namespace qp {

// The state of one expansion, shared by the lookups it makes: the keys being expanded (a
// reference to one of them counts as missing) and what remains of its budget.
struct TVerbonix::TExpansion {
  std::vector<std::string> Keys;
  int Budget = kMaxReferences;
};

std::string TVerbonix::LookupText(const std::string& key) const {
  TExpansion expansion;
  return LookupText(key, expansion);
}

std::string_view TVerbonix::LookupText(std::string_view key, std::string& expanded) const {
  const TLanguageEntry* text = CurrentText(key);
  if (text == nullptr) return {};
  if (text->Value.find(kReferenceMark) == std::string::npos) return text->Value;
  expanded = LookupText(std::string(key));
  return expanded;
}

std::string TVerbonix::ExpandText(const std::string& text) const {
  // Most values refer to nothing.
  if (text.find(kReferenceMark) == std::string::npos) return text;
  TExpansion expansion;
  return ExpandText(text, expansion);
}

std::string TVerbonix::LookupText(const std::string& key, TExpansion& expansion) const {
  if (std::find(expansion.Keys.begin(), expansion.Keys.end(), key) != expansion.Keys.end())
    return {};
  const TLanguageEntry* text = CurrentText(key);
  if (text == nullptr) return {};
  // A text without an ampersand refers to nothing and is its own expansion.
  if (text->Value.find(kReferenceMark) == std::string::npos) return text->Value;
  expansion.Keys.push_back(key);
  std::string expanded = ExpandText(text->Value, expansion);
  expansion.Keys.pop_back();
  return expanded;
}

const TLanguageEntry* TVerbonix::CurrentText(std::string_view key) const {
  const std::int32_t language = FindLanguage(FCurrentLanguage, true);
  return language == -1 ? nullptr : FTextIndex.FindText(FLanguages, language, key);
}

std::string TVerbonix::ExpandText(const std::string& text, TExpansion& expansion) const {
  return ExpandReferences(text, expansion.Budget,
                          [&](const std::string& key) { return LookupText(key, expansion); });
}

}  // namespace qp
