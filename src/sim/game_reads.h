// What a game reads again and again about its two rosters: the players'
// positions, their predicted statistics, the roster by position, the lineup
// of each formation and the kicker. During a game a roster changes only when
// a player is hurt (his status, and perhaps his predicted line), so these are
// read once from the game's set-up on and read again after an injury; outside
// a game every read goes to the rosters.
#pragma once

#include "database/game_record.h"
#include "database/player_record.h"
#include "database/team_record.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>

// The occupied slots of a roster by position, in roster order, and of them
// the healthy ones (not injured when the index was made).
struct ROSTER_INDEX {
    uint8_t count[NUM_POSITIONS];
    uint8_t slots[NUM_POSITIONS][PLAYERS_PER_TEAM];
    uint8_t healthyCount[NUM_POSITIONS];
    uint8_t healthy[NUM_POSITIONS][PLAYERS_PER_TEAM];
};
void Index_Roster(int nTeam, ROSTER_INDEX& index);

// The predicted statistics, derived values and ratings the plays read.
inline constexpr int GAME_READ_SELECTORS[] = {0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,
                                              13,  14,  15,  16,  17,  18,  19,  106, 109, 111, 112, 113, 114,
                                              117, 118, 122, 125, 126, 129, 204, 208, 210, 211, 212, 213};
inline constexpr int NUM_GAME_READ_SELECTORS = static_cast<int>(std::size(GAME_READ_SELECTORS));
inline constexpr int LAST_GAME_READ_SELECTOR = 213;
inline constexpr auto GAME_READ_INDEX = [] {
    std::array<int8_t, LAST_GAME_READ_SELECTOR + 1> index{};
    for (auto& i : index) i = -1;
    for (int i = 0; i < NUM_GAME_READ_SELECTORS; ++i) index[GAME_READ_SELECTORS[i]] = static_cast<int8_t>(i);
    return index;
}();
inline constexpr int32_t UNREAD = INT32_MIN;

// The runs of lineup places whose kept statistics the plays add up: all
// eleven, the offensive line, and the two backs who block on a run.
enum LINEUP_RUN : int { RUN_ALL_PLACES, RUN_LINE_PLACES, RUN_BLOCKING_BACKS, NUM_LINEUP_RUNS };

// The weighted picks among the players on the field that every few plays
// make (a four-class group and the statistic that weights it; no penalty
// weighting): their running weights are kept with a lineup.
struct KEPT_PICK {
    int8_t positionClass;
    int16_t stat;
};
inline constexpr KEPT_PICK KEPT_PICKS[] = {
    {GROUP_DEFENCE, 2}, {GROUP_DEFENCE, 3}, {GROUP_DEFENCE, 4}, {GROUP_DEFENCE, 5},
    {GROUP_DEFENCE, 6}, {GROUP_DEFENCE, 7}, {GROUP_DEFENCE, 8}, {GROUP_SKILL, 7},
    {GROUP_SKILL, 10},  {GROUP_SKILL, 11},  {GROUP_LINE, 4},
};
inline constexpr int NUM_KEPT_PICKS = static_cast<int>(std::size(KEPT_PICKS));

inline constexpr int NUM_PICK_CLASSES = 4;     // the four-class groups
inline constexpr int LAST_KEPT_PICK_STAT = 19; // the kept picks weight by counters 0..19
inline constexpr auto KEPT_PICK_INDEX = [] {
    std::array<std::array<int8_t, LAST_KEPT_PICK_STAT + 1>, NUM_PICK_CLASSES> index{};
    for (auto& row : index)
        for (int8_t& i : row) i = -1;
    for (int i = 0; i < NUM_KEPT_PICKS; ++i)
        index[KEPT_PICKS[i].positionClass][KEPT_PICKS[i].stat] = static_cast<int8_t>(i);
    return index;
}();

// The entry of KEPT_PICKS for a pick, or -1.
inline int Kept_Pick_Index(int positionClass, int stat) {
    if (positionClass < 0 || positionClass >= NUM_PICK_CLASSES || stat < 0 || stat > LAST_KEPT_PICK_STAT)
        return -1;
    return KEPT_PICK_INDEX[positionClass][stat];
}

