// verbonix check: what a translator or maintainer should look at in the tables of files.
#include <map>
#include <ostream>

#include "tools/verbonix/Checks.h"
#include "tools/verbonix/Commands.h"
#include "tools/verbonix/FormDocument.h"
#include "tools/verbonix/SafeFile.h"

namespace qp::verbonix {
namespace {

// A form given with --form: only its components matter, not its engines' tables.
struct TFormFile {
  std::string FileName;
  TFormObject Tree;
};

// The form a section's engine lives on: its description and the engine's name there.
struct TEngineOnForm {
  const std::string* FileName;
  const TFormObject* Tree;
  std::string EngineName;
};

// The engines of the forms that load a section: the one its name names, or, for an INI file,
// which every engine may load, the first engine of every form.
std::vector<TEngineOnForm> EnginesOf(const TSection& section, const std::vector<TFormFile>& forms) {
  std::vector<TEngineOnForm> engines;
  for (const TFormFile& form : forms) {
    for (const TFormObject* engine : EngineObjectsOf(form.Tree)) {
      if (!section.Name || form.Tree.ClassName + engine->Name == *section.Name) {
        engines.push_back({&form.FileName, &form.Tree, engine->Name});
        break;
      }
    }
  }
  return engines;
}

void ReportUnresolved(const TUnresolvedEntry& entry, TCheckReport& report) {
  report.AddProblem(entry.LanguageNo, "unresolved: " + entry.Target + ": " + entry.Reason);
}

// Entries that every form's engine leaves unresolved: in a shared INI file, an entry of one
// form is unresolved on all others.
void CheckBindings(const TVerbonix& table, const std::vector<TEngineOnForm>& engines,
                   TCheckReport& report) {
  const auto unresolved = [&](const TEngineOnForm& engine) {
    return UnresolvedEntries(table, *engine.FileName, *engine.Tree, engine.EngineName);
  };
  if (engines.size() == 1) {
    for (const TUnresolvedEntry& entry : unresolved(engines.front()))
      ReportUnresolved(entry, report);
    return;
  }
  std::map<std::pair<std::int32_t, std::string>, std::size_t> forms;
  for (std::size_t i = 0; i < engines.size(); ++i) {
    for (const TUnresolvedEntry& entry : unresolved(engines[i])) {
      // Counted only while every form before left it unresolved.
      std::size_t& count = forms[{entry.LanguageNo, entry.Target}];
      if (count++ == i && i + 1 == engines.size()) ReportUnresolved(entry, report);
    }
  }
}

int CheckSection(const TDocument& document, std::size_t index, const std::vector<TFormFile>& forms,
                 std::ostream& out) {
  const TSection& section = document.Sections()[index];
  const TVerbonix& table = *section.Engine;
  TCheckReport report;
  CheckCoverage(table, report);
  CheckReferences(table, report);
  CheckAcceleratorMarks(table, report);
  CheckMergedRecords(document.MergedRecords(index), report);
  std::vector<TEngineOnForm> engines;
  if (const auto* form = dynamic_cast<const TFormDocument*>(&document)) {
    engines.push_back({&document.FileName(), &form->Tree(), form->EngineObject(index).Name});
  } else {
    engines = EnginesOf(section, forms);
  }
  if (!engines.empty()) CheckBindings(table, engines, report);
  for (const TEngineOnForm& engine : engines)
    CheckAccelerators(table, *engine.Tree, report);
  report.Print(out, document.FileName() + (section.Name ? " [" + *section.Name + "] " : " "),
               table);
  return report.Problems();
}

}  // namespace

int RunCheck(const TArguments& arguments, std::ostream& out, std::ostream& err) {
  std::vector<TFormFile> forms;
  for (const std::string& form : arguments.Values("--form"))
    forms.push_back({form, ParseFormFile(form, ReadFileBytes(form))});
  int problems = 0;
  for (const std::string& file : arguments.Positional()) {
    const auto document = ReadDocument(file, err);
    for (std::size_t i = 0; i < document->Sections().size(); ++i)
      problems += CheckSection(*document, i, forms, out);
  }
  out << (problems == 0   ? "no problems"
          : problems == 1 ? "1 problem"
                          : std::to_string(problems) + " problems")
      << " found\n";
  return problems == 0 ? 0 : 1;
}

}  // namespace qp::verbonix
