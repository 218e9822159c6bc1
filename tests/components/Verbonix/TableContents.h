/*
 * Turns an engine's table into the worked examples' plain records, so tests can compare them with
 * expected values. EntriesOf keeps the entries of one kind in table order, and LanguagesOf and
 * PropertiesOf copy each of them into a record. The PrintTo overloads let gtest print those
 * records when a comparison fails.
 */
#pragma once

// An engine's table in the terms of the worked examples, so that tests compare it with stored
// records as plain values.

#include <ostream>
#include <vector>

#include "components/Verbonix/Verbonix.h"
#include "tests/components/Verbonix/WorkedExamples.h"

namespace qp {

namespace worked {

// Placed in the records' own namespace so gtest finds them by argument-dependent lookup.
inline void PrintTo(const TStoredLanguage& language, std::ostream* out) {
  *out << language.LanguageNo << " " << language.Name;
}

inline void PrintTo(const TStoredProperty& property, std::ostream* out) {
  *out << property.LanguageNo << " " << property.ComponentName << "." << property.PropertyName
       << "[" << property.SubIndex << "]=" << property.Value;
}

}  // namespace worked

inline std::vector<const TLanguageEntry*> EntriesOf(const TVerbonix& engine, TEntryKind kind) {
  std::vector<const TLanguageEntry*> entries;
  for (int i = 0; i < engine.Languages().Count(); ++i) {
    const TLanguageEntry* entry = engine.Languages().Items(i);
    // Freed slots read as null and are skipped.
    if (entry != nullptr && entry->Kind == kind) entries.push_back(entry);
  }
  return entries;
}

inline std::vector<worked::TStoredLanguage> LanguagesOf(const TVerbonix& engine) {
  std::vector<worked::TStoredLanguage> languages;
  for (const TLanguageEntry* entry : EntriesOf(engine, ekLanguage))
    languages.push_back({entry->LanguageNo, entry->Value});
  return languages;
}

// Another kind, such as ekUnresolved, yields the same record shape for those entries.
inline std::vector<worked::TStoredProperty> PropertiesOf(const TVerbonix& engine,
                                                         TEntryKind kind = ekProperty) {
  std::vector<worked::TStoredProperty> properties;
  for (const TLanguageEntry* entry : EntriesOf(engine, kind)) {
    properties.push_back({entry->LanguageNo, entry->Value, entry->ComponentName,
                          entry->PropertyName, entry->SubIndex});
  }
  return properties;
}

}  // namespace qp