// The bit of a position among those a lineup's lookups looked at, and the
// bit for looking at the designated returners.
constexpr uint16_t POSITION_PROBED(int position) {
    return static_cast<uint16_t>(1u << position);
}
inline constexpr uint16_t RETURNERS_PROBED = POSITION_PROBED(NUM_POSITIONS);

struct LINEUP_READ {
    bool bKnown;
    uint8_t places[PLAYERS_ON_FIELD];
    // What the lookups that filled the places looked at: an injury elsewhere
    // leaves the lineup as it is.
    uint16_t probed;
    // What the plays find again and again over the lineup: the sums over a
    // run by kept statistic (UNREAD until added up) and the running weights
    // of the kept picks. A lineup is kept only while its players' statistics
    // are, so these are too.
    int32_t sums[NUM_LINEUP_RUNS][NUM_GAME_READ_SELECTORS];
    bool bPickKnown[NUM_KEPT_PICKS];
    int64_t running[NUM_KEPT_PICKS][PLAYERS_ON_FIELD];
};
// A lineup newly kept: nothing found over it yet.
void Clear_Lineup_Finds(LINEUP_READ& lineup);

// The team strings the play-by-play lines name the teams by: abbreviation,
// city and nickname (TS_ABBREVIATION..TS_NICKNAME).
inline constexpr int KEPT_TEAM_STRINGS = 3;
static_assert(TS_ABBREVIATION == 0 && TS_CITY == 1 && TS_NICKNAME == 2);

struct GAME_READS {
    bool bActive;
    int teams[GAME_SIDES];
    char teamStrings[GAME_SIDES][KEPT_TEAM_STRINGS][TEAM_STRING_SIZE];
    int8_t positions[GAME_SIDES][PLAYERS_PER_TEAM]; // -1 for an empty slot
    int8_t groups[GAME_SIDES][PLAYERS_PER_TEAM];    // four-class group, -1 for an empty slot
    int32_t ids[GAME_SIDES][PLAYERS_PER_TEAM];      // 0 for an empty slot
    char lastNames[GAME_SIDES][PLAYERS_PER_TEAM][sizeof PLAYER_RECORD::szLastName]; // once bNameKnown
    bool bNameKnown[GAME_SIDES][PLAYERS_PER_TEAM];
    int8_t reserve[GAME_SIDES][PLAYERS_PER_TEAM];       // Is_Reserve once read, -1 before
    int32_t* history[GAME_SIDES][PLAYERS_PER_TEAM];     // the current history row's counters, or null
    bool bHistoryChecked[GAME_SIDES][PLAYERS_PER_TEAM]; // credited through Add_To_Current_History
    int8_t boxRow[GAME_SIDES][PLAYERS_PER_TEAM];        // his box-score row once credited, -1 before
    int32_t predicted[GAME_SIDES][PLAYERS_PER_TEAM][NUM_GAME_READ_SELECTORS]; // UNREAD until read
    ROSTER_INDEX rosters[GAME_SIDES];
    LINEUP_READ lineups[GAME_SIDES][NUM_FORMATIONS][2]; // by formation and whether the game is decided
    LINEUP_READ* pOnField[GAME_SIDES];                  // the kept lineup last put on the field, or null
    int32_t week;                                       // the game's week and whether it is a playoff week
    bool bPlayoffWeek;
    int32_t injuryChance[GAME_SIDES]; // per mille and play
    bool bKickerKnown[GAME_SIDES];
    int kicker[GAME_SIDES];
    // What the kicker's statistics give his range and his longest kick
    // (Kicker_Longest_Base), and whether he made one of 50 yards or more.
    int32_t kickerRangeBase[GAME_SIDES];
    int32_t kickerLongestBase[GAME_SIDES];
    bool bKickerMade50[GAME_SIDES];
};
extern GAME_READS g_GameReads;

void Begin_Game_Reads(const GAME_RECORD& g);
// A player of the game was hurt: his team's roster index, the lineups that
// looked at his position or at the returners, and his statistics are read
// again.
void Forget_Game_Reads(int nTeam, int nPlayer);
void End_Game_Reads();

// The side of a team of the game in progress, or -1.
inline int Game_Read_Side(int nTeam) {
    if (!g_GameReads.bActive) return -1;
    if (nTeam == g_GameReads.teams[VISITOR_SIDE]) return VISITOR_SIDE;
    if (nTeam == g_GameReads.teams[HOME_SIDE]) return HOME_SIDE;
    return -1;
}

