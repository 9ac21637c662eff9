// The body, speed and key-code tables by position that new players are made
// from (rows QB RB TE WR T G C DE DT LB CB S K P).
#pragma once

#include "database/player_record.h"

#include <cstdint>

// Average height in inches and build in percent of the standard weight.
extern const int32_t AVERAGE_HEIGHT[NUM_POSITIONS];
extern const int32_t BUILD_PERCENT[NUM_POSITIONS];
// How far a new player's ability is spread (per mille of a starter's line).
extern const int32_t ABILITY_SPREAD[NUM_POSITIONS];
// The 40-yard table: rating selector used, base rating, coefficient and base
// time in hundredths (kickers and punters have no time: all 0).
extern const int32_t FORTY_RATING[NUM_POSITIONS];
extern const int32_t FORTY_BASE_RATING[NUM_POSITIONS];
extern const int32_t FORTY_COEFFICIENT[NUM_POSITIONS];
extern const int32_t FORTY_BASE_TIME[NUM_POSITIONS];
// Player keys: a letter and the range of the three-digit number.
extern const char KEY_LETTER[NUM_POSITIONS];
extern const int32_t KEY_RANGE[NUM_POSITIONS];

// The weight in pounds of a player of the given height and build:
// Mul_Div(Mul_Div(h x h, 37, 1000), build, 100).
int32_t Standard_Weight(int32_t height, int32_t build);
// The typical weight of a position (its average height and build).
int32_t Typical_Weight(int position);
