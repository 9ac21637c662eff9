// Helpers shared by the valuation, the team needs, the trade evaluation and
// the depth charts.
#pragma once

#include "database/player_record.h"

#include <cstdint>

inline constexpr bool Known_Position(int position) {
    return position >= 0 && position < NUM_POSITIONS;
}

// True for an occupied slot; a team or slot out of range is logged (naming the
// function) and gives false, as does an empty slot (silently).
bool Valued_Player(int nTeam, int nPlayer, const char* function);
// The potential of an occupied slot whose current worth is already known.
int32_t Player_Potential_From_Worth(int nTeam, int nPlayer, int32_t worth);
