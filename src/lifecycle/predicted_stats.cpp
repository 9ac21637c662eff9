/*
 * Shifts a player's season line by a share of what a typical starter at his position produces. The
 * position selects a row of typical statistics and, through its group, a row of weights, whose
 * column is the kind of change. Each statistic is scaled, rounded at random and written back on
 * its own, so the results need not stay in proportion to each other.
 */
#include "lifecycle/predicted_stats.h"

#include "database/arithmetic.h"
#include "database/random.h"
#include "shell/error_log.h"

namespace {

constexpr int32_t MAXIMUM_MODIFIER = 950;

using WEIGHT_ROW = DEVELOPMENT_WEIGHT;
constexpr WEIGHT_ROW NONE = {{0, 0, 0, 0, 0}};
constexpr WEIGHT_ROW FULL = {{100, 100, 100, 100, 100}};
constexpr WEIGHT_ROW GAMES = {{50, 50, 50, 0, 100}};
constexpr WEIGHT_ROW ATTEMPTS = {{25, 100, 50, 50, 50}};
constexpr WEIGHT_ROW PASSING = {{50, 200, 100, 100, 100}};
// Negative weights turn a gain into fewer turnovers; the 0 in the last column means decline leaves
// them alone.
constexpr WEIGHT_ROW TURNOVERS = {{-50, -100, -50, -100, 0}};
constexpr WEIGHT_ROW CARRIES = {{100, 25, 50, 50, 50}};
constexpr WEIGHT_ROW LEG_YARDS = {{200, 50, 100, 100, 100}};
constexpr WEIGHT_ROW RECEPTIONS = {{50, 50, 50, 50, 50}};
constexpr WEIGHT_ROW SACKS_ALLOWED = {{-100, -100, -100, -100, -100}};
constexpr WEIGHT_ROW LINE_PENALTIES = {{-100, -100, -100, -100, -50}};
constexpr WEIGHT_ROW KICKS_ALLOWED = {{-100, 0, -50, -50, -50}};
constexpr WEIGHT_ROW KICKS_MADE = {{100, 0, 50, 50, 50}};
constexpr WEIGHT_ROW LONG_KICKS_MADE = {{200, 0, 100, 100, 100}};

// The stored counter, without the caps that reading the Predicted line applies.
int32_t Stored_Stat(int nTeam, int nPlayer, int season, int stat) {
    // Adding a change to a capped value and storing the sum would make the cap permanent, so these
    // lines are read directly from the record.
    if (season >= THIS_SEASON && season <= PREDICTED)
        return Player_Record(nTeam, nPlayer).season[season][stat];
    return Get_Season_Stat(nTeam, nPlayer, season, stat);
}

} // namespace

