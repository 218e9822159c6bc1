// verbonix po import: the translations of a catalogue merged into a language.
#include <ostream>

#include "platform/system/Files.h"
#include "platform/system/Strings.h"
#include "tools/verbonix/Codepage.h"
#include "tools/verbonix/Commands.h"
#include "tools/verbonix/LanguageCodes.h"
#include "tools/verbonix/PoCatalogue.h"
#include "tools/verbonix/PoCommon.h"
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
    const std::string charset = UpperCase(Charset(catalogue.HeaderField("Content-Type")));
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
  static std::string Charset(const std::string& type) {
    const std::size_t start = type.find("charset=");
    if (start == std::string::npos) return {};
    return type.substr(start + 8, type.find_first_of("; \t", start + 8) - (start + 8));
  }

  const std::string& fileName_;
  bool utf8_ = true;
};

// The languages and targets of one section that messages go into.
struct TSectionImport {
  TSection* Section = nullptr;
  std::int32_t Language = -1;
  std::unordered_map<std::string, TLanguageEntry*> Translations;
  std::unordered_map<std::string, TOffer> Offers;
};

// Where a message goes: a section's import and the target there.
struct TPlace {
  TSectionImport* Import = nullptr;
  const TOffer* Offer = nullptr;
};

class TImporter {
 public:
  TImporter(TDocument& document, const std::string& language, const std::string& source) {
    for (std::size_t i = 0; i < document.Sections().size(); ++i) {
      TSection& section = document.Sections()[i];
      TSectionImport import;
      import.Section = &section;
      import.Language = section.Engine->FindLanguage(language, true);
      const std::int32_t from = source.empty() ? 0 : section.Engine->FindLanguage(source, true);
      if (import.Language == -1 || from == -1) continue;
      import.Translations = EntriesByTarget(*section.Engine, import.Language);
      for (TOffer& offer : OffersOf(document, i, from, {}))
        import.Offers.emplace(offer.Target(), std::move(offer));
      imports_.push_back(std::move(import));
    }
    fileName_ = ExtractFileName(document.FileName());
  }

  bool Empty() const { return imports_.empty(); }

  // The place a context names, "Section|Target", or that a reference or a context made of one
  // names, "File:Section|Target" or "File:Target[n]".
  TPlace Find(const std::string& context, const std::vector<std::string>& references) {
    if (const TPlace place = FindByContext(context); place.Offer != nullptr) return place;
    for (const std::string& reference : references) {
      if (const TPlace place = FindByReference(reference); place.Offer != nullptr) return place;
    }
    return FindByReference(context);
  }

  // Applies a translation of the right source; false when the source has changed since.
  bool Apply(const TPlace& place, const std::string& id, const std::string& translation,
             TImportCounts& counts) {
    const TOffer& offer = *place.Offer;
    if (WithLineFeeds(offer.Source) != id) return false;
    const std::string text = WithLineBreaksOf(translation, offer.Source);
    TSectionImport& import = *place.Import;
    if (const auto existing = import.Translations.find(offer.Target());
        existing != import.Translations.end()) {
      if (existing->second->Value == text) {
        ++counts.Unchanged;
        return true;
      }
      existing->second->Value = text;
    } else {
      auto entry = TVerbonix::NewEntry(ekProperty);
      entry->LanguageNo = import.Language;
      entry->ComponentName = offer.ComponentName;
      entry->PropertyName = offer.PropertyName;
      entry->SubIndex = offer.SubIndex;
      entry->Value = text;
      import.Translations[offer.Target()] = entry.get();
      import.Section->Engine->Languages().Add(std::move(entry));
    }
    ++counts.Changed;
    return true;
  }

 private:
  TPlace FindByContext(const std::string& context) {
    for (TSectionImport& import : imports_) {
      const std::optional<std::string>& name = import.Section->Name;
      std::string target = context;
      if (name) {
        if (!context.starts_with(*name + "|")) continue;
        target = context.substr(name->size() + 1);
      }
      if (const auto offer = import.Offers.find(target); offer != import.Offers.end())
        return {&import, &offer->second};
    }
    return {};
  }

  TPlace FindByReference(const std::string& reference) {
    const std::size_t colon = reference.find(':');
    if (colon == std::string::npos || !SameText(reference.substr(0, colon), fileName_)) return {};
    std::string target = reference.substr(colon + 1);
    if (target.ends_with(']')) {
      const std::size_t open = target.rfind('[');
      if (open == std::string::npos) return {};
      target = target.substr(0, open) + "%" + target.substr(open + 1, target.size() - open - 2);
    }
    if (const TPlace place = FindByContext(target); place.Offer != nullptr) return place;
    // The file holds one section, which the reference leaves out.
    if (imports_.size() != 1) return {};
    const auto offer = imports_.front().Offers.find(target);
    if (offer == imports_.front().Offers.end()) return {};
    return {&imports_.front(), &offer->second};
  }

