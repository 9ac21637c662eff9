// The universe block: the whole league in one fixed-size record whose byte
// layout is the file format of the database and of every saved game.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little, "the universe block is stored little-endian");

using TNUM = int8_t;

inline constexpr TNUM NO_TEAM = -128;
inline constexpr int NO_PLAYER = -1;
inline constexpr int LEAGUE_TEAMS = 36; // team numbers 0..35
inline constexpr TNUM FREE_AGENTS = 36;
inline constexpr TNUM HALL_OF_FAME = 37;
inline constexpr TNUM COLLEGE_POOL_FIRST = 38;
inline constexpr TNUM COLLEGE_POOL_LAST = 40;
inline constexpr bool College_Pool_Team(int nTeam) {
    return nTeam >= COLLEGE_POOL_FIRST && nTeam <= COLLEGE_POOL_LAST;
}
inline constexpr int TOTAL_NUMBER_OF_TEAMS = 41; // team blocks 0..40
inline constexpr int PLAYERS_PER_TEAM = 80;
inline constexpr int NUM_SETTINGS = 100;
inline constexpr int NUM_LEAGUE_VALUES = 60;
inline constexpr int NUM_LEAGUES = 2;
inline constexpr int NUM_DIVISIONS = 8;
inline constexpr int NUM_CITIES = 100;
inline constexpr int NUM_GAME_RECORDS = 300;
inline constexpr int HISTORY_ROWS = 32768;
inline constexpr int HISTORY_LIST_LENGTH = 30;
inline constexpr int SEASON_STATS = 20;
inline constexpr int VITAL_STATS = 30;
inline constexpr int SEASON_TYPES = 4;
inline constexpr int TEAM_UNITS = 6;
inline constexpr int TEAM_STRINGS = 8;
inline constexpr int TEAM_VALUES = 60;
inline constexpr int STADIUM_VALUES = 20;
inline constexpr int FINANCIAL_STATS = 80;
inline constexpr int SEASON_RECORD_ROWS = 100;
inline constexpr int SEASON_RECORD_FIELDS = 12;
inline constexpr int SCHEDULE_WEEKS = 22;
inline constexpr int SCHEDULE_FIELDS = 4;
inline constexpr int DRAFT_YEARS = 3;
inline constexpr int DRAFT_ROUNDS = 7;
inline constexpr int PLAYOFF_SLOTS = 31;
inline constexpr int PHASE_WEEKS = 6;
inline constexpr int CITY_VALUES = 10;

// Season types of the player and team statistics.
enum SEASON_TYPE : int {
    THIS_SEASON = 0,
    LAST_SEASON = 1,
    CAREER = 2,
    PREDICTED = 3,
    FIRST_HISTORY_TYPE = 4
};

// Team values (ints of the team block) with a meaning.
enum TEAM_VALUE : int { TEAM_DIVISION = 0, TEAM_CONTROL = 2, TEAM_CITY = 3 };
inline constexpr int CONTROL_NONE = -1;
inline constexpr int CONTROL_COMPUTER = 0;
inline constexpr int CONTROL_HUMAN = 1;

struct PLAYER_RECORD {
    char szLastName[20];
    char szFirstName[12];
    char szKey[12];
    uint8_t reserved44[4];
    int32_t vital[VITAL_STATS];
    int32_t season[SEASON_TYPES][SEASON_STATS];
    int32_t history[HISTORY_LIST_LENGTH];
    int32_t currentHistory;
    int32_t reservedList[HISTORY_LIST_LENGTH];
    char szCollege[24];
};
static_assert(sizeof(PLAYER_RECORD) == 756);
static_assert(offsetof(PLAYER_RECORD, szLastName) == 0);
static_assert(offsetof(PLAYER_RECORD, szFirstName) == 20);
static_assert(offsetof(PLAYER_RECORD, szKey) == 32);
static_assert(offsetof(PLAYER_RECORD, reserved44) == 44);
static_assert(offsetof(PLAYER_RECORD, vital) == 48);
static_assert(offsetof(PLAYER_RECORD, season) == 168);
static_assert(offsetof(PLAYER_RECORD, season) + 1 * SEASON_STATS * 4 == 248);
static_assert(offsetof(PLAYER_RECORD, season) + 2 * SEASON_STATS * 4 == 328);
static_assert(offsetof(PLAYER_RECORD, season) + 3 * SEASON_STATS * 4 == 408);
static_assert(offsetof(PLAYER_RECORD, history) == 488);
static_assert(offsetof(PLAYER_RECORD, currentHistory) == 608);
static_assert(offsetof(PLAYER_RECORD, reservedList) == 612);
static_assert(offsetof(PLAYER_RECORD, szCollege) == 732);

