// The playoff bracket: the team and the score of each of the 31 slots.
#include "database/league_structure.h"
#include "database/player_record.h"
#include "platform/error_log.h"

namespace {
bool Playoff_Slot_In_Range(int slot) {
    return slot >= 0 && slot < PLAYOFF_SLOTS;
}
} // namespace

int Get_Playoff_Team(int slot) {
    if (!Playoff_Slot_In_Range(slot)) {
        Log_Error("Invalid playoff slot in Get_Playoff_Team(%d)", slot);
        return NO_TEAM;
    }
    return Stored_League_Team(Universe().playoffTeams[slot]);
}

int32_t Get_Playoff_Score(int slot) {
    if (!Playoff_Slot_In_Range(slot)) {
        Log_Error("Invalid playoff slot in Get_Playoff_Score(%d)", slot);
        // Differs from 0 so that a bad slot does not read as a scoreless game.
        return -128;
    }
    return Universe().playoffScores[slot];
}

void Set_Playoff_Team(int slot, int nTeam) {
    // NO_TEAM is accepted so that a slot can be emptied again.
    if (!Playoff_Slot_In_Range(slot) || (nTeam != NO_TEAM && !League_Team_Number(nTeam))) {
        Log_Error("Invalid argument in Set_Playoff_Team(%d,%d)", slot, nTeam);
        return;
    }
    Universe().playoffTeams[slot] = static_cast<int8_t>(nTeam);
}

void Set_Playoff_Score(int slot, int32_t score) {
    if (!Playoff_Slot_In_Range(slot)) {
        Log_Error("Invalid playoff slot in Set_Playoff_Score(%d)", slot);
        return;
    }
    Universe().playoffScores[slot] = score;
}

int Get_Playoff_Slot(int nTeam) {
    if (!League_Team_Number(nTeam)) return -1;
    // Searches from the top because a team that advances stands in several slots: one found in
    // slots 3 and 20 is reported at 20, its latest round.
    for (int slot = PLAYOFF_SLOTS - 1; slot >= 0; --slot) {
        if (Universe().playoffTeams[slot] == nTeam) return slot;
    }
    return -1;
}

bool Championship_Decided() {
    if (Get_Week() <= 0) return false;
    // The final's winner stands in slot 28 with a single league and in slot 30 otherwise. Until
    // that slot holds a league team, nothing is decided.
    int champion = Count_Leagues() == 1 ? 28 : 30;
    return League_Team_Number(Get_Playoff_Team(champion));
}

bool Contract_Expiring(int nTeam, int nPlayer) {
    // A last contract year alone is not enough; the contract counts as expiring only once the
    // champion is known.
    return Get_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_YEARS) <= 1 && Championship_Decided();
}
