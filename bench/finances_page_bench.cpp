// The Finances page's costliest columns: a unit grade compares the team's
// unit with the league's average, so every cell values the unit of every team.
#include "database/universe.h"
#include "default_league.h"
#include "news/finances_page.h"

#include <benchmark/benchmark.h>

namespace {

// One league's rows (up to 18 teams) with five unit columns, as the page draws them.
void BM_Finances_Unit_Columns(benchmark::State& state) {
    Start_Default_League_Season(false);
    char text[PAGE_TEXT_SIZE];
    for (auto _ : state) {
        for (int k = 0; k < 18; ++k) {
            const int team = Team_Of_League(0, k);
            if (team == NO_TEAM) break;
            for (int32_t stat = FIRST_UNIT_STAT; stat < FIRST_UNIT_STAT + 5; ++stat) {
                Finance_Stat_Text(team, stat, text);
                benchmark::DoNotOptimize(text[0]);
            }
        }
    }
    End_Default_League_Season();
}
BENCHMARK(BM_Finances_Unit_Columns)->Unit(benchmark::kMillisecond);

} // namespace
