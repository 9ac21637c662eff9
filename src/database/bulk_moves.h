// Moving many players between teams at once (the end of a fantasy draft, the
// redistribution of a new game, single signings) and finding players and
// teams by name.
#pragma once

#include <cstdint>

// Destination values of vital statistic 26 besides team numbers.
inline constexpr int DESTINATION_LEAVE_LEAGUE = 41;

// Moves every player to his destination (vital 26), marking each with the
// moved flag (vital 27). 1 when every league player has arrived, 0 (after a
// message) otherwise.
int Implement_Draft_Teams();
// Moves one player: 41 deletes him, 36 releases him, a team with room takes
// him directly after the last player of his position class. The new slot, or
// -1 when he did not move into a team.
int Move_Player_To_Team(int destination, int nTeam, int nPlayer);

// The routine that orders every team's depth chart after a bulk move; the
// computer managers install it.
using Depth_Chart_Function = void (*)();
void Set_Depth_Chart_Function(Depth_Chart_Function pFunction);

// The player after (direction > 0) or before (direction < 0) *pPlayer of team
// *pTeam in slot order, round to the other end of the roster. In the college
// pool the way round leads on to the next pool team with players in the
// cycle 38, 39, 40, 38 (backwards 38, 40, 39), or stays with the team when
// the others are empty. The slot is never below 0.
void Step_Through_Team(int* pTeam, int* pPlayer, int direction);

// "First Last", ignoring case, over teams 0..40 in order: 1 and the position
// in pSlot[0], pSlot[1], or 0 with NO_TEAM, NO_PLAYER.
int Find_Player_By_Name(int8_t* pSlot, const char* name);
// "FA" is the free-agent pool; an existing team's abbreviation (ignoring
// case) or its number in decimal gives that team; anything else NO_TEAM.
int Find_Team_By_Abbreviation(const char* text);
