/*
 * Times one draw from a generator with a fixed seed, and one rounded scaling whose result feeds
 * the next pass.
 */
#include "base/arithmetic.h"
#include "base/random.h"

#include <benchmark/benchmark.h>

static void BM_Random(benchmark::State& state) {
    Seed_Random(4357);
    for (auto _ : state) benchmark::DoNotOptimize(Random(100));
}
BENCHMARK(BM_Random);

static void BM_Mul_Div(benchmark::State& state) {
    int32_t a = 12345;
    for (auto _ : state) {
        a = Mul_Div(a, 1001, 1000) + 1;
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(BM_Mul_Div);
