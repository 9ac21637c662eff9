/*
 * Builds the standings report and, separately, formats single figures that can stand in its extra
 * columns. Standings_Text_Lines goes through leagues and divisions; Heading_Line and Team_Line
 * both send their cells through Format_Line and Append_Column, so headings and values line up.
 * Standings_Heading_Text turns a heading number into text through small helpers that read unit
 * statistics, game counts and results. The two halves share no state: a caller joins them by
 * passing column callbacks, which write into a buffer owned by Team_Line.
 */
#include "database/standings_text.h"

#include "base/arithmetic.h"
#include "database/game_record.h"
#include "database/league_structure.h"
#include "database/team_record.h"
#include "database/text_helpers.h"

#include <cstdio>

namespace {

// Widths are minimums: a name over 20 characters is not cut but pushes the later cells to the
// right.
constexpr const char* STANDINGS_LINE = " %-20s %3s %3s %3s %5s";
constexpr const char* COLUMN_FORMAT = " %5s";
constexpr std::size_t COLUMN_TEXT_SIZE = STANDINGS_TEXT_SIZE;

std::string Format_Line(const char* first, const char* w, const char* l, const char* t, const char* pct) {
    char line[128];
    std::snprintf(line, sizeof line, STANDINGS_LINE, first, w, l, t, pct);
    return line;
}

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
    // Capitals mark the teams under human control.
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
        // The callback has to terminate text, which starts uninitialised. It gets no heading
        // number, so showing figures from Standings_Heading_Text takes one function per heading.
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
        // Holds the league name first and division names later, so the conference heading has to
        // be formatted before the division loop.
        char name[32];
        Get_League_Name(league, name);
        Upper_Case(name);
        char heading[64];
        std::snprintf(heading, sizeof heading, "%s CONFERENCE (%d)", name, year);
        lines.push_back(heading);
        int first = league * DIVISIONS_PER_LEAGUE;
        for (int d = first; d < first + DIVISIONS_PER_LEAGUE; ++d) {
            if (Count_Teams_In_Division(d) == 0) continue;
            Get_Division_Name(d, name);
            Upper_Case(name);
            lines.push_back(Heading_Line(name, columns));
            for (int place = 0; place < STANDING_PLACES; ++place) {
                int nTeam = Get_Standing_Entry(d, place);
                if (nTeam != NO_TEAM) lines.push_back(Team_Line(nTeam, columns));
            }
        }
    }
    return lines;
}

namespace {

// Columns of unit statistics (stored statistic numbers of the units).
enum UNIT_COLUMN : int {
    U_PASS_ATTEMPTS = 2,
    U_INTERCEPTIONS = 4,
    U_PASSING_YARDS = 5,
    U_RUSHES = 7,
    U_RUSHING_YARDS = 8,
    U_FUMBLES = 13,
    // From here on the numbers are cases in the switch of Get_Team_Unit_Stat, which works them out
    // in tenths on each call.
    U_YARDS_PER_GAME = 131,
    U_RUSHING_PER_GAME = 132,
    U_PASSING_PER_GAME = 133,
    U_SACKS_X10 = 140,
};

int32_t Unit(int nTeam, int unit, int stat) {
    return Get_Team_Unit_Stat(nTeam, unit, THIS_SEASON, stat);
}

// A season total per game in tenths, "--" before the first game.
void Per_Game(int nTeam, int32_t total, char* dst, std::size_t capacity) {
    const int32_t games = Get_Team_Games_Played(nTeam);
    if (games <= 0) {
        std::snprintf(dst, capacity, "--");
        return;
    }
    // The check above keeps zero out of the divisor. Multiplying by 10 first keeps the tenth: 328
    // points in 16 games give 3280 / 16 = 205, shown as 20.5.
    Format_Tenths(Mul_Div(10 * total, 1, games), dst, capacity);
}

void Record(int32_t wins, int32_t losses, int32_t ties, char* dst, std::size_t capacity) {
    if (ties != 0) {
        std::snprintf(dst, capacity, "%d-%d-%d", wins, losses, ties);
    } else {
        std::snprintf(dst, capacity, "%d-%d", wins, losses);
    }
}

void Results_Against(int nTeam, int opponents, char* dst, std::size_t capacity) {
    Record(Count_Results(nTeam, RESULT_WIN, opponents), Count_Results(nTeam, RESULT_LOSS, opponents),
           Count_Results(nTeam, RESULT_TIE, opponents), dst, capacity);
}

// For UNIT_OFFENCE these are the balls the team gave away, for UNIT_OPPONENT_OFFENCE the ones it
// took.
int32_t Turnovers(int nTeam, int unit) {
    return Unit(nTeam, unit, U_INTERCEPTIONS) + Unit(nTeam, unit, U_FUMBLES);
}

} // namespace

