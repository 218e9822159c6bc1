/*
 * Places stored language records into an engine's table while keeping side indexes of positions,
 * built once in the constructor from the current table: by kind and number, languages by name,
 * property entries by language number, plus use counts and a bitmap of language numbers. Freed
 * positions stay null until the destructor packs the table, so indexed positions keep meaning the
 * same entry. FirstLive drops dead positions from the lists as it meets them.
 */
#include "components/Verbonix/LanguagePlacement.h"

#include <algorithm>
#include <bit>

#include "components/Verbonix/Verbonix.h"
#include "platform/core/StringList.h"
#include "platform/system/LetterCase.h"

namespace qp {
namespace {

// Language numbers run from 0 through kMaxLanguageNo: one use counter each, and kNumbers / 64
// bitmap words.
constexpr std::size_t kNumbers = TVerbonix::kMaxLanguageNo + 1;

// Kind goes into bits 32 and up, the number's 32-bit pattern into the low half. Example: kind 1
// with number 5 gives 0x100000005, and number -1 fills the low half with ones.
std::uint64_t KindAndNumber(TEntryKind kind, std::int32_t number) {
  return (std::uint64_t{static_cast<std::uint8_t>(kind)} << 32) |
         static_cast<std::uint32_t>(number);
}

}  // namespace

TLanguagePlacement::TLanguagePlacement(TVerbonix& engine,
                                       std::unordered_set<TLanguageEntry*>& named)
    : table_(engine.Languages()),
      named_(named),
      hasParent_(engine.Parent() != nullptr),
      numberUses_(kNumbers, 0),
      usedNumbers_(kNumbers / 64, 0) {
  // Item texts are case-folded so that the listed test in Place ignores case.
  const TStrings& items = *engine.Items();
  for (int i = 0; i < items.Count(); ++i)
    listed_.insert(UnicodeFoldCase(items.Strings(i)));
  for (int i = 0; i < table_.Count(); ++i)
    Index(i);
}

TLanguagePlacement::~TLanguagePlacement() {
  // Packing shifts positions, which is harmless once no index is used any more.
  table_.Pack();
}

void TLanguagePlacement::Place(TEntryKind kind, std::int32_t number, std::string name,
                               std::unique_ptr<TIcon> icon) {
  if (kind == ekLanguage && number == 0) {
    // The base entry stays in place, so that whatever points at it stays valid.
    TLanguageEntry& base = *table_.Items(0);
    base.Value = std::move(name);
    base.SetIcon(std::move(icon));
    named_.insert(&base);
    return;
  }
  auto entry = TVerbonix::NewEntry(kind);
  named_.insert(entry.get());
  entry->LanguageNo = number;
  entry->Value = std::move(name);
  entry->SetIcon(std::move(icon));
  // operator[] makes an empty list for a new key, which FirstLive answers with -1.
  const int found = FirstLive(byKindAndNumber_[KindAndNumber(kind, number)]);
  if (found == -1) {
    Append(std::move(entry));
    return;
  }
  TLanguageEntry* displaced = table_.Items(found);
  // The displaced language returns only when the new record's name is not listed; its name and
  // icon are copied now because Remove frees it.
  const bool comesBack = !listed_.contains(UnicodeFoldCase(entry->Value));
  const std::string displacedName = comesBack ? displaced->Value : std::string();
  std::unique_ptr<TIcon> displacedIcon = comesBack ? CopyOfIcon(displaced->Icon()) : nullptr;
  // Read before Remove, which erases the displaced entry from named_.
  const bool displacedNamed = named_.contains(displaced);
  Remove(found);
  Append(std::move(entry));
  if (!comesBack) return;
  TLanguageEntry* added = AddLanguage(displacedName, std::move(displacedIcon));
  if (added != nullptr && displacedNamed) named_.insert(added);
}

void TLanguagePlacement::Append(std::unique_ptr<TLanguageEntry> entry) {
  Index(table_.Add(std::move(entry)));
}

void TLanguagePlacement::Index(int position) {
  const TLanguageEntry* entry = table_.Items(position);
  if (entry == nullptr) return;
  // Only entries without component or property names and with SubIndex -1 can be found by kind and
  // number.
  if (entry->ComponentName.empty() && entry->PropertyName.empty() && entry->SubIndex == -1)
    byKindAndNumber_[KindAndNumber(entry->Kind, entry->LanguageNo)].push_back(position);
  if (entry->Kind == ekLanguage) {
    // The base entry at position 0 is matched through IsBaseName instead.
    if (position > 0) languagesByName_[entry->Value].push_back(position);
    CountUse(entry->LanguageNo, 1);
  } else if (entry->Kind == ekProperty && position > 0) {
    propertiesByNumber_[entry->LanguageNo].push_back(position);
  }
}

// As RemoveEntry: a language takes its property entries along before it goes.
void TLanguagePlacement::Remove(int position) {
  // The reference is used only before Free releases the entry.
  const TLanguageEntry& entry = *table_.Items(position);
  if (entry.Kind == ekLanguage) {
    RemoveLanguageEntries(entry.Value);
    CountUse(entry.LanguageNo, -1);
  }
  Free(position);
}

void TLanguagePlacement::Free(int position) {
  named_.erase(table_.Items(position));
  table_.Free(position);
}

void TLanguagePlacement::RemoveLanguageEntries(const std::string& name) {
  // The base name and unknown names have no property entries to drop.
  if (name.empty() || IsBaseName(name)) return;
  const std::int32_t number = LanguageNumber(name);
  if (number == -1) return;
  const auto properties = propertiesByNumber_.find(number);
  if (properties == propertiesByNumber_.end()) return;
  for (const int position : properties->second) {
    if (table_.Items(position) != nullptr) Free(position);
  }
  propertiesByNumber_.erase(properties);
}

TLanguageEntry* TLanguagePlacement::AddLanguage(const std::string& name,
                                                std::unique_ptr<TIcon> icon) {
  if (name.empty() || IsBaseName(name) || LanguageNumber(name) != -1) return nullptr;
  auto entry = TVerbonix::NewEntry(ekLanguage);
  // When every number is in use NextLanguageNo answers -1, and CountUse then ignores that number.
  entry->LanguageNo = NextLanguageNo();
  entry->SetIcon(std::move(icon));
  entry->Value = name;
  TLanguageEntry* added = entry.get();
  Append(std::move(entry));
  return added;
}

std::int32_t TLanguagePlacement::LanguageNumber(const std::string& name) {
  // Without a parent every name counts as unknown, so AddLanguage accepts duplicates and
  // RemoveLanguageEntries drops nothing.
  if (!hasParent_) return -1;
  if (IsBaseName(name)) return table_.Items(0)->LanguageNo;
  const auto languages = languagesByName_.find(name);
  if (languages == languagesByName_.end()) return -1;
  const int position = FirstLive(languages->second);
  return position == -1 ? -1 : table_.Items(position)->LanguageNo;
}

std::int32_t TLanguagePlacement::NextLanguageNo() {
  while (firstOpenWord_ < usedNumbers_.size() && usedNumbers_[firstOpenWord_] == ~std::uint64_t{0})
    ++firstOpenWord_;
  if (firstOpenWord_ == usedNumbers_.size()) return -1;
  // countr_one counts the trailing set bits, which is the lowest clear bit. Example: word 2
  // holding 0b0111 gives bit 3, that is, number 131.
  const int bit = std::countr_one(usedNumbers_[firstOpenWord_]);
  return static_cast<std::int32_t>(firstOpenWord_ * 64 + static_cast<std::size_t>(bit));
}

void TLanguagePlacement::CountUse(std::int32_t number, int change) {
  // Numbers out of range, -1 among them, are neither counted nor marked.
  if (number < 0 || number > TVerbonix::kMaxLanguageNo) return;
  const auto index = static_cast<std::size_t>(number);
  numberUses_[index] += change;
  const std::uint64_t bit = std::uint64_t{1} << (index % 64);
  if (numberUses_[index] > 0) {
    usedNumbers_[index / 64] |= bit;
  } else {
    usedNumbers_[index / 64] &= ~bit;
    // A number that becomes free pulls the search start back to its word.
    firstOpenWord_ = std::min(firstOpenWord_, index / 64);
  }
}

bool TLanguagePlacement::IsBaseName(const std::string& name) const {
  return table_.Items(0)->Value == name;
}

int TLanguagePlacement::FirstLive(std::deque<int>& positions) const {
  // Positions are not reused before Pack, so a dead position can be dropped for good.
  while (!positions.empty() && table_.Items(positions.front()) == nullptr)
    positions.pop_front();
  return positions.empty() ? -1 : positions.front();
}

}  // namespace qp
