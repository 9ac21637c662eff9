// The player record: vital and season statistics, derived statistics and
// ratings, names, slots and rosters, the history table and the player-ID index.
//
// Every accessor checks the team number, the slot and every index it takes
// from the record itself (history list, current row, position): a bad one is
// written to the error log and the call returns 0 (or "", NO_TEAM, -1).
#pragma once

#include "database/universe.h"

#include <cstddef>
#include <cstdint>

enum POSITION : int {
    POS_QB = 0,
    POS_RB,
    POS_TE,
    POS_WR,
    POS_T,
    POS_G,
    POS_C,
    POS_DE,
    POS_DT,
    POS_LB,
    POS_CB,
    POS_S,
    POS_K,
    POS_P,
    NUM_POSITIONS = 14,
    POS_ANY = 14,
};

// Vital statistics with a meaning (VITAL_STAT selector).
enum VITAL_STAT : int {
    VS_ID = 0,
    VS_POSITION = 1,
    VS_HEIGHT = 2,
    VS_WEIGHT = 3,
    VS_FORTY = 4,
    VS_BIRTH_DATE = 5,
    VS_DISTINCTION = 6,
    VS_AGE = 7,
    VS_EXPERIENCE = 8,
    VS_COLLEGE = 9,
    VS_BONUS = 10,
    VS_SALARY = 11,
    VS_CONTRACT_YEARS = 12,
    VS_DRAFT_TEAM_YEAR = 13,
    VS_INJURY = 14,
    VS_INJURY_WEEKS = 15,
    VS_DRAFT_ROUND_PICK = 16,
    VS_INJURY_LOSS = 17,
    VS_LAST_INJURY = 18,
    VS_DEVELOPMENT_1 = 19,
    VS_DEVELOPMENT_2 = 20,
    VS_PEAK_AGE = 21,
    VS_DECLINE_AGE = 22,
    VS_CONTRACT_LENGTH = 25,
    VS_DESTINATION_TEAM = 26,
    VS_DESTINATION_SLOT = 27,
    VS_COLLEGE_SCORE = 28,
    VS_PLAYED = 29,
    VS_ANNUAL_COST = 100,
};

inline constexpr int32_t MINIMUM_SALARY = 225;

// Four-class position groups and three-class position classes. NO_GROUP is
// returned for a position outside 0..13.
enum POSITION_GROUP : int { GROUP_SKILL = 0, GROUP_LINE = 1, GROUP_DEFENCE = 2, GROUP_KICKING = 3 };
enum POSITION_CLASS : int { CLASS_OFFENCE = 0, CLASS_DEFENCE = 1, CLASS_KICKING = 2 };
inline constexpr int NO_GROUP = -1;

// Season-statistic selectors of the ratings (read with the Predicted type).
enum RATING : int {
    RATING_ACCURACY = 200,
    RATING_DISTANCE = 201,
    RATING_CONTROL = 202,
    RATING_RED_ZONE = 203,
    RATING_MOBILITY = 204,
    RATING_RUSHING = 205,
    RATING_RECEIVING = 206,
    RATING_DURABILITY = 207,
    RATING_BLOCKING = 208,
    RATING_HANDS = 209,
    RATING_PASS_BLOCKING = 210,
    RATING_RUSH_BLOCKING = 211,
    RATING_DISCIPLINE = 212,
    RATING_ENDURANCE = 213,
    RATING_RUN_DEFENSE = 215,
    RATING_PASS_RUSH = 216,
    RATING_PASS_COVERAGE = 217,
    RATING_TURNOVERS = 218,
    RATING_FG_ACCURACY = 220,
    RATING_FG_DISTANCE = 221,
    RATING_RELIABILITY = 222,
    RATING_PUNTING = 223,
    RATING_OVERALL = 225,
    STAT_SEASON_WORTH = 300,
    STAT_KICK_RETURNER = 302,
    STAT_PUNT_RETURNER = 303,
};

