// One game played play by play, with and without the play-by-play text, and
// the plays simulated per second.
#include "base/random.h"
#include "game_builder.h"
#include "platform/platform.h"
#include "sim/game_driver.h"
#include "sim/play_by_play.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <filesystem>

namespace {

TEAM_BLOCK g_Teams[2];

// Two fresh teams; their blocks are kept so that every game can start from
// them again (injuries and statistics would otherwise pile up game by game).
// Arg 2: the text is built but its file cannot be created (the game folder
// lies under a file), which leaves the text's cost without the file system's.
void Prepare(int64_t mode) {
    bool bText = mode != 0;
    Set_Game_Folder(mode == 2 ? std::filesystem::path("/dev/null/brixo")
                              : std::filesystem::temp_directory_path() / "brixo-game-bench");
    Start_Game_League();
    std::memcpy(&g_Teams[0], &Team_Block(TEST_HOME), sizeof(TEAM_BLOCK));
    std::memcpy(&g_Teams[1], &Team_Block(TEST_VISITOR), sizeof(TEAM_BLOCK));
    Set_Play_By_Play_Enabled(bText);
    Seed_Random(4357);
}

void Restore_Teams() {
    std::memcpy(&Team_Block(TEST_HOME), &g_Teams[0], sizeof(TEAM_BLOCK));
    std::memcpy(&Team_Block(TEST_VISITOR), &g_Teams[1], sizeof(TEAM_BLOCK));
}

void BM_Play_Game(benchmark::State& state) {
    Prepare(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Restore_Teams();
        state.ResumeTiming();
        Play_Game(TEST_HOME, TEST_VISITOR, 0, &Test_Game());
    }
    Set_Play_By_Play_Enabled(true);
}
BENCHMARK(BM_Play_Game)->ArgName("text")->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_Plays(benchmark::State& state) {
    Prepare(1);
    GAME_RECORD& g = Test_Game();
    bool bStarted = false;
    for (auto _ : state) {
        if (!bStarted || !Game_Continues(g)) {
            state.PauseTiming();
            Restore_Teams();
            std::memset(&g, 0, sizeof g);
            g.teams[HOME_SIDE] = TEST_HOME;
            g.teams[VISITOR_SIDE] = TEST_VISITOR;
            Setup_Game(g);
            Clear_Play_By_Play();
            Start_Period(g);
            bStarted = true;
            state.ResumeTiming();
        }
        Reset_Current_Play(g);
        Simulate_Play(g);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Plays);

} // namespace
