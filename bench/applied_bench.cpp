// Speed of the applied functions on the largest inputs a line can give them.
#include <benchmark/benchmark.h>

#include "bench/bench_context.h"
#include "base/value.h"
#include "library/applied/combinatorics.h"
#include "library/applied/distributions.h"
#include "library/applied/random.h"

namespace {

using zuvo::bench::Ctx;

// Seeding with 1 gives every run the same 100 x 100 grid, the largest shape a value may take, with
// values from -5 to 5.
void BM_NormalOfFullGrid(benchmark::State& state) {
  zuvo::SeedRandom(1);
  const zuvo::Value x = zuvo::RandomFillRange(100, 100, -5, 5, u"实数", Ctx());
  for (auto _ : state) benchmark::DoNotOptimize(zuvo::NormalAt(x, 0, 1, Ctx()));
}
BENCHMARK(BM_NormalOfFullGrid)->Unit(benchmark::kMillisecond);

void BM_Fibonacci1000(benchmark::State& state) {
  const zuvo::Value x = zuvo::Value::Number(1000);
  // Ctx(10) only resets the decimals of the one thread-local context, so messages from earlier
  // iterations stay in it.
  for (auto _ : state) benchmark::DoNotOptimize(zuvo::FibonacciNumbers(x, Ctx(10)));
}
BENCHMARK(BM_Fibonacci1000)->Unit(benchmark::kMicrosecond);

void BM_Catalan100(benchmark::State& state) {
  const zuvo::Value x = zuvo::Value::Number(100);
  for (auto _ : state) benchmark::DoNotOptimize(zuvo::CatalanNumbers(x, Ctx(10)));
}
BENCHMARK(BM_Catalan100)->Unit(benchmark::kMicrosecond);

void BM_CombinationsOfFullGrid(benchmark::State& state) {
  zuvo::Value n = zuvo::Value::Shaped(100, 100), k = zuvo::Value::Shaped(100, 100);
  // Cell i gets n = 1000 + i % 100 and k = i % 500. For example, cell 250 gives n 1050 and k 250,
  // so k always stays below n.
  for (std::size_t i = 0; i < n.Size(); ++i) {
    n.Cell(i) = 1000 + static_cast<double>(i % 100);
    k.Cell(i) = static_cast<double>(i % 500);
  }
  for (auto _ : state) benchmark::DoNotOptimize(zuvo::CombinationsOf(n, k, Ctx(10)));
}
BENCHMARK(BM_CombinationsOfFullGrid)->Unit(benchmark::kMillisecond);

}  // namespace