// Where the game keeps a Predicted statistic, or -1 when it reads it afresh.
inline int Game_Read_Index(int stat) {
    return stat >= 0 && stat <= LAST_GAME_READ_SELECTOR ? GAME_READ_INDEX[stat] : -1;
}

// A kept Predicted statistic of a player of the game in progress: side is
// Game_Read_Side(nTeam), nPlayer in range and index Game_Read_Index(stat).
// Loops over a lineup find side and index once and read through this.
inline int32_t Kept_Predicted_Stat(int side, int nTeam, int nPlayer, int index, int stat) {
    int32_t& value = g_GameReads.predicted[side][nPlayer][index];
    if (value == UNREAD) value = Get_Season_Stat(nTeam, nPlayer, PREDICTED, stat);
    return value;
}

// The kept lineup a side has on the field: the one Fill_Lineup put there,
// while the record's places are still its places; null otherwise.
inline LINEUP_READ* Kept_Lineup_On_Field(const GAME_RECORD& g, int side) {
    LINEUP_READ* pLineup = g_GameReads.pOnField[side];
    if (!pLineup || !pLineup->bKnown || Game_Read_Side(Side_Team(g, side)) != side) return nullptr;
    return std::memcmp(pLineup->places, g.lineup[side], PLAYERS_ON_FIELD) == 0 ? pLineup : nullptr;
}

// A player's Predicted statistic or derived value; 0 for an empty slot.
inline int32_t Predicted_Stat(int nTeam, int nPlayer, int stat) {
    if (!Slot_In_Range(nPlayer)) return 0;
    int side = Game_Read_Side(nTeam);
    int index = Game_Read_Index(stat);
    if (side < 0 || index < 0) return Get_Season_Stat(nTeam, nPlayer, PREDICTED, stat);
    return Kept_Predicted_Stat(side, nTeam, nPlayer, index, stat);
}

// The last name of a player of the game in progress (side and nPlayer in
// range), read the first time the play-by-play names him.
inline const char* Kept_Last_Name(int side, int nTeam, int nPlayer) {
    if (!g_GameReads.bNameKnown[side][nPlayer]) {
        Get_Last_Name(nTeam, nPlayer, g_GameReads.lastNames[side][nPlayer]);
        g_GameReads.bNameKnown[side][nPlayer] = true;
    }
    return g_GameReads.lastNames[side][nPlayer];
}

// Whether the player in a slot is a reserve (Is_Reserve), kept for the
// players of the game in progress.
inline bool Reserve_Of(int nTeam, int nPlayer) {
    int side = Game_Read_Side(nTeam);
    if (side < 0 || !Slot_In_Range(nPlayer)) return Is_Reserve(nTeam, nPlayer);
    int8_t& kept = g_GameReads.reserve[side][nPlayer];
    if (kept < 0) kept = Is_Reserve(nTeam, nPlayer) ? 1 : 0;
    return kept != 0;
}

// The position of the player in a slot, or -1 for an empty slot.
inline int Position_Of(int nTeam, int nPlayer) {
    int side = Game_Read_Side(nTeam);
    if (side >= 0 && Slot_In_Range(nPlayer)) return g_GameReads.positions[side][nPlayer];
    return Player_Exists(nTeam, nPlayer) ? Get_Vital_Stat(nTeam, nPlayer, VS_POSITION) : -1;
}

// His four-class group, or -1 for an empty slot.
inline int Group_Of_Player(int nTeam, int nPlayer) {
    int side = Game_Read_Side(nTeam);
    if (side >= 0 && Slot_In_Range(nPlayer)) return g_GameReads.groups[side][nPlayer];
    return Player_Exists(nTeam, nPlayer) ? Position_Group(nTeam, nPlayer) : -1;
}

// His player ID, 0 for an empty slot (shown as the team).
inline int32_t Player_ID_Of(int nTeam, int nPlayer) {
    int side = Game_Read_Side(nTeam);
    if (side >= 0 && Slot_In_Range(nPlayer)) return g_GameReads.ids[side][nPlayer];
    return Player_Exists(nTeam, nPlayer) ? Get_Vital_Stat(nTeam, nPlayer, VS_ID) : 0;
}
