/*
 * Works on one team's roster, where slot order is itself the depth chart, so a player is known by
 * a slot that any reordering can change. Row building and the checks before a release or sort read
 * the roster, though asking for a unit's first slot may create a player. Sorting is handed to the
 * depth chart routines. A position change regroups the roster, while a rating estimate alters the
 * record only until its saved copy is put back.
 */
#include "managers/depth_chart_edits.h"

#include "database/team_record.h"
#include "managers/depth_charts.h"
#include "platform/error_log.h"
#include "platform/messages.h"

namespace {

inline constexpr int KEY_RATINGS = 5;

bool In_Unit(int nTeam, int nPlayer, int unit) {
    return Player_Exists(nTeam, nPlayer) && Position_Class(nTeam, nPlayer) == unit;
}

bool Valid_Unit(int unit) {
    return unit >= 0 && unit < DEPTH_UNITS;
}

} // namespace

UNIT_ROWS Unit_Rows(int nTeam, int unit) {
    UNIT_ROWS rows{};
    if (!Team_In_Range(nTeam) || !Valid_Unit(unit)) {
        Log_Error("Invalid argument in Unit_Rows(%d,%d)", nTeam, unit);
        return rows;
    }
    // Must come before the scan: this call can add a player, who then shows up as a row.
    const int first = First_Slot_Of_Class(nTeam, unit);
    if (first == NO_PLAYER) return rows;
    const int reserves = first + Starters_In_Class(unit);
    for (int s = first; s < PLAYERS_PER_TEAM; ++s) {
        if (!In_Unit(nTeam, s, unit)) continue;
        rows.slots[rows.count++] = s;
        // Decided by slot, not by row number. With first = 30 and 11 starter slots, slots 30 to 40
        // count; if one holds no player of the unit, starters is 10 and slot 41 is still a
        // reserve.
        if (s < reserves) ++rows.starters;
    }
    return rows;
}

bool Can_Release(int nTeam, int nPlayer) {
    if (!Player_Exists(nTeam, nPlayer) || Count_Players(nTeam) <= Roster_Room(nTeam)) return false;
    const int position = Get_Vital_Stat(nTeam, nPlayer, VS_POSITION);
    // The count includes the player himself, so 2 means one other stays.
    return (position != POS_K && position != POS_P) || Count_Players_At_Position(nTeam, position) >= 2;
}

bool Can_Auto_Sort(int nTeam, int unit) {
    return Valid_Unit(unit) && Count_Players_In_Class(nTeam, unit) >= Starters_In_Class(unit);
}

void Auto_Sort_Unit(int nTeam, int unit) {
    // Starters go first because they are picked from the whole unit; the reserves are then sorted
    // from whoever is left behind the starter slots.
    Order_Unit_Starters(nTeam, unit);
    Order_Unit_Reserves(nTeam, unit);
    if (unit == CLASS_KICKING) Choose_Returners(nTeam);
}

bool Is_Eligible_Returner(int nTeam, int nPlayer) {
    if (!Player_Exists(nTeam, nPlayer)) return false;
    const int position = Get_Vital_Stat(nTeam, nPlayer, VS_POSITION);
    return position == POS_RB || position == POS_WR || position == POS_CB;
}

int List_Eligible_Returners(int nTeam, int* pSlots) {
    int count = 0;
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        if (Is_Eligible_Returner(nTeam, s)) pSlots[count++] = s;
    }
    return count;
}

int Get_Eligible_Returner(int nTeam, int index) {
    int slots[PLAYERS_PER_TEAM];
    const int count = Team_In_Range(nTeam) ? List_Eligible_Returners(nTeam, slots) : 0;
    if (count == 0) {
        Show_Message("Assertion Failure", "Error in Get_Eligible_Returner()");
        return 0;
    }
    // Clamped at both ends: with 4 returners, index -1 gives slots[0] and index 9 gives slots[3].
    return slots[index < 0 ? 0 : index < count ? index : count - 1];
}

int Change_Position(int nTeam, int nPlayer, int position) {
    if (!Player_Exists(nTeam, nPlayer) || position < 0 || position >= NUM_POSITIONS) {
        Log_Error("Invalid argument in Change_Position(%d,%d,%d)", nTeam, nPlayer, position);
        return nPlayer;
    }
    // Regrouping moves players between slots, so the ID is kept to find him again.
    const int32_t id = Get_Vital_Stat(nTeam, nPlayer, VS_ID);
    Set_Vital_Stat(nTeam, nPlayer, VS_POSITION, position);
    // The sort is stable, so a player from an earlier unit lands at the front of his new one. With
    // offense in slots 0 to 29, slot 5 turned defender ends in slot 29, the first defensive
    // starter slot.
    Group_Roster_By_Unit(nTeam);
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        if (Get_Vital_Stat(nTeam, s, VS_ID) == id) return s;
    }
    return nPlayer;
}

void Estimate_Position_Ratings(int nTeam, int nPlayer, int position, int32_t ratings[5]) {
    // Cleared before the check, so invalid arguments also yield five zeros.
    for (int i = 0; i < KEY_RATINGS; ++i) ratings[i] = 0;
    if (!Player_Exists(nTeam, nPlayer) || position < 0 || position >= NUM_POSITIONS) {
        Log_Error("Invalid argument in Estimate_Position_Ratings(%d,%d,%d)", nTeam, nPlayer, position);
        return;
    }
    // Ratings depend on the position and the Blocking rating caches itself in
    // the record, so the reading is done on the player as he would be and
    // the record put back afterwards.
    PLAYER_RECORD saved;
    Copy_Player_To_Memory(&saved, nTeam, nPlayer);
    Set_Vital_Stat(nTeam, nPlayer, VS_POSITION, position);
    for (int i = 0; i < KEY_RATINGS; ++i) {
        const int32_t rating = POSITION_RATINGS[position][i];
        if (rating != 0) ratings[i] = Get_Season_Stat(nTeam, nPlayer, PREDICTED, rating);
    }
    Copy_Player_From_Memory(nTeam, nPlayer, &saved);
}
