// The money of one game: the attendance demand at set-up and the settlement
// afterwards, in a league of two game-ready teams.
#include "base/random.h"
#include "database/financial_stats.h"
#include "database/team_record.h"
#include "finance/finance.h"
#include "game_builder.h"

#include <benchmark/benchmark.h>

namespace {

void Prepare() {
    Start_Game_League();
    for (int t : {TEST_HOME, TEST_VISITOR}) {
        Set_Team_Financial_Stat(t, FS_LOYALTY, 1000);
        Set_Team_Financial_Stat(t, FS_TICKET_PRICE, 3000);
        Set_Team_Financial_Stat(t, FS_CASH, 15000000);
    }
    GAME_RECORD& g = Test_Game();
    g.teams[HOME_SIDE] = TEST_HOME;
    g.teams[VISITOR_SIDE] = TEST_VISITOR;
    g.attendance = 60000;
    Seed_Random(4357);
}

void BM_Compute_Attendance(benchmark::State& state) {
    Prepare();
    for (auto _ : state) benchmark::DoNotOptimize(Compute_Attendance(Test_Game()));
}
BENCHMARK(BM_Compute_Attendance);

void BM_Settle_Game_Finances(benchmark::State& state) {
    Prepare();
    for (auto _ : state) {
        Settle_Game_Finances(Test_Game());
        // Keep the books from drifting into the saturation limits.
        for (int t : {TEST_HOME, TEST_VISITOR}) Clear_Previous_Financial_Stats(t);
    }
}
BENCHMARK(BM_Settle_Game_Finances);

} // namespace
