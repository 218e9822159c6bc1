#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "components/Verbonix/LanguageTable.h"

namespace qp {

// The texts of a table are UTF-8; stored data keep the bytes they always had. A language's
// texts, its name and the values of its property entries, are stored in the code page that its
// "CodePage" entry names by number (1250, 1251, ..., 65001 for UTF-8), Windows-1252 when it has
// none. Component names, property names and program-text keys are names and keys, not a
// language's texts: they are stored in Windows-1252 always, as they always were.
//
// A "CodePage" entry (kCodePageProperty) is a pseudo-property of the engine. It is recognised by
// its property name alone, since a stored table is read without knowing the engine's name (a tool
// reads the sections of a language file on no form); on a form, it stays a pseudo-property only on
// the engine itself, as every pseudo-property does.

// The code pages of a table's languages, by the first "CodePage" property entry of each in table
// order. EConvertError for an entry whose value is no number or names no known code page.
class TLanguageCodePages {
 public:
  explicit TLanguageCodePages(const TLanguageTable& table);

  int Of(std::int32_t language) const;
  // Whether every language is stored in Windows-1252.
  bool AllWestern() const { return pages_.empty(); }

 private:
  // The languages of another page than Windows-1252.
  std::unordered_map<std::int32_t, int> pages_;
};

// The code page that the value of a "CodePage" entry names; EConvertError, naming the language
// as given, for a value that is no number or no known code page.
int CodePageNumber(const std::string& value, const std::string& language);

// Stored bytes of Windows-1252 as UTF-8: every byte stands for a character, so every text reads.
std::string WesternText(std::string bytes);
// Stored bytes of a known code page as UTF-8; nothing for bytes of page 65001 that are not UTF-8.
std::optional<std::string> DecodedText(std::string bytes, int codePage);
// The EConvertError of a text that DecodedText refused, naming where it is.
[[noreturn]] void RaiseNotUtf8(const std::string& place);

// What a stored table's reading brought into the table, every text read as Windows-1252: the
// entries that took a name from a language record, and the property entries.
struct TReadTexts {
  std::unordered_set<TLanguageEntry*> Names;
  std::vector<TLanguageEntry*> Values;
};

// Once the whole table is read: the names and values that were read of each language that has
// another code page than Windows-1252 are read again from their bytes in that page, all of a
// language's or none. A language whose "CodePage" entry names no known page, or whose texts in
// page 65001 are no UTF-8, keeps its texts as Windows-1252 and loses its "CodePage" entries, so
// that the table writes the bytes it read. Answers the message of the first such fault.
std::optional<std::string> DecodeTexts(TLanguageTable& table, const TReadTexts& texts);
// DecodeTexts, raising EConvertError with the message of a fault.
void DecodeReadTexts(TLanguageTable& table, const TReadTexts& texts);

// Runs read, which reads a stored table into the table with every text as Windows-1252 and notes
// them in the texts it is given, and then decodes them, also when read fails part way: the table
// holds each text it read as its language's code page says. read's own error comes first.
template <class Read>
void ReadDecoded(TLanguageTable& table, Read read) {
  TReadTexts texts;
  try {
    read(texts);
  } catch (...) {
    DecodeTexts(table, texts);
    throw;
  }
  DecodeReadTexts(table, texts);
}

// The stored bytes of the texts of a table's language and property entries, each checked when this
// is made: so a text that its code page cannot hold raises EConvertError, naming the character,
// the page and where the text is, before anything is written. Ask for each text by reference to
// the entry's own string.
class TStoredTexts {
 public:
  explicit TStoredTexts(const TLanguageTable& table);

  std::string_view operator[](const std::string& text) const {
    return converted_.empty() ? std::string_view(text) : Converted(text);
  }

 private:
  std::string_view Converted(const std::string& text) const;

  // The texts whose bytes differ from their UTF-8.
  std::unordered_map<const std::string*, std::string> converted_;
};

}  // namespace qp
