// Helpers shared by the valuation, the team needs, the trade evaluation and
// the depth charts.
#pragma once

#include "database/player_record.h"

#include <cstdint>

inline constexpr bool Known_Position(int position) {
    return position >= 0 && position < NUM_POSITIONS;
}

// The computed financial statistics a team's finances are judged by
// (1000 = $15,000,000 cash, $63,000,000 payroll, $200,000,000 franchise value).
inline constexpr int FS_CASH_RATING = 98;
inline constexpr int FS_PAYROLL_RATING = 99;
inline constexpr int FS_VALUE_RATING = 100;

// True for an occupied slot; a team or slot out of range is logged (naming the
// function) and gives false, as does an empty slot (silently).
bool Valued_Player(int nTeam, int nPlayer, const char* function);
// The difficulty level 0..3 (setting 25).
int32_t Difficulty_Level();
// The potential of an occupied slot whose current worth is already known.
int32_t Player_Potential_From_Worth(int nTeam, int nPlayer, int32_t worth);
