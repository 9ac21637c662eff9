// The team record: names, values, stadium, returners, unit statistics, the
// storage of the financial statistics, one record row per season, the
// schedule, the roster order and the erasing of a team.
#pragma once

#include "database/universe.h"

#include <cstddef>
#include <cstdint>

// Team strings (32 bytes each, at most 31 characters).
enum TEAM_STRING : int {
    TS_ABBREVIATION = 0,
    TS_CITY = 1,
    TS_NICKNAME = 2,
    TS_STADIUM = 3,
    TS_STADIUM_PHOTO = 4,
    TS_MANAGER = 5,
};
inline constexpr std::size_t TEAM_STRING_SIZE = sizeof(TEAM_BLOCK::strings[0]);

// dst holds at least TEAM_STRING_SIZE bytes. Teams 36..40 give fixed labels
// for the abbreviation and the city ("---" / "Free Agent" and so on).
void Get_Team_String(char* dst, int nTeam, int index);
void Set_Team_String(const char* src, int nTeam, int index);

// Team values (TEAM_VALUE indexes of universe.h).
int32_t Get_Team_Stat(int nTeam, int index);
void Set_Team_Stat(int nTeam, int index, int32_t value);
void Set_Team_Stat_All(int index, int32_t value);
// An existing team controlled by the user, or by the computer.
bool Is_Human_Team(int nTeam);
bool Is_Computer_Team(int nTeam);
// The league teams the user runs.
int Count_Human_Teams();
// Value index of the team's city record.
int32_t Get_Team_City_Stat(int nTeam, int index);

// Stadium values.
enum STADIUM_VALUE : int {
    SV_CAPACITY = 0,
    SV_STRUCTURE = 1, // 0 open, 1 domed, 2 convertible
    SV_SURFACE = 2,   // 0 natural grass, 1 artificial turf
    SV_YEAR_BUILT = 3,
    SV_VALUE = 4,
    SV_CONVENIENCE = 5, // 800 + 100 x level, levels "Poor" .. "Excellent"
    SV_COMFORT = 6,
    SV_SIGHT_LINES = 7,
};
int32_t Get_Stadium_Value(int nTeam, int index);
void Set_Stadium_Value(int nTeam, int index, int32_t value);

// The roster slots of the two designated returners (which 0 or 1); NO_PLAYER
// when the stored byte names no slot.
int Get_Returner_Slot(int nTeam, int which);
void Set_Returner_Slot(int nTeam, int which, int nPlayer);

// Unit statistics: units 0 offence, 1 defence, 2 kicking, 3..5 what the
// opponents achieved against the team; season types 0..3; stats 0..19 stored,
// selectors 112, 113, 129..133, 136 and 140 derived, any other reads 0.
enum TEAM_UNIT : int {
    UNIT_OFFENCE = 0,
    UNIT_DEFENCE = 1,
    UNIT_KICKING = 2,
    UNIT_OPPONENT_OFFENCE = 3,
    UNIT_OPPONENT_DEFENCE = 4,
    UNIT_OPPONENT_KICKING = 5,
};
int32_t Get_Team_Unit_Stat(int nTeam, int unit, int type, int stat);
void Set_Team_Unit_Stat(int nTeam, int unit, int type, int stat, int32_t value);
// The number of existing teams with a strictly higher value (0 = best).
int Rank_Team_Unit_Stat(int nTeam, int unit, int type, int stat);
// Zeroes the unit statistics of every existing team (new season).
void Clear_Team_Totals();

// Financial statistics: indexes 0..79 are stored in the team block, 80..101
// derived on every read by the finance model, which names the indexes and
// defines these accessors (franchise/financial_stats.h).
int32_t Get_Stored_Financial_Stat(int nTeam, int index);
int32_t Get_Team_Financial_Stat(int nTeam, int index);
void Set_Team_Financial_Stat(int nTeam, int index, int32_t value);
// A stand-in for the finance model's reader, for the tests of other parts
// that fix the figures they depend on; nullptr restores the model.
using Financial_Stat_Function = int32_t (*)(int nTeam, int index);
void Set_Financial_Stat_Function(Financial_Stat_Function pFunction);
int Rank_Team_Financial_Stat(int nTeam, int index);

// Season records: one row of 12 fields per season index 0..99.
enum SEASON_RECORD_FIELD : int {
    SR_WINS = 0,
    SR_LOSSES = 1,
    SR_TIES = 2,
    SR_HOME_WINS = 3,
    SR_HOME_LOSSES = 4,
    SR_HOME_TIES = 5,
    SR_PLAYOFF_WINS = 6,
    SR_PLAYOFF_LOSSES = 7,
    SR_ATTENDANCE = 8,
    SR_PROFIT = 9,
    SR_LEAGUE_RANK = 10, // 0 = best
    SR_FINISH = 11,      // SEASON_FINISH
};
enum SEASON_FINISH : int {
    FINISH_FIFTH = 0,
    FINISH_FOURTH = 1,
    FINISH_THIRD = 2,
    FINISH_SECOND = 3,
    FINISH_WILD_CARD = 4,
    FINISH_DIVISION_WINNER = 5,
    FINISH_DIVISIONAL_ROUND = 6,
    FINISH_CONFERENCE_CHAMPION = 7,
    FINISH_LEAGUE_CHAMPION = 8,
};
int32_t Get_Team_Yearly_Stat(int nTeam, int nYear, int index);
void Set_Team_Yearly_Stat(int nTeam, int nYear, int index, int32_t value);
// The current row: the season index, or the one before while a college
// draft is running, so that last season's record stays visible.
int32_t Get_Team_Record_Stat(int nTeam, int index);
// Always writes the row of the season index.
void Set_Team_Record_Stat(int nTeam, int index, int32_t value);

