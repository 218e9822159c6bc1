// INI-style language files: one section per language, named after it, and one key per property
// entry, "Component.Property" or "Component.Property%SubIndex". They are read and written by the
// platform's own INI code on every system, so that their bytes mean the same on any Windows.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "components/Verbonix/IniSectionNames.h"
#include "components/Verbonix/StoredTexts.h"
#include "components/Verbonix/Verbonix.h"
#include "platform/system/CodePages.h"
#include "platform/system/Conversions.h"
#include "platform/system/IniText.h"
#include "platform/system/WholeFiles.h"
#include "platform/ui/Screen.h"

namespace qp {
namespace {

// The prefix of the new file that takes the place of a saved file.
constexpr const char* kNewFilePrefix = "INI";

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

// The property name of a key "Component.Property%SubIndex": between the first "." and the first
// "%", or all after the "." without a "%"; empty when a "%" comes before the ".". The property name
// may hold dots itself.
std::string_view PropertyOfKey(std::string_view key, std::size_t dot) {
  const std::size_t percent = key.find('%');
  if (percent == std::string_view::npos) return key.substr(dot + 1);
  return percent > dot ? key.substr(dot + 1, percent - dot - 1) : std::string_view();
}

// The entry that a key stands for, or nullptr for a key without ".". A sub-index that is no
// number raises EConvertError.
std::unique_ptr<TLanguageEntry> EntryOfKey(std::string_view key, std::int32_t language) {
  const std::size_t dot = key.find('.');
  if (dot == std::string_view::npos) return nullptr;
  auto entry = TVerbonix::NewEntry(ekProperty);
  entry->LanguageNo = language;
  entry->ComponentName = key.substr(0, dot);
  entry->PropertyName = PropertyOfKey(key, dot);
  if (const std::size_t percent = key.find('%'); percent != std::string_view::npos)
    entry->SubIndex = StrToInt(key.substr(percent + 1));
  return entry;
}

// The code page of a section: the one its first "CodePage" key names, else Windows-1252. The keys
// are not made entries yet: one whose sub-index is no number ends the load only where it stands.
int SectionCodePage(const std::string& section, const std::vector<TIniKeyValue>& keys) {
  for (const TIniKeyValue& key : keys) {
    const std::size_t dot = key.Key.find('.');
    if (dot != std::string::npos && PropertyOfKey(key.Key, dot) == kCodePageProperty)
      return CodePageNumber(key.Value, "the section " + WesternText(section));
  }
  return kCodePageWestern;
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
  // Every text is encoded before the file is touched: one its code page cannot hold raises.
  const TStoredTexts texts(FLanguages);
  // Sections are named after the languages themselves, not after the lines of the list, which
  // may be translated or filtered out.
  std::unordered_map<std::int32_t, std::string_view> sections;
  for (int i = 0; i < FLanguages.Count(); ++i) {
    const TLanguageEntry* entry = FLanguages.Items(i);
    if (entry != nullptr && entry->Kind == ekLanguage)
      sections.try_emplace(entry->LanguageNo, texts[entry->Value]);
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
    std::string key =
        std::string(texts[entry->ComponentName]) + "." + std::string(texts[entry->PropertyName]);
    if (entry->SubIndex >= 0) key += "%" + std::to_string(entry->SubIndex);
    section.emplace_back(std::move(key), texts[entry->Value]);
  }
  const std::string name = ExpandProgramDir(fileName);
  TWholeFile file = ReadWholeFile(name);
  if (file.Error != FileError::Success && file.Error != FileError::FileNotFound) return false;
  IniText ini(std::move(file.Text));
  for (const std::int32_t language : order)
    ini.Write(sections[language], keys[language]);
  return ReplaceWholeFile(name, ini.Text(), kNewFilePrefix) == FileError::Success;
}

bool TVerbonix::LoadIniLanguageFile(const std::string& fileName) {
  const TCursorScope hourglass(crHourGlass);
  const std::string name = ExpandProgramDir(fileName);
  // Taken before the file is read: a change while it is read shows at the next switch.
  const std::int32_t age = FileAge(name);
  TWholeFile file = ReadWholeFile(name);
  if (file.Error != FileError::Success) {
    ShowFileError(name, file.Error);
    return false;
  }
  FLanguageFileAge = age;
  const std::vector<std::string> sections = IniSectionNames(file.Text);
  const IniText ini(std::move(file.Text));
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
// the end of the table. The section's name and values are in the code page that its "CodePage"
// key names.
void TVerbonix::ReadIniSection(const std::string& section, const IniText& ini,
                               TPropertyIndex& index) {
  const std::vector<std::string> lines = ini.SectionLines(section);
  const std::vector<TIniKeyValue> keys = IniKeyValues({lines.begin(), lines.end()});
  const int codePage = SectionCodePage(section, keys);
  std::optional<std::string> name = DecodedText(section, codePage);
  if (!name) RaiseNotUtf8("the section name " + WesternText(section));
  std::int32_t language = FindLanguage(*name, true);
  if (language == -1) {
    AddLanguage(*name, nullptr);
    RefreshItems(true);
    language = FindLanguage(*name, true);
    if (language == -1) return;
  }
  for (const TIniKeyValue& key : keys) {
    auto entry = EntryOfKey(WesternText(key.Key), language);
    if (entry == nullptr) continue;
    std::optional<std::string> value = DecodedText(key.Value, codePage);
    if (!value) RaiseNotUtf8(TargetName(*entry) + " in " + *name);
    entry->Value = std::move(*value);
    // Positions are packed once the whole file is merged.
    if (const int replaced = index.TakeFirst(*entry); replaced != -1) RemoveEntry(replaced);
    const TLanguageEntry& added = *entry;
    index.Added(added, FLanguages.Add(std::move(entry)));
  }
}

}  // namespace qp