  std::string fileName_;
  std::vector<TSectionImport> imports_;
};

// The language a catalogue is of: --language, else the one its header names, by name or by code.
std::string LanguageOf(const TArguments& arguments, const TDocument& document,
                       const TPoCatalogue& catalogue, const TCatalogueText& text,
                       const std::string& poName) {
  const std::optional<std::string> given = arguments.Name("--language");
  const std::string named = text(catalogue.HeaderField("X-Verbonix-Language"), 1);
  if (given && !named.empty() && named != *given) {
    FailFile(poName, "holds the language " + Cp1252ToUtf8(named) + ", not " + Cp1252ToUtf8(*given));
  }
  if (given) return *given;
  if (!named.empty()) return named;
  const std::string code = catalogue.HeaderField("Language");
  for (const TSection& section : document.Sections()) {
    for (const TLanguageEntry* language : LanguagesOf(*section.Engine)) {
      if (SameLanguage(code, LanguageCode(language->Value))) return language->Value;
    }
  }
  FailFile(poName, "names no language of " + document.FileName() +
                       (code.empty() ? "" : " (its Language is " + code + ")") +
                       "; give --language NAME (its languages: " +
                       Cp1252ToUtf8(LanguageList(document)) + ")");
}

class TSkipReport {
 public:
  TSkipReport(const std::string& poName, std::ostream& err) : poName_(poName), err_(err) {}

  void operator()(const TPoMessage& message, const std::string& shown, const std::string& reason) {
    const int line = message.Lines.Context != 0 ? message.Lines.Context : message.Lines.Id;
    err_ << "verbonix: " << poName_ << ":" << line << ": " << shown << ": skipped: " << reason
         << '\n';
  }

 private:
  const std::string& poName_;
  std::ostream& err_;
};

void Report(const TImportCounts& counts, std::ostream& err) {
  err << "verbonix: " << counts.Changed << " translations changed, " << counts.Unchanged
      << " unchanged; skipped: " << counts.Fuzzy << " fuzzy, " << counts.Obsolete << " obsolete, "
      << counts.Untranslated << " untranslated, " << counts.Outdated
      << " with a changed source text, " << counts.Unknown << " unknown\n";
}

}  // namespace

int RunPoImport(const TArguments& arguments, std::ostream& /*out*/, std::ostream& err) {
  const auto document = ReadDocument(arguments.Positional()[0], err);
  const std::string& poName = arguments.Positional()[1];
  const TPoCatalogue catalogue = ReadPoCatalogue(poName, ReadFileBytes(poName));
  const TCatalogueText text(poName, catalogue);
  const std::string language = LanguageOf(arguments, *document, catalogue, text, poName);
  const std::string source = text(catalogue.HeaderField("X-Verbonix-Source"), 1);
  TImporter importer(*document, language, source);
  if (importer.Empty()) {
    FailFile(document->FileName(), "has no language " + Cp1252ToUtf8(language) +
                                       " (its languages: " + Cp1252ToUtf8(LanguageList(*document)) +
                                       ")");
  }

  TImportCounts counts;
  TSkipReport skipped(poName, err);
  for (const TPoMessage& message : catalogue.Messages) {
    if (message.IsHeader()) continue;
    // Names in messages are the catalogue's own UTF-8, checked by its conversion.
    const int line = message.Lines.Id;
    const std::string context = message.Context.value_or("");
    const std::string shown =
        message.Context ? Cp1252ToUtf8(text(context, line))
                        : "msgid \"" + Cp1252ToUtf8(text(message.Id, line).substr(0, 40)) + "\"";
    if (message.Obsolete) {
      ++counts.Obsolete;
      skipped(message, shown, "obsolete");
      continue;
    }
    if (message.HasFlag("fuzzy")) {
      ++counts.Fuzzy;
      const bool changed = message.PreviousId && *message.PreviousId != message.Id;
      skipped(message, shown, changed ? "fuzzy, its source changed" : "fuzzy");
      continue;
    }
    std::vector<std::string> references;
    for (const std::string& reference : message.References)
      references.push_back(text(reference, line));
    const TPlace place = importer.Find(text(context, line), references);
    const std::string translation = text(message.Translation(), message.Lines.Translation);
    if (message.IdPlural || place.Offer == nullptr) {
      ++counts.Unknown;
      skipped(message, shown, "unknown: the file has no such text");
    } else if (translation.empty()) {
      ++counts.Untranslated;
    } else if (!importer.Apply(place, text(message.Id, line), translation, counts)) {
      ++counts.Outdated;
      skipped(message, shown,
              "source changed: the text is now \"" +
                  Cp1252ToUtf8(WithLineFeeds(place.Offer->Source)) + "\"");
    }
  }
  if (counts.Changed > 0) document->Save();
  Report(counts, err);
  return counts.Unknown > 0 || counts.Outdated > 0 ? 1 : 0;
}

}  // namespace qp::verbonix
