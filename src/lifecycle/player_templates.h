// The player templates new players are copied from: the vital statistics and
// the predicted line of the regular starters of the league as it was loaded
// at start-up. They live outside the universe block and are not saved.
#pragma once

#include "database/universe.h"

#include <cstdint>

inline constexpr int MAX_PLAYER_TEMPLATES = 1000;

struct PLAYER_TEMPLATE {
    int32_t vital[VITAL_STATS];
    int32_t predicted[SEASON_STATS];
};

// Fills the table from the league teams (players with more than 12 predicted
// games started) and tells the user about positions with no or few templates.
void Build_Player_Templates();
// Empties the table.
void Clear_Player_Templates();
// Entry nIndex, nullptr when it is out of range or not in use.
const PLAYER_TEMPLATE* Get_Player_Template(int nIndex);
int Count_Player_Templates(int position);
