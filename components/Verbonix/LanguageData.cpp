// The engine's table stored with its form as "LanguagesData": the languages part and the
// properties part, which the language file reuses as the bodies of its sections.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "components/Verbonix/LanguageDataFormat.h"
#include "components/Verbonix/LanguagePlacement.h"
#include "components/Verbonix/StoredTexts.h"
#include "components/Verbonix/Verbonix.h"
#include "platform/core/MemoryStream.h"
#include "platform/system/Conversions.h"
#include "platform/ui/IconFile.h"
#include "platform/ui/Screen.h"

namespace qp {
namespace {

constexpr std::int32_t kFormatWord = 1;

// Only the low byte of a kind word counts.
TEntryKind ReadKind(TStream& stream) {
  return static_cast<TEntryKind>(static_cast<std::uint8_t>(ReadNumber(stream, false)));
}

// The icon is read from its slot alone, so that a broken icon file never reaches the fields
// after it.
std::unique_ptr<TIcon> ReadIconSlot(TStream& stream) {
  TMemoryStream slot;
  slot.CopyFrom(stream, kIconSlotSize);
  slot.SetPosition(0);
  auto icon = std::make_unique<TIcon>();
  icon->LoadFromStream(slot);
  return icon;
}

// The icon file that fills a slot: the icon's own when it fits, else the one of its images that
// it would show if it held only the images that fit alone.
std::vector<std::uint8_t> SlotIconFile(const TIcon& icon, const std::string& language) {
  TMemoryStream saved;
  icon.SaveToStream(saved);
  const std::span file(static_cast<const std::uint8_t*>(saved.Memory()),
                       static_cast<std::size_t>(saved.GetSize()));
  if (file.size() <= kIconSlotSize) return {file.begin(), file.end()};
  std::vector<TIconImage> fitting;
  for (const TIconImage& image : ReadIconFile(file)) {
    if (WriteIconFile({image}).size() <= kIconSlotSize) fitting.push_back(image);
  }
  if (fitting.empty()) {
    throw EInvalidGraphic("The icon of the language " + language + " is larger than " +
                          std::to_string(kIconSlotSize) + " bytes");
  }
  return WriteIconFile({StandardIconImage(fitting)});
}

void WriteIconSlot(TStream& stream, const TIcon& icon, const std::string& language) {
  std::vector<std::uint8_t> slot = SlotIconFile(icon, language);
  slot.resize(kIconSlotSize);
  stream.WriteBuffer(slot.data(), slot.size());
}

struct TLanguageRecord {
  TEntryKind Kind = ekLanguage;
  std::int32_t LanguageNo = 0;
  std::string Name;
  std::unique_ptr<TIcon> Icon;
};

TLanguageRecord ReadLanguageRecord(TStream& stream) {
  TLanguageRecord record;
  record.Kind = ReadKind(stream);
  record.LanguageNo = ReadNumber(stream, false);
  record.Name = WesternText(ReadTableText(stream));
  if (ReadNumber(stream, false) > 0) record.Icon = ReadIconSlot(stream);
  return record;
}

// Tells records apart by language, component, property and sub-index. Zero bytes separate the
// parts, since no table text holds one; texts simply put together would make "Edit1" + "TextHint"
// the same as "Edit1Text" + "Hint".
std::string RecordKey(const TLanguageEntry& entry) {
  std::string key = std::to_string(entry.LanguageNo);
  for (const std::string* part : {&entry.ComponentName, &entry.PropertyName}) {
    key += '\0';
    key += *part;
  }
  key += '\0';
  key += std::to_string(entry.SubIndex);
  return key;
}

// A record list: every entry of the kind, in table order, as a record that starts with the
// continue word, the kind and the language number; then the end word.
template <class WriteRest>
void WriteRecords(TStream& stream, const TLanguageTable& table, TEntryKind kind,
                  WriteRest writeRest) {
  for (int i = 0; i < table.Count(); ++i) {
    const TLanguageEntry* entry = table.Items(i);
    if (entry == nullptr || entry->Kind != kind) continue;
    WriteNumber(stream, kMoreRecords, false);
    WriteNumber(stream, static_cast<std::int32_t>(kind), false);
    WriteNumber(stream, entry->LanguageNo, false);
    writeRest(*entry);
  }
  WriteNumber(stream, kEndOfList, false);
}

}  // namespace

void TVerbonix::DefineProperties(TFiler& filer) {
  TVComboBox::DefineProperties(filer);
  filer.DefineBinaryProperty(
      "LanguagesData", [this](TStream& stream) { ReadLanguagesData(stream); },
      [this](TStream& stream) { WriteLanguagesData(stream); }, true);
}

void TVerbonix::ReadLanguagesData(TStream& stream) {
  if (!FLanguageFile.empty()) return;
  ReadDecoded(FLanguages, [&](TReadTexts& texts) {
    ReadLanguageRecords(stream, texts);
    ReadPropertyRecords(stream, texts);
  });
}

void TVerbonix::WriteLanguagesData(TStream& stream) {
  if (!FLanguageFile.empty()) {
    // While the form is designed, the language file is saved here instead.
    if (IsDesigning()) {
      ResolveEntries();
      RebuildBaseEntries();
      SaveToLanguageFile();
    }
    return;
  }
  const TStoredTexts texts(FLanguages);
  WriteLanguageRecords(stream, texts);
  WritePropertyRecords(stream, texts);
}

void TVerbonix::ReadLanguageRecords(TStream& stream) {
  TReadTexts texts;
  ReadLanguageRecords(stream, texts);
}

void TVerbonix::ReadLanguageRecords(TStream& stream, TReadTexts& texts) {
  // A stamp that is no number in the current format leaves the data without one.
  FDataStamp = -1.0;
  TryStrToFloat(ReadText(stream), FDataStamp);
  // The format word: 0 reads like 1.
  ReadNumber(stream, false);
  TLanguagePlacement placement(*this, texts.Names);
  while (ReadNumber(stream, false) == kMoreRecords) {
    TLanguageRecord record = ReadLanguageRecord(stream);
    placement.Place(record.Kind, record.LanguageNo, std::move(record.Name), std::move(record.Icon));
  }
}

void TVerbonix::WriteLanguageRecords(TStream& stream) {
  WriteLanguageRecords(stream, TStoredTexts(FLanguages));
}

void TVerbonix::WriteLanguageRecords(TStream& stream, const TStoredTexts& texts) {
  const TCursorScope hourglass(crHourGlass);
  WriteText(stream, FloatToStr(FDataStamp == -1.0 ? Date() : FDataStamp));
  WriteNumber(stream, kFormatWord, false);
  WriteRecords(stream, FLanguages, ekLanguage, [&](const TLanguageEntry& language) {
    WriteText(stream, texts[language.Value]);
    // An empty icon would fill its slot with an icon file that no reader accepts.
    const TIcon* icon = language.Icon();
    const bool hasIcon = icon != nullptr && !icon->Empty();
    WriteNumber(stream, hasIcon ? 1 : 0, false);
    if (hasIcon) WriteIconSlot(stream, *icon, language.Value);
  });
}

void TVerbonix::ReadPropertyRecords(TStream& stream) {
  TReadTexts texts;
  ReadPropertyRecords(stream, texts);
}

void TVerbonix::ReadPropertyRecords(TStream& stream, TReadTexts& texts) {
  // Only records of this call are matched, through a hash index rather than the sorted list, so
  // that many records read in linear time.
  std::unordered_map<std::string, TLanguageEntry*> registered;
  while (ReadNumber(stream, false) == kMoreRecords) {
    // A record of another kind is its kind word alone.
    if (ReadKind(stream) != ekProperty) continue;
    auto entry = NewEntry(ekProperty);
    entry->LanguageNo = ReadNumber(stream, false);
    entry->Value = WesternText(ReadTableText(stream));
    entry->ComponentName = WesternText(ReadTableText(stream));
    entry->PropertyName = WesternText(ReadTableText(stream));
    entry->SubIndex = ReadNumber(stream, false);
    auto [place, isNew] = registered.try_emplace(RecordKey(*entry), entry.get());
    if (isNew) {
      texts.Values.push_back(entry.get());
      FLanguages.Add(std::move(entry));
    } else {
      place->second->Value = std::move(entry->Value);
    }
  }
}

void TVerbonix::WritePropertyRecords(TStream& stream) {
  WritePropertyRecords(stream, TStoredTexts(FLanguages));
}

void TVerbonix::WritePropertyRecords(TStream& stream, const TStoredTexts& texts) {
  WriteRecords(stream, FLanguages, ekProperty, [&](const TLanguageEntry& entry) {
    WriteText(stream, texts[entry.Value]);
    WriteText(stream, texts[entry.ComponentName]);
    WriteText(stream, texts[entry.PropertyName]);
    WriteNumber(stream, entry.SubIndex, false);
  });
}

}  // namespace qp
