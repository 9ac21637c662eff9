// The computer managers' judgement on a league-sized block: one trade
// evaluation as the trade search repeats it, the team needs it is given, and
// the ordering of every team's depth chart.
#include "database/player_record.h"
#include "finance/finance.h"
#include "managers/depth_charts.h"
#include "managers/player_valuation.h"
#include "managers/trade_offer.h"
#include "sample_league.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr int TEAMS = 32;

void Build_Sample() {
    Build_Sample_League(7);
    Install_Valuation_Hooks();
}

// Team 1 offers a quarterback, a receiver and a lineman for team 2's back,
// receiver and defensive end.
void BM_Evaluate_Trade_Offer_3_For_3(benchmark::State& state) {
    Build_Sample();
    Order_All_Depth_Charts();
    TEAM_NEEDS needs;
    Get_Team_Needs(2, needs);
    TRADE_OFFER offer;
    Clear_Trade_Offer(offer);
    offer.teamA = 1;
    offer.teamB = 2;
    const int8_t fromA[] = {1, 12, 18};
    const int8_t fromB[] = {4, 11, 27};
    std::memcpy(offer.itemsA, fromA, sizeof fromA);
    std::memcpy(offer.itemsB, fromB, sizeof fromB);
    for (auto _ : state) benchmark::DoNotOptimize(Evaluate_Trade_Offer(offer, needs));
}
BENCHMARK(BM_Evaluate_Trade_Offer_3_For_3);

// The needs a trade search computes once per team.
void BM_Get_Team_Needs(benchmark::State& state) {
    Build_Sample();
    Order_All_Depth_Charts();
    TEAM_NEEDS needs;
    for (auto _ : state) {
        Get_Team_Needs(5, needs);
        benchmark::DoNotOptimize(needs);
    }
}
BENCHMARK(BM_Get_Team_Needs)->Unit(benchmark::kMicrosecond);

// All 32 depth charts from shuffled rosters.
void BM_Order_All_Depth_Charts(benchmark::State& state) {
    Build_Sample();
    std::mt19937 generator(3);
    for (int t = 0; t < TEAMS; ++t) {
        int players = Count_Players(t);
        for (int s = players - 1; s > 0; --s)
            Swap_Players(t, s, t, static_cast<int>(generator() % static_cast<uint32_t>(s + 1)));
    }
    std::vector<TEAM_BLOCK> shuffled(Universe().teams, Universe().teams + TEAMS);
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(Universe().teams, shuffled.data(), TEAMS * sizeof(TEAM_BLOCK));
        state.ResumeTiming();
        Order_All_Depth_Charts();
    }
}
BENCHMARK(BM_Order_All_Depth_Charts)->Unit(benchmark::kMicrosecond);

} // namespace
