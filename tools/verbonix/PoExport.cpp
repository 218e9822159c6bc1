// verbonix po export: a gettext catalogue of one language, or a template of them all.
#include <algorithm>
#include <cstdio>
#include <ostream>

#include "components/Verbonix/TextReferences.h"
#include "platform/system/DateTime.h"
#include "platform/system/Files.h"
#include "tools/verbonix/Commands.h"
#include "tools/verbonix/Json.h"
#include "tools/verbonix/LanguageCodes.h"
#include "tools/verbonix/PoCatalogue.h"
#include "tools/verbonix/PoCommon.h"
#include "tools/verbonix/SafeFile.h"
#include "tools/verbonix/Table.h"
#include "tools/verbonix/ToolError.h"

namespace qp::verbonix {
namespace {

using TFields = std::vector<std::pair<std::string, std::string>>;

// What the catalogue is of: one language, or none for a template.
struct TExport {
  std::optional<std::string> Language;
  std::optional<std::string> Source;
  std::vector<std::string> Properties;
};

// The section's name, stamp and languages, for the header, in UTF-8.
std::string SectionField(const TSection& section) {
  const TVerbonix& table = *section.Engine;
  std::string value = section.Name.value_or("(INI file)") + "; stamp " +
                      (table.DataStamp() == -1.0 ? "none" : JsonNumber(table.DataStamp())) +
                      "; languages";
  for (const TLanguageEntry* language : LanguagesOf(table))
    value += " " + std::to_string(language->LanguageNo) + " " + language->Value + ",";
  value.pop_back();
  return value;
}

// The day the tables were stamped: the newest stamp of the sections, or today when none has one.
// A date of the data, not of the run, so that exporting the same tables again gives the same
// catalogue.
std::string StampDate(const std::vector<const TSection*>& sections) {
  TDateTime newest = -1.0;
  for (const TSection* section : sections)
    newest = std::max(newest, section->Engine->DataStamp());
  TCalendarDate day = DecodeDate(newest == -1.0 ? Date() : newest);
  if (day.Year == 0) day = DecodeDate(Date());
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d 00:00+0000", day.Year, day.Month, day.Day);
  return text;
}

TPoMessage Header(const TDocument& document, const TExport& what,
                  const std::vector<const TSection*>& sections, std::ostream& err) {
  const std::string fileName = ExtractFileName(document.FileName());
  TPoMessage header;
  TFields fields = {{"Project-Id-Version", fileName}, {"POT-Creation-Date", StampDate(sections)}};
  std::string code;
  if (what.Language) {
    code = LanguageCode(*what.Language);
    if (code.empty()) {
      err << "verbonix: note: no language code is known for " << *what.Language
          << "; the catalogue's Language field is left empty\n";
    }
    header.Comments = {*what.Language + " of " + fileName + ", written by verbonix"};
  } else {
    header.Comments = {"The texts of " + fileName + " to translate, written by verbonix"};
  }
  fields.insert(fields.end(), {{"PO-Revision-Date", StampDate(sections)},
                               {"Last-Translator", ""},
                               {"Language-Team", ""},
                               {"Language", code}});
  fields.insert(fields.end(), {{"MIME-Version", "1.0"},
                               {"Content-Type", "text/plain; charset=UTF-8"},
                               {"Content-Transfer-Encoding", "8bit"}});
  if (what.Language) fields.emplace_back("X-Verbonix-Language", *what.Language);
  if (what.Source) fields.emplace_back("X-Verbonix-Source", *what.Source);
  for (const TSection* section : sections)
    fields.emplace_back("X-Verbonix-Section", SectionField(*section));
  header.Translations = {PoHeaderText(fields)};
  return header;
}

// What the translator should know of a text's marks: the references it holds, or its
// accelerator.
std::vector<std::string> MarkNotes(std::string_view text) {
  std::vector<std::string> keys;
  int budget = kMaxReferences;
  ExpandReferences(std::string(text), budget, [&](const std::string& key) {
    keys.push_back(key);
    return std::string();
  });
  std::vector<std::string> notes;
  for (const std::string& key : keys) {
    notes.push_back("&" + key + "& is replaced by the program text " + key + "; keep it as it is");
  }
  if (keys.empty() && text.find('&') != std::string_view::npos)
    notes.push_back("& marks the letter after it as the accelerator key; && shows an & itself");
  return notes;
}

// The messages of one section: every text it offers that has a source text or a translation.
// They are written as they are made, so that a large catalogue is never held whole.
void WriteSectionMessages(const TDocument& document, std::size_t index, std::int32_t language,
                          std::int32_t source, const TExport& what, TPoWriter& writer) {
  const TSection& section = document.Sections()[index];
  const TOffers offers = OffersOf(document, index, source, what.Properties);
  const std::vector<TLanguageEntry*> translations =
      EntriesByOffer(*section.Engine, language, offers);
  for (std::size_t i = 0; i < offers.Items.size(); ++i) {
    const TOffer& offer = offers.Items[i];
    const std::string text =
        what.Language && translations[i] != nullptr ? translations[i]->Value : "";
    if (offer.Source.empty() && text.empty()) continue;
    TPoMessage message;
    if (!offer.ClassName.empty()) message.ExtractedComments.emplace_back(offer.ClassName);
    for (std::string& note : MarkNotes(offer.Source))
      message.ExtractedComments.push_back(std::move(note));
    message.References = {MessageReference(document, section, offer)};
    message.Context = MessageContext(section, offers.Targets[i]);
    message.Id = WithLineFeeds(offer.Source);
    message.Translations = {WithLineFeeds(text)};
    writer.Write(message);
  }
}

// The languages that have texts to take as the source, for the message that asks for one.
std::string LanguagesWithTexts(const TDocument& document) {
  std::string list;
  for (const TSection& section : document.Sections()) {
    for (const TLanguageEntry* language : LanguagesOf(*section.Engine)) {
      if (!EntriesOf(*section.Engine, language->LanguageNo).empty())
        list += (list.empty() ? "" : ", ") + language->Value;
    }
  }
  return list.empty() ? "none" : list;
}

TExport ExportOf(const TArguments& arguments, const TDocument& document) {
  TExport what{arguments.Name("--language"), arguments.Name("--source"), {}};
  for (const std::string& property : arguments.Values("--property"))
    what.Properties.push_back(property);
  if (arguments.Has("--template") == what.Language.has_value())
    throw TUsageError("give --language NAME, or --template for a template of every language");
  // An INI file has no base language: its languages are all sections alike.
  if (document.Kind() == TFileKind::IniFile && !what.Source) {
    FailFile(document.FileName(),
             "an INI language file has no base language; name the source with --source NAME "
             "(languages with texts: " +
                 LanguagesWithTexts(document) + ")");
  }
  return what;
}

}  // namespace

int RunPoExport(const TArguments& arguments, std::ostream& out, std::ostream& err) {
  const auto document = ReadDocument(arguments.Positional()[0], err);
  const TExport what = ExportOf(arguments, *document);
  std::vector<std::pair<std::size_t, std::pair<std::int32_t, std::int32_t>>> chosen;
  std::vector<const TSection*> sections;
  for (std::size_t i = 0; i < document->Sections().size(); ++i) {
    const TSection& section = document->Sections()[i];
    const std::int32_t language =
        what.Language ? section.Engine->FindLanguage(*what.Language, true) : 0;
    const std::int32_t source = what.Source ? section.Engine->FindLanguage(*what.Source, true) : 0;
    if (language == -1 || source == -1) continue;
    chosen.push_back({i, {language, source}});
    sections.push_back(&section);
  }
  if (sections.empty()) {
    const std::string missing = what.Language ? "no language " + *what.Language : "";
    FailFile(document->FileName(), "has " + missing + (what.Language && what.Source ? " or " : "") +
                                       (what.Source ? "no language " + *what.Source : "") +
                                       " (its languages: " + LanguageList(*document) + ")");
  }
  const std::optional<std::string> output = arguments.Value("-o");
  std::optional<TSafeFileWriter> file;
  if (output) file.emplace(*output);
  TPoWriter writer([&](std::string_view piece) {
    if (file) {
      file->Write(piece);
    } else {
      out << piece;
    }
  });
  writer.Write(Header(*document, what, sections, err));
  for (const auto& [index, languages] : chosen)
    WriteSectionMessages(*document, index, languages.first, languages.second, what, writer);
  writer.Flush();
  if (file) file->Commit();
  return 0;
}

}  // namespace qp::verbonix
