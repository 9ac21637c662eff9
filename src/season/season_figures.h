// League-wide figures of the season played so far, taken from the played
// game records, the teams' unit statistics and their finances: the numbers a
// person checks a simulation by.
#pragma once

#include <cstdint>
#include <vector>

struct SEASON_FIGURES {
    int32_t games = 0;        // played game records
    int32_t playoffGames = 0; // of them in the playoff weeks
    int32_t overtimeGames = 0;
    int32_t homeWins = 0;
    int32_t ties = 0;
    // Sums over both teams of every played game (team-games = 2 x games).
    int64_t points = 0;
    int64_t rushes = 0;
    int64_t rushingYards = 0;
    int64_t passes = 0;
    int64_t completions = 0;
    int64_t passingYards = 0;
    int64_t turnovers = 0;
    int64_t sacks = 0;
    int64_t penalties = 0;
    int64_t penaltyYards = 0;
    int64_t possessionSeconds = 0;
    int64_t firstDowns = 0;
    int64_t thirdDowns = 0;
    int64_t thirdDownConversions = 0;
    // Interceptions thrown this season, from the offensive unit statistics.
    int64_t interceptions = 0;
    // Finances of the league teams.
    int64_t attendance = 0; // over the played games
    int64_t ticketRevenue = 0;
    int64_t cash = 0;
    int32_t minCash = 0;
    int32_t maxCash = 0;
    int teams = 0;
};
SEASON_FIGURES Compute_Season_Figures();

// One played playoff game, in the order the games were played.
struct PLAYOFF_GAME {
    int32_t week;
    int visitor;
    int home;
    int32_t visitorScore;
    int32_t homeScore;
    bool bOvertime;
};
std::vector<PLAYOFF_GAME> Played_Playoff_Games();
