// What removing components from a form costs, with the language engine told of each removal and
// the switch that follows binding the table to what is left: from 1,000 to 100,000 named
// components, each with its caption translated or, as the floor that the form's own bookkeeping
// and the memory of so many components set, untranslated. The engine's cost per removal must not
// grow with the number of components that went before.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/Sizes.h"
#include "components/Verbonix/Verbonix.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Label.h"

namespace qp {
namespace {

// A form with an engine and n named labels, each caption translated into English when asked.
class TLabelForm {
 public:
  TLabelForm(std::int64_t n, bool translated) : form_(std::make_unique<TForm>(nullptr)) {
    engine_ = new TVerbonix(form_.get());
    engine_->SetName("Verbonix1");
    engine_->SetParent(form_.get());
    engine_->Languages().Items(0)->Value = "Deutsch";
    engine_->AddLanguage("Englisch", nullptr);
    for (std::int64_t i = 0; i < n; ++i) {
      // Named before it joins the form: the form's check for a sibling of the same name is not
      // what is measured here.
      auto* label = new TLabel(nullptr);
      label->SetName(Name(i));
      label->SetCaption("Beschriftung " + std::to_string(i));
      form_->InsertComponent(label);
      labels_.push_back(label);
    }
    for (std::int64_t i = 0; translated && i < n; ++i) {
      auto entry = TVerbonix::NewEntry(ekProperty);
      entry->LanguageNo = 1;
      entry->ComponentName = Name(i);
      entry->PropertyName = "Caption";
      entry->Value = "Caption " + std::to_string(i);
      engine_->Languages().Add(std::move(entry));
    }
    engine_->Loaded();
  }

  // The last first, as a form frees its components.
  void RemoveAll() {
    while (!labels_.empty()) {
      delete labels_.back();
      labels_.pop_back();
    }
  }

  TVerbonix& Engine() { return *engine_; }

 private:
  static std::string Name(std::int64_t i) { return "Label" + std::to_string(i); }

  std::unique_ptr<TForm> form_;
  TVerbonix* engine_;
  std::vector<TLabel*> labels_;
};

void RemoveComponents(benchmark::State& state, bool translated) {
  for (auto _ : state) {
    state.PauseTiming();
    auto form = std::make_unique<TLabelForm>(state.range(0), translated);
    state.ResumeTiming();
    form->RemoveAll();
    form->Engine().SetLanguage("Englisch", false);
    state.PauseTiming();
    form.reset();
    state.ResumeTiming();
  }
  state.counters["per_removal"] = benchmark::Counter(
      static_cast<double>(state.range(0)),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetComplexityN(state.range(0));
}
BENCHMARK_CAPTURE(RemoveComponents, translated, true)->Apply(Linear<benchmark::kMillisecond>);
BENCHMARK_CAPTURE(RemoveComponents, untranslated, false)->Apply(Linear<benchmark::kMillisecond>);

}  // namespace
}  // namespace qp
