// The kicking plays: kickoffs (also the free kick after a safety) and their
// returns, punts, field-goal attempts and extra-point kicks.
#pragma once

#include "database/game_record.h"

void Kickoff_Play(GAME_RECORD& g);
void Punt_Play(GAME_RECORD& g);
void Field_Goal_Play(GAME_RECORD& g);
void Extra_Point_Play(GAME_RECORD& g);
// The kicker's estimated longest successful field goal in yards (one or two
// random draws); the slot may be empty.
int Kicker_Longest(int nTeam, int nKicker);
// Its two parts: what his statistics give, and the draws on top of that
// (the second only when he made a kick of 50 yards or more).
int32_t Kicker_Longest_Base(int nTeam, int nKicker);
int Draw_Kicker_Longest(int32_t base, bool bMade50);
