// The roster order of a league team: offence, defence and kicking players,
// each class in depth-chart order, starters first.
#include "base/random.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "platform/error_log.h"

namespace {

constexpr int POSITION_CLASSES = 3;
constexpr int STARTERS[POSITION_CLASSES] = {11, 11, 2};
// The positions of each class: offence QB..C, defence DE..S, kicking K and P.
constexpr int CLASS_FIRST_POSITION[POSITION_CLASSES] = {POS_QB, POS_DE, POS_K};
// Together with the first position this assumes that the positions of a class are numbered without
// gaps.
constexpr int CLASS_POSITIONS[POSITION_CLASSES] = {7, 5, 2};

Player_Creation_Function g_pCreatePlayer = nullptr;

bool Class_In_Range(int positionClass) {
    return positionClass >= 0 && positionClass < POSITION_CLASSES;
}

bool Occupied(int nTeam, int nPlayer) {
    // An id of 0 marks an empty slot.
    return Player_Record(nTeam, nPlayer).vital[VS_ID] != 0;
}

int Find_First_Of_Class(int nTeam, int positionClass) {
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        if (Occupied(nTeam, s) && Position_Class(nTeam, s) == positionClass) return s;
    }
    return NO_PLAYER;
}

} // namespace

void Set_Player_Creation_Function(Player_Creation_Function pFunction) {
    g_pCreatePlayer = pFunction;
}

int Create_Player(int nTeam, int nPlayer, int position) {
    if (!Team_In_Range(nTeam) || !Slot_In_Range(nPlayer)) {
        Log_Error("Invalid slot in Create_Player(%d,%d,%d)", nTeam, nPlayer, position);
        return 0;
    }
    // The function's own success is not enough: the slot must really be occupied afterwards.
    // First_Slot_Of_Class relies on that to make progress with each pass.
    return g_pCreatePlayer && g_pCreatePlayer(nTeam, nPlayer, position) && Occupied(nTeam, nPlayer) ? 1 : 0;
}

// A lookup that can change the roster: if the class has no player, it creates some in empty slots,
// drawing from the random generator. Call Last_Slot_Of_Class where nothing may be created.
int First_Slot_Of_Class(int nTeam, int positionClass) {
    if (!Team_In_Range(nTeam) || !Class_In_Range(positionClass)) {
        Log_Error("Invalid argument in First_Slot_Of_Class(%d,%d)", nTeam, positionClass);
        return NO_PLAYER;
    }
    // Each pass that does not find the class fills one more empty slot, so
    // this ends after at most 80 passes.
    for (;;) {
        int slot = Find_First_Of_Class(nTeam, positionClass);
        if (slot != NO_PLAYER) return slot;
        int empty = Find_Empty_Slot(nTeam);
        if (empty == NO_PLAYER) {
            Log_Error("No player of class %d and no room for one in First_Slot_Of_Class(%d)", positionClass,
                      nTeam);
            return NO_PLAYER;
        }
        if (!g_pCreatePlayer) {
            Log_Error("No player of class %d and no way to create one in First_Slot_Of_Class(%d)",
                      positionClass, nTeam);
            return NO_PLAYER;
        }
        // For the defence this is POS_DE plus 0..4, so any position from DE to S can come up.
        int position = CLASS_FIRST_POSITION[positionClass] + Random_Index(CLASS_POSITIONS[positionClass]);
        if (!Create_Player(nTeam, empty, position)) {
            Log_Error("Could not create a player of position %d in First_Slot_Of_Class(%d)", position, nTeam);
            return NO_PLAYER;
        }
    }
}

int Starters_In_Class(int positionClass) {
    return Class_In_Range(positionClass) ? STARTERS[positionClass] : 0;
}

int First_Reserve_Slot(int nTeam, int positionClass) {
    int first = First_Slot_Of_Class(nTeam, positionClass);
    // An offence that starts at slot 0 has its first reserve at 11. This counts on the class lying
    // together in the roster and does not check that the slot is occupied or even exists.
    return first == NO_PLAYER ? NO_PLAYER : first + Starters_In_Class(positionClass);
}

bool Is_Reserve(int nTeam, int nPlayer) {
    if (!Team_In_Range(nTeam) || !Slot_In_Range(nPlayer) || !Occupied(nTeam, nPlayer)) return false;
    // The slot is occupied, so its class has at least this player and the lookup has no need to
    // create one.
    int reserve = First_Reserve_Slot(nTeam, Position_Class(nTeam, nPlayer));
    return reserve != NO_PLAYER && nPlayer >= reserve;
}

// Unlike First_Slot_Of_Class it leaves the roster alone and answers NO_PLAYER for a class without
// players, without logging.
int Last_Slot_Of_Class(int nTeam, int positionClass) {
    if (!Team_In_Range(nTeam) || !Class_In_Range(positionClass)) {
        Log_Error("Invalid argument in Last_Slot_Of_Class(%d,%d)", nTeam, positionClass);
        return NO_PLAYER;
    }
    for (int s = PLAYERS_PER_TEAM - 1; s >= 0; --s) {
        if (Occupied(nTeam, s) && Position_Class(nTeam, s) == positionClass) return s;
    }
    return NO_PLAYER;
}

// Depth 0 is the first starter. Only the slot number is checked: a large depth can land in the
// next class or on an empty slot.
int Slot_At_Depth(int nTeam, int positionClass, int depth) {
    int first = First_Slot_Of_Class(nTeam, positionClass);
    if (first == NO_PLAYER) return NO_PLAYER;
    int slot = first + depth;
    if (!Slot_In_Range(slot)) {
        Log_Error("Invalid depth in Slot_At_Depth(%d,%d,%d)", nTeam, positionClass, depth);
        return NO_PLAYER;
    }
    return slot;
}

void Move_To_Depth(int nTeam, int positionClass, int depth, int nPlayer) {
    int target = Slot_At_Depth(nTeam, positionClass, depth);
    // Covers both a failed lookup, which has already been logged, and a player who is at that
    // depth already.
    if (target == NO_PLAYER || target == nPlayer) return;
    // The two players trade places, so the one at the target depth takes over the old slot and
    // nobody else moves.
    Swap_Players(nTeam, nPlayer, nTeam, target);
}

int Roster_Room(int nTeam) {
    // The result is a ceiling for the roster size, not the number of free places. During the draft
    // one place is held back for each pick the team has yet to use.
    return Draft_Is_Running() ? ROSTER_LIMIT - Count_Unused_Picks(nTeam) : ROSTER_LIMIT;
}