// A kicker's or punter's longest field goal (statistic 18) and longest punt
// (5) are best marks, not counts: over several seasons the best one stands.
constexpr bool Is_Longest_Stat(int position, int stat) {
    return (position == POS_K || position == POS_P) && (stat == 5 || stat == 18);
}

// Predicted statistics of a typical starter at each position (rows positions,
// columns statistics 0..19).
extern const int32_t RATING_NORMS[NUM_POSITIONS][SEASON_STATS];

// Vital and season statistics.
int32_t Get_Vital_Stat(int nTeam, int nPlayer, int index);
void Set_Vital_Stat(int nTeam, int nPlayer, int index, int32_t value);
int32_t Get_Season_Stat(int nTeam, int nPlayer, int type, int stat);
void Set_Season_Stat(int nTeam, int nPlayer, int type, int stat, int32_t value);
void Add_Season_Stat(int nTeam, int nPlayer, int type, int stat, int32_t delta);
void Copy_Season_Stats(int nTeam, int nPlayer, int dstType, int srcType);
void Add_Season_Stats(int nTeam, int nPlayer, int dstType, int srcType);
bool Has_Season_Stats(int nTeam, int nPlayer, int type);
void Clear_Season_Stats(int nTeam, int nPlayer, int type);
void Clear_All_Season_Stats(int type);
void Reset_Player_Stats(int nTeam, int nPlayer);
// Ratings 208 (the cached Blocking rating), 210 and 211 can be set; the
// rating reached is returned. Other ratings are returned unchanged.
int32_t Set_Rating(int nTeam, int nPlayer, int rating, int32_t value);
int32_t Get_Weighted_Rating(int nTeam, int nPlayer);
// The display label of a rating selector 200..224 ("" for any other).
const char* Rating_Label(int rating);
// The five rating selectors shown for a position (0 where none) and their weights.
extern const int32_t POSITION_RATINGS[NUM_POSITIONS][5];
extern const int32_t POSITION_RATING_WEIGHTS[NUM_POSITIONS][5];

// The projected worth of a player, used by the overall rating (selector 225).
// The valuation of the computer managers installs it; until then it reads 0.
using Worth_Function = int32_t (*)(int nTeam, int nPlayer);
void Set_Projected_Worth_Function(Worth_Function pFunction);
// The statistical worth of a season type, used by selector 300; reads 0 until installed.
using Season_Worth_Function = int32_t (*)(int nTeam, int nPlayer, int type);
void Set_Statistical_Worth_Function(Season_Worth_Function pFunction);

// Names and texts. Destination buffers hold at least the field's size; the
// full and the sort name need PLAYER_NAME_SIZE.
inline constexpr std::size_t PLAYER_NAME_SIZE = 33;
void Set_Last_Name(int nTeam, int nPlayer, const char* src);
void Set_First_Name(int nTeam, int nPlayer, const char* src);
void Set_Player_Key(int nTeam, int nPlayer, const char* src);
// Every '&' of src is replaced by '+', in the caller's buffer too.
void Set_College(int nTeam, int nPlayer, char* src);
void Get_Last_Name(int nTeam, int nPlayer, char* dst);
void Get_First_Name(int nTeam, int nPlayer, char* dst);
void Get_Player_Key(int nTeam, int nPlayer, char* dst);
void Get_College(int nTeam, int nPlayer, char* dst);
void Get_Player_Full_Name(int nTeam, int nPlayer, char* dst);
void Get_Player_Sort_Name(int nTeam, int nPlayer, char* dst);

