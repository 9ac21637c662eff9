// "Random Players" of a new game on the default league: the players dealt,
// traded, made fictional and paid.
#include "base/random.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "default_league.h"
#include "finance/finance.h"
#include "game/random_players.h"
#include "lifecycle/name_files.h"
#include "lifecycle/player_generation.h"
#include "lifecycle/player_templates.h"
#include "managers/player_valuation.h"
#include "platform/platform.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The hooks, templates and name lines are prepared once, outside the timed loop; only
// Create_Random_Players is measured.
void BM_Random_Players(benchmark::State& state) {
    Set_Data_Folder(BRIXO_DATA_SOURCES);
    Copy_Default_League();
    Set_Team_Count_Cache(false);
    Install_Valuation_Hooks();
    Install_Player_Creation_Hook();
    Build_Player_Templates();
    Count_Name_Lines();
    // Team 0 is the human's, and the computer runs the others.
    for (int t = 0; t < Count_Teams(); ++t)
        Set_Team_Stat(t, TEAM_CONTROL, t == 0 ? CONTROL_HUMAN : CONTROL_COMPUTER);
    // A copy of the prepared league, since each deal changes the live one.
    auto pStart = std::make_unique<UNIVERSE>(Universe());
    for (auto _ : state) {
        state.PauseTiming();
        Universe() = *pStart;
        Rebuild_Player_Index();
        // The same seed in each iteration makes every run start from the same random sequence, so
        // the times can be compared.
        Seed_Random(2003);
        state.ResumeTiming();
        Create_Random_Players();
    }
}
BENCHMARK(BM_Random_Players)->Unit(benchmark::kMillisecond);

} // namespace
