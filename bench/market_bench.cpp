// The computer managers' market on a league-sized block: one trade search as
// a computer-computer trade attempt runs it, and the weekly roster pass over
// every team.
#include "database/player_record.h"
#include "database/random.h"
#include "managers/depth_charts.h"
#include "managers/free_agency.h"
#include "managers/trades.h"
#include "sample_league.h"

#include <benchmark/benchmark.h>

namespace {

void Build_Sample() {
    Build_Sample_League(7);
    Install_Valuation_Hooks();
    Order_All_Depth_Charts();
}

// Team 3 and team 8 search for a package, from the needs to the final score.
void BM_Build_Computer_Trade(benchmark::State& state) {
    Build_Sample();
    Seed_Random(5);
    TEAM_NEEDS needsA;
    TEAM_NEEDS needsB;
    for (auto _ : state) {
        TRADE_OFFER offer;
        Clear_Trade_Offer(offer);
        offer.teamA = 3;
        offer.teamB = 8;
        Get_Team_Needs(offer.teamA, needsA);
        Get_Team_Needs(offer.teamB, needsB);
        benchmark::DoNotOptimize(Build_Computer_Trade(offer, needsA, needsB));
    }
}
BENCHMARK(BM_Build_Computer_Trade)->Unit(benchmark::kMillisecond);

// The weekly pass: every team's position minimums, and one team in six's
// free-agent move.
void BM_Manage_Computer_Rosters(benchmark::State& state) {
    Build_Sample();
    Seed_Random(5);
    int32_t week = 0;
    for (auto _ : state) {
        Set_Week(week++ % 17);
        Manage_Computer_Rosters();
    }
}
BENCHMARK(BM_Manage_Computer_Rosters)->Unit(benchmark::kMillisecond);

} // namespace
