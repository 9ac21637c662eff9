#include "database/bulk_moves.h"

#include "base/arithmetic.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "platform/error_log.h"
#include "platform/messages.h"
#include "platform/progress_window.h"

#include <cstdio>
#include <strings.h>

namespace {

// Vital 27 holds the moved flag while players are moved in bulk.
constexpr int VS_MOVED = VS_DESTINATION_SLOT;
constexpr int MAX_MOVE_PASSES = TOTAL_NUMBER_OF_TEAMS * PLAYERS_PER_TEAM;

Depth_Chart_Function g_pOrderDepthCharts = nullptr;

bool Occupied(int nTeam, int nPlayer) {
    return Player_Record(nTeam, nPlayer).vital[VS_ID] != 0;
}
bool Moved(int nTeam, int nPlayer) {
    return Player_Record(nTeam, nPlayer).vital[VS_MOVED] == 1;
}
void Mark_Moved(int nTeam, int nPlayer) {
    Player_Record(nTeam, nPlayer).vital[VS_MOVED] = 1;
}

// The destination of a player; a value that names no team block and is not
// "leave the league" means none.
int Destination(int nTeam, int nPlayer) {
    int32_t d = Player_Record(nTeam, nPlayer).vital[VS_DESTINATION_TEAM];
    return (Team_In_Range(d) || d == DESTINATION_LEAVE_LEAGUE) ? d : NO_TEAM;
}

// A player who needs no move is marked as moved; true for one still to move.
bool Still_To_Move(int nTeam, int nPlayer) {
    if (!Occupied(nTeam, nPlayer) || Moved(nTeam, nPlayer)) return false;
    int d = Destination(nTeam, nPlayer);
    if (d == NO_TEAM || d == nTeam) {
        Mark_Moved(nTeam, nPlayer);
        return false;
    }
    return true;
}

bool All_League_Players_Moved() {
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            if (Occupied(t, s) && !Moved(t, s)) return false;
        }
    }
    return true;
}

// One pass over every team block; the number of players moved into a team.
int32_t Move_Pass() {
    int32_t moves = 0;
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        for (int s = 0; s < PLAYERS_PER_TEAM;) {
            if (!Still_To_Move(t, s)) {
                ++s;
                continue;
            }
            int32_t id = Player_Record(t, s).vital[VS_ID];
            int slot = Move_Player_To_Team(Destination(t, s), t, s);
            int8_t where[2];
            if (slot != NO_PLAYER && Find_Player_ID(where, id)) {
                Mark_Moved(where[0], where[1]);
                Open_History_Row(where[0], where[1], true);
                ++moves;
            }
            // A player who left closed the gap, and the slot holds the next one.
            if (Player_Record(t, s).vital[VS_ID] == id) ++s;
        }
    }
    return moves;
}

// Where a player of the class goes: after the last of his class, or else
// after the last player of an earlier class.
int Insertion_Slot(int nTeam, int positionClass) {
    for (int c = positionClass; c >= 0; --c) {
        int last = Last_Slot_Of_Class(nTeam, c);
        if (last != NO_PLAYER) return last + 1;
    }
    return 0;
}

bool Names_Equal_Ignoring_Case(const char* a, const char* b) {
    return strcasecmp(a, b) == 0;
}

} // namespace

void Set_Depth_Chart_Function(Depth_Chart_Function pFunction) {
    g_pOrderDepthCharts = pFunction;
}

int Implement_Draft_Teams() {
    int32_t count = 0;
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            if (Still_To_Move(t, s)) ++count;
        }
    }
    char caption[64];
    std::snprintf(caption, sizeof caption, "Moving %d Players...", count);
    Open_Progress(caption, PROGRESS_PERCENT, count);
    bool done = All_League_Players_Moved();
    for (int pass = 0; pass < MAX_MOVE_PASSES && !done; ++pass) {
        Step_Progress(Move_Pass());
        done = All_League_Players_Moved();
    }
    Close_Progress();
    if (!done) {
        Show_Message("Error in Implement_Draft_Teams()",
                     "Unable to move all players to intended destination");
        return 0;
    }
    if (g_pOrderDepthCharts) g_pOrderDepthCharts();
    return 1;
}

