// One whole season cycle of the default league as the user plays it: the
// regular season and the playoffs (two Play commands), then Play once more
// for the off-season, the college draft and the next season's set-up. No
// play-by-play files; the computer managers run every team.
#include "base/random.h"
#include "database/player_record.h"
#include "database/universe.h"
#include "default_league.h"
#include "lifecycle/college_draft.h"
#include "lifecycle/player_generation.h"
#include "lifecycle/player_templates.h"
#include "managers/player_valuation.h"
#include "platform/platform.h"
#include "season/new_season.h"
#include "season/offseason.h"
#include "season/playoffs.h"
#include "season/season_driver.h"
#include "sim/play_by_play.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>

namespace {

void BM_Season_Cycle(benchmark::State& state) {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "brixo-season-cycle-bench";
    Set_Game_Folder(folder);
    const std::filesystem::path dataFolder = Data_Folder();
    Set_Data_Folder(BRIXO_DATA_SOURCES); // the name files
    Set_Play_By_Play_Enabled(false);
    Start_Default_League_Cycle();
    auto pStart = std::make_unique<UNIVERSE>(Universe());
    for (auto _ : state) {
        state.PauseTiming();
        Universe() = *pStart;
        Rebuild_Player_Index();
        Seed_Random(4357);
        state.ResumeTiming();
        Play_Weeks(22); // the regular season
        Play_Weeks(22); // the playoffs
        Play_Weeks(1);  // the off-season, the draft and the next season's set-up
        state.PauseTiming();
        if (Is_Season_Over() || Get_Week() != 0) state.SkipWithError("no new season began");
        state.ResumeTiming();
    }
    End_Default_League_Season();
    Set_Play_By_Play_Enabled(true);
    Set_Data_Folder(dataFolder);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_Season_Cycle)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
