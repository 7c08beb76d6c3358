// Determinants of an 8 x 8 matrix (cofactor expansion) and of a 100 x 100
// matrix (elimination), and the adjugate and inverse at the larger size.
#include <cmath>

#include <benchmark/benchmark.h>

#include "bench/bench_context.h"
#include "library/core/matrix.h"

namespace {

using zuvo::bench::Ctx;

// The same n x n matrix is built on every run from sines, with 3 added to each diagonal cell.
zuvo::Value Sample(int n) {
  zuvo::Value v = zuvo::Value::Shaped(n, n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) v.At(i, j) = std::sin(i * 0.7 + j * 1.9) + (i == j ? 3.0 : 0.0);
  return v;
}

void BM_Determinant(benchmark::State& state) {
  // state.range(0) is the Arg value, so each benchmark runs once at size 8 and once at size 100.
  const zuvo::Value a = Sample(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(zuvo::Determinant(a, Ctx(10)));
}
BENCHMARK(BM_Determinant)->Arg(8)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_Adjugate(benchmark::State& state) {
  const zuvo::Value a = Sample(static_cast<int>(state.range(0)));
  // The matrix is built before the loop, so only the call itself is timed.
  for (auto _ : state) benchmark::DoNotOptimize(zuvo::Adjugate(a, Ctx(10)));
}
BENCHMARK(BM_Adjugate)->Arg(8)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_Inverse(benchmark::State& state) {
  const zuvo::Value a = Sample(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(zuvo::Inverse(a, Ctx(10)));
}
BENCHMARK(BM_Inverse)->Arg(8)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