int Move_Player_To_Team(int destination, int nTeam, int nPlayer) {
    if (!Team_In_Range(nTeam) || !Slot_In_Range(nPlayer) || !Occupied(nTeam, nPlayer)) {
        Log_Error("Invalid player in Move_Player_To_Team(%d,%d,%d)", destination, nTeam, nPlayer);
        return NO_PLAYER;
    }
    if (destination == DESTINATION_LEAVE_LEAGUE) {
        Delete_Player(nTeam, nPlayer);
        return NO_PLAYER;
    }
    if (destination == FREE_AGENTS) {
        Release_Player(nTeam, nPlayer);
        return NO_PLAYER;
    }
    if (!Team_In_Range(destination)) return NO_PLAYER;
    if (destination == nTeam) return nPlayer;
    int count = Count_Players(destination);
    if (count >= PLAYERS_PER_TEAM) return NO_PLAYER;

    // The mover goes to the end of the roster and is swapped up to his place,
    // so that the returner slots follow the players who move down.
    int slot = Insertion_Slot(destination, Position_Class(nTeam, nPlayer));
    Copy_Player(destination, count, nTeam, nPlayer);
    for (int s = count; s > slot; --s) Swap_Players(destination, s, destination, s - 1);
    Remove_Player(nTeam, nPlayer);
    if (Get_League_Value(LV_LOADED)) Open_History_Row(destination, slot, true);
    return slot;
}

void Step_Through_Team(int* pTeam, int* pPlayer, int direction) {
    const int step = direction < 0 ? -1 : 1;
    // A slot past the roster's end counts as its end.
    const int slot = Min(*pPlayer, Count_Players(*pTeam)) + step;
    if (slot >= 0 && slot < Count_Players(*pTeam)) {
        *pPlayer = slot;
        return;
    }
    if (College_Pool_Team(*pTeam)) {
        constexpr int POOL_TEAMS = COLLEGE_POOL_LAST - COLLEGE_POOL_FIRST + 1;
        for (int i = 1; i < POOL_TEAMS; ++i) {
            const int pool =
                COLLEGE_POOL_FIRST + (*pTeam - COLLEGE_POOL_FIRST + step * i + POOL_TEAMS) % POOL_TEAMS;
            if (Count_Players(pool) > 0) {
                *pTeam = pool;
                break;
            }
        }
    }
    *pPlayer = step > 0 ? 0 : Max(0, Count_Players(*pTeam) - 1);
}

int Find_Player_By_Name(int8_t* pSlot, const char* name) {
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            if (!Player_Exists(t, s)) continue;
            char full[PLAYER_NAME_SIZE];
            Get_Player_Full_Name(t, s, full);
            if (!Names_Equal_Ignoring_Case(full, name)) continue;
            pSlot[0] = static_cast<int8_t>(t);
            pSlot[1] = static_cast<int8_t>(s);
            return 1;
        }
    }
    pSlot[0] = NO_TEAM;
    pSlot[1] = static_cast<int8_t>(NO_PLAYER);
    return 0;
}

int Find_Team_By_Abbreviation(const char* text) {
    if (!*text) return NO_TEAM;
    if (Names_Equal_Ignoring_Case(text, "FA")) return FREE_AGENTS;
    int teams = Count_Teams();
    for (int t = 0; t < teams; ++t) {
        if (!Valid_Team(t)) continue;
        char abbreviation[TEAM_STRING_SIZE];
        Get_Team_String(abbreviation, t, TS_ABBREVIATION);
        if (Names_Equal_Ignoring_Case(abbreviation, text)) return t;
    }
    // A decimal team number.
    int n = 0;
    for (const char* p = text; *p; ++p) {
        if (*p < '0' || *p > '9' || n >= LEAGUE_TEAMS) return NO_TEAM;
        n = n * 10 + (*p - '0');
    }
    return n < teams ? n : NO_TEAM;
}
