// A whole season of the default league, the regular season and the playoffs
// as two Play commands, with and without the play-by-play files, and with
// and without the computer managers' weekly roster moves and trades.
#include "base/random.h"
#include "database/player_record.h"
#include "database/universe.h"
#include "default_league.h"
#include "platform/platform.h"
#include "season/playoffs.h"
#include "season/season_driver.h"
#include "season/season_figures.h"
#include "sim/play_by_play.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>

namespace {

void BM_Season(benchmark::State& state) {
    bool bLogs = state.range(0) != 0;
    bool bManagers = state.range(1) != 0;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "brixo-season-bench";
    Set_Game_Folder(folder);
    Set_Play_By_Play_Enabled(bLogs);
    Start_Default_League_Season(bManagers);
    auto pStart = std::make_unique<UNIVERSE>(Universe());
    int64_t games = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new game starts with an empty output folder: the files are new,
        // not rewritten.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        Universe() = *pStart;
        Rebuild_Player_Index();
        Seed_Random(4357);
        state.ResumeTiming();
        Play_Weeks(22); // the regular season
        Play_Weeks(22); // the playoffs
        state.PauseTiming();
        if (!Is_Season_Over()) state.SkipWithError("the season did not reach a champion");
        games += Compute_Season_Figures().games;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(games); // games per second
    Set_Play_By_Play_Enabled(true);
    End_Default_League_Season();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_Season)
    ->ArgNames({"logs", "managers"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

} // namespace
