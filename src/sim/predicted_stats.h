// The one operation that moves a player's predicted season line.
#pragma once

#include "database/development_tables.h"

#include <cstdint>

// The largest move of a line, either way, in per mille.
inline constexpr int32_t MAXIMUM_MODIFIER = 950;

// Moves one season line of a player by `modifier` per mille of a typical
// starter's season, weighted by kind (MODIFY_KIND); one random draw per
// statistic rounds the remainder. A modifier beyond MAXIMUM_MODIFIER either
// way is logged as a warning and still applied.
void Modify_Predicted_Player_Stats(int nTeam, int nPlayer, int season, int32_t modifier, int kind);