struct TEAM_BLOCK {
    char strings[TEAM_STRINGS][32];
    PLAYER_RECORD players[PLAYERS_PER_TEAM];
    int8_t returners[2];
    uint8_t reserved60738[2];
    int32_t unitStats[TEAM_UNITS][SEASON_TYPES][SEASON_STATS];
    int32_t values[TEAM_VALUES];
    int32_t stadium[STADIUM_VALUES];
    int32_t financial[FINANCIAL_STATS];
    int32_t seasonRecords[SEASON_RECORD_ROWS][SEASON_RECORD_FIELDS];
    int32_t schedule[SCHEDULE_WEEKS][SCHEDULE_FIELDS];
};
static_assert(sizeof(TEAM_BLOCK) == 68452);
static_assert(offsetof(TEAM_BLOCK, strings) == 0);
static_assert(offsetof(TEAM_BLOCK, players) == 256);
static_assert(offsetof(TEAM_BLOCK, returners) == 60736);
static_assert(offsetof(TEAM_BLOCK, reserved60738) == 60738);
static_assert(offsetof(TEAM_BLOCK, unitStats) == 60740);
static_assert(offsetof(TEAM_BLOCK, values) == 62660);
static_assert(offsetof(TEAM_BLOCK, stadium) == 62900);
static_assert(offsetof(TEAM_BLOCK, financial) == 62980);
static_assert(offsetof(TEAM_BLOCK, seasonRecords) == 63300);
static_assert(offsetof(TEAM_BLOCK, schedule) == 68100);

struct CITY_RECORD {
    char szName[20];
    char szPhoto[12];
    int32_t values[CITY_VALUES];
};
static_assert(sizeof(CITY_RECORD) == 72);
static_assert(offsetof(CITY_RECORD, szPhoto) == 20);
static_assert(offsetof(CITY_RECORD, values) == 32);

struct HISTORY_ROW {
    int32_t year; // 0 marks a free row
    int32_t experience;
    int8_t team;
    uint8_t pad[3];
    int32_t stats[SEASON_STATS];
};
static_assert(sizeof(HISTORY_ROW) == 92);
static_assert(offsetof(HISTORY_ROW, experience) == 4);
static_assert(offsetof(HISTORY_ROW, team) == 8);
static_assert(offsetof(HISTORY_ROW, stats) == 12);

// A game record slot as stored in the block. The game simulation overlays its
// own record type on these bytes.
inline constexpr std::size_t GAME_RECORD_SIZE = 1124;
struct GAME_RECORD_BYTES {
    alignas(4) uint8_t bytes[GAME_RECORD_SIZE];
};
static_assert(sizeof(GAME_RECORD_BYTES) == GAME_RECORD_SIZE);

struct UNIVERSE {
    char szSavedGameName[256];
    char szManagerName[64];
    char szNotes[512];
    uint8_t reserved832[1280];
    int32_t leagueValues[NUM_LEAGUE_VALUES];
    char leagueNames[NUM_LEAGUES][16];
    char divisionNames[NUM_DIVISIONS][12];
    TEAM_BLOCK teams[TOTAL_NUMBER_OF_TEAMS];
    CITY_RECORD cities[NUM_CITIES];
    int8_t draftPickOwners[DRAFT_YEARS][DRAFT_ROUNDS][LEAGUE_TEAMS];
    int8_t draftOrder[LEAGUE_TEAMS];
    GAME_RECORD_BYTES games[NUM_GAME_RECORDS];
    int32_t settings[NUM_SETTINGS];
    int8_t standings[NUM_DIVISIONS][13];
    uint8_t reserved3154708[4];
    int8_t playoffTeams[PLAYOFF_SLOTS];
    uint8_t playoffPad;
    int32_t playoffScores[PLAYOFF_SLOTS];
    int32_t phaseWeeks[PHASE_WEEKS];
    HISTORY_ROW historyRows[HISTORY_ROWS];
    uint8_t reservedTail[524288];
};
inline constexpr std::size_t UNIVERSE_SIZE = 6693836;
static_assert(sizeof(UNIVERSE) == UNIVERSE_SIZE);
static_assert(offsetof(UNIVERSE, szSavedGameName) == 0);
static_assert(offsetof(UNIVERSE, szManagerName) == 256);
static_assert(offsetof(UNIVERSE, szNotes) == 320);
static_assert(offsetof(UNIVERSE, reserved832) == 832);
static_assert(offsetof(UNIVERSE, leagueValues) == 2112);
static_assert(offsetof(UNIVERSE, leagueNames) == 2352);
static_assert(offsetof(UNIVERSE, divisionNames) == 2384);
static_assert(offsetof(UNIVERSE, teams) == 2480);
static_assert(offsetof(UNIVERSE, cities) == 2809012);
static_assert(offsetof(UNIVERSE, draftPickOwners) == 2816212);
static_assert(offsetof(UNIVERSE, draftOrder) == 2816968);
static_assert(offsetof(UNIVERSE, games) == 2817004);
static_assert(offsetof(UNIVERSE, settings) == 3154204);
static_assert(offsetof(UNIVERSE, standings) == 3154604);
static_assert(offsetof(UNIVERSE, reserved3154708) == 3154708);
static_assert(offsetof(UNIVERSE, playoffTeams) == 3154712);
static_assert(offsetof(UNIVERSE, playoffScores) == 3154744);
static_assert(offsetof(UNIVERSE, phaseWeeks) == 3154868);
static_assert(offsetof(UNIVERSE, historyRows) == 3154892);
static_assert(offsetof(UNIVERSE, reservedTail) == 6169548);

