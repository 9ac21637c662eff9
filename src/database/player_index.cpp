// The player-ID index: a cache from player ID to (team, slot) that replaces a
// scan of all 3,280 slots by one probe in the common case. It lives outside
// the universe block and is rebuilt after every load; every answer is checked
// against the block, so a stale entry only costs a scan.
#include "database/player_record.h"
#include "platform/error_log.h"

#include <cstdint>

namespace {

constexpr int INDEX_SIZE = 8192;
constexpr int32_t INDEX_MASK = INDEX_SIZE - 1;
// Entries of departed players stay until a rebuild. Beyond this many entries
// the index is rebuilt before the next search, so that a search for an ID
// nobody holds still ends at an empty entry after a few probes.
constexpr int MAX_ENTRIES = INDEX_SIZE / 4 * 3;
constexpr int32_t EMPTY_ID = -1;
constexpr int8_t UNKNOWN_POSITION = -1; // 0xFF: no team, no slot recorded

struct INDEX_ENTRY {
    int32_t id;
    int8_t team;
    int8_t slot;
};

INDEX_ENTRY g_Index[INDEX_SIZE];
int g_Count = 0;

void Clear_Index() {
    for (INDEX_ENTRY& entry : g_Index) entry = {EMPTY_ID, UNKNOWN_POSITION, UNKNOWN_POSITION};
    g_Count = 0;
}

// The entry holding the ID, else the first empty entry of its probe sequence;
// -1 when neither is found within one round of the table (the index is full).
int Probe(int32_t nPlayerID) {
    int i = nPlayerID & INDEX_MASK;
    for (int step = 0; step < INDEX_SIZE; ++step) {
        if (g_Index[i].id == nPlayerID || g_Index[i].id == EMPTY_ID) return i;
        i = (i + 1) & INDEX_MASK;
    }
    return -1;
}

void Record(int entry, int32_t nPlayerID, int nTeam, int nPlayer) {
    if (g_Index[entry].id == EMPTY_ID) ++g_Count;
    g_Index[entry] = {nPlayerID, static_cast<int8_t>(nTeam), static_cast<int8_t>(nPlayer)};
}

bool Holds_ID(int nTeam, int nPlayer, int32_t nPlayerID) {
    return Team_In_Range(nTeam) && Slot_In_Range(nPlayer) &&
           Player_Record(nTeam, nPlayer).vital[VS_ID] == nPlayerID;
}

int Answer(int8_t* pSlot, int nTeam, int nPlayer) {
    if (pSlot) {
        pSlot[0] = static_cast<int8_t>(nTeam);
        pSlot[1] = static_cast<int8_t>(nPlayer);
    }
    return nTeam == NO_TEAM ? 0 : 1;
}

} // namespace

void Rebuild_Player_Index() {
    Clear_Index();
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; ++nTeam) {
        for (int nPlayer = 0; nPlayer < PLAYERS_PER_TEAM; ++nPlayer) {
            int32_t id = Player_Record(nTeam, nPlayer).vital[VS_ID];
            // An ID equal to the empty marker cannot be indexed; it is found by the scan.
            if (id == 0 || id == EMPTY_ID) continue;
            int entry = Probe(id);
            if (entry >= 0) Record(entry, id, nTeam, nPlayer);
        }
    }
}

int Player_Index_Count() {
    return g_Count;
}

int Find_Player_ID(int8_t* pSlot, int32_t nPlayerID) {
    if (nPlayerID == 0) {
        Log_Error("nPlayerID=0 in Find_Player_ID()");
        return Answer(pSlot, NO_TEAM, NO_PLAYER);
    }
    if (g_Count > MAX_ENTRIES) Rebuild_Player_Index();
    int entry = Probe(nPlayerID);
    if (entry >= 0 && g_Index[entry].id == nPlayerID &&
        Holds_ID(g_Index[entry].team, g_Index[entry].slot, nPlayerID))
        return Answer(pSlot, g_Index[entry].team, g_Index[entry].slot);
    const TEAM_BLOCK* teams = Universe().teams;
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; ++nTeam) {
        for (int nPlayer = 0; nPlayer < PLAYERS_PER_TEAM; ++nPlayer) {
            if (teams[nTeam].players[nPlayer].vital[VS_ID] != nPlayerID) continue;
            if (entry >= 0 && nPlayerID != EMPTY_ID) Record(entry, nPlayerID, nTeam, nPlayer);
            return Answer(pSlot, nTeam, nPlayer);
        }
    }
    return Answer(pSlot, NO_TEAM, NO_PLAYER);
}
