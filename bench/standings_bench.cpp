/*
 * Times three league-wide operations on a made-up season: computing the standings, asking for each
 * team's magic number and sorting the teams by name. Each benchmark first builds the season again
 * from a cleared block. Names, pairings and scores come from plain arithmetic on team, week and
 * slot numbers, with no random draws, so every run measures the same data.
 */
#include "database/game_record_access.h"
#include "database/league_structure.h"
#include "database/team_record.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// A 32-team league of 8 divisions after a full regular season: 256 played
// games, results written into the records as the game driver does.
void Fill_Season() {
    Clear_Universe();
    Set_Setting(SETTING_DRAFT_ROUND, 7);
    Set_League_Value(LV_GAMES_PER_SEASON, 16);
    Set_Phase_Week(0, 17);
    for (int t = 0; t < 32; ++t) {
        Team_Block(t).values[TEAM_CONTROL] = CONTROL_COMPUTER;
        Team_Block(t).values[TEAM_DIVISION] = t / 4;
        char name[16];
        // 7 and 32 share no factor, so all 32 names differ and their order is not the team order:
        // team 1 is City 07, team 5 is City 03.
        std::snprintf(name, sizeof name, "City %02d", (t * 7) % 32);
        Set_Team_String(name, t, TS_CITY);
    }
    int slot = 0;
    for (int week = 0; week < 16; ++week) {
        for (int g = 0; g < 16; ++g, ++slot) {
            int home = (g + week) % 32;
            // The gap grows by two each week, which varies the pairings: week 2 with g 3 gives
            // home 5 and visitor 10.
            int visitor = (home + 1 + week * 2) % 32;
            if (visitor == home) visitor = (visitor + 1) % 32;
            GAME_RECORD& rec = Game_Record(slot);
            Set_Game_Team(rec, VISITOR_SIDE, visitor);
            Set_Game_Team(rec, HOME_SIDE, home);
            // Slot 0 is a 0-0 tie; slot 1 ends 7 to 11.
            int32_t homeScore = (slot * 7) % 31;
            int32_t visitorScore = (slot * 11) % 29;
            Set_Game_Score(rec, VISITOR_SIDE, visitorScore);
            Set_Game_Score(rec, HOME_SIDE, homeScore);
            Set_Game_Elapsed_Seconds(rec, 3600);
            Record_Game_Result(visitor, home, visitorScore, homeScore);
        }
    }
}

void BM_Compute_Standings(benchmark::State& state) {
    Fill_Season();
    for (auto _ : state) Compute_Standings();
}
BENCHMARK(BM_Compute_Standings)->Unit(benchmark::kMicrosecond);

void BM_Magic_Numbers_Of_All_Teams(benchmark::State& state) {
    Fill_Season();
    Compute_Standings();
    for (auto _ : state) {
        for (int t = 0; t < 32; ++t) benchmark::DoNotOptimize(Get_Magic_Number(t));
    }
}
BENCHMARK(BM_Magic_Numbers_Of_All_Teams)->Unit(benchmark::kMicrosecond);

// Sorting renumbers every stored reference, including the 32,768 history rows.
void BM_Sort_Teams_By_Name(benchmark::State& state) {
    Fill_Season();
    for (auto _ : state) {
        // Reverse the names so that every sort moves blocks.
        for (int t = 0; t < 32; ++t) Team_Block(t).strings[1][5] = static_cast<char>('z' - t);
        // The 32 one-byte writes above are timed along with the sort.
        Sort_Teams_By_Name();
    }
}
BENCHMARK(BM_Sort_Teams_By_Name)->Unit(benchmark::kMicrosecond);

} // namespace
