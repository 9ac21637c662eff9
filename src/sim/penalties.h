// The penalty check made before every down: a flag replaces the play.
#pragma once

#include "database/game_record.h"

inline constexpr int NUM_PENALTIES = 15;
extern const char* const PENALTY_NAMES[NUM_PENALTIES];
// The penalty's name, or "" for a number outside the table.
const char* Penalty_Name(int nPenalty);

// True when a penalty was called; it is then the play.
bool Check_Penalty(GAME_RECORD& g);
// The penalty of that number called on the play: the offender, the yards with
// their limits, the statistics and the play's record. False for a number that
// is never called (Roughing The Kicker, or outside the table).
bool Call_Penalty(GAME_RECORD& g, int nPenalty);
