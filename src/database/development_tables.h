// The development tables: the season line of a typical full-time starter at
// each position and the weights with which a development step of each kind
// moves each statistic. A player's growth, decline, injuries and creation all
// move his predicted line by so many per mille of these.
#pragma once

#include "database/player_record.h"

#include <cstdint>

// Development class of each position: 0 QB RB TE WR, 1 T G C, 2 DE DT LB CB S, 3 K P.
inline constexpr int DEVELOPMENT_CLASSES = 4;
inline constexpr int DEVELOPMENT_CLASS[NUM_POSITIONS] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3};

// The column of the weight table a modification uses.
enum MODIFY_KIND : int {
    MODIFY_INJURY_LIGHT = 0,
    MODIFY_INJURY_MEDIUM = 1,
    MODIFY_REGRESSION = 2, // also the heaviest injuries and the random development
    MODIFY_GROWTH = 3,     // also player creation
    MODIFY_DECLINE = 4,
    MODIFY_KINDS = 5,
};

inline constexpr int32_t TYPICAL_STATS[NUM_POSITIONS][SEASON_STATS] = {
    {16, 16, 450, 270, 8, 3400, 25, 50, 200, 2, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0},  // QB
    {16, 16, 0, 0, 0, 0, 0, 300, 1440, 10, 40, 360, 2, 1, 0, 0, 0, 0, 0, 0},    // RB
    {16, 16, 0, 0, 0, 0, 0, 0, 0, 0, 80, 960, 6, 1, 0, 0, 0, 0, 0, 0},          // TE
    {16, 16, 0, 0, 0, 0, 0, 5, 30, 0, 85, 1300, 10, 1, 30, 750, 0, 30, 375, 0}, // WR
    {16, 16, 0, 0, 12, 0, 0, 115, 520, 0, 10, 100, 0, 0, 0, 0, 0, 0, 0, 0},     // T
    {16, 16, 0, 0, 16, 0, 0, 310, 1160, 0, 10, 100, 0, 0, 0, 0, 0, 0, 0, 0},    // G
    {16, 16, 0, 0, 20, 0, 0, 195, 640, 0, 10, 100, 0, 0, 0, 0, 0, 0, 0, 0},     // C
    {16, 16, 40, 20, 25, 3, 3, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},          // DE
    {16, 16, 75, 30, 18, 2, 5, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},          // DT
    {16, 16, 100, 35, 10, 1, 12, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},        // LB
    {16, 16, 60, 8, 2, 0, 21, 6, 2, 0, 0, 0, 0, 0, 15, 350, 0, 15, 175, 0},     // CB
    {16, 16, 80, 10, 5, 0, 12, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},          // S
    {16, 16, 0, 0, 0, 0, 0, 0, 50, 50, 8, 8, 10, 9, 8, 6, 3, 2, 60, 0},         // K
    {16, 16, 50, 2250, 17, 65, 3, 350, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},     // P
};

