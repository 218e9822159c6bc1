// verbonix convert: the tables of one file written into another, of any kind.
#include <algorithm>

#include "tools/verbonix/Commands.h"
#include "tools/verbonix/Document.h"
#include "tools/verbonix/Table.h"
#include "tools/verbonix/ToolError.h"

namespace qp::verbonix {
namespace {

std::string SectionList(const TDocument& document) {
  std::string list;
  for (const TSection& section : document.Sections()) {
    if (!list.empty()) list += ", ";
    list += section.Name.value_or("(none)");
  }
  return list.empty() ? "none" : list;
}

// The sections of source that go over: all, or the one --section names. An INI file's one
// table takes that name.
std::vector<TSection> ChosenSections(TDocument& source, const std::optional<std::string>& name) {
  std::vector<TSection>& sections = source.Sections();
  if (sections.empty()) FailFile(source.FileName(), "holds no language table");
  if (!name) return std::move(sections);
  if (source.Kind() == TFileKind::IniFile) {
    sections.front().Name = name;
    return std::move(sections);
  }
  const auto found = std::find_if(sections.begin(), sections.end(),
                                  [&](const TSection& section) { return section.Name == name; });
  if (found == sections.end()) {
    FailFile(source.FileName(),
             "has no section " + *name + " (its sections: " + SectionList(source) + ")");
  }
  std::vector<TSection> chosen;
  chosen.push_back(std::move(*found));
  return chosen;
}

// The entries of an INI file's table, which knows its languages by name alone, in the place of
// the property entries of engine: each goes to the engine's language of its name, the base
// language's included, and a name the engine lacks becomes a new language of it.
void MergeByLanguageName(const TVerbonix& ini, TVerbonix& engine) {
  TLanguageTable& table = engine.Languages();
  for (int i = 1; i < table.Count(); ++i) {
    if (const TLanguageEntry* entry = table.Items(i); entry != nullptr && entry->Kind != ekLanguage)
      table.Free(i);
  }
  table.Pack();
  for (const TLanguageEntry* entry : EntriesOfAllLanguages(ini)) {
    const std::string name = LanguageName(ini, entry->LanguageNo);
    if (engine.FindLanguage(name, true) == -1) engine.AddLanguage(name, nullptr);
    auto copy = TVerbonix::CopyEntry(*entry);
    copy->LanguageNo = engine.FindLanguage(name, true);
    table.Add(std::move(copy));
  }
}

// A form's engines take the tables of their sections; the table of an INI file, which has no
// section name, goes to a form's only engine.
void PutIntoForm(std::vector<TSection> chosen, TDocument& form) {
  std::vector<TSection>& engines = form.Sections();
  if (engines.size() == 1 && chosen.size() == 1 && !chosen.front().Name) {
    MergeByLanguageName(*chosen.front().Engine, *engines.front().Engine);
    return;
  }
  bool matched = false;
  for (TSection& section : chosen) {
    const auto engine = std::find_if(engines.begin(), engines.end(), [&](const TSection& e) {
      return section.Name && e.Name == section.Name;
    });
    if (engine == engines.end()) continue;
    engine->Engine = std::move(section.Engine);
    matched = true;
  }
  if (!matched) {
    FailFile(form.FileName(),
             "has no engine of the sections given (its sections: " + SectionList(form) + ")");
  }
}

void PutIntoLanguageFile(std::vector<TSection> chosen, TDocument& target) {
  for (const TSection& section : chosen) {
    if (!section.Name) {
      FailFile(target.FileName(),
               "a language file keeps each table under a section name; give --section NAME");
    }
  }
  target.Sections() = std::move(chosen);
}

}  // namespace

int RunConvert(const TArguments& arguments, std::ostream& /*out*/, std::ostream& err) {
  const std::string& from = arguments.Positional()[0];
  const std::string& to = arguments.Positional()[1];
  const auto source = ReadDocument(from, err);
  std::vector<TSection> chosen = ChosenSections(*source, arguments.Name("--section"));
  const auto target = TargetDocument(to, err);
  switch (target->Kind()) {
    case TFileKind::Form:
      PutIntoForm(std::move(chosen), *target);
      break;
    case TFileKind::LanguageFile:
      PutIntoLanguageFile(std::move(chosen), *target);
      break;
    case TFileKind::IniFile:
      target->Sections() = std::move(chosen);
      break;
  }
  target->Save();
  return 0;
}

}  // namespace qp::verbonix
