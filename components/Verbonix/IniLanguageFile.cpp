// INI-style language files: one section per language, named after it, and one key per property
// entry, "Component.Property" or "Component.Property%SubIndex".
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "components/Verbonix/IniSectionNames.h"
#include "components/Verbonix/Verbonix.h"
#include "platform/system/Conversions.h"
#include "platform/system/Files.h"
#include "platform/system/IniFile.h"
#include "platform/ui/Screen.h"

namespace qp {
namespace {

// What makes two property entries of the table the same to a merge.
struct TPropertyKey {
  std::int32_t LanguageNo;
  std::string ComponentName;
  std::string PropertyName;
  std::int32_t SubIndex;

  explicit TPropertyKey(const TLanguageEntry& entry)
      : LanguageNo(entry.LanguageNo),
        ComponentName(entry.ComponentName),
        PropertyName(entry.PropertyName),
        SubIndex(entry.SubIndex) {}
  bool operator==(const TPropertyKey&) const = default;
};

struct TPropertyKeyHash {
  std::size_t operator()(const TPropertyKey& key) const noexcept {
    const std::hash<std::string> text;
    const std::size_t numbers = static_cast<std::uint32_t>(key.LanguageNo) * 0x9E3779B1U ^
                                static_cast<std::uint32_t>(key.SubIndex);
    return (text(key.ComponentName) * 31 + text(key.PropertyName)) ^ numbers;
  }
};

// The entry that a key stands for, or nullptr for a key without ".". The property name may hold
// dots itself. A sub-index that is no number raises EConvertError.
std::unique_ptr<TLanguageEntry> EntryOfKey(std::string_view key, std::int32_t language) {
  const std::size_t dot = key.find('.');
  if (dot == std::string_view::npos) return nullptr;
  auto entry = TVerbonix::NewEntry(ekProperty);
  entry->LanguageNo = language;
  entry->ComponentName = key.substr(0, dot);
  const std::size_t percent = key.find('%');
  if (percent == std::string_view::npos) {
    entry->PropertyName = key.substr(dot + 1);
  } else {
    // A "%" before the first "." leaves the property name empty.
    if (percent > dot) entry->PropertyName = key.substr(dot + 1, percent - dot - 1);
    entry->SubIndex = StrToInt(key.substr(percent + 1));
  }
  return entry;
}

// The profile functions look for a name without a directory in the system's folder, the file
// calls in the current one: the engine means the same file for both.
std::string ProfileFileName(const std::string& name) {
  return ExtractFilePath(name).empty() ? "./" + name : name;
}

}  // namespace

// The positions of the table's property entries by what makes them equal, the first in table
// order first: a merged entry finds the one that a scan of the table would find. Unresolved
// entries count as well: their components are missing, and the file, read again at every
// switch, would otherwise add them anew each time. The index follows the changes the merge
// makes; any other change of the table's positions makes it read the table again.
class TVerbonix::TPropertyIndex {
 public:
  explicit TPropertyIndex(const TLanguageTable& table) : table_(table) {}

  // The position of the first entry equal to entry, taken out of the index; -1 when there is
  // none.
  int TakeFirst(const TLanguageEntry& entry) {
    if (table_.Version() != version_) Rebuild();
    const auto found = positions_.find(TPropertyKey(entry));
    return found == positions_.end() ? -1 : found->second.TakeFirst();
  }
  // The table has changed as the merge wanted: entry was added at position, after the changes
  // since TakeFirst.
  void Added(const TLanguageEntry& entry, int position) {
    positions_[TPropertyKey(entry)].Add(position);
    version_ = table_.Version();
  }

 private:
  // The positions of one key in table order. Equal entries are rare, so the later ones get a
  // list of their own only when there are any.
  class TPositions {
   public:
    void Add(int position) {
      if (first_ == -1) {
        first_ = position;
      } else {
        later_.push_back(position);
      }
    }
    int TakeFirst() {
      const int taken = first_;
      first_ = later_.empty() ? -1 : later_.front();
      if (!later_.empty()) later_.erase(later_.begin());
      return taken;
    }