// Percent weights [class][statistic][kind]: positive moves a statistic with
// the modifier, negative against it.
inline constexpr int32_t DEVELOPMENT_WEIGHTS[DEVELOPMENT_CLASSES][SEASON_STATS][MODIFY_KINDS] = {
    {
        // QB RB TE WR
        {50, 50, 50, 0, 100},      // 0 games
        {50, 50, 50, 0, 100},      // 1 games started
        {25, 100, 50, 50, 50},     // 2 pass attempts
        {50, 200, 100, 100, 100},  // 3 completions
        {-50, -100, -50, -100, 0}, // 4 interceptions
        {50, 200, 100, 100, 100},  // 5 pass yards
        {50, 200, 100, 100, 100},  // 6 pass touchdowns
        {100, 25, 50, 50, 50},     // 7 rushes
        {200, 50, 100, 100, 100},  // 8 rush yards
        {200, 50, 100, 100, 100},  // 9 rush touchdowns
        {50, 50, 50, 50, 50},      // 10 receptions
        {100, 100, 100, 100, 100}, // 11 receiving yards
        {100, 100, 100, 100, 100}, // 12 receiving touchdowns
        {-50, -100, -50, -100, 0}, // 13 fumbles
        {100, 25, 50, 50, 50},     // 14 kick returns
        {200, 50, 100, 100, 100},  // 15 kick-return yards
        {200, 50, 100, 100, 100},  // 16 kick-return touchdowns
        {0, 0, 0, 0, 0},           // 17 punt returns
        {0, 0, 0, 0, 0},           // 18 punt-return yards
        {0, 0, 0, 0, 0},           // 19 punt-return touchdowns
    },
    {
        // T G C
        {50, 50, 50, 0, 100},           // 0 games
        {50, 50, 50, 0, 100},           // 1 games started
        {0, 0, 0, 0, 0},                // 2
        {0, 0, 0, 0, 0},                // 3
        {-100, -100, -100, -100, -100}, // 4 sacks allowed
        {0, 0, 0, 0, 0},                // 5
        {0, 0, 0, 0, 0},                // 6
        {0, 0, 0, 0, 0},                // 7
        {100, 100, 100, 100, 100},      // 8 rush yards
        {0, 0, 0, 0, 0},                // 9
        {-100, -100, -100, -100, -50},  // 10 penalties
        {-100, -100, -100, -100, -50},  // 11 penalty yards
        {0, 0, 0, 0, 0},                // 12
        {0, 0, 0, 0, 0},                // 13
        {0, 0, 0, 0, 0},                // 14
        {0, 0, 0, 0, 0},                // 15
        {0, 0, 0, 0, 0},                // 16
        {0, 0, 0, 0, 0},                // 17
        {0, 0, 0, 0, 0},                // 18
        {0, 0, 0, 0, 0},                // 19
    },
    {
        // DE DT LB CB S
        {100, 100, 100, 100, 100}, // 0 games
        {100, 100, 100, 100, 100}, // 1 games started
        {100, 100, 100, 100, 100}, // 2 tackles
        {100, 100, 100, 100, 100}, // 3 assists
        {100, 100, 100, 100, 100}, // 4 sacks
        {100, 100, 100, 100, 100}, // 5 forced fumbles
        {100, 100, 100, 100, 100}, // 6 passes knocked down
        {100, 100, 100, 100, 100}, // 7 interceptions
        {100, 100, 100, 100, 100}, // 8 fumble recoveries
        {100, 100, 100, 100, 100}, // 9 touchdowns
        {0, 0, 0, 0, 0},           // 10
        {0, 0, 0, 0, 0},           // 11
        {0, 0, 0, 0, 0},           // 12
        {0, 0, 0, 0, 0},           // 13
        {100, 25, 50, 50, 50},     // 14 kick returns
        {200, 50, 100, 100, 100},  // 15 kick-return yards
        {200, 50, 100, 100, 100},  // 16 kick-return touchdowns
        {0, 0, 0, 0, 0},           // 17
        {0, 0, 0, 0, 0},           // 18
        {0, 0, 0, 0, 0},           // 19
    },
    {
        // K P
        {100, 100, 100, 100, 100}, // 0 games
        {0, 0, 0, 0, 0},           // 1
        {100, 25, 50, 50, 50},     // 2 punts
        {200, 50, 100, 100, 100},  // 3 punt yards
        {200, 50, 100, 100, 100},  // 4 inside 20
        {200, 50, 100, 100, 100},  // 5 long
        {-100, 0, -50, -50, -50},  // 6 touchbacks
        {-100, 0, -50, -50, -50},  // 7 return yards
        {0, 0, 0, 0, 0},           // 8 extra-point attempts
        {100, 0, 50, 50, 50},      // 9 extra points made
        {0, 0, 0, 0, 0},           // 10 field goals attempted under 30
        {100, 0, 50, 50, 50},      // 11 field goals made under 30
        {0, 0, 0, 0, 0},           // 12 attempted 30-39
        {100, 0, 50, 50, 50},      // 13 made 30-39
        {0, 0, 0, 0, 0},           // 14 attempted 40-49
        {100, 0, 50, 50, 50},      // 15 made 40-49
        {0, 0, 0, 0, 0},           // 16 attempted 50+
        {200, 0, 100, 100, 100},   // 17 made 50+
        {0, 0, 0, 0, 0},           // 18 longest field goal
        {0, 0, 0, 0, 0},           // 19
    },
};

// A position's yearly improvement vector: what one full step of growth adds to
// a typical starter's line (the typical line weighted by the growth column).
inline constexpr int32_t Yearly_Improvement(int position, int stat) {
    return TYPICAL_STATS[position][stat] *
           DEVELOPMENT_WEIGHTS[DEVELOPMENT_CLASS[position]][stat][MODIFY_GROWTH] / 100;
}
