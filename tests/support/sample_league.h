// A league made up for tests and benchmarks: teams, rosters, pools, history
// rows, cities and game records with varied, plausible values, so that a saved
// block compresses as a real one does. The same seed gives the same block.
#pragma once

#include <cstdint>

struct SAMPLE_LEAGUE_SIZE {
    int teams = 32;
    int playersPerTeam = 53;
    int freeAgents = 65;
    int collegePlayers = 237;
    int hallOfFame = 20;
    int playedGames = 150;
};

// Clears the active block and fills it.
void Build_Sample_League(uint32_t seed, const SAMPLE_LEAGUE_SIZE& size = {});