const int32_t TYPICAL_STATS[NUM_POSITIONS][SEASON_STATS] = {
    {16, 16, 450, 270, 8, 3400, 25, 50, 200, 2, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0},
    {16, 16, 0, 0, 0, 0, 0, 300, 1440, 10, 40, 360, 2, 1, 0, 0, 0, 0, 0, 0},
    {16, 16, 0, 0, 0, 0, 0, 0, 0, 0, 80, 960, 6, 1, 0, 0, 0, 0, 0, 0},
    {16, 16, 0, 0, 0, 0, 0, 5, 30, 0, 85, 1300, 10, 1, 30, 750, 0, 30, 375, 0},
    {16, 16, 0, 0, 12, 0, 0, 115, 520, 0, 10, 100, 0, 0, 0, 0, 0, 0, 0, 0},
    {16, 16, 0, 0, 16, 0, 0, 310, 1160, 0, 10, 100, 0, 0, 0, 0, 0, 0, 0, 0},
    {16, 16, 0, 0, 20, 0, 0, 195, 640, 0, 10, 100, 0, 0, 0, 0, 0, 0, 0, 0},
    {16, 16, 40, 20, 25, 3, 3, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {16, 16, 75, 30, 18, 2, 5, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {16, 16, 100, 35, 10, 1, 12, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {16, 16, 60, 8, 2, 0, 21, 6, 2, 0, 0, 0, 0, 0, 15, 350, 0, 15, 175, 0},
    {16, 16, 80, 10, 5, 0, 12, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {16, 16, 0, 0, 0, 0, 0, 0, 50, 50, 8, 8, 10, 9, 8, 6, 3, 2, 60, 0},
    {16, 16, 50, 2250, 17, 65, 3, 350, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

// The rows are indexed by Group_Of_Position, so their order has to match its numbering.
const DEVELOPMENT_WEIGHT DEVELOPMENT_WEIGHTS[NUM_DEVELOPMENT_CLASSES][SEASON_STATS] = {
    // QB, RB, TE, WR
    {GAMES,      GAMES, ATTEMPTS, PASSING,   TURNOVERS, PASSING,   PASSING,   CARRIES, LEG_YARDS, LEG_YARDS,
     RECEPTIONS, FULL,  FULL,     TURNOVERS, CARRIES,   LEG_YARDS, LEG_YARDS, NONE,    NONE,      NONE},
    // T, G, C
    {GAMES,          GAMES,          NONE, NONE, SACKS_ALLOWED, NONE, NONE, NONE, FULL, NONE,
     LINE_PENALTIES, LINE_PENALTIES, NONE, NONE, NONE,          NONE, NONE, NONE, NONE, NONE},
    // DE, DT, LB, CB, S
    {FULL, FULL, FULL, FULL, FULL,    FULL,      FULL,      FULL, FULL, FULL,
     NONE, NONE, NONE, NONE, CARRIES, LEG_YARDS, LEG_YARDS, NONE, NONE, NONE},
    // K, P
    {FULL,          NONE,          CARRIES, LEG_YARDS,  LEG_YARDS, LEG_YARDS,
     KICKS_ALLOWED, KICKS_ALLOWED, NONE,    KICKS_MADE, NONE,      KICKS_MADE,
     NONE,          KICKS_MADE,    NONE,    KICKS_MADE, NONE,      LONG_KICKS_MADE,
     NONE,          NONE},
};

void Modify_Predicted_Player_Stats(int nTeam, int nPlayer, int season, int32_t modifier, int kind) {
    // This only logs; the change is still applied in full.
    if (modifier > MAXIMUM_MODIFIER || modifier < -MAXIMUM_MODIFIER)
        Log_Warning("Modifier too large in Modify_Predicted_Player_Stats()");
    if (!Player_Exists(nTeam, nPlayer) || kind < 0 || kind >= NUM_MODIFY_KINDS) return;
    int position = Get_Vital_Stat(nTeam, nPlayer, VS_POSITION);
    // The position indexes the typical statistics and picks the weight row, so it is checked
    // before either is read.
    if (position < 0 || position >= NUM_POSITIONS) return;
    int developmentClass = Group_Of_Position(position);

    for (int i = 0; i < SEASON_STATS; ++i) {
        int32_t v = Mul_Div(modifier, DEVELOPMENT_WEIGHTS[developmentClass][i].kinds[kind], 100);
        int64_t m = static_cast<int64_t>(TYPICAL_STATS[position][i]) * v;
        int32_t delta = static_cast<int32_t>(m / 1000);
        int32_t remainder = static_cast<int32_t>((m < 0 ? -m : m) % 1000);
        // The division drops the fraction, and the draw restores it on average. A quarterback's
        // 450 attempts with a growth modifier of 50 and weight 50 give 450 times 25 = 11250: a
        // change of 11, or 12 when the draw is below 250. A loss is rounded away from zero in the
        // same way.
        if (Random(1000) < remainder) delta += m > 0 ? 1 : -1;
        int32_t value = Stored_Stat(nTeam, nPlayer, season, i) + delta;
        // What falls below zero is forgotten: 2 with a change of -5 is stored as 0, and a later +5
        // makes it 5, not 2.
        Set_Season_Stat(nTeam, nPlayer, season, i, Max(0, value));
    }
}