// The live block, and the block the accessors currently act on. Loading
// decodes and migrates into a scratch block by pointing the accessors at it
// with Universe_Scope, and copies it over the live block only on success.
UNIVERSE& Live_Universe();
namespace universe_detail {
extern UNIVERSE* g_pActive;
} // namespace universe_detail
// Inline: every accessor of the block goes through it.
inline UNIVERSE& Universe() {
    return *universe_detail::g_pActive;
}

class Universe_Scope {
  public:
    explicit Universe_Scope(UNIVERSE& block);
    ~Universe_Scope();
    Universe_Scope(const Universe_Scope&) = delete;
    Universe_Scope& operator=(const Universe_Scope&) = delete;

  private:
    UNIVERSE* m_pPrevious;
};

// Raw access to a team block and a player record. The team number must be
// 0..40 and the slot 0..79; callers that take outside input check first.
inline TEAM_BLOCK& Team_Block(int nTeam) {
    return Universe().teams[nTeam];
}
inline PLAYER_RECORD& Player_Record(int nTeam, int nPlayer) {
    return Universe().teams[nTeam].players[nPlayer];
}
inline bool Team_In_Range(int nTeam) {
    return nTeam >= 0 && nTeam < TOTAL_NUMBER_OF_TEAMS;
}
inline bool Slot_In_Range(int nPlayer) {
    return nPlayer >= 0 && nPlayer < PLAYERS_PER_TEAM;
}

// Settings and league values.
int32_t Get_Setting(int n);
int32_t Set_Setting(int n, int32_t v);
int32_t Get_League_Value(int i);
int32_t Set_League_Value(int i, int32_t v);
int32_t Adjust_League_Value(int i, int32_t delta, int32_t lo, int32_t hi);

// Calendar.
int32_t Get_Season_Index();
int32_t Get_Season_Year();
int32_t Get_Week();
// The difficulty level 0 "Fan" .. 3 "Brixo" (setting 25, clamped as its labels are).
int32_t Get_Difficulty();
void Set_Week(int32_t w);
// Called after every week change (the main window refreshes its title).
void Set_Week_Changed_Handler(void (*pHandler)());
int32_t Get_Day_Of_Year();
int32_t Get_Month();
int32_t Get_Phase_Week(int i);
void Set_Phase_Week(int i, int32_t v);
int32_t Get_Regular_Season_Weeks();
// Whether games of week index w are playoff games: w at or after the first
// playoff week (phase week 0, at least 2). Every part that tells the regular
// season from the playoffs asks this.
bool Is_Playoff_Week(int32_t w);
// Games per team in the regular season (league value 0) brought into the
// range the league supports: even, 8..16.
int32_t Get_Games_Per_Season();

// Names and texts. Destination buffers hold at least the field's size.
void Get_League_Name(int n, char* dst);
void Set_League_Name(int n, const char* src);
void Get_Division_Name(int n, char* dst);
void Set_Division_Name(int n, const char* src);
void Clear_Unused_League_Names();
void Get_Saved_Game_Name(char* dst);
void Set_Saved_Game_Name(const char* src);
void Get_Manager_Name(char* dst);
void Set_Manager_Name(const char* src);
void Get_Database_Notes(char* dst);
void Set_Database_Notes(const char* src);

