// What reading and writing an engine's "LanguagesData" costs as its records grow in number.
// Property records read and write in linear time. Languages are matched by the table's own
// linear look-ups, so reading many of them grows with the square of their number.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "bench/Sizes.h"
#include "components/Verbonix/Verbonix.h"
#include "platform/core/MemoryStream.h"

namespace qp {
namespace {

// A table of n property entries in three languages, as a large form would carry.
void FillProperties(TVerbonix& engine, std::int64_t n) {
  for (std::int64_t i = 0; i < n; ++i) {
    auto entry = TVerbonix::NewEntry(ekProperty);
    entry->LanguageNo = static_cast<std::int32_t>(i % 3);
    entry->ComponentName = "Component" + std::to_string(i / 3);
    entry->PropertyName = "Caption";
    entry->Value = "Text " + std::to_string(i);
    engine.Languages().Add(std::move(entry));
  }
}

// A table of n languages besides the base language.
void FillLanguages(TVerbonix& engine, std::int64_t n) {
  for (std::int64_t i = 1; i <= n; ++i) {
    auto entry = TVerbonix::NewEntry(ekLanguage);
    entry->LanguageNo = static_cast<std::int32_t>(i);
    entry->Value = "Language " + std::to_string(i);
    engine.Languages().Add(std::move(entry));
  }
}

void ReportBytes(benchmark::State& state, TMemoryStream& data) {
  state.SetBytesProcessed(state.iterations() * data.GetSize());
  state.SetComplexityN(state.range(0));
}

void ReadLanguagesData(benchmark::State& state, void (*fill)(TVerbonix&, std::int64_t)) {
  TVerbonix filled(nullptr);
  fill(filled, state.range(0));
  TMemoryStream data;
  filled.WriteLanguagesData(data);
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<TVerbonix>(nullptr);
    data.SetPosition(0);
    state.ResumeTiming();
    engine->ReadLanguagesData(data);
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  ReportBytes(state, data);
}
BENCHMARK_CAPTURE(ReadLanguagesData, properties, FillProperties)
    ->Apply(Linear<benchmark::kMillisecond>);
BENCHMARK_CAPTURE(ReadLanguagesData, languages, FillLanguages)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNSquared);

void WriteLanguagesData(benchmark::State& state) {
  TVerbonix engine(nullptr);
  FillProperties(engine, state.range(0));
  TMemoryStream data;
  for (auto _ : state) {
    data.Clear();
    engine.WriteLanguagesData(data);
  }
  ReportBytes(state, data);
}
BENCHMARK(WriteLanguagesData)->Apply(Linear<benchmark::kMillisecond>);

}  // namespace
}  // namespace qp
