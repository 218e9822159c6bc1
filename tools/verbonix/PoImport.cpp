// verbonix po import: the translations of a catalogue merged into a language.
#include <deque>
#include <optional>
#include <ostream>

#include "platform/system/CodePages.h"
#include "platform/system/Files.h"
#include "platform/system/Strings.h"
#include "tools/verbonix/CatalogueText.h"
#include "tools/verbonix/Commands.h"
#include "tools/verbonix/LanguageCodePage.h"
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

// The languages and targets of one section that messages go into.
struct TSectionImport {
  TSection* Section = nullptr;
  std::int32_t Language = -1;
  TOffers Offers;
  // The language's entry of each offer; nullptr while it has none.
  std::vector<TLanguageEntry*> Translations;
  // Where the language is its own source, the sources of the entries the import changed, as they
  // were read: later messages are compared with them.
  std::deque<std::string> KeptSources;
};

// Where a message goes: a section's import and the number of the offer there.
struct TPlace {
  TSectionImport* Import = nullptr;
  std::size_t Offer = TStringIndex::npos;

  bool Found() const { return Import != nullptr; }
  TOffer& Item() const { return Import->Offers.Items[Offer]; }
};

class TImporter {
 public:
  TImporter(TDocument& document, const std::string& language, const std::string& source)
      : language_(language) {
    for (std::size_t i = 0; i < document.Sections().size(); ++i) {
      TSection& section = document.Sections()[i];
      TSectionImport import;
      import.Section = &section;
      import.Language = section.Engine->FindLanguage(language, true);
      const std::int32_t from = source.empty() ? 0 : section.Engine->FindLanguage(source, true);
      if (import.Language == -1 || from == -1) continue;
      import.Offers = OffersOf(document, i, from, {});
      import.Translations = EntriesByOffer(*section.Engine, import.Language, import.Offers);
      imports_.push_back(std::move(import));
    }
    fileName_ = ExtractFileName(document.FileName());
  }

  bool Empty() const { return imports_.empty(); }

  // Gives each section's language a code page that holds the texts it now has, and says where
  // that changed it.
  void FitCodePages(std::ostream& err) {
    for (TSectionImport& import : imports_) {
      const TSection& section = *import.Section;
      const std::optional<int> page =
          FitLanguageCodePage(*section.Engine, import.Language, section.EngineName);
      if (!page) continue;
      err << "verbonix: note: " << (section.Name ? *section.Name + ": " : "") << language_
          << " is stored in the code page " << CodePageName(*page)
          << " now, which holds its texts (CodePage " << *page << ")\n";
    }
  }
  const std::string& Language() const { return language_; }

  // The place a context names, "Section|Target", or that a reference or a context made of one
  // names, "File:Section|Target" or "File:Target[n]".
  TPlace Find(std::string_view context, const std::vector<std::string>& references) {
    if (const TPlace place = FindByContext(context); place.Found()) return place;
    for (const std::string& reference : references) {
      if (const TPlace place = FindByReference(reference); place.Found()) return place;
    }
    return FindByReference(context);
  }

  // Applies a translation of the right source; false when the source has changed since.
  bool Apply(const TPlace& place, const std::string& id, const std::string& translation,
             TImportCounts& counts) {
    TOffer& offer = place.Item();
    if (WithLineFeeds(offer.Source) != id) return false;
    std::string text = WithLineBreaksOf(translation, offer.Source);
    TSectionImport& import = *place.Import;
    if (TLanguageEntry* existing = import.Translations[place.Offer]; existing != nullptr) {
      if (existing->Value == text) {
        ++counts.Unchanged;
        return true;
      }
      if (offer.Source.data() == existing->Value.data())
        offer.Source = import.KeptSources.emplace_back(existing->Value);
      existing->Value = std::move(text);
    } else {
      auto entry = TVerbonix::NewEntry(ekProperty);
      entry->LanguageNo = import.Language;
      entry->ComponentName = std::string(offer.ComponentName);
      entry->PropertyName = std::string(offer.PropertyName);
      entry->SubIndex = offer.SubIndex;
      entry->Value = std::move(text);
      import.Translations[place.Offer] = entry.get();
      import.Section->Engine->Languages().Add(std::move(entry));
    }
    ++counts.Changed;
    return true;
  }

 private:
  static TPlace InSection(TSectionImport& import, std::string_view target) {
    const std::size_t offer = import.Offers.Targets.Find(target);
    if (offer == TStringIndex::npos) return {};
    return {&import, offer};
  }

  TPlace FindByContext(std::string_view context) {
    for (TSectionImport& import : imports_) {
      const std::optional<std::string>& name = import.Section->Name;
      std::string_view target = context;
      if (name) {
        if (!context.starts_with(*name) || !context.substr(name->size()).starts_with('|')) continue;
        target = context.substr(name->size() + 1);
      }
      if (const TPlace place = InSection(import, target); place.Found()) return place;
    }
    return {};
  }

