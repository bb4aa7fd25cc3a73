/*
 * Times formatMoney on amounts counting up from 1234567, one per iteration.
 */
#include <benchmark/benchmark.h>

#include "core/MoneyText.h"

static void BM_FormatMoney(benchmark::State& state) {
    int64_t v = 1234567;
    for (auto _ : state) benchmark::DoNotOptimize(formatMoney(v++));
}
BENCHMARK(BM_FormatMoney);
