/*
 * Converts a language table's texts between UTF-8 in memory and the stored bytes of each
 * language's code page. On reading, `DecodeTexts` takes each language's page from its first
 * "CodePage" property entry and re-reads that language's noted names and values from their
 * Windows-1252 bytes, all or none; a failed language is left as read and loses its "CodePage"
 * entries. On writing, `TStoredTexts` converts every non-ASCII text once, up front, so that an
 * unstorable character raises before anything is written. Later lookups find each conversion by
 * the address of the entry's own string.
 */
#include "components/Verbonix/StoredTexts.h"

#include <cstring>

#include "platform/core/Exceptions.h"
#include "platform/system/CodePages.h"
#include "platform/system/Conversions.h"
#include "platform/system/Utf8.h"

namespace qp {
namespace {

// Eight bytes at a time: every text of a table is looked at when it is read and written.
bool IsAscii(std::string_view text) {
  // Each 8-byte word is tested against a mask holding the top bit of every byte. `memcpy` reads
  // the word without an aligned load. For "abcdefgh", every byte is below 0x80, so the masked word
  // is zero.
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + i, 8);
    if ((word & 0x8080808080808080u) != 0) return false;
  }
  // The tail of 0 to 7 bytes is checked one byte at a time. An empty text is ASCII.
  for (; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
  }
  return true;
}

bool IsCodePageEntry(const TLanguageEntry& entry) {
  return entry.Kind == ekProperty && entry.IsCodePage();
}

std::string LanguageName(const TLanguageTable& table, std::int32_t language) {
  for (int i = 0; i < table.Count(); ++i) {
    const TLanguageEntry* entry = table.Items(i);
    if (entry != nullptr && entry->Kind == ekLanguage && entry->LanguageNo == language)
      return entry->Value;
  }
  // A language with no `ekLanguage` entry is named by number, e.g. "language 3".
  return "language " + std::to_string(language);
}

// Where a text of an entry is, for messages: "the name of Русский", "Label1.Caption in Русский".
std::string PlaceOf(const TLanguageTable& table, const TLanguageEntry& entry,
                    const std::string& text) {
  // Comparing addresses tells the entry's `Value` apart from its `ComponentName` or
  // `PropertyName`. Names are not language texts, so their message names only the target.
  if (&text == &entry.Value) {
    const std::string language = LanguageName(table, entry.LanguageNo);
    return entry.Kind == ekLanguage ? "the name of " + language
                                    : TargetName(entry) + " in " + language;
  }
  return "the name " + TargetName(entry);
}

[[noreturn]] void RaiseUnstorable(const TCodePageResult& failure, int codePage,
                                  const std::string& place) {
  // Any other failure is reported as input that is not UTF-8.
  if (failure.Error == TCodePageError::NoSuchCharacter) {
    std::string character;
    AppendUtf8(character, failure.Character);
    throw EConvertError("The code page " + std::string(CodePageName(codePage)) +
                        " cannot hold the character " + CodePointName(failure.Character) + " (" +
                        character + ") of " + place);
  }
  throw EConvertError("The text of " + place + " is not UTF-8");
}

std::string NotUtf8Message(const std::string& place) {
  return "The text of " + place + " is not UTF-8, as its code page says";
}

}  // namespace

TLanguageCodePages::TLanguageCodePages(const TLanguageTable& table) {
  std::unordered_set<std::int32_t> decided;
  for (int i = 0; i < table.Count(); ++i) {
    const TLanguageEntry* entry = table.Items(i);
    // `decided` counts a language's first "CodePage" entry only. An unknown page there raises, and
    // any later entries are never looked at.
    if (entry == nullptr || !IsCodePageEntry(*entry) || !decided.insert(entry->LanguageNo).second)
      continue;
    const int page = CodePageNumber(entry->Value, "language " + std::to_string(entry->LanguageNo));
    // Western pages are not kept, so an empty `pages_` means every language is Windows-1252.
    if (page != kCodePageWestern) pages_.emplace(entry->LanguageNo, page);
  }
}

int TLanguageCodePages::Of(std::int32_t language) const {
  if (pages_.empty()) return kCodePageWestern;
  const auto found = pages_.find(language);
  return found == pages_.end() ? kCodePageWestern : found->second;
}

int CodePageNumber(const std::string& value, const std::string& language) {
  const std::int32_t page = StrToInt(value);
  if (!IsKnownCodePage(page))
    throw EConvertError("The code page " + value + " of " + language + " is not known");
  return page;
}

std::string WesternText(std::string bytes) {
  // ASCII bytes are the same in Windows-1252 and UTF-8, so they are returned without conversion.
  if (IsAscii(bytes)) return bytes;
  return CodePageToUtf8(bytes, kCodePageWestern).Text;
}

std::optional<std::string> DecodedText(std::string bytes, int codePage) {
  if (IsAscii(bytes)) return bytes;
  TCodePageResult text = CodePageToUtf8(bytes, codePage);
  if (!text) return std::nullopt;
  return std::move(text.Text);
}

void RaiseNotUtf8(const std::string& place) {
  throw EConvertError(NotUtf8Message(place));
}

