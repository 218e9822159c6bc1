#pragma once

// The worked examples of stored language data, built byte by byte from their description rather
// than by the code under test: the main form's "LanguagesData" (611 bytes), the language file
// that the main form's engine saves alone (708 bytes), and part of its table as an INI language
// file. Shared by the tests and the fuzz seeds.

#include <cstdint>
#include <string>
#include <vector>

namespace qp::worked {

// Numbers little-endian, of 2 or 4 bytes.
inline std::string StoredNumber(std::int32_t value, int size = 2) {
  std::string bytes;
  for (int i = 0; i < size; ++i)
    bytes += static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * i));
  return bytes;
}

// A Text of up to 254 characters: its length byte and the characters.
inline std::string StoredShortText(const std::string& text) {
  return static_cast<char>(text.size()) + text;
}

struct TStoredLanguage {
  std::int32_t LanguageNo;
  std::string Name;

  bool operator==(const TStoredLanguage&) const = default;
};

struct TStoredProperty {
  std::int32_t LanguageNo;
  std::string Value;
  std::string ComponentName;
  std::string PropertyName;
  std::int32_t SubIndex = -1;

  bool operator==(const TStoredProperty&) const = default;
};

inline std::string StoredLanguageRecord(const TStoredLanguage& language) {
  return StoredNumber(1) + StoredNumber(0) + StoredNumber(language.LanguageNo) +
         StoredShortText(language.Name) + StoredNumber(0);
}

// A language record whose icon file fills its slot of 766 bytes, padded with filler.
inline std::string StoredLanguageRecordWithIcon(const TStoredLanguage& language,
                                                const std::vector<std::uint8_t>& iconFile,
                                                char filler = '\0') {
  std::string slot(iconFile.begin(), iconFile.end());
  slot.resize(766, filler);
  return StoredNumber(1) + StoredNumber(0) + StoredNumber(language.LanguageNo) +
         StoredShortText(language.Name) + StoredNumber(1) + slot;
}

inline std::string StoredPropertyRecord(const TStoredProperty& property) {
  return StoredNumber(1) + StoredNumber(1) + StoredNumber(property.LanguageNo) +
         StoredShortText(property.Value) + StoredShortText(property.ComponentName) +
         StoredShortText(property.PropertyName) + StoredNumber(property.SubIndex);
}

inline const std::string kMainFormStamp = "35317";

// The stamp, the format word, the language records and the end word.
inline std::string StoredLanguagesPart(const std::string& records,
                                       const std::string& stamp = kMainFormStamp) {
  return StoredShortText(stamp) + StoredNumber(1) + records + StoredNumber(0);
}

// The property records and the end word.
inline std::string StoredPropertiesPart(const std::vector<TStoredProperty>& properties) {
  std::string part;
  for (const TStoredProperty& property : properties)
    part += StoredPropertyRecord(property);
  return part + StoredNumber(0);
}

inline std::vector<TStoredLanguage> MainFormLanguages() {
  return {{0, "Deutsch"}, {1, "Englisch"}};
}

// Each menu item's Caption and its empty Hint, first in English (language 1), then the design
// values of the form (language 0).
inline std::vector<TStoredProperty> MainFormProperties() {
  const struct {
    const char* component;
    const char* english;
    const char* german;
  } items[] = {
      {"Bildschirmschonerzeigen1", "Show Screensaver", "Bildschirmschoner zeigen"},
      {"Beenden1", "&Exit", "Beenden"},
      {"Sprache1", "&Language", "&Sprache"},
      {"HilfeInhalt1", "Help-Contents", "Hilfe-Inhalt"},
  };
  std::vector<TStoredProperty> properties;
  for (const std::int32_t language : {1, 0}) {
    for (const auto& item : items) {
      properties.push_back(
          {language, language == 1 ? item.english : item.german, item.component, "Caption"});
      properties.push_back({language, "", item.component, "Hint"});
    }
  }
  return properties;
}

// 43 bytes.
inline std::string MainFormLanguagesPart() {
  std::string records;
  for (const TStoredLanguage& language : MainFormLanguages())
    records += StoredLanguageRecord(language);
  return StoredLanguagesPart(records);
}

// 568 bytes.
inline std::string MainFormPropertiesPart() {
  return StoredPropertiesPart(MainFormProperties());
}

inline std::string MainFormLanguagesData() {
  return MainFormLanguagesPart() + MainFormPropertiesPart();
}

inline const std::string kLanguageFileSignature =
    "TVerbonix v 1.00 Languages file (C) 1995 Quintarelle";

// A section of a language file that starts at the end of file: its continue word, the offset of
// the byte after it, its name and its body.
inline void AppendSection(std::string& file, const std::string& name, const std::string& body) {
  const std::size_t end = file.size() + 2 + 4 + 1 + name.size() + body.size();
  file += StoredNumber(1) + StoredNumber(static_cast<std::int32_t>(end), 4) +
          StoredShortText(name) + body;
}

inline std::string MainFormLanguageFile() {
  std::string file = StoredShortText(kLanguageFileSignature);
  AppendSection(file, "Languages:", MainFormLanguagesPart());
  AppendSection(file, "TMainFormVerbonix1", MainFormPropertiesPart());
  return file + StoredNumber(0);
}

// Some of the main form's entries in an INI language file: one section per language, one key
// per property.
inline const std::string kMainFormIniFile =
    "[Englisch]\r\n"
    "Bildschirmschonerzeigen1.Caption=Show Screensaver\r\n"
    "Bildschirmschonerzeigen1.Hint=\r\n"
    "Beenden1.Caption=&Exit\r\n"
    "[Deutsch]\r\n"
    "Bildschirmschonerzeigen1.Caption=Bildschirmschoner zeigen\r\n"
    "Sprache1.Caption=&Sprache\r\n";

}  // namespace qp::worked
