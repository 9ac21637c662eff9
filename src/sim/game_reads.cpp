/*
 * Fills, partly drops and switches off the one global store of roster reads, which serves a single
 * game at a time. Begin_Game_Reads loads what is needed at once and marks the rest as unread, for
 * the inline readers and the lineup code to fill on first use. After an injury Forget_Game_Reads
 * discards just what that player could have changed.
 */
#include "sim/game_reads.h"

#include "sim/injuries.h"

#include <cstring>

// Zero at program start, so bActive is false and reads go to the rosters until a game begins.
GAME_READS g_GameReads;

namespace {

void Forget_Lineups(int side) {
    for (auto& code : g_GameReads.lineups[side])
        for (LINEUP_READ& lineup : code) lineup.bKnown = false;
    g_GameReads.pOnField[side] = nullptr;
}

} // namespace

// Only the counts are cleared; entries beyond a count are stale and must not be read. With slots
// 3, 8 and 12 at a position and 8 injured, slots holds all three and healthy holds 3 and 12.
void Index_Roster(int nTeam, ROSTER_INDEX& index) {
    std::memset(index.count, 0, sizeof index.count);
    std::memset(index.healthyCount, 0, sizeof index.healthyCount);
    for (int j = 0; j < PLAYERS_PER_TEAM && Player_Exists(nTeam, j); ++j) {
        int position = Get_Vital_Stat(nTeam, j, VS_POSITION);
        if (position < 0 || position >= NUM_POSITIONS) continue;
        index.slots[position][index.count[position]++] = static_cast<uint8_t>(j);
        if (Player_Record(nTeam, j).vital[VS_INJURY_WEEKS] <= 0)
            index.healthy[position][index.healthyCount[position]++] = static_cast<uint8_t>(j);
    }
}

// The running weights need no clearing, because bPickKnown guards them.
void Clear_Lineup_Finds(LINEUP_READ& lineup) {
    for (auto& run : lineup.sums)
        for (int32_t& sum : run) sum = UNREAD;
    for (bool& bKnown : lineup.bPickKnown) bKnown = false;
}

void Begin_Game_Reads(const GAME_RECORD& g) {
    g_GameReads.bActive = true;
    g_GameReads.week = g.week;
    g_GameReads.bPlayoffWeek = Is_Playoff_Week(g.week);
    for (int side = VISITOR_SIDE; side <= HOME_SIDE; ++side) {
        int nTeam = Side_Team(g, side);
        g_GameReads.teams[side] = nTeam;
        for (int i = 0; i < KEPT_TEAM_STRINGS; ++i)
            Get_Team_String(g_GameReads.teamStrings[side][i], nTeam, i);
        Index_Roster(nTeam, g_GameReads.rosters[side]);
        // Filling with -1 works bytewise for these one-byte fields; UNREAD has unequal bytes, so
        // the predicted values are set in a loop.
        std::memset(g_GameReads.positions[side], -1, sizeof g_GameReads.positions[side]);
        std::memset(g_GameReads.groups[side], -1, sizeof g_GameReads.groups[side]);
        std::memset(g_GameReads.ids[side], 0, sizeof g_GameReads.ids[side]);
        std::memset(g_GameReads.bNameKnown[side], 0, sizeof g_GameReads.bNameKnown[side]);
        std::memset(g_GameReads.reserve[side], -1, sizeof g_GameReads.reserve[side]);
        std::memset(g_GameReads.boxRow[side], -1, sizeof g_GameReads.boxRow[side]);
        for (int32_t*& pHistory : g_GameReads.history[side]) pHistory = nullptr;
        // Slots not read here credit their rows through the checked path.
        std::memset(g_GameReads.bHistoryChecked[side], 1, sizeof g_GameReads.bHistoryChecked[side]);
        for (int j = 0; j < PLAYERS_PER_TEAM && Player_Exists(nTeam, j); ++j) {
            g_GameReads.positions[side][j] = static_cast<int8_t>(Get_Vital_Stat(nTeam, j, VS_POSITION));
            g_GameReads.groups[side][j] = static_cast<int8_t>(Position_Group(nTeam, j));
            g_GameReads.ids[side][j] = Get_Vital_Stat(nTeam, j, VS_ID);
            g_GameReads.history[side][j] =
                Current_History_Counters(nTeam, j, &g_GameReads.bHistoryChecked[side][j]);
        }
        for (auto& player : g_GameReads.predicted[side])
            for (int32_t& value : player) value = UNREAD;
        // Lineups of an earlier game would otherwise still pass as known.
        Forget_Lineups(side);
        g_GameReads.bKickerKnown[side] = false;
        g_GameReads.injuryChance[side] = Play_Injury_Chance(nTeam);
    }
}

void Forget_Game_Reads(int nTeam, int nPlayer) {
    int side = Game_Read_Side(nTeam);
    if (side < 0) return;
    // Taken from the kept positions; -1 for a slot out of range or empty, which drops every lineup
    // of the side below.
    int position = Slot_In_Range(nPlayer) ? g_GameReads.positions[side][nPlayer] : -1;
    if (Slot_In_Range(nPlayer))
        for (int32_t& value : g_GameReads.predicted[side][nPlayer]) value = UNREAD;
    Index_Roster(nTeam, g_GameReads.rosters[side]);
    if (position < 0 || position >= NUM_POSITIONS) {
        Forget_Lineups(side);
    } else {
        // Only his position's healthy players changed, and perhaps who can return kicks.
        uint16_t changed = POSITION_PROBED(position) | RETURNERS_PROBED;
        for (auto& code : g_GameReads.lineups[side])
            for (LINEUP_READ& lineup : code)
                if (lineup.probed & changed) lineup.bKnown = false;
    }
    g_GameReads.bKickerKnown[side] = false;
}

// Clearing the flag is enough: Game_Read_Side then answers -1, and the next game overwrites the
// rest.
void End_Game_Reads() {
    g_GameReads.bActive = false;
}
