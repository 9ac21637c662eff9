// The default league: builds a complete league into the current universe
// block from the text sources, and writes it as a database file.
#pragma once

#include "database/league_sources.h"

#include <cstdint>
#include <string>

// Players per league roster and in the free-agent pool of a new database.
inline constexpr int LEAGUE_ROSTER_SIZE = 61;
inline constexpr int DATABASE_FREE_AGENTS = 65;

// One roster spot of a league team, in roster order: the position and the
// player's depth at it (0 = the best), and his share of a full-time starter's
// workload in per mille.
struct ROSTER_SPOT {
    int8_t position;
    int8_t depth;
    int16_t share;
};
// The 61 spots: offence, defence, kicking, each with its starters first in
// formation order, then the reserves grouped by position. Every position but
// kicker and punter holds at least one player more than the least a computer
// team keeps there, so that one injury does not leave it short.
extern const ROSTER_SPOT ROSTER_ORDER[LEAGUE_ROSTER_SIZE];

// Clears the current block and fills it with the league of the sources: teams,
// cities, names, rosters, the free-agent pool, draft picks and settings. The
// random generator is seeded with seed, so that the same sources and seed give
// the same block.
void Build_League(const LEAGUE_SOURCES& sources, uint32_t seed);

// Reads the sources under the data folder, builds the league and saves it as
// a database file (kind 'U'). On failure returns false with the reason.
bool Make_League_Database(uint32_t seed, const std::string& fileName, std::string& error);
