// The predicted season line of a player and the one operation that moves it.
#pragma once

#include "database/player_record.h"

#include <cstdint>

// Which column of the development weights a modification uses: 0..2 for the
// injuries of the three body regions (2 is also regression and random
// development), 3 growth and player creation, 4 decline with age.
enum MODIFY_KIND : int {
    MODIFY_LEGS = 0,
    MODIFY_ARMS = 1,
    MODIFY_TORSO = 2,
    MODIFY_REGRESSION = 2,
    MODIFY_GROWTH = 3,
    MODIFY_DECLINE = 4,
    NUM_MODIFY_KINDS = 5,
};
inline constexpr int NUM_DEVELOPMENT_CLASSES = 4;

// The predicted line of a full-time starter at each position.
extern const int32_t TYPICAL_STATS[NUM_POSITIONS][SEASON_STATS];
// Percent of the modifier applied to each statistic, by class, statistic and
// kind; negative weights move the statistic against the modifier.
struct DEVELOPMENT_WEIGHT {
    int16_t kinds[NUM_MODIFY_KINDS];
};
extern const DEVELOPMENT_WEIGHT DEVELOPMENT_WEIGHTS[NUM_DEVELOPMENT_CLASSES][SEASON_STATS];

// Moves one season line of a player by `modifier` per mille of a typical
// starter's season, weighted by kind; one random draw per statistic rounds
// the remainder. The modifier should lie in -950..950.
void Modify_Predicted_Player_Stats(int nTeam, int nPlayer, int season, int32_t modifier, int kind);