   private:
    int first_ = -1;
    std::vector<int> later_;
  };

  void Rebuild() {
    positions_.clear();
    positions_.reserve(static_cast<std::size_t>(table_.Count()));
    for (int i = 0; i < table_.Count(); ++i) {
      const TLanguageEntry* entry = table_.Items(i);
      if (entry != nullptr && (entry->Kind == ekProperty || entry->Kind == ekUnresolved))
        positions_[TPropertyKey(*entry)].Add(i);
    }
    version_ = table_.Version();
  }

  const TLanguageTable& table_;
  std::unordered_map<TPropertyKey, TPositions, TPropertyKeyHash> positions_;
  std::uint64_t version_ = ~std::uint64_t{0};
};

bool TVerbonix::SaveIniLanguageFile(const std::string& fileName) {
  const TCursorScope hourglass(crHourGlass);
  // Sections are named after the languages themselves, not after the lines of the list, which
  // may be translated or filtered out.
  std::unordered_map<std::int32_t, std::string> sections;
  for (int i = 0; i < FLanguages.Count(); ++i) {
    const TLanguageEntry* entry = FLanguages.Items(i);
    if (entry != nullptr && entry->Kind == ekLanguage)
      sections.try_emplace(entry->LanguageNo, entry->Value);
  }
  // Each section's keys are written together, in table order; sections keep the order of their
  // first entries, so the file ends as writing key by key would leave it.
  std::vector<std::int32_t> order;
  std::unordered_map<std::int32_t, std::vector<std::pair<std::string, std::string>>> keys;
  for (int i = 0; i < FLanguages.Count(); ++i) {
    const TLanguageEntry* entry = FLanguages.Items(i);
    if (entry == nullptr || entry->Kind != ekProperty || !sections.contains(entry->LanguageNo))
      continue;
    auto& section = keys[entry->LanguageNo];
    if (section.empty()) order.push_back(entry->LanguageNo);
    section.emplace_back(TargetName(*entry), entry->Value);
  }
  TIniFile ini(ProfileFileName(ExpandProgramDir(fileName)));
  bool written = true;
  for (const std::int32_t language : order)
    written = ini.WriteStrings(sections[language], keys[language]) && written;
  return written;
}

bool TVerbonix::LoadIniLanguageFile(const std::string& fileName) {
  const TCursorScope hourglass(crHourGlass);
  const std::string name = ExpandProgramDir(fileName);
  // Taken before the file is read: a change while it is read shows at the next switch.
  const std::int32_t age = FileAge(name);
  std::vector<std::string> sections;
  if (!ReadIniSectionNames(name, sections)) return false;
  FLanguageFileAge = age;
  const TIniFile ini(ProfileFileName(name));
  TPropertyIndex index(FLanguages);
  for (const std::string& section : sections)
    ReadIniSection(section, ini, index);
  RefreshEntries();
  RebuildBaseEntries();
  RefreshItems(true);
  return true;
}

// A section of a new name adds its language, which the list shows at once, before its keys are
// read. A key that the table holds already for the language replaces the entry there by one at
// the end of the table.
void TVerbonix::ReadIniSection(const std::string& section, const TIniFile& ini,
                               TPropertyIndex& index) {
  std::int32_t language = FindLanguage(section, true);
  if (language == -1) {
    AddLanguage(section, nullptr);
    RefreshItems(true);
    language = FindLanguage(section, true);
    if (language == -1) return;
  }
  for (const TIniFile::TKeyValue& key : ini.ReadSectionValues(section)) {
    auto entry = EntryOfKey(key.Key, language);
    if (entry == nullptr) continue;
    entry->Value = key.Value;
    // Positions are packed once the whole file is merged.
    if (const int replaced = index.TakeFirst(*entry); replaced != -1) RemoveEntry(replaced);
    const TLanguageEntry& added = *entry;
    index.Added(added, FLanguages.Add(std::move(entry)));
  }
}

}  // namespace qp
