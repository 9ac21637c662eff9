/*
 * Holds the one table that describes the statistics files, and the lookups that go with it.
 * STATS_FILES gives a file's name, header and width and, for the season files, the counter behind
 * each column; Export_Column searches the same table the other way, from a counter to a file and
 * column, so an edited entry changes reading and writing together. The two text lookups ignore
 * case. All the data is constant, so calls may come in any order.
 */
#include "game/stats_files.h"

#include "base/text_format.h"
#include "database/player_record.h"

#include <strings.h>

namespace {

constexpr int8_t U = UNUSED_COLUMN;

struct POSITION_ALIAS {
    const char* text;
    int position;
};
// A name for a whole group still gives a single position: OL a guard, DL a defensive end, DB a
// safety.
constexpr POSITION_ALIAS POSITION_ALIASES[] = {
    {"QB", POS_QB}, {"RB", POS_RB},  {"FB", POS_RB},  {"HB", POS_RB}, {"TB", POS_RB}, {"TE", POS_TE},
    {"WR", POS_WR}, {"KR", POS_WR},  {"RT", POS_T},   {"LT", POS_T},  {"T", POS_T},   {"OT", POS_T},
    {"RG", POS_G},  {"LG", POS_G},   {"G", POS_G},    {"OG", POS_G},  {"OL", POS_G},  {"C", POS_C},
    {"C/G", POS_C}, {"LS", POS_C},   {"DE", POS_DE},  {"DL", POS_DE}, {"DT", POS_DT}, {"NT", POS_DT},
    {"LB", POS_LB}, {"MLB", POS_LB}, {"OLB", POS_LB}, {"CB", POS_CB}, {"S", POS_S},   {"SS", POS_S},
    {"FS", POS_S},  {"DB", POS_S},   {"K", POS_K},    {"P", POS_P},
};

// The files the export tries for each position group, in order: where the
// group's statistics belong first.
constexpr int EXPORT_ORDER[4][LAST_SEASON_FILE - FIRST_SEASON_FILE + 1] = {
    {STATS_GAMES, STATS_PASSING, STATS_RUSHING, STATS_RETURNS, STATS_KICKING, STATS_DEFENSE, STATS_PUNTING},
    {STATS_GAMES, STATS_PASSING, STATS_RUSHING, STATS_RETURNS, STATS_KICKING, STATS_DEFENSE, STATS_PUNTING},
    {STATS_GAMES, STATS_DEFENSE, STATS_PASSING, STATS_RUSHING, STATS_RETURNS, STATS_KICKING, STATS_PUNTING},
    {STATS_GAMES, STATS_PUNTING, STATS_KICKING, STATS_RETURNS, STATS_PASSING, STATS_RUSHING, STATS_DEFENSE},
};

} // namespace

// Indexed by STATS_FILE, so the entries keep that enumeration's order. In passing.csv the list {3,
// 2, ...} sends a line's fourth column, Completions, to counter 3 and its fifth, Attempts, to
// counter 2. Places left out of a list are 0, which is also a real counter, so a loop over it must
// stop at columns - SEASON_KEY_COLUMNS.
const STATS_FILE_INFO STATS_FILES[STATS_FILE_COUNT] = {
    {"league.csv", "", LEAGUE_FILE_COLUMNS, {}},
    {"Teams.csv",
     "Abbreviation,City,Nickname,Stadium,Capacity,Structure,Surface,Built,Value,Convenience,Comfort,"
     "Sight Lines,Loyalty,Ticket Price,Division,Home City",
     TEAMS_COLUMNS,
     {}},
    {"Players.csv",
     "Team,Key,First Name,Last Name,Position,Feet,Inches,Weight,Birth Month,Birth Day,Birth Year,College,"
     "Contract Length,Salary,Bonus,Years Left,Forty",
     PLAYERS_COLUMNS,
     {}},
    {"passing.csv",
     "Key,Year,Team,Completions,Attempts,Yards,Touchdowns,Interceptions,Unused,Unused,Unused",
     11,
     {3, 2, 5, 6, 4, U, U, U}},
    {"rushing.csv",
     "Key,Year,Team,Receptions,Receiving Yards,Receiving Touchdowns,Rushes,Rushing Yards,Rushing Touchdowns",
     9,
     {10, 11, 12, 7, 8, 9}},
    {"defense.csv",
     "Key,Year,Team,Tackles,Assists,Half Sacks,Interceptions,Interception Yards,Interception Touchdowns,"
     "Fumble Recoveries,Other Touchdowns,Unused,Knockdowns",
     13,
     {2, 3, 4, 7, U, 9, 8, 9, U, 6}},
    {"returns.csv",
     "Key,Year,Team,Punt Returns,Punt Return Yards,Punt Return Touchdowns,Kick Returns,Kick Return Yards,"
     "Kick Return Touchdowns",
     9,
     {17, 18, 19, 14, 15, 16}},
    {"Kicking.csv",
     "Key,Year,Team,Unused,Unused,Extra Points,Extra Point Attempts,Field Goals 1-19,Attempts 1-19,"
     "Field Goals 20-29,Attempts 20-29,Field Goals 30-39,Attempts 30-39,Field Goals 40-49,Attempts 40-49,"
     "Field Goals 50+,Attempts 50+",
     17,
     {U, U, 9, 8, 11, 10, 11, 10, 13, 12, 15, 14, 17, 16}},
    {"Punting.csv",
     "Key,Year,Team,Punts,Yards,Unused,Touchbacks,Inside 20,Return Yards,Longest",
     10,
     {2, 3, U, 6, 4, 7, 5}},
    {"games.csv", "Key,Year,Team,Games,Games Started", 5, {0, 1}},
    {"Blocking.csv", "Key,Unused,Unused,Unused,Rating 1,Rating 2,Unused", BLOCKING_COLUMNS, {}},
};

std::string Matched_Text(std::string text) {
    Lower_Case(text.data());
    return text;
}

int Position_From_Abbreviation(const char* text) {
    for (const POSITION_ALIAS& alias : POSITION_ALIASES) {
        if (strcasecmp(alias.text, text) == 0) return alias.position;
    }
    return -1;
}

STATS_COLUMN Export_Column(int group, int stat) {
    // A defender's counter 5 is in neither games.csv nor defense.csv, so the search goes on to
    // passing.csv and ends at column 2 after the key columns, Yards.
    for (int file : EXPORT_ORDER[group]) {
        const STATS_FILE_INFO& info = STATS_FILES[file];
        // The last column of the counter: the one a reader sees as its own
        // (the touchdowns after the extra touchdowns, the kicks from 20-29
        // yards after those from 1-19).
        for (int c = info.columns - SEASON_KEY_COLUMNS - 1; c >= 0; --c) {
            if (info.counters[static_cast<std::size_t>(c)] == stat) return {file, c};
        }
    }
    // Counters 0..19 each occur in some season file and each row of EXPORT_ORDER lists all seven,
    // so only a number outside that range gets here.
    return {STATS_GAMES, UNUSED_COLUMN};
}
