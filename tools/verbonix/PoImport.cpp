// verbonix po import: the translations of a catalogue merged into a language.
#include <ostream>

#include "platform/system/Strings.h"
#include "tools/verbonix/Codepage.h"
#include "tools/verbonix/Commands.h"
#include "tools/verbonix/PoCommon.h"
#include "tools/verbonix/PoFormat.h"
#include "tools/verbonix/SafeFile.h"
#include "tools/verbonix/Table.h"
#include "tools/verbonix/ToolError.h"

namespace qp::verbonix {
namespace {

// What became of the catalogue's messages.
struct TImportCounts {
  int Changed = 0;
  int Unchanged = 0;
  int Fuzzy = 0;
  int Obsolete = 0;
  int Untranslated = 0;
  int Unknown = 0;
  int Outdated = 0;
};

// The catalogue's texts in the program's code page.
class TCatalogueText {
 public:
  TCatalogueText(const std::string& fileName, const TPoCatalogue& catalogue) : fileName_(fileName) {
    const std::string charset = UpperCase(Charset(catalogue.Header));
    if (charset == "CP1252" || charset == "WINDOWS-1252") {
      utf8_ = false;
    } else if (charset != "UTF-8" && charset != "UTF8" && charset != "ASCII" &&
               charset != "US-ASCII" && charset != "CHARSET" && !charset.empty()) {
      FailFile(fileName, "the character set " + charset + " is not supported; use UTF-8");
    }
  }

  std::string operator()(const std::string& text, int line) const {
    if (!utf8_) return text;
    std::string converted;
    std::string problem;
    if (!Utf8ToCp1252(text, converted, problem)) FailLine(fileName_, line, problem);
    return converted;
  }

 private:
  static std::string Charset(const std::string& header) {
    const std::string type = PoHeaderField(header, "Content-Type");
    const std::size_t start = type.find("charset=");
    if (start == std::string::npos) return {};
    return type.substr(start + 8, type.find_first_of("; \t", start + 8) - (start + 8));
  }

  const std::string& fileName_;
  bool utf8_ = true;
};

// The section a context belongs to, and the target it names there; nullptr when none has it.
TSection* FindSection(TDocument& document, const std::string& context, std::string& target) {
  for (TSection& section : document.Sections()) {
    if (!section.Name) {
      target = context;
      return &section;
    }
    const std::size_t bar = section.Name->size();
    if (context.starts_with(*section.Name) && bar < context.size() && context[bar] == '|') {
      target = context.substr(bar + 1);
      return &section;
    }
  }
  return nullptr;
}

// The languages and targets of one section that messages go into.
struct TSectionImport {
  std::int32_t Language = -1;
  std::unordered_map<std::string, TLanguageEntry*> Translations;
  std::unordered_map<std::string, TLanguageEntry*> Sources;
  // An entry of every target, in any language, to copy the target from.
  std::unordered_map<std::string, const TLanguageEntry*> Targets;
};

TSectionImport PrepareSection(TSection& section, std::int32_t language, std::int32_t source) {
  TSectionImport import;
  import.Language = language;
  TVerbonix& table = *section.Engine;
  import.Translations = EntriesByTarget(table, language);
  import.Sources = EntriesByTarget(table, source);
  const TLanguageTable& entries = table.Languages();
  for (int i = 0; i < entries.Count(); ++i) {
    const TLanguageEntry* entry = entries.Items(i);
    if (entry != nullptr && entry->Kind == ekProperty)
      import.Targets.try_emplace(TargetName(*entry), entry);
  }
  return import;
}

void ImportMessage(TSection& section, TSectionImport& import, const std::string& target,
                   const std::string& id, const std::string& translation, TImportCounts& counts) {
  const auto known = import.Targets.find(target);
  if (known == import.Targets.end()) {
    ++counts.Unknown;
    return;
  }
  const auto source = import.Sources.find(target);
  if ((source != import.Sources.end() ? source->second->Value : std::string()) != id) {
    ++counts.Outdated;
    return;
  }
  if (const auto existing = import.Translations.find(target);
      existing != import.Translations.end()) {
    if (existing->second->Value == translation) {
      ++counts.Unchanged;
      return;
    }
    existing->second->Value = translation;
  } else {
    auto entry = TVerbonix::NewEntry(ekProperty);
    entry->LanguageNo = import.Language;
    entry->ComponentName = known->second->ComponentName;
    entry->PropertyName = known->second->PropertyName;
    entry->SubIndex = known->second->SubIndex;
    entry->Value = translation;
    import.Translations[target] = entry.get();
    section.Engine->Languages().Add(std::move(entry));
  }
  ++counts.Changed;
}

void Report(const TImportCounts& counts, std::ostream& err) {
  err << "verbonix: " << counts.Changed << " translations changed, " << counts.Unchanged
      << " unchanged; skipped: " << counts.Fuzzy << " fuzzy, " << counts.Obsolete << " obsolete, "
      << counts.Untranslated << " untranslated, " << counts.Outdated
      << " with a changed source text, " << counts.Unknown << " unknown\n";
}

}  // namespace

int RunPoImport(const TArguments& arguments, std::ostream& /*out*/, std::ostream& err) {
  const std::optional<std::string> language = arguments.Name("--language");
  if (!language) throw TUsageError("--language NAME is needed");
  const auto document = ReadDocument(arguments.Positional()[0], err);
  const std::string& poName = arguments.Positional()[1];
  const TPoCatalogue catalogue = ReadPoCatalogue(poName, ReadFileBytes(poName));
  const TCatalogueText text(poName, catalogue);
  const std::string named = text(PoHeaderField(catalogue.Header, "X-Verbonix-Language"), 1);
  if (!named.empty() && named != *language) {
    FailFile(poName,
             "holds the language " + Cp1252ToUtf8(named) + ", not " + Cp1252ToUtf8(*language));
  }
  const std::string sourceName = text(PoHeaderField(catalogue.Header, "X-Verbonix-Source"), 1);

  std::unordered_map<const TSection*, TSectionImport> imports;
  for (TSection& section : document->Sections()) {
    const std::int32_t translated = section.Engine->FindLanguage(*language, true);
    const std::int32_t source =
        sourceName.empty() ? 0 : section.Engine->FindLanguage(sourceName, true);
    if (translated != -1 && source != -1)
      imports.emplace(&section, PrepareSection(section, translated, source));
  }
  if (imports.empty()) {
    FailFile(document->FileName(), "has no language " + Cp1252ToUtf8(*language) +
                                       " (its languages: " + Cp1252ToUtf8(LanguageList(*document)) +
                                       ")");
  }

  TImportCounts counts;
  counts.Obsolete = catalogue.Obsolete;
  for (const TPoMessage& message : catalogue.Messages) {
    if (message.Fuzzy) {
      ++counts.Fuzzy;
      continue;
    }
    const std::string translation = text(message.Translation, message.Line);
    std::string target;
    TSection* section = FindSection(*document, text(message.Context, message.Line), target);
    const auto import = imports.find(section);
    if (message.Plural || import == imports.end()) {
      ++counts.Unknown;
    } else if (translation.empty()) {
      ++counts.Untranslated;
    } else {
      ImportMessage(*section, import->second, target, text(message.Id, message.Line), translation,
                    counts);
    }
  }
  if (counts.Changed > 0) document->Save();
  Report(counts, err);
  return 0;
}

}  // namespace qp::verbonix
