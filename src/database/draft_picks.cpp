// Ownership of draft picks and the order of a running college draft.
#include "base/arithmetic.h"
#include "database/league_structure.h"
#include "platform/error_log.h"

namespace {

// The round setting holds 0 to 6 while a draft runs; 7 or more means none is running.
constexpr int32_t NO_DRAFT_ROUND = 7;

bool Pick_In_Range(int year, int round, int issuingTeam) {
    return year >= 0 && year < DRAFT_YEARS && round >= 0 && round < DRAFT_ROUNDS && issuingTeam >= 0 &&
           issuingTeam < LEAGUE_TEAMS;
}

// NO_TEAM is accepted so that a pick or a place in the order can be left without a team.
bool League_Team_Or_None(int nTeam) {
    return nTeam == NO_TEAM || League_Team_Number(nTeam);
}

} // namespace

bool Draft_Is_Running() {
    return Get_Setting(SETTING_DRAFT_ROUND) < NO_DRAFT_ROUND;
}

int Get_Pick_Owner(int year, int round, int issuingTeam) {
    if (!Pick_In_Range(year, round, issuingTeam)) {
        Log_Error("Invalid pick in Get_Pick_Owner(%d,%d,%d)", year, round, issuingTeam);
        return NO_TEAM;
    }
    return Stored_League_Team(Universe().draftPickOwners[year][round][issuingTeam]);
}

void Set_Pick_Owner(int year, int round, int issuingTeam, int owner) {
    if (!Pick_In_Range(year, round, issuingTeam) || !League_Team_Or_None(owner)) {
        Log_Error("Invalid argument in Set_Pick_Owner(%d,%d,%d,%d)", year, round, issuingTeam, owner);
        return;
    }
    // The checks above have limited the owner to a league team or NO_TEAM before it is narrowed to
    // one byte.
    Universe().draftPickOwners[year][round][issuingTeam] = static_cast<int8_t>(owner);
}

int Get_Draft_Order(int i) {
    if (i < 0 || i >= LEAGUE_TEAMS) {
        Log_Error("Invalid index in Get_Draft_Order(%d)", i);
        return NO_TEAM;
    }
    return Stored_League_Team(Universe().draftOrder[i]);
}

void Set_Draft_Order(int i, int nTeam) {
    if (i < 0 || i >= LEAGUE_TEAMS || !League_Team_Or_None(nTeam)) {
        Log_Error("Invalid argument in Set_Draft_Order(%d,%d)", i, nTeam);
        return;
    }
    Universe().draftOrder[i] = static_cast<int8_t>(nTeam);
}

// Only year 0 can have used picks, and only during a draft. With the draft in round 2 and 5 picks
// made, rounds 0 and 1 are used, later rounds are not, and in round 2 the picks issued by the
// teams at places 0 to 4 are used.
bool Is_Pick_Used(int year, int round, int issuingTeam) {
    if (!Draft_Is_Running() || year != 0) return false;
    int32_t currentRound = Get_Setting(SETTING_DRAFT_ROUND);
    if (round != currentRound) return round < currentRound;
    // In the current round the teams at the first setting-37 places have picked.
    int32_t picksMade = Clamp(0, LEAGUE_TEAMS, Get_Setting(SETTING_DRAFT_PICK));
    // The order lists issuing teams, so a traded pick is matched by who issued it, not by who owns
    // it now.
    for (int i = 0; i < picksMade; ++i) {
        if (Universe().draftOrder[i] == issuingTeam) return true;
    }
    return false;
}

// Counts year 0 alone, unlike Find_Owned_Pick, which goes on through the later years.
int Count_Unused_Picks(int owner) {
    int teams = Count_Teams();
    int n = 0;
    for (int r = 0; r < DRAFT_ROUNDS; ++r) {
        for (int t = 0; t < teams; ++t) {
            if (Get_Pick_Owner(0, r, t) == owner && !Is_Pick_Used(0, r, t)) ++n;
        }
    }
    return n;
}

// Finds the owner's unused pick number n, counted from 0, going by year, then round, then issuing
// team. With n = 0 it gives the earliest one. Returns 0 and leaves the outputs untouched when the
// owner has n or fewer.
int Find_Owned_Pick(int owner, int n, int* pYear, int* pRound, int* pIssuingTeam) {
    int teams = Count_Teams();
    int k = 0;
    for (int y = 0; y < DRAFT_YEARS; ++y) {
        for (int r = 0; r < DRAFT_ROUNDS; ++r) {
            for (int t = 0; t < teams; ++t) {
                if (Get_Pick_Owner(y, r, t) != owner || Is_Pick_Used(y, r, t)) continue;
                // k advances only on picks that passed the test above, so n counts the owner's
                // unused picks and not table places.
                if (k++ == n) {
                    *pYear = y;
                    *pRound = r;
                    *pIssuingTeam = t;
                    return 1;
                }
            }
        }
    }
    return 0;
}
