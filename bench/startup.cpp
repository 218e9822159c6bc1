// Quietpane's start-up on the headless window system, from the first step to the icon in the
// notification area with both forms read and the saved language applied.
#include <benchmark/benchmark.h>

#include "app/Program.h"
#include "platform/backends/headless/Shell.h"
#include "platform/backends/headless/Windowing.h"

namespace qp {
namespace {

void StartQuietpaneToTheIcon(benchmark::State& state) {
  for (auto _ : state) {
    StartQuietpane();
    state.PauseTiming();
    if (HeadlessShell().IconCount() != 1) state.SkipWithError("no icon in the notification area");
    // With nothing to do, the loop goes idle and the program ends as if quit.
    HeadlessWindowing().SetIdleHook(nullptr);
    RunQuietpaneLoop();
    HeadlessWindowing().Reset();
    HeadlessShell().Reset();
    state.ResumeTiming();
  }
}
BENCHMARK(StartQuietpaneToTheIcon)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qp
