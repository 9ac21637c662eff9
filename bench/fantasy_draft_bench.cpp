// The fantasy draft on a league-sized block: one computer pick, which values
// every undrafted player, and a whole draft of all the league's players.
#include "database/player_record.h"
#include "database/team_record.h"
#include "finance/finance.h"
#include "lifecycle/fantasy_draft.h"
#include "managers/player_valuation.h"
#include "sample_league.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>

namespace {

void Build_Sample() {
    Build_Sample_League(7);
    Install_Valuation_Hooks();
    for (int t = 0; t < Count_Teams(); ++t) Set_Team_Stat(t, TEAM_CONTROL, CONTROL_COMPUTER);
}

// The first pick: about 2,000 undrafted players are valued.
void BM_Choose_Fantasy_Player(benchmark::State& state) {
    Build_Sample();
    int8_t slot[2];
    for (auto _ : state) benchmark::DoNotOptimize(Choose_Fantasy_Player(3, slot));
}
BENCHMARK(BM_Choose_Fantasy_Player)->Unit(benchmark::kMicrosecond);

// Every pick of a draft with all teams computer-controlled, and the moves.
void BM_Whole_Fantasy_Draft(benchmark::State& state) {
    Build_Sample();
    auto pLeague = std::make_unique<UNIVERSE>(Universe());
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(&Universe(), pLeague.get(), sizeof(UNIVERSE));
        state.ResumeTiming();
        Start_Fantasy_Draft(ORDER_RANDOM, ORDER_SNAKE);
        while (Get_Fantasy_Draft_Phase() != FANTASY_NONE) Next_Fantasy_Pick();
    }
}
BENCHMARK(BM_Whole_Fantasy_Draft)->Unit(benchmark::kMillisecond);

} // namespace
