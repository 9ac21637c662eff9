// The text sources of the default league under the data folder: league and
// division names ("league\league.csv"), clubs ("league\teams.csv"), cities
// ("league\cities.csv"), colleges ("league\colleges.txt") and the name lists
// ("names\first.txt", "names\last.txt"). Lines starting with '#' and blank
// lines are comments; the CSV files open with a header line.
#pragma once

#include "database/cities.h"
#include "database/team_record.h"
#include "database/universe.h"

#include <cstdint>
#include <string>
#include <vector>

// Field sizes the sources must respect (the block keeps one byte for the NUL).
inline constexpr std::size_t LEAGUE_NAME_SIZE = sizeof(UNIVERSE::leagueNames[0]);
inline constexpr std::size_t DIVISION_NAME_SIZE = sizeof(UNIVERSE::divisionNames[0]);
inline constexpr std::size_t NOTES_SIZE = 501;
inline constexpr std::size_t ABBREVIATION_SIZE = 4;
inline constexpr std::size_t COLLEGE_NAME_SIZE = sizeof(PLAYER_RECORD::szCollege);
inline constexpr std::size_t FIRST_NAME_SIZE = sizeof(PLAYER_RECORD::szFirstName);
inline constexpr std::size_t LAST_NAME_SIZE = sizeof(PLAYER_RECORD::szLastName);
inline constexpr int NUM_COLLEGES = 75;
inline constexpr int MAX_SOURCE_TEAMS = 32;

struct SOURCE_TEAM {
    std::string abbreviation;
    std::string city;
    std::string nickname;
    std::string stadium;
    int32_t division = 0;
    int32_t capacity = 0;
    int32_t structure = 0; // 0 open, 1 domed, 2 convertible
    int32_t surface = 0;   // 0 natural grass, 1 artificial turf
    int32_t built = 0;
    int32_t convenience = 0; // seating qualities, stored as 800 + 100 x level
    int32_t comfort = 0;
    int32_t sightLines = 0;
    std::string colours[2];
};

// City values 0..7 in the order of the city record.
struct SOURCE_CITY {
    std::string name;
    int32_t values[8] = {};
};

struct LEAGUE_SOURCES {
    std::string leagueNames[NUM_LEAGUES];
    std::string divisionNames[NUM_DIVISIONS];
    std::string notes;
    int32_t baseYear = 0;
    std::vector<SOURCE_TEAM> teams;
    std::vector<SOURCE_CITY> cities;
    std::vector<std::string> colleges;
    std::vector<std::string> firstNames;
    std::vector<std::string> lastNames;
};

// What is wrong with a text for a fixed field of fieldSize bytes, as the
// sources are checked: "" when nothing, otherwise that it is empty or how
// far it is too long ("<what> \"<value>\" is longer than N characters").
std::string Text_Field_Problem(const std::string& value, std::size_t fieldSize, const char* what);

// Reads and checks every source through Data_Path. On failure returns false
// and says in error which file and line is wrong and why.
bool Read_League_Sources(LEAGUE_SOURCES& sources, std::string& error);
