// The computer managers' market on a league-sized block: one trade search as
// a computer-computer trade attempt runs it, and the weekly roster pass over
// every team.
#include "base/random.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "finance/finance.h"
#include "managers/depth_charts.h"
#include "managers/free_agency.h"
#include "managers/trades.h"
#include "sample_league.h"

#include <benchmark/benchmark.h>

namespace {

// A stand-in for the player lifecycle's veterans: a copy of the league's
// first player of the position under a new ID, without history rows.
int Copy_Veteran(int nTeam, int nPlayer, int position) {
    static int32_t s_NextId = 2000000;
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        for (int s = 0; s < Count_Players(t); ++s) {
            if (Get_Vital_Stat(t, s, VS_POSITION) != position) continue;
            PLAYER_RECORD record;
            Copy_Player_To_Memory(&record, t, s);
            record.vital[VS_ID] = s_NextId++;
            record.vital[VS_INJURY_WEEKS] = 0;
            for (auto& row : record.history) row = -1;
            record.currentHistory = -1;
            Copy_Player_From_Memory(nTeam, nPlayer, &record);
            return 1;
        }
    }
    return 0;
}

void Build_Sample() {
    Build_Sample_League(7);
    Install_Valuation_Hooks();
    Set_Player_Creation_Function(Copy_Veteran);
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
