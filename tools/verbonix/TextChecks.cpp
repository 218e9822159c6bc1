// The checks that need the table alone: coverage, references and merged records.
#include <map>
#include <unordered_set>

#include "tools/verbonix/Checks.h"
#include "tools/verbonix/ReferenceScan.h"
#include "tools/verbonix/Table.h"

namespace qp::verbonix {

void CheckCoverage(const TVerbonix& table, TCheckReport& report) {
  std::vector<std::string> targets;
  std::unordered_set<std::string> known;
  std::map<std::int32_t, std::unordered_set<std::string>> translated;
  const TLanguageTable& entries = table.Languages();
  for (int i = 0; i < entries.Count(); ++i) {
    const TLanguageEntry* entry = entries.Items(i);
    if (entry == nullptr || entry->Kind != ekProperty) continue;
    std::string target = TargetName(*entry);
    if (known.insert(target).second) targets.push_back(target);
    translated[entry->LanguageNo].insert(std::move(target));
  }
  for (std::int32_t language : LanguageNumbersOf(table)) {
    const std::unordered_set<std::string>& own = translated[language];
    const std::size_t percent = targets.empty() ? 100 : own.size() * 100 / targets.size();
    std::string coverage = "coverage " + std::to_string(percent) + "% (" +
                           std::to_string(own.size()) + " of " + std::to_string(targets.size()) +
                           ")";
    // The base language misses nothing: the form's design values stand in for it.
    if (language == 0) {
      report.SetCoverage(language, coverage + ", the form's design values fill the rest");
      continue;
    }
    report.SetCoverage(language, std::move(coverage));
    for (const std::string& target : targets) {
      if (!own.contains(target)) report.AddProblem(language, "missing: " + target);
    }
  }
}

void CheckReferences(const TVerbonix& table, TCheckReport& report) {
  for (std::int32_t language : LanguageNumbersOf(table)) {
    TReferenceScan scan(table, language);
    std::unordered_set<std::string> translated;
    for (const TLanguageEntry* entry : EntriesOf(table, language)) {
      const std::string target = TargetName(*entry);
      translated.insert(target);
      if (IsTextEntry(*entry)) {
        scan.Lookup(entry->PropertyName.substr(1), target);
      } else {
        scan.Expand(entry->Value, target);
      }
    }
    if (language != 0) {
      for (const TLanguageEntry* entry : EntriesOf(table, 0)) {
        const std::string target = TargetName(*entry);
        if (!IsTextEntry(*entry) && !translated.contains(target))
          scan.Expand(entry->Value, target + " (the base language's value)");
      }
    }
    for (const TReferenceScan::TMissing& missing : scan.Missing())
      report.AddProblem(language, missing.Where + ": &" + missing.Key + "& refers to no text");
    for (const std::vector<std::string>& cycle : scan.Cycles()) {
      std::string path;
      for (const std::string& key : cycle)
        path += (path.empty() ? "&" : " -> &") + key + "&";
      report.AddProblem(language, "reference cycle: " + path);
    }
  }
}

void CheckMergedRecords(const TSection& section, TCheckReport& report) {
  for (const TMergedRecord& record : section.Merged) {
    report.AddProblem(record.LanguageNo, "duplicate record: " + record.Target +
                                             " is stored more than once; reading keeps the last "
                                             "value");
  }
}

}  // namespace qp::verbonix
