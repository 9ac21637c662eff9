// Text views of a team's depth chart and needs.
#include "managers/manager_reports.h"

#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "managers/depth_charts.h"
#include "managers/player_valuation.h"

#include <cstdarg>
#include <cstdio>

namespace {

// Indexed by the unit number that Position_Class is compared with, so the order of the headings
// must follow that numbering.
constexpr const char* UNIT_HEADINGS[DEPTH_UNITS] = {"OFFENSE", "DEFENSE", "SPECIAL TEAMS"};
// A need above this is well above the league's (kickers and punters count
// three quarters).
int32_t High_Need(int position) {
    // Get_Team_Needs scales the last two positions by 3/4, so their mark moves from 1400 to 1050;
    // one test covers both because they come last.
    return position >= POS_K ? 1050 : 1400;
}

// Declared apart from its body to carry the attribute, which lets the compiler check each argument
// against the format text.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
    char line[256];
    va_list args;
    va_start(args, format);
    // Cuts a longer text at 255 characters and still terminates it, so a very long name shortens
    // the line instead of overrunning the buffer.
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    return line;
}

std::string Team_Heading(int nTeam) {
    char label[TEXT_HELPER_SIZE];
    char abbreviation[TEXT_HELPER_SIZE];
    Get_Team_Label(nTeam, label);
    Team_Abbreviation(nTeam, abbreviation);
    return Format("%s (%s)", label, abbreviation);
}

std::string Player_Line(int nTeam, int nPlayer, int depth, bool bStarter) {
    int position = Get_Vital_Stat(nTeam, nPlayer, VS_POSITION);
    char abbreviation[TEXT_HELPER_SIZE];
    char name[PLAYER_NAME_SIZE];
    Position_Abbreviation(position, abbreviation);
    Get_Player_Sort_Name(nTeam, nPlayer, name);
    std::string ratings;
    // An unknown position would index outside the table; its ratings stay empty and the padded
    // column keeps the rest of the line aligned.
    if (position >= 0 && position < NUM_POSITIONS) {
        for (int rating : POSITION_RATINGS[position]) {
            // A zero entry means no rating to show. Each rating takes four characters, so five
            // fill the 20-character column exactly.
            if (rating != 0) ratings += Format(" %3d", Get_Season_Stat(nTeam, nPlayer, PREDICTED, rating));
        }
    }
    return Format("%c%2d %2d %-2s %-24s %2d %3d |%-20s| %6d %6d %6d", bStarter ? '*' : ' ', depth + 1,
                  nPlayer, abbreviation, name, Get_Vital_Stat(nTeam, nPlayer, VS_AGE),
                  Get_Season_Stat(nTeam, nPlayer, PREDICTED, RATING_OVERALL), ratings.c_str(),
                  Get_Player_Worth(nTeam, nPlayer), Get_Player_Potential(nTeam, nPlayer),
                  Get_Season_Stat(nTeam, nPlayer, PREDICTED, STAT_SEASON_WORTH));
}

std::string Returner_Line(int nTeam, int which) {
    int nPlayer = Get_Returner_Slot(nTeam, which);
    // Without a returner the name stays empty and the line shows the NO_PLAYER value as the slot.
    char name[PLAYER_NAME_SIZE] = "";
    if (nPlayer != NO_PLAYER) Get_Player_Sort_Name(nTeam, nPlayer, name);
    return Format("%s returner: %s (slot %d)", which == 0 ? "Kick" : "Punt", name, nPlayer);
}

} // namespace

std::vector<std::string> Depth_Chart_Text_Lines(int nTeam) {
    std::vector<std::string> lines{Team_Heading(nTeam)};
    for (int unit = 0; unit < DEPTH_UNITS; ++unit) {
        lines.push_back("");
        lines.push_back(
            Format("%s  (depth, slot, position, name, age, overall, ratings, worth, potential, score)",
                   UNIT_HEADINGS[unit]));
        // Counts through the whole unit, not per position: if Starters_In_Class gave 11, depths 0
        // to 10 would be starred and printed as 1 to 11.
        int depth = 0;
        // Slots are read from 0 up to the player count, which relies on the occupied slots having
        // no gaps between them.
        for (int s = 0; s < Count_Players(nTeam); ++s) {
            if (Position_Class(nTeam, s) != unit) continue;
            lines.push_back(Player_Line(nTeam, s, depth, depth < Starters_In_Class(unit)));
            ++depth;
        }
    }
    lines.push_back("");
    lines.push_back(Returner_Line(nTeam, 0));
    lines.push_back(Returner_Line(nTeam, 1));
    return lines;
}

std::vector<std::string> Team_Needs_Text_Lines(int nTeam) {
    TEAM_NEEDS needs;
    // Called once before the loop, since every call measures the team against the whole league.
    Get_Team_Needs(nTeam, needs);
    std::vector<std::string> lines{Team_Heading(nTeam), "", "Pos  Starter  Backup   Young  Players"};
    for (int p = 0; p < NUM_POSITIONS; ++p) {
        char abbreviation[TEXT_HELPER_SIZE];
        Position_Abbreviation(p, abbreviation);
        std::string line = Format("%-3s", abbreviation);
        for (int c = 0; c < PLAYER_CATEGORIES; ++c) {
            // The categories run starter, backup, young, as in the heading; the young need at
            // position 3 is entry 3 + 14 * 2 = 31.
            int32_t need = needs.need[Need_Index(p, c)];
            line += Format("  %5d%c", need, need > High_Need(p) ? '!' : ' ');
        }
        lines.push_back(line + Format("  %3d", Count_Players_At_Position(nTeam, p)));
    }
    lines.push_back("");
    char value[TEXT_HELPER_SIZE];
    Format_Cash(Get_Roster_Value(nTeam), value);
    lines.push_back(Format("Roster value: %s", value));
    return lines;
}