  TPlace FindByReference(std::string_view reference) {
    const std::size_t colon = reference.find(':');
    if (colon == std::string_view::npos || !SameText(reference.substr(0, colon), fileName_))
      return {};
    std::string target(reference.substr(colon + 1));
    if (target.ends_with(']')) {
      const std::size_t open = target.rfind('[');
      if (open == std::string::npos) return {};
      target = target.substr(0, open) + "%" + target.substr(open + 1, target.size() - open - 2);
    }
    if (const TPlace place = FindByContext(target); place.Found()) return place;
    // The file holds one section, which the reference leaves out.
    if (imports_.size() != 1) return {};
    return InSection(imports_.front(), target);
  }

  std::string language_;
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
    FailFile(poName, "holds the language " + named + ", not " + *given);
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
                       "; give --language NAME (its languages: " + LanguageList(document) + ")");
}

void Report(const TImportCounts& counts, std::ostream& err) {
  err << "verbonix: " << counts.Changed << " translations changed, " << counts.Unchanged
      << " unchanged; skipped: " << counts.Fuzzy << " fuzzy, " << counts.Obsolete << " obsolete, "
      << counts.Untranslated << " untranslated, " << counts.Outdated
      << " with a changed source text, " << counts.Unknown << " unknown\n";
}

// One import: the catalogue's messages applied one by one as they are read, the header first.
class TImportRun {
 public:
  TImportRun(TDocument& document, const TArguments& arguments, const TPoCatalogue& header,
             const std::string& poName)
      : poName_(poName),
        text_(poName, header),
        importer_(document, LanguageOf(arguments, document, header, text_, poName),
                  text_(header.HeaderField("X-Verbonix-Source"), 1)) {
    if (importer_.Empty()) {
      FailFile(document.FileName(), "has no language " + importer_.Language() +
                                        " (its languages: " + LanguageList(document) + ")");
    }
  }

  const TImportCounts& Counts() const { return counts_; }
  void FitCodePages(std::ostream& err) { importer_.FitCodePages(err); }
  // One line for each message skipped, to show once the whole catalogue has been read.
  const std::string& Skipped() const { return skipped_; }

  void Take(const TPoMessage& message) {
    if (message.IsHeader()) return;
    // Names in messages are the catalogue's own UTF-8, checked by its conversion.
    const int line = message.Lines.Id;
    const std::string context = text_(message.Context.value_or(""), line);
    const std::string shown =
        message.Context ? context : "msgid \"" + text_(message.Id, line).substr(0, 40) + "\"";
    if (message.Obsolete) {
      ++counts_.Obsolete;
      return Skip(message, shown, "obsolete");
    }
    if (message.HasFlag("fuzzy")) {
      ++counts_.Fuzzy;
      const bool changed = message.PreviousId && *message.PreviousId != message.Id;
      return Skip(message, shown, changed ? "fuzzy, its source changed" : "fuzzy");
    }
    std::vector<std::string> references;
    for (const std::string& reference : message.References)
      references.push_back(text_(reference, line));
    const TPlace place = importer_.Find(context, references);
    const std::string translation = text_(message.Translation(), message.Lines.Translation);
    if (message.IdPlural || !place.Found()) {
      ++counts_.Unknown;
      Skip(message, shown, "unknown: the file has no such text");
    } else if (translation.empty()) {
      ++counts_.Untranslated;
    } else if (!importer_.Apply(place, text_(message.Id, line), translation, counts_)) {
      ++counts_.Outdated;
      Skip(message, shown,
           "source changed: the text is now \"" + WithLineFeeds(place.Item().Source) + "\"");
    }
  }

 private:
  void Skip(const TPoMessage& message, const std::string& shown, const std::string& reason) {
    const int line = message.Lines.Context != 0 ? message.Lines.Context : message.Lines.Id;
    skipped_ += "verbonix: " + poName_ + ":" + std::to_string(line) + ": " + shown +
                ": skipped: " + reason + "\n";
  }

  const std::string& poName_;
  TCatalogueText text_;
  TImporter importer_;
  TImportCounts counts_;
  std::string skipped_;
};

}  // namespace

int RunPoImport(const TArguments& arguments, std::ostream& /*out*/, std::ostream& err) {
  const auto document = ReadDocument(arguments.Positional()[0], err);
  const std::string& poName = arguments.Positional()[1];
  TImportCounts counts;
  {
    // The header says how to read the messages, so any before it wait for it.
    std::optional<TImportRun> run;
    std::vector<TPoMessage> waiting;
    const auto start = [&](const TPoCatalogue& header) {
      run.emplace(*document, arguments, header, poName);
      for (const TPoMessage& message : waiting)
        run->Take(message);
      waiting.clear();
    };
    TFileBlocks file(poName);
    ReadPoMessages(
        poName, [&] { return file.Next(); },
        [&](TPoMessage&& message) {
          if (run) return run->Take(message);
          if (!message.IsHeader()) return waiting.push_back(std::move(message));
          TPoCatalogue header;
          header.Messages.push_back(std::move(message));
          start(header);
        });
    if (!run) start({});
    err << run->Skipped();
    counts = run->Counts();
    if (counts.Changed > 0) run->FitCodePages(err);
  }
  if (counts.Changed > 0) document->Save();
  Report(counts, err);
  return counts.Unknown > 0 || counts.Outdated > 0 ? 1 : 0;
}

}  // namespace qp::verbonix
