/*
 * Fixed per-position tables, all indexed by the same position number, plus the weight formula that
 * turns a height and build into pounds.
 */
#include "database/generation_tables.h"

#include "base/arithmetic.h"

// The TE entries here and in BUILD_PERCENT also shape the running back at depth 1.
const int32_t AVERAGE_HEIGHT[NUM_POSITIONS] = {75, 70, 74, 71, 76, 76, 76, 75, 75, 74, 71, 71, 69, 69};
const int32_t BUILD_PERCENT[NUM_POSITIONS] = {100, 100, 110, 90, 140, 140, 140,
                                              130, 130, 120, 90, 100, 100, 100};
const int32_t ABILITY_SPREAD[NUM_POSITIONS] = {200, 300, 300, 300, 500, 500, 500,
                                               300, 300, 300, 350, 350, 300, 300};

const int32_t FORTY_RATING[NUM_POSITIONS] = {204, 205, 206, 206, 210, 210, 210,
                                             216, 216, 215, 217, 217, 0,   0};
const int32_t FORTY_BASE_RATING[NUM_POSITIONS] = {70, 80, 75, 83, 70, 70, 70, 75, 70, 80, 70, 70, 0, 0};
const int32_t FORTY_COEFFICIENT[NUM_POSITIONS] = {25, 10, 20, 18, 20, 20, 20, 20, 15, 20, 10, 10, 0, 0};
// A zero makes Set_Body return before it sets a 40-yard time.
const int32_t FORTY_BASE_TIME[NUM_POSITIONS] = {485, 440, 475, 448, 525, 525, 515,
                                                470, 495, 470, 453, 454, 0,   0};

const char KEY_LETTER[NUM_POSITIONS] = {'Q', 'B', 'R', 'R', 'L', 'L', 'L', 'L', 'L', 'L', 'R', 'R', 'K', 'P'};
// Set_Key draws without checking for duplicates, so players can share a key.
const int32_t KEY_RANGE[NUM_POSITIONS] = {35, 25, 38, 38, 49, 49, 49, 49, 49, 49, 38, 38, 6, 5};

// At 75 inches and build 100, 5625 x 37 / 1000 gives 208 pounds.
int32_t Standard_Weight(int32_t height, int32_t build) {
    return Mul_Div(Mul_Div(height * height, 37, 1000), build, 100);
}

// Set_Body adds a quarter of the pounds above this weight to the 40-yard time, in hundredths.
int32_t Typical_Weight(int position) {
    if (position < 0 || position >= NUM_POSITIONS) return 0;
    return Standard_Weight(AVERAGE_HEIGHT[position], BUILD_PERCENT[position]);
}
