// One game played play by play: set-up, coin toss, the play loop with the
// clock, possession, scoring, downs and distance, overtime and the result.
#pragma once

#include "database/game_record.h"
#include "sim/game_reads.h"

#include <cstdint>
#include <cstdlib>

inline constexpr int QUARTER_SECONDS = 900;
inline constexpr int HALF_SECONDS = 1800;
inline constexpr int GAME_SECONDS = 3600;
inline constexpr int FIRST_OVERTIME_END = 4500;
inline constexpr int KICKOFF_POSITION = 70; // the kicking team's own 30
inline constexpr int TOUCHBACK_POSITION = 80;
inline constexpr int TRY_POSITION = 2;
inline constexpr int TWO_MINUTE_WARNING = 120;

// Plays the scheduled game of the week between two league teams into the
// record: true when it was played. The record must be a game slot of the
// block (setting 21 names the slot for the play-by-play file).
bool Play_Game(int nHome, int nVisitor, int nWeek, GAME_RECORD* pRecord);

// The crowd a game's set-up draws (before the stadium's capacity caps it),
// computed by the money model; without one installed nobody comes.
using Attendance_Function = int32_t (*)(const GAME_RECORD& game);
void Set_Attendance_Function(Attendance_Function pAttendance);

// The steps of a game, also driven one by one by the tests.
void Setup_Game(GAME_RECORD& g);
void Start_Period(GAME_RECORD& g);
// Clears the runoff, the yards gained, the possession change and the current
// play before each play.
void Reset_Current_Play(GAME_RECORD& g);
void Simulate_Play(GAME_RECORD& g);
void Finish_Play(GAME_RECORD& g);
void Check_Clock(GAME_RECORD& g);
void Record_Scoring_Play(GAME_RECORD& g);
bool Game_Continues(const GAME_RECORD& g);

// Situation tests, asked several times a play.
// 0 first half, 1 second half, 2 overtime.
inline int Game_Phase(const GAME_RECORD& g) {
    int e = Elapsed(g);
    return e < HALF_SECONDS ? 0 : e < GAME_SECONDS ? 1 : 2;
}

// In the half, or in the overtime period.
inline int Time_Left(const GAME_RECORD& g) {
    int e = Elapsed(g);
    switch (Game_Phase(g)) {
    case 0:
        return HALF_SECONDS - e;
    case 1:
        return GAME_SECONDS - e;
    default:
        // The time left in the current overtime period; 0 at its boundaries.
        return ((18000 - e) % QUARTER_SECONDS + QUARTER_SECONDS) % QUARTER_SECONDS;
    }
}

// 1..4, then 5.. for the overtime periods.
inline int Quarter(const GAME_RECORD& g) {
    return Elapsed(g) / QUARTER_SECONDS + 1;
}

inline bool Is_Game_Decided(const GAME_RECORD& g) {
    int difference = std::abs(g.score[HOME_SIDE] - g.score[VISITOR_SIDE]);
    return (Quarter(g) == 4 && difference > 22) || (Time_Left(g) < 360 && difference > 15);
}

inline bool Is_Hurry_Up(const GAME_RECORD& g) {
    if (Is_Game_Decided(g)) return false;
    if (Game_Phase(g) == 1) return Time_Left(g) < 240 && Offense_Lead(g) <= 0;
    return Time_Left(g) < TWO_MINUTE_WARNING;
}
// Whether the game's week is a playoff week. Asked for every statistic
// credited: the game in progress knows it.
inline bool Is_Playoff_Game(const GAME_RECORD& g) {
    if (g_GameReads.bActive && g.week == g_GameReads.week) return g_GameReads.bPlayoffWeek;
    return Is_Playoff_Week(g.week);
}
