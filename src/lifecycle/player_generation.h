// New players: the college class the draft chooses from, free agents, and
// stop-gap veterans for teams that lack a position. Each is a copy of a
// starter of the position from the player templates, with a new identity,
// body, age, college and development profile, his ability spread and rolled
// back to his age, a college history, and a name from the name files.
#pragma once

#include "database/player_record.h"
#include "managers/player_valuation.h"

#include <array>
#include <cstdint>

inline constexpr int COLLEGE_CLASS_SIZE = 237;
// How many players the college pool teams 38, 39 and 40 hold.
inline constexpr int COLLEGE_POOL_SIZE[COLLEGE_POOL_LAST - COLLEGE_POOL_FIRST + 1] = {80, 80, 77};
// Positions tried before a player cannot be created.
inline constexpr int CREATION_ATTEMPTS = 100;

// How often a position is drawn for the college class: its depth target plus,
// outside the kicking unit, its starters.
inline constexpr std::array<int32_t, NUM_POSITIONS> ROOKIE_DRAW_WEIGHT = [] {
    std::array<int32_t, NUM_POSITIONS> weights{};
    for (int p = 0; p < NUM_POSITIONS; ++p)
        weights[p] = DEPTH_TARGET[p] + (p <= POS_S ? STARTERS_AT_POSITION[p] : 0);
    return weights;
}();
inline constexpr int32_t ROOKIE_DRAW_TOTAL = 86;

// A new college player of the position in the slot: 1, or 0 when no template
// of the position was found (the slot is then unchanged).
int Fabricate_Player(int nTeam, int nPlayer, int position);
// Fabricate_Player with up to 100 random positions.
int Create_Player(int nTeam, int nPlayer);
// The 237 players of the coming draft, into the emptied pool teams 38..40.
void Create_College_Class();
// Created players who start as professionals: age 22..41 with the ability of
// that age, a three-year contract at the minimum salary.
int Create_Veteran(int nTeam, int nPlayer, int position);
int Create_Free_Agent(int nTeam, int nPlayer);
// A position drawn with ROOKIE_DRAW_WEIGHT.
int Choose_Rookie_Position();

// The steps of a new player's identity and body.
void Assign_Body(int nTeam, int nPlayer);
// A player ID that no player of the block holds, always positive.
void Assign_Player_ID(int nTeam, int nPlayer);
void Assign_College(int nTeam, int nPlayer);
// A random day of the year of his birth, the year following from his age.
void Assign_Birth_Date(int nTeam, int nPlayer);
void Assign_Name(int nTeam, int nPlayer);
void Assign_Key_Code(int nTeam, int nPlayer);
// Hundredths of a second, from the rating that measures speed at his
// position and his weight; 0 for kickers and punters.
int32_t Get_Forty_Time(int nTeam, int nPlayer);
// His college seasons as history rows, oldest first.
void Generate_College_History(int nTeam, int nPlayer);

// The college draft sorts the pool once a class is complete.
using College_Pool_Sort_Function = void (*)();
void Set_College_Pool_Sort_Function(College_Pool_Sort_Function pFunction);

// Makes Create_Veteran the routine that fills a unit a team has no player of
// (First_Slot_Of_Class and the depth charts). Called once at start-up.
void Install_Player_Creation_Hook();
