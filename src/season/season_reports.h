// The season's text reports in the game folder's "Output" folder, written at
// the start of the off-season while the finished season's records,
// statistics and this year's money are still in place: the final standings
// with the playoff results, the all-conference award teams and a money
// summary of every team. Each report has its own option (settings 79..81).
#pragma once

#include <array>
#include <cstddef>
#include <string>

// Named with the season's year modulo 100.
inline constexpr char STANDINGS_REPORT_FORMAT[] = "Output\\Stndng%02d.txt";
inline constexpr char AWARDS_REPORT_FORMAT[] = "Output\\Awards%02d.txt";
inline constexpr char MONEY_REPORT_FORMAT[] = "Output\\Money-%02d.txt";

// Each returns at once when its option is off, and otherwise replaces the
// file of the season. Writing is best effort: without an "Output" folder no
// file is written and nothing is reported.
void Write_Standings_Report();
void Write_Awards_Report();
void Write_Money_Report();

// The award places are the starters of the base formation: the offense, the
// defense, the kicker and the punter.
inline constexpr int AWARD_PLACES = 24;
struct AWARD_WINNER {
    int position;
    int nTeam;   // NO_TEAM when no player can take the place
    int nPlayer; // NO_PLAYER then
};
using AWARD_TEAM = std::array<AWARD_WINNER, AWARD_PLACES>;

// The award team of a league: for each place the player of the league's
// teams at its position with the highest statistical worth of this season.
// A player already named for an earlier place is passed over, so the second
// place of a position goes to the best remaining player even when his worth
// is negative; the first player found (teams in number order, then slots)
// wins a tie.
AWARD_TEAM Choose_Award_Team(int league);
// "  %2s: %s (%s)": the position, the player's full name and his team's
// abbreviation ("  %2s: none" for a place without a winner).
std::string Award_Line(const AWARD_WINNER& winner);
