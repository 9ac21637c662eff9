// The statistics import of Advanced Tools: a whole league built from the
// statistics files of one folder (game/stats_files.h), replacing the league
// in memory; only the table of cities is kept, and the teams' home cities
// are looked up in it. The result is a league as a new game starts it,
// before its first season, every team computer-controlled.
//
// All or nothing: every file is read and checked into a league of its own
// first. The league in memory is replaced only when league.csv, Teams.csv
// and Players.csv were found, at least two teams exist and no line was
// rejected; otherwise it is left exactly as it was.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct STATS_IMPORT_RESULT {
    bool bImported = false;
    // Why nothing was imported: the first problems found, each as
    // "FILE:LINE: what", and how many more there were.
    std::string error;
    // The optional files the folder does not hold; they were left out.
    std::vector<std::string> missingFiles;
};

// Imports the folder's files under the progress window "Importing Stats
// Database..."; the imported league is the game in play, the Standings page
// the page to show.
STATS_IMPORT_RESULT Import_Stats(const std::filesystem::path& folder);

// The expected season of every player whose files gave none, from his last
// three seasons (Career + 2 x Last Season + the season before last, which
// This Season holds during the import) and the replacement season of his
// position, scaled to a season of 16 games; kickers and punters start every
// game they play, and a missing 40-yard time is generated.
void Build_Predicted_From_History();

// The seasons a player has played by the base year: the different years of
// his history rows among the 30 before it.
int32_t Count_History_Seasons(int nTeam, int nPlayer);

// "Import" in the game folder, where the desktop's folder chooser starts;
// made when it does not exist.
std::filesystem::path Stats_Import_Folder();
