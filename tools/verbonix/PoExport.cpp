// verbonix po export: a gettext catalogue of one language.
#include <algorithm>
#include <cstdio>
#include <ostream>
#include <unordered_set>

#include "platform/system/DateTime.h"
#include "tools/verbonix/Codepage.h"
#include "tools/verbonix/Commands.h"
#include "tools/verbonix/Json.h"
#include "tools/verbonix/PoCommon.h"
#include "tools/verbonix/PoFormat.h"
#include "tools/verbonix/SafeFile.h"
#include "tools/verbonix/Table.h"
#include "tools/verbonix/ToolError.h"

namespace qp::verbonix {
namespace {

// The header's fields, in UTF-8. The language codes of the names that languages are commonly given,
// in English and German, so that editors know the catalogue's language; other names leave the field
// empty.
std::string LanguageCode(const std::string& name) {
  static const std::pair<const char*, const char*> kCodes[] = {
      {"Deutsch", "de"},
      {"German", "de"},
      {"Englisch", "en"},
      {"English", "en"},
      {"Franz\xF6sisch", "fr"},
      {"French", "fr"},
      {"Fran\xE7"
       "ais",
       "fr"},
      {"Italienisch", "it"},
      {"Italian", "it"},
      {"Italiano", "it"},
      {"Spanisch", "es"},
      {"Spanish", "es"},
      {"Espa\xF1ol", "es"},
      {"Niederl\xE4ndisch", "nl"},
      {"Dutch", "nl"},
      {"Nederlands", "nl"},
  };
  for (const auto& [known, code] : kCodes) {
    if (name == known) return code;
  }
  return {};
}

std::string Field(const std::string& name, const std::string& value) {
  return name + ": " + value + "\n";
}

// The section's name, stamp and languages, for the header.
std::string SectionField(const TSection& section) {
  const TVerbonix& table = *section.Engine;
  std::string value = Cp1252ToUtf8(section.Name.value_or("(INI file)")) + "; stamp " +
                      (table.DataStamp() == -1.0 ? "none" : JsonNumber(table.DataStamp())) +
                      "; languages";
  for (const TLanguageEntry* language : LanguagesOf(table))
    value += " " + std::to_string(language->LanguageNo) + " " + Cp1252ToUtf8(language->Value) + ",";
  value.pop_back();
  return Field("X-Verbonix-Section", value);
}

// The day the table was stamped: the newest stamp of the sections, or today when none has one.
std::string RevisionDate(const std::vector<const TSection*>& sections) {
  TDateTime newest = -1.0;
  for (const TSection* section : sections)
    newest = std::max(newest, section->Engine->DataStamp());
  TCalendarDate day = DecodeDate(newest == -1.0 ? Date() : newest);
  if (day.Year == 0) day = DecodeDate(Date());
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d 00:00+0000", day.Year, day.Month, day.Day);
  return text;
}

std::string Header(const TDocument& document, const std::string& language,
                   const std::optional<std::string>& source,
                   const std::vector<const TSection*>& sections) {
  std::string header = Field("Project-Id-Version", document.FileName()) +
                       Field("PO-Revision-Date", RevisionDate(sections)) +
                       Field("Last-Translator", "") + Field("Language-Team", "") +
                       Field("Language", LanguageCode(language)) + Field("MIME-Version", "1.0") +
                       Field("Content-Type", "text/plain; charset=UTF-8") +
                       Field("Content-Transfer-Encoding", "8bit") +
                       Field("X-Verbonix-Language", Cp1252ToUtf8(language));
  if (source) header += Field("X-Verbonix-Source", Cp1252ToUtf8(*source));
  for (const TSection* section : sections)
    header += SectionField(*section);
  return header;
}

// The messages of one section: the targets of the source language, then those only the
// language has, each once; a target with neither a source text nor a translation has nothing to
// translate.
std::string SectionMessages(const TSection& section, std::int32_t language, std::int32_t source) {
  std::string messages;
  TVerbonix& table = *section.Engine;
  const auto translations = EntriesByTarget(table, language);
  const auto sources = EntriesByTarget(table, source);
  std::unordered_set<std::string> written;
  for (std::int32_t number : {source, language}) {
    for (const TLanguageEntry* entry : EntriesOf(table, number)) {
      const std::string target = TargetName(*entry);
      if (!written.insert(target).second) continue;
      const auto id = sources.find(target);
      const auto translation = translations.find(target);
      const std::string idText = id != sources.end() ? id->second->Value : std::string();
      const std::string text =
          translation != translations.end() ? translation->second->Value : std::string();
      if (idText.empty() && text.empty()) continue;
      messages += "\n" + WritePoMessage(Cp1252ToUtf8(MessageContext(section, *entry)),
                                        Cp1252ToUtf8(idText), Cp1252ToUtf8(text));
    }
  }
  return messages;
}

}  // namespace

int RunPoExport(const TArguments& arguments, std::ostream& out, std::ostream& err) {
  const std::optional<std::string> language = arguments.Name("--language");
  if (!language) throw TUsageError("--language NAME is needed");
  const std::optional<std::string> source = arguments.Name("--source");
  const auto document = ReadDocument(arguments.Positional()[0], err);
  std::vector<const TSection*> sections;
  std::string messages;
  for (const TSection& section : document->Sections()) {
    const std::int32_t translated = section.Engine->FindLanguage(*language, true);
    const std::int32_t original = source ? section.Engine->FindLanguage(*source, true) : 0;
    if (translated == -1 || original == -1) continue;
    sections.push_back(&section);
    messages += SectionMessages(section, translated, original);
  }
  if (sections.empty()) {
    FailFile(document->FileName(), "has no language " + Cp1252ToUtf8(*language) +
                                       (source ? " or no language " + Cp1252ToUtf8(*source) : "") +
                                       " (its languages: " + Cp1252ToUtf8(LanguageList(*document)) +
                                       ")");
  }
  const std::string text = "# " + Cp1252ToUtf8(*language) + " of " + document->FileName() +
                           ", written by verbonix\n" +
                           WritePoHeader(Header(*document, *language, source, sections)) + messages;
  if (const auto output = arguments.Value("-o")) {
    WriteFileSafely(*output, text);
  } else {
    out << text;
  }
  return 0;
}

}  // namespace qp::verbonix
