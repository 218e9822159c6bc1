// verbonix dump: the tables of a file, readable or as JSON.
#include <cstdio>
#include <ostream>

#include "platform/system/DateTime.h"
#include "tools/verbonix/Commands.h"
#include "tools/verbonix/Document.h"
#include "tools/verbonix/Json.h"
#include "tools/verbonix/Table.h"
#include "tools/verbonix/TextQuoting.h"

namespace qp::verbonix {
namespace {

bool HasIcon(const TLanguageEntry& language) {
  return language.Icon() != nullptr && !language.Icon()->Empty();
}

// The stamp, and the day it stands for when that is a day of the calendar.
std::string StampText(TDateTime stamp) {
  if (stamp == -1.0) return "none";
  std::string text = JsonNumber(stamp);
  if (const TCalendarDate date = DecodeDate(stamp); date.Year != 0) {
    char day[32];
    std::snprintf(day, sizeof day, " (%04d-%02d-%02d)", date.Year, date.Month, date.Day);
    text += day;
  }
  return text;
}

void DumpText(const TDocument& document, std::ostream& out) {
  bool first = true;
  for (const TSection& section : document.Sections()) {
    if (!first) out << '\n';
    first = false;
    const TVerbonix& engine = *section.Engine;
    out << "section " << (section.Name ? *section.Name : "(none)") << ", stamp "
        << StampText(engine.DataStamp()) << '\n';
    out << "languages:\n";
    for (const TLanguageEntry* language : LanguagesOf(engine)) {
      out << "  " << language->LanguageNo << ' ' << language->Value
          << (HasIcon(*language) ? " (icon)" : "") << '\n';
    }
    for (std::int32_t number : LanguageNumbersOf(engine)) {
      const auto entries = EntriesOf(engine, number);
      if (entries.empty()) continue;
      out << LanguageName(engine, number) << ":\n";
      for (const TLanguageEntry* entry : entries)
        out << "  " << TargetName(*entry) << " = " << QuotedText(entry->Value) << '\n';
    }
  }
}

void DumpJson(const TDocument& document, std::ostream& out) {
  out << "{\"sections\": [";
  const char* sectionSeparator = "\n";
  for (const TSection& section : document.Sections()) {
    const TVerbonix& engine = *section.Engine;
    out << sectionSeparator
        << "  {\"name\": " << (section.Name ? JsonString(*section.Name) : "null")
        << ", \"stamp\": " << (engine.DataStamp() == -1.0 ? "null" : JsonNumber(engine.DataStamp()))
        << ",\n   \"languages\": [";
    const char* separator = "\n";
    for (const TLanguageEntry* language : LanguagesOf(engine)) {
      out << separator << "    {\"no\": " << language->LanguageNo
          << ", \"name\": " << JsonString(language->Value)
          << ", \"icon\": " << (HasIcon(*language) ? "true" : "false") << "}";
      separator = ",\n";
    }
    out << "],\n   \"entries\": [";
    separator = "\n";
    for (std::int32_t number : LanguageNumbersOf(engine)) {
      for (const TLanguageEntry* entry : EntriesOf(engine, number)) {
        out << separator << "    {\"language\": " << entry->LanguageNo
            << ", \"component\": " << JsonString(entry->ComponentName)
            << ", \"property\": " << JsonString(entry->PropertyName)
            << ", \"subindex\": " << entry->SubIndex << ", \"value\": " << JsonString(entry->Value)
            << "}";
        separator = ",\n";
      }
    }
    out << "]}";
    sectionSeparator = ",\n";
  }
  out << "\n]}\n";
}

}  // namespace

int RunDump(const TArguments& arguments, std::ostream& out, std::ostream& err) {
  const auto document = ReadDocument(arguments.Positional().at(0), err);
  if (arguments.Has("--json")) {
    DumpJson(*document, out);
  } else {
    DumpText(*document, out);
  }
  return 0;
}

}  // namespace qp::verbonix
