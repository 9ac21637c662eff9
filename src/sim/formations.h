// Formations, play calling and the players on the field: both coaches' choice
// of formation before every play, the eleven places each formation names, the
// depth-chart lookup that fills them, and the weighted pick among the players
// on the field that statistics are credited to.
#pragma once

#include "database/game_record.h"
#include "database/player_record.h"
#include "sim/game_reads.h"

#include <cstdint>

inline constexpr int POS_RETURNER = 14; // a formation place filled by the team's returner
static_assert(POSITION_PROBED(POS_RETURNER) == RETURNERS_PROBED);

struct FORMATION_PLACE {
    int8_t position; // 0..13, or POS_RETURNER
    int8_t depth;    // 1 = first on the depth chart; RET1 kick returner, RET2 punt returner
};
extern const FORMATION_PLACE FORMATION_TABLE[NUM_FORMATIONS][PLAYERS_ON_FIELD];
// Depth added to every place of codes 0..10 while the game is decided.
extern const int8_t GARBAGE_TIME_SHIFT[NUM_POSITIONS];
// The position tried at substitute step 1..7 (column 0 is the position itself).
extern const int8_t SUBSTITUTE_POSITION[NUM_POSITIONS][8];

// The roster slots already placed by a run of lookups. Room for every lookup
// a caller makes (the 22 starters of a team plus a returner's fallback).
inline constexpr int USED_PLACES_CAPACITY = 32;
struct USED_PLACES {
    uint8_t slots[USED_PLACES_CAPACITY];
    uint8_t count;
    uint64_t listed[4]; // a bit for each slot value in the list, for the searches' test
    uint16_t probed;    // the positions whose players the lookups looked at (POSITION_PROBED)
};
void Clear_Used_Places(USED_PLACES& used);

void Set_Team_Formations(GAME_RECORD& g);
void Fill_Lineup(GAME_RECORD& g, int side);
// The roster slot of the nIndex-th (0-based) healthy player at a position,
// falling back on shallower depths and then on the substitute positions;
// NO_PLAYER when the roster has nobody at all. pUsed may be null; depth is 0
// for callers (it counts the substitute steps).
int Get_Team_Position(int nTeam, int position, int nIndex, USED_PLACES* pUsed, int depth);
// A random player among the eleven on the field: of the defense for class 2,
// of the offense otherwise, weighted by his Predicted statistic stat (1000
// each for stat -1) when his four-class group is positionClass, and with
// penalty weighting by his Predicted statistic 10 + 1. Returns a roster slot,
// NO_PLAYER when the place chosen is empty.
int Pick_Player_On_Field(const GAME_RECORD& g, int positionClass, int stat, bool bPenaltyWeighting = false);
// The deepest ball position from which the team tries a field goal (draws one
// or two random numbers).
int Kicker_Range(int nTeam);
bool Go_For_Two(const GAME_RECORD& g);

// Statistics of a player in a roster slot that may be empty (0 then): his
// This Season and Career statistic.
int32_t This_Season_Stat(int nTeam, int nPlayer, int stat);
int32_t Career_Stat(int nTeam, int nPlayer, int stat);
