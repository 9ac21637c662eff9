// Depth charts: the order of a team's roster slots is its depth chart. The
// roster holds the offense unit, then the defense unit, then the special
// teams; each unit starts with its starters in formation order, followed by
// its reserves grouped by position. Players move only by Swap_Players, so the
// returner fields keep naming the same players.
#pragma once

#include "database/player_record.h"

// Units are the three position classes: 0 offense, 1 defense, 2 special teams.
inline constexpr int DEPTH_UNITS = 3;
inline constexpr int FORMATION_SLOTS = 11;
// The position of each starter slot of a unit (special teams use two).
inline constexpr int FORMATION_POSITIONS[DEPTH_UNITS][FORMATION_SLOTS] = {
    {POS_QB, POS_RB, POS_RB, POS_TE, POS_WR, POS_WR, POS_T, POS_G, POS_C, POS_G, POS_T},
    {POS_DE, POS_DT, POS_DT, POS_DE, POS_LB, POS_LB, POS_LB, POS_CB, POS_CB, POS_S, POS_S},
    {POS_K, POS_P},
};

// Offense, then defense, then special teams (stable); empty slots go to the end.
void Group_Roster_By_Unit(int nTeam);
// Fills the starter slots of one unit. A unit without any player first gets
// one from the player creation routine; when none can be made (a full roster,
// or no routine installed) the unit is left as it is.
void Order_Unit_Starters(int nTeam, int unit);
// The best kick returner and the best punt returner of the whole roster.
void Choose_Returners(int nTeam);
void Order_Unit_Reserves(int nTeam, int unit);
void Order_Reserves(int nTeam);
void Order_Starters_And_Returners(int nTeam);
// The full ordering of one league team, human or computer; team numbers 36
// and above are ignored.
void Order_Team_Depth_Chart(int nTeam);
// Every computer-controlled league team (nothing in commissioner mode), then
// the pools 36..40 are compacted.
void Order_Computer_Depth_Charts();
// Every league team, human teams included.
void Order_All_Depth_Charts();
