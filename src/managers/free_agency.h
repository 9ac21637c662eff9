// Computer free agency: computer teams keep enough healthy players at every
// position, sign or let go of a player now and then, cut salary when over the
// cap, and bid for the better free agents after the college draft. Human
// teams are never touched, and nothing happens in commissioner mode.
#pragma once

// The weekly routine over every league team.
void Manage_Computer_Rosters();
// 1 when the team lacked nothing; 0 when a position had to be filled (and for
// a human team or in commissioner mode, where nothing is done).
int Fill_Roster_Minimums(int nTeam);
void Try_Free_Agent_Move(int nTeam);
// The signing round after the college draft; bProgress advances the progress
// window two steps per team slot (72 in all).
void Free_Agent_Spree(bool bProgress);
// The last player, in roster order, of the team's surplus position (the one
// with most healthy players above its depth target; the later position wins
// ties); NO_PLAYER when that position has no player.
int Choose_Player_To_Cut(int nTeam);
// The player of the surplus position with the lowest worth less salary; the
// first in roster order wins ties.
int Choose_Salary_Cut(int nTeam);
bool Is_Cash_Rich(int nTeam);
// Releases every player beyond the 77th slot to the free agents.
void Trim_Roster(int nTeam);
// The free-agent pool's trimming rule: the slot Choose_Player_To_Cut gives for
// the pool (its last slot when that gives none).
int Choose_Free_Agent_To_Trim();

// The finance model's weekly price setting of a computer team, run after its
// free-agent move; nothing until installed.
using Price_Function = void (*)(int nTeam);
void Set_Computer_Price_Function(Price_Function pFunction);
