// The commissioner's tools: the League Editor (159), where teams are added,
// erased, renamed, moved and given their figures and the league its names and
// rules; Team Names (151), one league's name and its teams' nicknames; and
// Advanced Tools (175), one-shot operations on the whole league.
#pragma once

#include "ui/navigation.h"

#include <cstdint>

extern const DIALOG_ENTRY LEAGUE_EDITOR_DIALOG;
extern const DIALOG_ENTRY TEAM_NAMES_DIALOG;
extern const DIALOG_ENTRY ADVANCED_TOOLS_DIALOG;

// Opens Advanced Tools and, once it has closed, runs the tool chosen. True
// when the tool put the league database in the place of the game in memory.
bool Advanced_Tools();

// The team names of the league database: the database is loaded in the place
// of the game in memory, Team Names shows each league in turn and, when either
// was confirmed, the user's own copy of the database is written. False when
// the database could not be loaded: the user has been told, and the game in
// memory is still there.
bool Edit_Database_Team_Names();

// League Editor controls (the team selector is IDC_TEAM_LIST).
enum LEAGUE_EDITOR_CONTROL : int32_t {
    IDC_EDITOR_HOME = 1200,
    IDC_EDITOR_NICKNAME = 1201,
    IDC_EDITOR_ABBREVIATION = 1202,
    IDC_EDITOR_CITY = 1203,
    IDC_EDITOR_DIVISION = 1204,
    IDC_EDITOR_LOYALTY = 1205,
    IDC_EDITOR_CASH = 1206,
    IDC_EDITOR_WINS = 1207,
    IDC_EDITOR_LOSSES = 1208,
    IDC_EDITOR_HUMAN = 1209,
    IDC_EDITOR_COMPUTER = 1210,
    IDC_EDITOR_MANAGER = 1211,
    IDC_EDITOR_ADD_TEAM = 1212,
    IDC_EDITOR_ERASE_TEAM = 1213,
    IDC_EDITOR_ALL_HUMAN = 1214,
    IDC_EDITOR_ALL_CPU = 1215,
    IDC_EDITOR_REFRESH = 1216,
    IDC_EDITOR_LEAGUE_NAME_FIRST = 1220,   // two league names
    IDC_EDITOR_DIVISION_NAME_FIRST = 1222, // eight division names
    IDC_EDITOR_TEAM_COUNT_FIRST = 1230,    // "(%d teams)" under each division name
    IDC_EDITOR_GAMES = 1240,
    IDC_EDITOR_SALARY_CAP = 1241,
    IDC_EDITOR_START_YEAR = 1242,
    IDC_EDITOR_CURRENT_DATE = 1243,
};

// Team Names controls: a group box per division of the league, six rows in
// each, a city label and a nickname edit per row.
inline constexpr int TEAM_NAMES_ROWS = 6;
enum TEAM_NAMES_CONTROL : int32_t {
    IDC_NAMES_LEAGUE = 1300,
    IDC_NAMES_DIVISION_FIRST = 1301, // four group boxes
    IDC_NAMES_CITY_FIRST = 1310,     // division k, row i: + TEAM_NAMES_ROWS x k + i
    IDC_NAMES_NICKNAME_FIRST = 1340,
};

// Advanced Tools buttons; each ends the dialog with its number.
enum ADVANCED_TOOLS_CONTROL : int32_t {
    IDC_TOOL_IMPORT_STATS = 1400,
    IDC_TOOL_RECALCULATE_CONTRACTS = 1401,
    IDC_TOOL_BALANCE_PAYROLLS = 1402,
    IDC_TOOL_TEAM_NAMES = 1403,
};
