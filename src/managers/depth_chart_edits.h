// The depth chart as the user orders it by hand: the rows of a unit's
// screen, which of its commands a roster allows, the kick and punt returners
// and a player's change of position. Players move only by Swap_Players, so
// the returner fields keep naming the same players.
#pragma once

#include "database/player_record.h"

#include <cstdint>

// The starter labels of each unit in formation order (special teams use two).
inline constexpr const char* STARTER_LABELS[3][11] = {
    {"QB", "RB", "FB", "TE", "WR", "WR", "LT", "LG", "C", "RG", "RT"},
    {"DE", "DT", "DT", "DE", "OLB", "MLB", "OLB", "CB", "CB", "SS", "FS"},
    {"K", "P"},
};

// The rows of a unit's screen, in roster order: first the starters, the
// slots among the unit's first starter slots (11, 11 or 2 from
// First_Slot_Of_Class) that hold a player of the unit, then the reserves,
// the later slots that hold one. Opening a unit without players creates one
// (First_Slot_Of_Class); when the roster has no room for him the unit has no
// rows at all.
struct UNIT_ROWS {
    int slots[PLAYERS_PER_TEAM];
    int count;    // rows in all
    int starters; // the first rows that are starters
};
UNIT_ROWS Unit_Rows(int nTeam, int unit);

// A player may be released from the depth chart while the team keeps more
// players than the roster minimum (Roster_Room); a kicker or punter only
// when another player of his position stays.
bool Can_Release(int nTeam, int nPlayer);
// The unit has at least as many players as starter slots.
bool Can_Auto_Sort(int nTeam, int unit);
// The computer's order of the unit's starters and reserves; for special
// teams also the best kick and punt returners.
void Auto_Sort_Unit(int nTeam, int unit);

// Running backs, wide receivers and cornerbacks may return kicks and punts.
bool Is_Eligible_Returner(int nTeam, int nPlayer);
// The eligible returners in slot order into pSlots (room for 80); their number.
int List_Eligible_Returners(int nTeam, int* pSlots);
// The slot of the index-th eligible returner (an index beyond the last is
// the last). Without any, "Error in Get_Eligible_Returner()" is shown titled
// "Assertion Failure" and the answer is slot 0.
int Get_Eligible_Returner(int nTeam, int index);

// The player's position becomes the new one and the roster is regrouped by
// unit, keeping the order inside each unit (and the returners), so that he
// plays in his new unit's block: his new slot.
int Change_Position(int nTeam, int nPlayer, int position);
// The five key ratings of a position (0 where it has none) as the player
// would have them at that position, read from his predicted statistics; his
// record is left exactly as it was.
void Estimate_Position_Ratings(int nTeam, int nPlayer, int position, int32_t ratings[5]);
