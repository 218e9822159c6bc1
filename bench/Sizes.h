#pragma once

// The sizes that the benchmarks measure at.

#include <benchmark/benchmark.h>

namespace qp {

// From 1,000 to 100,000 in steps of ten, with the times in Unit and fitted to a straight line.
template <benchmark::TimeUnit Unit = benchmark::kNanosecond>
void Linear(benchmark::internal::Benchmark* benchmark) {
  benchmark->RangeMultiplier(10)->Range(1000, 100000)->Unit(Unit)->Complexity(benchmark::oN);
}

}  // namespace qp
