// What a language switch costs per applied entry as forms grow, with the table stored with the
// form and in an INI language file that has not changed, and what making the design values anew
// costs: all must grow linearly with the table.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/Sizes.h"
#include "components/Verbonix/Verbonix.h"
#include "platform/backends/headless/Windowing.h"
#include "platform/core/StringList.h"
#include "platform/system/Files.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ListBox.h"

namespace qp {
namespace {

// A form with an engine and a list box of n lines (with its window, as on a shown form), each
// line translated into English.
class TTranslatedList {
 public:
  explicit TTranslatedList(std::int64_t lines) {
    HeadlessWindowing().Reset();
    list_ = new TListBox(&form_);
    list_->SetName("ListBox1");
    list_->SetParent(&form_);
    engine_ = new TVerbonix(&form_);
    engine_->SetName("Verbonix1");
    engine_->SetParent(&form_);
    list_->Items()->BeginUpdate();
    for (std::int64_t i = 0; i < lines; ++i)
      list_->Items()->Add("Zeile " + std::to_string(i));
    list_->Items()->EndUpdate();
    form_.Handle();
    engine_->Languages().Items(0)->Value = "Deutsch";
    engine_->AddLanguage("Englisch", nullptr);
    for (std::int64_t i = 0; i < lines; ++i) {
      auto entry = TVerbonix::NewEntry(ekProperty);
      entry->LanguageNo = 1;
      entry->ComponentName = "ListBox1";
      entry->PropertyName = "Items";
      entry->SubIndex = static_cast<std::int32_t>(i);
      entry->Value = "Line " + std::to_string(i);
      engine_->Languages().Add(std::move(entry));
    }
    engine_->Loaded();
  }

  TVerbonix& Engine() { return *engine_; }

 private:
  TForm form_{nullptr};
  TListBox* list_;
  TVerbonix* engine_;
};

// Two switches per round: to English (its entries) and back (the design values).
void MeasureSwitches(benchmark::State& state, TVerbonix& engine) {
  for (auto _ : state) {
    engine.SetLanguage("Englisch", false);
    engine.SetLanguage("Deutsch", false);
    // The tests' window system records every message; the record is not the program's cost.
    state.PauseTiming();
    HeadlessWindowing().ClearMessageLog();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(2 * state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}

void SwitchLanguage(benchmark::State& state) {
  TTranslatedList form(state.range(0));
  MeasureSwitches(state, form.Engine());
}

// The same table read from an INI language file, which stays as it is: a switch looks at the
// file's age but does not read it again.
void SwitchLanguageWithIniFile(benchmark::State& state) {
  TTranslatedList form(state.range(0));
  const std::string file = TempDirectory() + "qp-bench-switch.ini";
  FileDelete(file);
  form.Engine().SaveIniLanguageFile(file);
  form.Engine().SetLanguageFile(file);
  MeasureSwitches(state, form.Engine());
  FileDelete(file);
}

BENCHMARK(SwitchLanguage)->Apply(Linear<benchmark::kMicrosecond>);
BENCHMARK(SwitchLanguageWithIniFile)->Apply(Linear<benchmark::kMicrosecond>);

void RebuildBaseEntries(benchmark::State& state) {
  TTranslatedList form(state.range(0));
  for (auto _ : state)
    form.Engine().RebuildBaseEntries();
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(RebuildBaseEntries)->Apply(Linear<benchmark::kMicrosecond>);

}  // namespace
}  // namespace qp
