// Every down that is not a kick: the choice between run and pass, the running
// play with its direction, fumbles and breakaways, and the passing play with
// its target, intended depth and outcome. Two-point tries are scrimmage plays
// from the 2-yard line.
#pragma once

#include "database/game_record.h"

#include <cstdint>

enum PASS_RESULT : int {
    PASS_INCOMPLETE = 0,
    PASS_COMPLETE = 1,
    PASS_INTERCEPTED = 2,
    PASS_SACKED = 3,
    PASS_KNOCKED_DOWN = 4
};
enum RUN_DIRECTION : int { RUN_LEFT = 0, RUN_MIDDLE = 1, RUN_RIGHT = 2 };

// Offense places of the scrimmage formations.
inline constexpr int QUARTERBACK_PLACE = 0;
inline constexpr int FIRST_LINE_PLACE = 6; // left tackle; 6..10 the line from left to right
inline constexpr int LAST_LINE_PLACE = 10;

void Scrimmage_Play(GAME_RECORD& g);
void Run_Play(GAME_RECORD& g);
void Pass_Play(GAME_RECORD& g);
int Choose_Pass_Result(GAME_RECORD& g, int depth);
void Do_Pass_Result(GAME_RECORD& g, int nReceiver, int type, int depth);
void Credit_Rush(GAME_RECORD& g, int nCarrier, int yards, int direction);
void Credit_Sack_Blockers(GAME_RECORD& g);

// Team factors of the players on the field, per mille.
int32_t Line_Discipline(const GAME_RECORD& g);
int32_t Run_Blocking(const GAME_RECORD& g);
int32_t Tackling_Strength(const GAME_RECORD& g);
int32_t Strip_Strength(const GAME_RECORD& g);
int32_t Offense_Strength(const GAME_RECORD& g);
int32_t Red_Zone_Factor(const GAME_RECORD& g, int32_t a);