void Standings_Heading_Text(int nTeam, int32_t heading, char* dst, std::size_t capacity) {
    // The default branch writes nothing, so this is what leaves an empty string there; dst needs
    // room for at least one byte.
    dst[0] = 0;
    switch (heading) {
    case 0:
    case 1:
        Recent_Record_Text(dst, nTeam, heading == 0 ? 3 : 5, capacity);
        break;
    case 2:
        if (Losing_Streak(nTeam) > 0) {
            std::snprintf(dst, capacity, "Lost %d", Losing_Streak(nTeam));
        } else if (Winning_Streak(nTeam) > 0) {
            std::snprintf(dst, capacity, "Won %d", Winning_Streak(nTeam));
        } else {
            std::snprintf(dst, capacity, "--");
        }
        break;
    case 3:
        Record(Get_Team_Home_Wins(nTeam), Get_Team_Home_Losses(nTeam), Get_Team_Home_Ties(nTeam), dst,
               capacity);
        break;
    case 4:
        Record(Get_Team_Road_Wins(nTeam), Get_Team_Road_Losses(nTeam), Get_Team_Road_Ties(nTeam), dst,
               capacity);
        break;
    case 5:
    case 6:
        Results_Against(nTeam, heading == 5 ? ANY_DIVISION_OPPONENT : ANY_LEAGUE_OPPONENT, dst, capacity);
        break;
    case 7:
    case 8:
        Per_Game(nTeam, Sum_Points(nTeam, heading == 7), dst, capacity);
        break;
    case 9:
    case 10: {
        // What the opponents' offence gained is what this team allowed, so heading 10 reads the
        // same statistics from the other unit.
        const int unit = heading == 9 ? UNIT_OFFENCE : UNIT_OPPONENT_OFFENCE;
        Per_Game(nTeam, Unit(nTeam, unit, U_PASSING_YARDS) + Unit(nTeam, unit, U_RUSHING_YARDS), dst,
                 capacity);
        break;
    }
    case 11:
    case 12:
    case 13:
    case 14: {
        // Headings 11 and 12 are the team's own passing and rushing yards, 13 and 14 those it
        // allowed; odd numbers pick passing.
        const int unit = heading <= 12 ? UNIT_OFFENCE : UNIT_OPPONENT_OFFENCE;
        const int stat = heading % 2 == 1 ? U_PASSING_YARDS : U_RUSHING_YARDS;
        Per_Game(nTeam, Unit(nTeam, unit, stat), dst, capacity);
        break;
    }
    case 15:
    case 16:
        Per_Game(nTeam, Turnovers(nTeam, heading == 15 ? UNIT_OFFENCE : UNIT_OPPONENT_OFFENCE), dst,
                 capacity);
        break;
    case 17:
        // Takeaways minus giveaways: 30 taken and 22 lost give 8, and a negative result means more
        // were lost.
        Format_Signed(Turnovers(nTeam, UNIT_OPPONENT_OFFENCE) - Turnovers(nTeam, UNIT_OFFENCE), dst,
                      capacity);
        break;
    case 18:
    case 20:
    case 21: {
        const int stat = heading == 18   ? U_YARDS_PER_GAME
                         : heading == 20 ? U_PASSING_PER_GAME
                                         : U_RUSHING_PER_GAME;
        // The rank counts the teams with more yards, so the leader has 0 and the added 1 makes it
        // first; equal teams share a place.
        Ordinal_Number(1 + Rank_Team_Unit_Stat(nTeam, UNIT_OFFENCE, THIS_SEASON, stat), dst, capacity);
        break;
    }
    case 19:
    case 22:
    case 23: {
        const int stat = heading == 19   ? U_YARDS_PER_GAME
                         : heading == 22 ? U_PASSING_PER_GAME
                                         : U_RUSHING_PER_GAME;
        // Fewer yards allowed is better, so the order is turned round. Among 28 teams, the one
        // with 27 above it gets 28 - 27 = 1, and the one that allowed the most gets 28.
        Ordinal_Number(Count_Teams() - Rank_Team_Unit_Stat(nTeam, UNIT_OPPONENT_OFFENCE, THIS_SEASON, stat),
                       dst, capacity);
        break;
    }
    case 24:
        // Yards per play in hundredths, a play being a pass attempt or a rush: 330 yards on 60
        // plays give 33000 / 60 = 550, or 5.50.
        Format_Hundredths(
            Mul_Div(100,
                    Unit(nTeam, UNIT_OFFENCE, U_PASSING_YARDS) + Unit(nTeam, UNIT_OFFENCE, U_RUSHING_YARDS),
                    Unit(nTeam, UNIT_OFFENCE, U_PASS_ATTEMPTS) + Unit(nTeam, UNIT_OFFENCE, U_RUSHES)),
            dst, capacity);
        break;
    case 25:
        std::snprintf(dst, capacity, "%d%%",
                      Mul_Div(100, Sum_Game_Stat(nTeam, TGS_THIRD_DOWN_CONVERSIONS),
                              Sum_Game_Stat(nTeam, TGS_THIRD_DOWN_ATTEMPTS)));
        break;
    case 26:
        // Whole sacks per game: the selector counts tenths of a sack.
        Per_Game(nTeam, Unit(nTeam, UNIT_DEFENCE, U_SACKS_X10) / 10, dst, capacity);
        break;
    default:
        break;
    }
}