// Teams. Valid_Team is asked for nearly every read of a team, so its check
// of a team number in range is inline; the report of a bad one is not.
bool Report_Bad_Team_Number(int nTeam); // false, after logging a number other than NO_TEAM or -1
inline bool Valid_Team(int nTeam) {
    if (!Team_In_Range(nTeam)) return Report_Bad_Team_Number(nTeam);
    return Team_Block(nTeam).values[TEAM_CONTROL] != CONTROL_NONE;
}
int Count_Teams();
void Set_Team_Count_Cache(bool bOn);
void Clear_Universe();

// Change detection: Adler-32 of the 41 team blocks plus 7200.
uint32_t Compute_Change_Checksum();
bool Universe_Changed_Since_Save();

// Copies a string into a fixed field: at most size-1 bytes, the rest of the
// field zero-filled, the last byte always 0.
void Copy_Fixed_String(char* dst, std::size_t size, const char* src);
// Copies a fixed field out, stopping at its NUL or its end.
void Read_Fixed_String(char* dst, const char* field, std::size_t size);

// Setting indexes with a meaning used across the program.
enum SETTING : int {
    SETTING_GAMES_PAGE_SLOT = 19,
    SETTING_CURRENT_GAME = 21,
    SETTING_SEASON_INDEX = 22,
    SETTING_WEEK = 23,
    SETTING_HOF_LEVEL = 24,
    SETTING_DIFFICULTY = 25,
    SETTING_NEWS_PAGE = 26,
    SETTING_STAT_PERIOD = 27,
    SETTING_SHOWN_TEAM = 28,
    SETTING_VIEW_TEAM = 29,
    SETTING_VIEW_SLOT = 30,
    SETTING_TRADE_PARTNER = 31,
    SETTING_ACTIVE_HUMAN_TEAM = 32,
    SETTING_SIMULATING = 33,
    SETTING_DRAFT_ROUND = 36,
    SETTING_DRAFT_PICK = 37,
    SETTING_PLAYER_STAT_KIND = 40,
    SETTING_SHOWN_LEAGUE = 42,
    SETTING_SELECTED_CITY = 43,
    SETTING_STANDINGS_COLUMN = 44,
    SETTING_SOUND = 47,
    SETTING_RATING_WARNING = 49,
    SETTING_COMMISSIONER = 50,
    SETTING_DATABASE_KIND = 51,
    SETTING_COMPUTER_OFFERS = 52,
    SETTING_INJURY_CONTINGENCY_WEEKS = 55,
    SETTING_INJURY_CONTINGENCY_PLAYER = 56,
    // 1 when the user turned off the message that tells him his season is over.
    SETTING_NO_SEASON_END_MESSAGES = 57,
    // The season reports written at the start of the off-season (0 off, 1 on).
    SETTING_STANDINGS_REPORT = 79,
    SETTING_AWARDS_REPORT = 80,
    SETTING_FINANCES_REPORT = 81,
    SETTING_FREE_AGENTS_BY_POSITION = 84,
    SETTING_AUTO_SAVE = 91,
    SETTING_FIRST_NAME_LINES = 92,
    SETTING_LAST_NAME_LINES = 93,
    SETTING_TRADE_ACCUMULATOR = 94,
    SETTING_CURSOR_KIND = 95,
    SETTING_CHANGE_CHECKSUM = 98,
};

// The news pages: their command numbers, stored in setting 26.
enum NEWS_PAGE : int32_t {
    PAGE_NONE = 0,
    PAGE_STANDINGS = 40030,
    PAGE_LEADERS = 40032,
    PAGE_FINANCES = 40034,
    PAGE_CALENDAR = 40036,
    PAGE_BRIXO_HALL_OF_FAME = 40037,
    PAGE_PLAYOFFS = 40059,
    PAGE_DRAFT = 40070,
    PAGE_CHAMPIONS = 40074,
    PAGE_GAMES = 40086,
};

enum LEAGUE_VALUE : int {
    LV_GAMES_PER_SEASON = 0,
    LV_IMPORTED = 1,
    LV_SALARY_CAP = 2,
    LV_BASE_YEAR = 3,
    LV_FANTASY_DRAFT_STATE = 4,
    LV_FANTASY_DRAFT_VALUE = 5,
    LV_SIMULATION_MODE = 6,
    LV_TRADE_GOODWILL = 7,
    LV_LOADED = 8,
    LV_SCOUTING = 9,
};
