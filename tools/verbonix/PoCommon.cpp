#include "tools/verbonix/PoCommon.h"

#include <algorithm>
#include <unordered_set>

#include "platform/system/Files.h"
#include "platform/system/Strings.h"
#include "tools/verbonix/FormDocument.h"
#include "tools/verbonix/FormTexts.h"
#include "tools/verbonix/Table.h"

namespace qp::verbonix {
namespace {

std::string Replaced(const std::string& text, std::string_view from, std::string_view to) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t start = 0;;) {
    const std::size_t at = text.find(from, start);
    result.append(text, start, at == std::string::npos ? std::string::npos : at - start);
    if (at == std::string::npos) return result;
    result += to;
    start = at + from.size();
  }
}

bool Offered(const std::vector<std::string>& properties, const std::string& property) {
  return properties.empty() ||
         std::any_of(properties.begin(), properties.end(),
                     [&](const std::string& name) { return SameText(name, property); });
}

}  // namespace

std::string TOffer::Target() const {
  std::string name = std::string(ComponentName) + "." + std::string(PropertyName);
  if (SubIndex >= 0) name += "%" + std::to_string(SubIndex);
  return name;
}

std::string TOffer::ReferenceTarget() const {
  std::string name = std::string(ComponentName) + "." + std::string(PropertyName);
  if (SubIndex >= 0) name += "[" + std::to_string(SubIndex) + "]";
  return name;
}

std::vector<TOffer> OffersOf(const TDocument& document, std::size_t index, std::int32_t source,
                             const std::vector<std::string>& properties) {
  const TSection& section = document.Sections()[index];
  TVerbonix& table = *section.Engine;
  const auto sources = EntriesByTarget(table, source);
  std::vector<TOffer> offers;
  std::unordered_map<std::string, std::size_t> listed;
  const auto add = [&](TOffer offer, const std::string_view* design) {
    const std::string target = offer.Target();
    if (!listed.try_emplace(target, offers.size()).second) return;
    if (const auto found = sources.find(target); found != sources.end()) {
      offer.Source = found->second->Value;
    }
    // The base language's text is what the form shows as designed, not what the table last
    // recorded of it.
    if (design != nullptr && source == 0) offer.Source = std::string(*design);
    offers.push_back(std::move(offer));
  };
  if (const auto* form = dynamic_cast<const TFormDocument*>(&document); form && index == 0) {
    ForEachFormText(form->Tree(), properties, [&](const TFormText& text) {
      add({text.ComponentName, text.PropertyName, text.SubIndex, {}, text.ClassName}, &text.Value);
    });
  }
  const TLanguageTable& entries = table.Languages();
  for (int i = 0; i < entries.Count(); ++i) {
    const TLanguageEntry* entry = entries.Items(i);
    if (entry != nullptr && entry->Kind == ekProperty && Offered(properties, entry->PropertyName))
      add({entry->ComponentName, entry->PropertyName, entry->SubIndex, {}, {}}, nullptr);
  }
  return offers;
}

std::string MessageContext(const TSection& section, const std::string& target) {
  return (section.Name ? *section.Name + "|" : std::string()) + target;
}

std::string MessageReference(const TDocument& document, const TSection& section,
                             const TOffer& offer) {
  std::string reference = std::string(ExtractFileName(document.FileName())) + ":";
  if (document.Sections().size() > 1 && section.Name) reference += *section.Name + "|";
  return reference + offer.ReferenceTarget();
}

std::unordered_map<std::string, TLanguageEntry*> EntriesByTarget(TVerbonix& table,
                                                                 std::int32_t language) {
  std::unordered_map<std::string, TLanguageEntry*> entries;
  TLanguageTable& all = table.Languages();
  for (int i = 0; i < all.Count(); ++i) {
    TLanguageEntry* entry = all.Items(i);
    if (entry != nullptr && entry->Kind == ekProperty && entry->LanguageNo == language)
      entries[TargetName(*entry)] = entry;
  }
  return entries;
}

std::string LanguageList(const TDocument& document) {
  std::vector<std::string> names;
  for (const TSection& section : document.Sections()) {
    for (const TLanguageEntry* language : LanguagesOf(*section.Engine)) {
      if (std::find(names.begin(), names.end(), language->Value) == names.end())
        names.push_back(language->Value);
    }
  }
  std::string list;
  for (const std::string& name : names)
    list += (list.empty() ? "" : ", ") + name;
  return list.empty() ? "none" : list;
}

std::string WithLineFeeds(const std::string& text) {
  return Replaced(text, "\r\n", "\n");
}

std::string WithLineBreaksOf(const std::string& text, const std::string& model) {
  if (model.find("\r\n") == std::string::npos) return text;
  return Replaced(WithLineFeeds(text), "\n", "\r\n");
}

}  // namespace qp::verbonix
