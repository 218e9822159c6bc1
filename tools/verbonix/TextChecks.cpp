// The checks that need the table alone: coverage, references and merged records.
#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "components/Verbonix/TextReferences.h"
#include "tools/verbonix/Checks.h"
#include "tools/verbonix/ReferenceScan.h"
#include "tools/verbonix/Table.h"

namespace qp::verbonix {

void CheckCoverage(const TVerbonix& table, TCheckReport& report) {
  // Every target once, in the order of its first entry, and per language which it translates.
  std::vector<const TLanguageEntry*> targets;
  std::unordered_map<TTargetKey, std::size_t, TTargetKeyHash> indexes;
  std::map<std::int32_t, std::vector<bool>> translated;
  std::vector<bool> emptyInBase;
  const TLanguageTable& entries = table.Languages();
  for (int i = 0; i < entries.Count(); ++i) {
    const TLanguageEntry* entry = entries.Items(i);
    if (entry == nullptr || entry->Kind != ekProperty) continue;
    const auto [place, isNew] = indexes.try_emplace(TTargetKey(*entry), targets.size());
    if (isNew) targets.push_back(entry);
    std::vector<bool>& own = translated[entry->LanguageNo];
    own.resize(targets.size());
    own[place->second] = true;
    if (entry->LanguageNo == 0) {
      emptyInBase.resize(targets.size());
      emptyInBase[place->second] = entry->Value.empty();
    }
  }
  emptyInBase.resize(targets.size());
  for (std::int32_t language : LanguageNumbersOf(table)) {
    std::vector<bool>& own = translated[language];
    own.resize(targets.size());
    // A text the base language leaves empty counts only where the language gives it one.
    std::size_t count = 0;
    std::size_t total = 0;
    std::vector<std::size_t> missing;
    for (std::size_t i = 0; i < targets.size(); ++i) {
      if (language != 0 && emptyInBase[i] && !own[i]) continue;
      ++total;
      if (own[i]) {
        ++count;
      } else {
        missing.push_back(i);
      }
    }
    const std::size_t percent = total == 0 ? 100 : count * 100 / total;
    std::string coverage = "coverage " + std::to_string(percent) + "% (" + std::to_string(count) +
                           " of " + std::to_string(total) + ")";
    // The base language misses nothing: the form's design values stand in for it.
    if (language == 0) {
      report.SetCoverage(language, coverage + ", the form's design values fill the rest");
      continue;
    }
    report.SetCoverage(language, std::move(coverage));
    for (const std::size_t i : missing)
      report.AddProblem(language, "missing: " + TargetName(*targets[i]));
  }
}

void CheckReferences(const TVerbonix& table, TCheckReport& report) {
  // Only a text with an ampersand can hold a reference.
  const auto mayRefer = [](const TLanguageEntry& entry) {
    return entry.Value.find(kReferenceMark) != std::string::npos;
  };
  const std::vector<const TLanguageEntry*> base = EntriesOf(table, 0);
  for (std::int32_t language : LanguageNumbersOf(table)) {
    TReferenceScan scan(table, language);
    std::unordered_set<TTargetKey, TTargetKeyHash> translated;
    for (const TLanguageEntry* entry : language == 0 ? base : EntriesOf(table, language)) {
      translated.emplace(*entry);
      if (!mayRefer(*entry)) continue;
      if (entry->IsProgramText()) {
        scan.Lookup(entry->PropertyName.substr(1), TargetName(*entry));
      } else {
        scan.Expand(entry->Value, TargetName(*entry));
      }
    }
    if (language != 0) {
      for (const TLanguageEntry* entry : base) {
        if (mayRefer(*entry) && !entry->IsProgramText() && !translated.contains(TTargetKey(*entry)))
          scan.Expand(entry->Value, TargetName(*entry) + " (the base language's value)");
      }
    }
    std::set<std::pair<std::string, std::string>> noted;
    for (const TReferenceScan::TMissing& missing : scan.Missing()) {
      if (noted.emplace(missing.Where, missing.Key).second)
        report.AddProblem(language, missing.Where + ": &" + missing.Key + "& refers to no text");
    }
    for (const std::vector<std::string>& cycle : scan.Cycles()) {
      std::string path;
      for (const std::string& key : cycle)
        path += (path.empty() ? "&" : " -> &") + key + "&";
      report.AddProblem(language, "reference cycle: " + path);
    }
  }
}

std::optional<char> AcceleratorOf(const std::string& caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return caption[i + 1];
    ++i;
  }
  return std::nullopt;
}

void CheckAcceleratorMarks(const TVerbonix& table, TCheckReport& report) {
  std::unordered_map<TTargetKey, const TLanguageEntry*, TTargetKeyHash> base;
  for (const TLanguageEntry* entry : EntriesOf(table, 0))
    base[TTargetKey(*entry)] = entry;
  TReferenceScan baseScan(table, 0);
  for (std::int32_t language : LanguageNumbersOf(table)) {
    if (language == 0) continue;
    TReferenceScan scan(table, language);
    for (const TLanguageEntry* entry : EntriesOf(table, language)) {
      const auto source = base.find(TTargetKey(*entry));
      if (entry->IsProgramText() || entry->Value.empty() || source == base.end()) continue;
      const std::string target = TargetName(*entry);
      const std::string marked = baseScan.Expand(source->second->Value, target);
      const std::string translated = scan.Expand(entry->Value, target);
      if (AcceleratorOf(marked) && !AcceleratorOf(translated)) {
        report.AddProblem(language, "no accelerator: " + target + " \"" + translated +
                                        "\" lacks the & that \"" + marked + "\" has");
      }
    }
  }
}

void CheckMergedRecords(const std::vector<TMergedRecord>& merged, TCheckReport& report) {
  std::set<std::pair<std::int32_t, std::string>> noted;
  for (const TMergedRecord& record : merged) {
    if (noted.emplace(record.LanguageNo, record.Target).second)
      report.AddProblem(record.LanguageNo, "duplicate record: " + record.Target +
                                               " is stored more than once; reading keeps the last "
                                               "value");
  }
}

}  // namespace qp::verbonix
