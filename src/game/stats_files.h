// The statistics files a league is imported from and exported to: eleven
// comma-separated files in one folder, read in this order. league.csv holds
// the base year and the league and division names; Teams.csv, Players.csv
// and Blocking.csv one team, player or pair of blocking ratings a line; the
// seven season files one season of a player a line (key, year, team, then
// their statistics), applied to his season history. All but league.csv
// open with a header line.
#pragma once

#include "database/universe.h"

#include <array>
#include <cstdint>
#include <string>

enum STATS_FILE : int {
    STATS_LEAGUE,
    STATS_TEAMS,
    STATS_PLAYERS,
    STATS_PASSING,
    STATS_RUSHING,
    STATS_DEFENSE,
    STATS_RETURNS,
    STATS_KICKING,
    STATS_PUNTING,
    STATS_GAMES,
    STATS_BLOCKING,
    STATS_FILE_COUNT
};
inline constexpr int FIRST_SEASON_FILE = STATS_PASSING;
inline constexpr int LAST_SEASON_FILE = STATS_GAMES;
inline constexpr bool Is_Season_File(int file) {
    return file >= FIRST_SEASON_FILE && file <= LAST_SEASON_FILE;
}

// Every line of a season file starts with the player's key, the year (empty:
// his expected season) and the team (several abbreviations may be joined by
// "/"; the first one counts).
inline constexpr int SEASON_KEY_COLUMNS = 3;
inline constexpr int MAX_SEASON_COLUMNS = 14;
// A column read by nobody.
inline constexpr int8_t UNUSED_COLUMN = -1;

// league.csv: three lines of five columns; the first holds the base year
// alone (a line of one column is taken as well).
inline constexpr int LEAGUE_FILE_LINES = 3;
inline constexpr int LEAGUE_FILE_COLUMNS = NUM_DIVISIONS / NUM_LEAGUES + 1;

struct STATS_FILE_INFO {
    const char* name;
    // The header line written by the export (empty for league.csv).
    const char* header;
    int columns;
    // Season files: the statistic counter (0..19) each column after the key
    // columns adds to, or UNUSED_COLUMN. A line's columns of one counter are
    // summed first (the extra touchdowns of defense.csv, the kicks from 1-19
    // yards of Kicking.csv).
    std::array<int8_t, MAX_SEASON_COLUMNS> counters;
};
extern const STATS_FILE_INFO STATS_FILES[STATS_FILE_COUNT];

// Teams.csv and Players.csv columns (0-based).
enum TEAMS_COLUMN : int {
    TC_ABBREVIATION,
    TC_CITY,
    TC_NICKNAME,
    TC_STADIUM,
    TC_CAPACITY,
    TC_STRUCTURE,
    TC_SURFACE,
    TC_BUILT, // stadium values 3..7 from here on
    TC_LOYALTY = TC_BUILT + 5,
    TC_TICKET_PRICE,
    TC_DIVISION,
    TC_HOME_CITY,
    TEAMS_COLUMNS
};
enum PLAYERS_COLUMN : int {
    PC_TEAM,
    PC_KEY,
    PC_FIRST_NAME,
    PC_LAST_NAME,
    PC_POSITION,
    PC_FEET,
    PC_INCHES,
    PC_WEIGHT,
    PC_BIRTH_MONTH,
    PC_BIRTH_DAY,
    PC_BIRTH_YEAR,
    PC_COLLEGE,
    PC_CONTRACT_LENGTH,
    PC_SALARY,
    PC_BONUS,
    PC_YEARS_LEFT,
    PC_FORTY,
    PLAYERS_COLUMNS
};
// Blocking.csv: the key, then the two ratings.
inline constexpr int BLOCKING_COLUMNS = 7;
inline constexpr int BC_RATING_1 = 4;
inline constexpr int BC_RATING_2 = 5;

// The words of the stadium columns; anything else is open and grass.
inline constexpr char STRUCTURE_WORDS[3][12] = {"OPEN", "DOMED", "CONVERTIBLE"};
inline constexpr char SURFACE_WORDS[2][8] = {"GRASS", "CARPET"};
inline constexpr char FREE_AGENT_TEAM[] = "FA";

// A key, an abbreviation or a name as the files match it: case ignored.
std::string Matched_Text(std::string text);

// The position an abbreviation names, aliases included ("KR" is a receiver,
// "OT" a tackle); -1 for none. Case is ignored. The export writes the
// league's own abbreviations, which are among them.
int Position_From_Abbreviation(const char* text);

// Where the export writes one counter of a position group's season: a season
// file and a column after the key columns. Every counter 0..19 has one place
// for each group, so that a season read back gets every counter once: its
// own file where the statistic belongs (passes in passing.csv), another
// file's column of the same counter where none has it (a defender's forced
// fumbles in passing.csv's yards).
struct STATS_COLUMN {
    int file;
    int column;
};
STATS_COLUMN Export_Column(int group, int stat);