int32_t Get_Team_Wins(int nTeam);
int32_t Get_Team_Losses(int nTeam);
int32_t Get_Team_Ties(int nTeam);
int32_t Get_Team_Home_Wins(int nTeam);
int32_t Get_Team_Home_Losses(int nTeam);
int32_t Get_Team_Home_Ties(int nTeam);
int32_t Get_Team_Road_Wins(int nTeam);
int32_t Get_Team_Road_Losses(int nTeam);
int32_t Get_Team_Road_Ties(int nTeam);
int32_t Get_Team_Games_Played(int nTeam);
int32_t Get_Team_Playoff_Losses(int nTeam);
// Mul_Div(1000, ties + 2 x wins, 2 x games).
int32_t Get_Team_Winning_Percentage(int nTeam);
// "(%d-%d-%d)" with ties, "(%d-%d)" without.
inline constexpr std::size_t TEAM_RECORD_TEXT_SIZE = 40;
void Get_Team_Record_Text(int nTeam, char* dst, std::size_t capacity = TEAM_RECORD_TEXT_SIZE);

// Results: in the regular season wins, losses and ties (and their home
// counts); from the first playoff week playoff wins and losses.
void Add_Team_Win(int nTeam, bool bHome);
void Add_Team_Loss(int nTeam, bool bHome);
void Add_Team_Playoff_Loss(int nTeam);
void Add_Team_Tie(int nTeam, bool bHome);
// A played game's result in both teams' season records.
void Record_Game_Result(int nVisitor, int nHome, int32_t visitorScore, int32_t homeScore);

// Totals over the finished seasons 0 .. season index - 1; kind 0 is the
// franchise score.
enum FRANCHISE_HISTORY : int {
    FH_SCORE = 0,
    FH_WINS = 1,
    FH_LOSSES = 2,
    FH_TIES = 3,
    FH_PLAYOFF_WINS = 4,
    FH_PLAYOFF_LOSSES = 5,
    FH_PLAYOFF_APPEARANCES = 6,
    FH_CONFERENCE_TITLES = 7,
    FH_LEAGUE_TITLES = 8,
};
int32_t Get_Franchise_History(int nTeam, int kind);

// Schedule: 22 weeks of 4 ints.
enum SCHEDULE_FIELD : int {
    SCHED_OPPONENT = 0, // +(opponent + 1) home, -(opponent + 1) road, 0 none
    SCHED_KICKOFF = 2,  // 100, 400 or 830
    SCHED_GAME_RECORD = 3,
};
enum GAME_SITE : int { SITE_NONE = 0, SITE_HOME = 1, SITE_ROAD = 2 };
// 100, 400 or 830 (1:00, 4:00, 8:30); draws one random number.
int32_t Kickoff_Time_Code(int week);
// 1 when the game was written into both schedules, 0 otherwise.
int Schedule_Game(int homeTeam, int roadTeam, int week);
void Clear_Scheduled_Games(int nTeam, int firstWeek, int endWeek);
int32_t Get_Schedule_Value(int nTeam, int week, int index);
void Set_Schedule_Value(int nTeam, int week, int index, int32_t value);
bool Has_Game(int nTeam, int week);
int Get_Game_Site(int nTeam, int week);
// The opponent's team number, NO_TEAM when there is no game.
int Get_Opponent(int nTeam, int week);

// Roster order: offence, then defence, then kicking, each in depth order.
inline constexpr int ROSTER_LIMIT = 53;
// The first slot of the class. A team without a player of the class gets one
// of a random position of the class in its first empty slot, made by the
// player creation routine; NO_PLAYER (logged) when the roster is full or no
// player could be made.
int First_Slot_Of_Class(int nTeam, int positionClass);
int First_Reserve_Slot(int nTeam, int positionClass);
bool Is_Reserve(int nTeam, int nPlayer);
int Starters_In_Class(int positionClass);
int Last_Slot_Of_Class(int nTeam, int positionClass);
int Slot_At_Depth(int nTeam, int positionClass, int depth);
// Swaps the player in slot nPlayer with the player at that depth.
void Move_To_Depth(int nTeam, int positionClass, int depth, int nPlayer);
// 53, less the team's unused picks while a college draft is running.
int Roster_Room(int nTeam);

// The routine that makes a new player of a position in an empty slot,
// returning 1 on success. The player lifecycle installs it.
using Player_Creation_Function = int (*)(int nTeam, int nPlayer, int position);
void Set_Player_Creation_Function(Player_Creation_Function pFunction);
// Makes a player with the installed routine: 1 when the slot then holds one,
// 0 when no routine is installed or it made none.
int Create_Player(int nTeam, int nPlayer, int position);

// Empties a team's block and moves the later teams down one number; every
// stored team reference follows its team, references to the erased team are
// dropped.
void Erase_Team(int nTeam);
