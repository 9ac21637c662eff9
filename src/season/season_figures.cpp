/*
 * Adds up the season afresh on each call from data kept elsewhere and stores nothing itself. Game
 * figures come from the game records that pass Counted_Game, while interceptions and money, apart
 * from attendance, come from the valid teams' own statistics, read in a second pass.
 */
#include "season/season_figures.h"

#include "database/financial_stats.h"
#include "database/game_record.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "sim/game_driver.h"

namespace {

constexpr int INTERCEPTIONS_THROWN = 4; // offensive unit statistic

// A played game of two league teams.
bool Counted_Game(const GAME_RECORD& g) {
    return Elapsed(g) >= 1 && g.teams[VISITOR_SIDE] < LEAGUE_TEAMS && g.teams[HOME_SIDE] < LEAGUE_TEAMS;
}

void Add_Game(SEASON_FIGURES& f, const GAME_RECORD& g) {
    ++f.games;
    if (Is_Playoff_Week(g.week)) ++f.playoffGames;
    if (Elapsed(g) > GAME_SECONDS) ++f.overtimeGames;
    // Visitor wins have no counter of their own; they are games minus homeWins minus ties.
    if (g.score[HOME_SIDE] > g.score[VISITOR_SIDE]) ++f.homeWins;
    if (g.score[HOME_SIDE] == g.score[VISITOR_SIDE]) ++f.ties;
    f.attendance += g.attendance;
    // Both sides go into the same sums, so a 20-17 game adds 37 to points, while the counts above
    // rise once per game.
    for (int side = VISITOR_SIDE; side <= HOME_SIDE; ++side) {
        const int16_t* s = g.teamStats[side];
        f.points += g.score[side];
        f.rushes += s[TGS_RUSHES];
        f.rushingYards += s[TGS_RUSHING_YARDS];
        f.passes += s[TGS_PASS_ATTEMPTS];
        f.completions += s[TGS_COMPLETIONS];
        f.passingYards += s[TGS_PASSING_YARDS];
        f.turnovers += s[TGS_TURNOVERS];
        f.sacks += s[TGS_SACKS];
        f.penalties += s[TGS_PENALTIES];
        f.penaltyYards += s[TGS_PENALTY_YARDS];
        f.possessionSeconds += s[TGS_TIME_OF_POSSESSION];
        f.firstDowns += s[TGS_FIRST_DOWNS];
        f.thirdDowns += s[TGS_THIRD_DOWN_ATTEMPTS];
        f.thirdDownConversions += s[TGS_THIRD_DOWN_CONVERSIONS];
    }
}

} // namespace

SEASON_FIGURES Compute_Season_Figures() {
    SEASON_FIGURES f;
    for (int slot = 0; slot < NUM_GAME_RECORDS; ++slot) {
        const GAME_RECORD& g = Game_Record(slot);
        if (Counted_Game(g)) Add_Game(f, g);
    }
    for (int nTeam = 0; nTeam < LEAGUE_TEAMS; ++nTeam) {
        if (!Valid_Team(nTeam)) continue;
        f.interceptions += Get_Team_Unit_Stat(nTeam, UNIT_OFFENCE, THIS_SEASON, INTERCEPTIONS_THROWN);
        f.ticketRevenue += Get_Team_Financial_Stat(nTeam, FS_TICKET_REVENUE_YEAR);
        int32_t cash = Get_Team_Financial_Stat(nTeam, FS_CASH);
        f.cash += cash;
        // The first valid team sets both bounds, because minCash starts at 0: with teams at 5 and
        // 8 million the minimum would otherwise stay 0. The team count must rise after these
        // tests, not before.
        if (f.teams == 0 || cash < f.minCash) f.minCash = cash;
        if (f.teams == 0 || cash > f.maxCash) f.maxCash = cash;
        ++f.teams;
    }
    return f;
}

std::vector<PLAYOFF_GAME> Played_Playoff_Games() {
    std::vector<PLAYOFF_GAME> games;
    // Slot order is playing order because the season driver gives each game the lowest unplayed
    // record.
    for (int slot = 0; slot < NUM_GAME_RECORDS; ++slot) {
        const GAME_RECORD& g = Game_Record(slot);
        if (!Counted_Game(g) || !Is_Playoff_Week(g.week)) continue;
        games.push_back({g.week, g.teams[VISITOR_SIDE], g.teams[HOME_SIDE], g.score[VISITOR_SIDE],
                         g.score[HOME_SIDE], Elapsed(g) > GAME_SECONDS});
    }
    return games;
}
