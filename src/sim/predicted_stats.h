// The one operation that moves a player's predicted season line.
#pragma once

#include "database/development_tables.h"

#include <cstdint>

// Moves one season line of a player by `modifier` per mille of a typical
// starter's season, weighted by kind (MODIFY_KIND); one random draw per
// statistic rounds the remainder. The modifier should lie in -950..950.
void Modify_Predicted_Player_Stats(int nTeam, int nPlayer, int season, int32_t modifier, int kind);
