/*
 * Builds the report as a list of strings by walking leagues, their divisions and the stored
 * standing places. Headings and team rows share Format_Line for the fixed columns and
 * Append_Column for the caller's, which keeps them aligned. The order comes from
 * Get_Standing_Entry and nothing is sorted here, so the standings must be current before the call.
 */
#include "database/standings_text.h"

#include "database/league_structure.h"
#include "database/team_record.h"
#include "database/text_helpers.h"

#include <cstdio>

namespace {

constexpr const char* STANDINGS_LINE = " %-20s %3s %3s %3s %5s";
constexpr const char* COLUMN_FORMAT = " %5s";
constexpr std::size_t COLUMN_TEXT_SIZE = 64;

std::string Format_Line(const char* first, const char* w, const char* l, const char* t, const char* pct) {
    char line[128];
    std::snprintf(line, sizeof line, STANDINGS_LINE, first, w, l, t, pct);
    return line;
}

// The width in COLUMN_FORMAT is a minimum: longer text is not cut to five characters but pushes
// later columns right. The 8 spare bytes leave room for the leading space.
void Append_Column(std::string& line, const char* text) {
    char cell[COLUMN_TEXT_SIZE + 8];
    std::snprintf(cell, sizeof cell, COLUMN_FORMAT, text);
    line += cell;
}

std::string Heading_Line(const char* name, std::span<const STANDINGS_COLUMN> columns) {
    std::string line = Format_Line(name, "W", "L", "T", "PCT");
    for (const STANDINGS_COLUMN& column : columns) Append_Column(line, column.heading);
    return line;
}

std::string Team_Line(int nTeam, std::span<const STANDINGS_COLUMN> columns) {
    char city[TEXT_HELPER_SIZE];
    Team_City(nTeam, city);
    // Capitals mark the human teams. Only the local copy changes, not the stored city.
    if (Is_Human_Team(nTeam)) Upper_Case(city);
    char w[16];
    char l[16];
    char t[16];
    char pct[TEXT_HELPER_SIZE];
    std::snprintf(w, sizeof w, "%d", Get_Team_Wins(nTeam));
    std::snprintf(l, sizeof l, "%d", Get_Team_Losses(nTeam));
    std::snprintf(t, sizeof t, "%d", Get_Team_Ties(nTeam));
    Format_Thousandths(Get_Team_Winning_Percentage(nTeam), pct);
    std::string line = Format_Line(city, w, l, t, pct);
    for (const STANDINGS_COLUMN& column : columns) {
        char text[COLUMN_TEXT_SIZE];
        // The callback must write terminated text, because the buffer starts uninitialised and is
        // then formatted as a string.
        column.pText(nTeam, text, sizeof text);
        Append_Column(line, text);
    }
    return line;
}

} // namespace

std::vector<std::string> Standings_Text_Lines(std::span<const STANDINGS_COLUMN> columns) {
    std::vector<std::string> lines;
    // While a college draft runs the records shown are those of the season before.
    int32_t year = Get_Season_Year() - (Draft_Is_Running() ? 1 : 0);
    for (int league = 0; league < NUM_LEAGUES; ++league) {
        if (Count_Teams_In_League(league) == 0) continue;
        char name[32];
        Get_League_Name(league, name);
        Upper_Case(name);
        char heading[64];
        std::snprintf(heading, sizeof heading, "%s CONFERENCE (%d)", name, year);
        lines.push_back(heading);
        // Division numbers run on across leagues: with three per league, league 1 would own 3, 4
        // and 5.
        int first = league * DIVISIONS_PER_LEAGUE;
        for (int d = first; d < first + DIVISIONS_PER_LEAGUE; ++d) {
            if (Count_Teams_In_Division(d) == 0) continue;
            Get_Division_Name(d, name);
            Upper_Case(name);
            lines.push_back(Heading_Line(name, columns));
            for (int place = 0; place < STANDING_PLACES; ++place) {
                int nTeam = Get_Standing_Entry(d, place);
                // An empty place is skipped rather than ending the loop, so a team after a gap is
                // still listed.
                if (nTeam != NO_TEAM) lines.push_back(Team_Line(nTeam, columns));
            }
        }
    }
    return lines;
}
