#include "tools/verbonix/PoCommon.h"

#include <algorithm>

#include "platform/system/Files.h"
#include "platform/system/Strings.h"
#include "tools/verbonix/FormDocument.h"
#include "tools/verbonix/FormTexts.h"
#include "tools/verbonix/Table.h"

namespace qp::verbonix {
namespace {

std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t start = 0;;) {
    const std::size_t at = text.find(from, start);
    result += text.substr(start, at == std::string_view::npos ? at : at - start);
    if (at == std::string_view::npos) return result;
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

TOffers OffersOf(const TDocument& document, std::size_t index, std::int32_t source,
                 const std::vector<std::string>& properties) {
  const TSection& section = document.Sections()[index];
  TOffers offers;
  const auto add = [&](TOffer offer) {
    if (offers.Targets.Add(offer.Target()).second) offers.Items.push_back(std::move(offer));
  };
  if (const auto* form = dynamic_cast<const TFormDocument*>(&document); form && index == 0) {
    // The base language's text is what the form shows as designed, not what the table last
    // recorded of it.
    ForEachFormText(form->Tree(), properties, [&](const TFormText& text) {
      add({text.ComponentName, text.PropertyName, text.SubIndex,
           source == 0 ? text.Value : std::string_view(), text.ClassName});
    });
  }
  const std::size_t designed = source == 0 ? offers.Items.size() : 0;
  const TLanguageTable& entries = section.Engine->Languages();
  for (int i = 0; i < entries.Count(); ++i) {
    const TLanguageEntry* entry = entries.Items(i);
    if (entry != nullptr && entry->Kind == ekProperty && Offered(properties, entry->PropertyName))
      add({entry->ComponentName, entry->PropertyName, entry->SubIndex, {}, {}});
  }
  const std::vector<TLanguageEntry*> sources = EntriesByOffer(*section.Engine, source, offers);
  for (std::size_t i = designed; i < offers.Items.size(); ++i) {
    if (sources[i] != nullptr) offers.Items[i].Source = sources[i]->Value;
  }
  return offers;
}

std::string MessageContext(const TSection& section, std::string_view target) {
  return (section.Name ? *section.Name + "|" : std::string()) + std::string(target);
}

std::string MessageReference(const TDocument& document, const TSection& section,
                             const TOffer& offer) {
  std::string reference = std::string(ExtractFileName(document.FileName())) + ":";
  if (document.Sections().size() > 1 && section.Name) reference += *section.Name + "|";
  return reference + offer.ReferenceTarget();
}

std::vector<TLanguageEntry*> EntriesByOffer(TVerbonix& table, std::int32_t language,
                                            const TOffers& offers) {
  std::vector<TLanguageEntry*> entries(offers.Items.size());
  TLanguageTable& all = table.Languages();
  for (int i = 0; i < all.Count(); ++i) {
    TLanguageEntry* entry = all.Items(i);
    if (entry == nullptr || entry->Kind != ekProperty || entry->LanguageNo != language) continue;
    if (const std::size_t offer = offers.Targets.Find(TargetName(*entry));
        offer != TStringIndex::npos) {
      entries[offer] = entry;
    }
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

std::string WithLineFeeds(std::string_view text) {
  return Replaced(text, "\r\n", "\n");
}

std::string WithLineBreaksOf(std::string_view text, std::string_view model) {
  if (model.find("\r\n") == std::string_view::npos) return std::string(text);
  return Replaced(WithLineFeeds(text), "\n", "\r\n");
}

}  // namespace qp::verbonix