// Slots and rosters.
bool Player_Exists(int nTeam, int nPlayer);
bool Is_League_Player(int nTeam, int nPlayer);
int Count_Players(int nTeam);
int Find_Empty_Slot(int nTeam);
int Count_Players_At_Position(int nTeam, int position);
int Count_Healthy_Players_At_Position(int nTeam, int position);
int Count_Players_In_Class(int nTeam, int positionClass);
void Clear_Player(int nTeam, int nPlayer);
void Zero_Player(int nTeam, int nPlayer);
void Remove_Player(int nTeam, int nPlayer);
void Delete_Player(int nTeam, int nPlayer);
// Moves a league player to the free-agent pool (a player already in the pool
// stays where he is).
void Release_Player(int nTeam, int nPlayer);
void Compact_Roster(int nTeam);
void Copy_Player(int dstTeam, int dstSlot, int srcTeam, int srcSlot);
void Copy_Player_To_Memory(PLAYER_RECORD* dst, int nTeam, int nPlayer);
void Copy_Player_From_Memory(int nTeam, int nPlayer, const PLAYER_RECORD* src);
void Swap_Players(int team1, int slot1, int team2, int slot2);
// Sorts the free-agent pool by salary, highest first (grouped by position when
// setting 84 is 1).
void Sort_Free_Agents();
// The free-agent trimming rule: the pool slot to delete when the pool is full.
// The free-agent market installs it; until then the pool's last slot is used.
using Trim_Function = int (*)();
void Set_Free_Agent_Trim_Function(Trim_Function pFunction);
// Told of the pool player whose career ends because the full pool makes room
// for a released player, before he leaves: true when his record was copied
// elsewhere (the hall of fame), so that his history rows are kept. Until one
// is installed the player is simply deleted.
using Career_End_Function = bool (*)(int nTeam, int nPlayer);
void Set_Career_End_Function(Career_End_Function pFunction);

// The player-ID index (outside the universe block; rebuilt after every load).
// pSlot receives the team and the slot, NO_TEAM and NO_PLAYER when not found.
int Find_Player_ID(int8_t* pSlot, int32_t nPlayerID);
void Rebuild_Player_Index();
// The number of filled index entries.
int Player_Index_Count();

// History rows. A row number is 0..32767; NO_HISTORY_ROW marks none.
inline constexpr int32_t NO_HISTORY_ROW = -1;
int32_t Open_History_Row(int nTeam, int nPlayer, bool bMakeCurrent);
void Record_Season_History(int nTeam, int nPlayer, int type);
// Clears every row of the player's list and his current row, and empties both.
void Free_Player_History(int nTeam, int nPlayer);
// Clears the row at a list position and closes the gap in the list: 1 when an
// entry was deleted, 0 otherwise.
int Delete_History_Entry(int nTeam, int nPlayer, int position);
void Collect_History_Rows();
// The table of the active block was replaced or cleared as a whole (a load,
// Clear_Universe): the search for a free row starts again from row 0.
void Forget_Free_History_Row();
void Sort_Player_Histories();
void Reset_Current_History_Rows();
int32_t Get_History_Year(int32_t row);
void Set_History_Year(int32_t row, int32_t year);
int32_t Get_History_Experience(int32_t row);
void Set_History_Experience(int32_t row, int32_t experience);
int Get_History_Team(int32_t row);
void Set_History_Team(int32_t row, int nTeam);
int32_t Get_History_Stat(int32_t row, int stat);
void Set_History_Stat(int32_t row, int stat, int32_t value);
void Add_History_Stat(int32_t row, int stat, int32_t delta);
void Add_To_Current_History(int nTeam, int nPlayer, int stat, int32_t delta);
// Where Add_To_Current_History credits a player: the 20 counters of his
// current history row; nullptr when it credits nothing, *pReported then
// telling whether it reports a bad argument or row field (this does not).
int32_t* Current_History_Counters(int nTeam, int nPlayer, bool* pReported);
void Set_Current_History_Stat(int nTeam, int nPlayer, int stat, int32_t value);
int Count_History_Entries(int nTeam, int nPlayer);
// The row at a position of the player's list (0 is the oldest season; the
// list has no gaps), NO_HISTORY_ROW past its end. Its statistics read as
// season type FIRST_HISTORY_TYPE + position.
int32_t Get_History_Entry(int nTeam, int nPlayer, int position);
bool Has_History_Year(int nTeam, int nPlayer, int32_t year);

// Position classes (NO_GROUP for a position outside 0..13).
int Position_Class(int nTeam, int nPlayer);
int Position_Group(int nTeam, int nPlayer);
int Group_Of_Position(int position);
int Class_Of_Position(int position);
