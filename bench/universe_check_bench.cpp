// One Check_Universe of the default league: as built, and at the end of a
// played season (full game records, history rows and bracket).
#include "base/random.h"
#include "default_league.h"
#include "season/season_driver.h"
#include "season/universe_check.h"
#include "sim/play_by_play.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Check_Universe(benchmark::State& state) {
    Set_Play_By_Play_Enabled(false);
    Start_Default_League_Season();
    if (state.range(0) != 0) {
        Seed_Random(4357);
        Play_Weeks(22);
        Play_Weeks(22);
    }
    std::size_t violations = 0;
    for (auto _ : state) {
        std::vector<std::string> lines = Check_Universe();
        violations += lines.size();
        benchmark::DoNotOptimize(lines);
    }
    if (violations != 0) state.SkipWithError("the default league breaks an invariant");
    Set_Play_By_Play_Enabled(true);
    End_Default_League_Season();
}
BENCHMARK(BM_Check_Universe)->ArgName("played")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
