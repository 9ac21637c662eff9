// Injuries: the catalogue, the test after each play, weeks out, permanent
// loss by body region, weekly healing and the injury report.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int NUM_INJURIES = 150;
inline constexpr int NO_INJURY = -1;
inline constexpr int INJURIES_PER_REGION = 50;

struct INJURY {
    const char* szName;
    int8_t weight; // frequency weight; the draw uses its square
    int8_t minWeeks;
    int8_t maxWeeks;
};
extern const INJURY INJURY_CATALOGUE[NUM_INJURIES];

// True when the player has just been injured on the play.
bool Check_Play_Injury(int nTeam, int nPlayer);
// The same with the team's chance per mille already known (it depends only on
// the rank of the team's medical staff, which a game does not change).
bool Check_Play_Injury(int nTeam, int nPlayer, int32_t chance);
int32_t Play_Injury_Chance(int nTeam);
void Injure_Player(int nTeam, int nPlayer);
int Choose_Injury(int nTeam, int nPlayer);
// "NO INJURY" for -1, "" outside the catalogue.
void Get_Injury_Name(int number, char* dst, std::size_t size);
// Minimum (which 0) or maximum (which 1) weeks out; 0 outside the catalogue.
int Get_Injury_Weeks(int number, int which);
// The injury's name while the player is out, else "Healthy".
void Get_Injury_Status(int nTeam, int nPlayer, char* dst, std::size_t size);
bool Is_Injured(int nTeam, int nPlayer);
// The weekly healing pass over every player of teams 0..40.
void Heal_Injuries();
// The message box of an injury ("Injury").
void Report_Injury(int nTeam, int nPlayer);

// Called when an injury of a human team's player is long enough to stop the
// Play command after the current week; the season driver installs it.
using Injury_Stop_Handler = void (*)();
void Set_Injury_Stop_Handler(Injury_Stop_Handler pHandler);