std::optional<std::string> DecodeTexts(TLanguageTable& table, const TReadTexts& texts) {
  std::optional<std::string> fault;
  // The page of each language by its first "CodePage" entry; 0 for a language that keeps its
  // texts as read.
  std::unordered_map<std::int32_t, int> pages;
  for (int i = 0; i < table.Count(); ++i) {
    const TLanguageEntry* entry = table.Items(i);
    if (entry == nullptr || !IsCodePageEntry(*entry) || pages.contains(entry->LanguageNo)) continue;
    // `operator[]` records the language with page 0 before parsing. When `CodePageNumber` throws,
    // the 0 stays, marking the language to be kept as read.
    int& page = pages[entry->LanguageNo];
    try {
      page = CodePageNumber(entry->Value, "language " + std::to_string(entry->LanguageNo));
    } catch (const EConvertError& error) {
      if (!fault) fault = error.what();
    }
  }
  // With no "CodePage" entries there is nothing to decode, and `fault` is still empty.
  if (pages.empty()) return fault;
  // The texts to decode of each language.
  std::unordered_map<std::int32_t, std::vector<TLanguageEntry*>> byLanguage;
  const auto note = [&](TLanguageEntry* entry) {
    const auto page = pages.find(entry->LanguageNo);
    // Texts of Western languages and ASCII texts need no second reading. Languages with page 0 are
    // noted here but skipped below.
    if (page != pages.end() && page->second != kCodePageWestern && !IsAscii(entry->Value))
      byLanguage[entry->LanguageNo].push_back(entry);
  };
  for (TLanguageEntry* name : texts.Names)
    note(name);
  for (TLanguageEntry* value : texts.Values)
    note(value);
  for (auto& [language, entries] : byLanguage) {
    int& page = pages[language];
    if (page == 0) continue;
    std::vector<std::string> decoded;
    for (const TLanguageEntry* entry : entries) {
      // Read as Windows-1252, every text goes back to its bytes unchanged.
      std::optional<std::string> text =
          DecodedText(Utf8ToCodePage(entry->Value, kCodePageWestern).Text, page);
      if (!text) {
        // Names of languages are not all decoded yet: languages go by their numbers here.
        const std::string name = "language " + std::to_string(language);
        if (!fault) {
          fault = NotUtf8Message(entry->Kind == ekLanguage ? "the name of " + name
                                                           : TargetName(*entry) + " in " + name);
        }
        // A single failing text sets the page to 0. Nothing has been written to the entries yet,
        // so the language keeps all its texts as read.
        page = 0;
        break;
      }
      decoded.push_back(std::move(*text));
    }
    if (page == 0) continue;
    // Decoded texts are committed only once every text of the language has decoded.
    for (std::size_t i = 0; i < entries.size(); ++i)
      entries[i]->Value = std::move(decoded[i]);
  }
  // With no fault, no language failed, and no entries are removed.
  if (!fault) return fault;
  for (int i = 0; i < table.Count(); ++i) {
    const TLanguageEntry* entry = table.Items(i);
    // Every "CodePage" entry's language was recorded in `pages` above, so this lookup finds page 0
    // exactly for the failed languages.
    if (entry != nullptr && IsCodePageEntry(*entry) && pages[entry->LanguageNo] == 0) table.Free(i);
  }
  // The table is packed once, after all the failed languages' entries are freed.
  table.Pack();
  return fault;
}

void DecodeReadTexts(TLanguageTable& table, const TReadTexts& texts) {
  if (std::optional<std::string> fault = DecodeTexts(table, texts)) throw EConvertError(*fault);
}

TStoredTexts::TStoredTexts(const TLanguageTable& table) {
  // One look at each entry: a text of ASCII is its own bytes in every page; the others wait for
  // the code pages, which any entry of the table may name.
  std::vector<std::pair<const std::string*, const TLanguageEntry*>> others;
  // Even if every text is ASCII, any "CodePage" entries must still be checked, so that an unknown
  // page raises.
  bool namesPages = false;
  for (int i = 0; i < table.Count(); ++i) {
    const TLanguageEntry* entry = table.Items(i);
    if (entry == nullptr || (entry->Kind != ekLanguage && entry->Kind != ekProperty)) continue;
    if (!IsAscii(entry->Value)) others.emplace_back(&entry->Value, entry);
    if (entry->Kind != ekProperty) continue;
    // Component and property names are tracked by their own strings, and they are always converted
    // in Windows-1252.
    if (!IsAscii(entry->ComponentName)) others.emplace_back(&entry->ComponentName, entry);
    if (!IsAscii(entry->PropertyName)) others.emplace_back(&entry->PropertyName, entry);
    namesPages = namesPages || entry->IsCodePage();
  }
  if (others.empty() && !namesPages) return;
  // Raises the error of a code page that is not known, which the table could not read back.
  const TLanguageCodePages pages(table);
  for (const auto& [text, entry] : others) {
    // Only an entry's `Value` follows its language's page. For example, with Russian on page 1251,
    // a Cyrillic `Value` becomes its 1251 bytes.
    const int codePage = text == &entry->Value ? pages.Of(entry->LanguageNo) : kCodePageWestern;
    TCodePageResult bytes = Utf8ToCodePage(*text, codePage);
    if (!bytes) RaiseUnstorable(bytes, codePage, PlaceOf(table, *entry, *text));
    // Texts whose stored bytes equal their UTF-8 are not kept, and `Converted` answers those with
    // the text itself.
    if (bytes.Text != *text) converted_.emplace(text, std::move(bytes.Text));
  }
}

std::string_view TStoredTexts::Converted(const std::string& text) const {
  const auto found = converted_.find(&text);
  // A text not found in the map is stored as it stands.
  return found == converted_.end() ? std::string_view(text) : std::string_view(found->second);
}

}  // namespace qp
