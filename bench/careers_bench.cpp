// The players' careers on a league-sized block: one off-season's yearly step
// of every player, and the college class of a draft (names read from the
// installed name files).
#include "base/random.h"
#include "database/player_record.h"
#include "finance/finance.h"
#include "lifecycle/name_files.h"
#include "lifecycle/player_generation.h"
#include "lifecycle/player_templates.h"
#include "lifecycle/retirement.h"
#include "managers/player_valuation.h"
#include "sample_league.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

void Build_Sample() {
    Build_Sample_League(11);
    Install_Valuation_Hooks();
    Install_Player_Creation_Hook();
    Seed_Random(11);
}

// The yearly step of the free agents and of every player of the 32 teams,
// each time from the same league.
void BM_League_Yearly_Step(benchmark::State& state) {
    Build_Sample();
    auto saved = std::make_unique<UNIVERSE>(Universe());
    for (auto _ : state) {
        state.PauseTiming();
        Universe() = *saved;
        Rebuild_Player_Index();
        state.ResumeTiming();
        for (int nTeam = FREE_AGENTS; nTeam >= 0; --nTeam) {
            if (Valid_Team(nTeam)) Process_Team_Year(nTeam);
        }
    }
}
BENCHMARK(BM_League_Yearly_Step)->Unit(benchmark::kMillisecond);

// 237 college players into the emptied pool.
void BM_Create_College_Class(benchmark::State& state) {
    Build_Sample();
    Build_Player_Templates();
    Count_Name_Lines();
    for (auto _ : state) {
        state.PauseTiming();
        for (int nTeam = COLLEGE_POOL_FIRST; nTeam <= COLLEGE_POOL_LAST; ++nTeam) {
            for (int nPlayer = 0; nPlayer < PLAYERS_PER_TEAM; ++nPlayer) Clear_Player(nTeam, nPlayer);
        }
        state.ResumeTiming();
        Create_College_Class();
    }
}
BENCHMARK(BM_Create_College_Class)->Unit(benchmark::kMillisecond);

} // namespace
