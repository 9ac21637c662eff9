// Game-ready test teams: full rosters in depth order whose predicted lines are
// a typical starter's season (scaled down for the backups), with cities,
// stadiums and returners, for playing whole games in tests and benchmarks.
#pragma once

#include "database/game_record.h"

#include <cstdint>

inline constexpr int TEST_HOME = 0;
inline constexpr int TEST_VISITOR = 1;
inline constexpr int TEST_GAME_SLOT = 12;

// A cleared block with a season of 17 regular weeks and two average teams,
// season year 2003, week 0. Used by the tests and the benchmarks.
void Start_Game_League();
// A team of 52 players: QB 3, RB 4, TE 4, WR 6, T 4, G 4, C 2, DE 4, DT 4,
// LB 6, CB 5, S 4, K, P. Player IDs are nTeam x 1000 + slot + 1.
void Make_Game_Team(int nTeam, const char* city, const char* nickname, const char* abbreviation,
                    int division);
// The slot of the depth-th (0-based) player at a position of a test team.
int Test_Slot(int nTeam, int position, int depth);
// Plays the home team's game against the visitor in the test slot after
// seeding the generator; true when it was played.
bool Play_Seeded_Game(uint32_t seed, int nHome = TEST_HOME, int nVisitor = TEST_VISITOR);
// The test slot's record.
GAME_RECORD& Test_Game();
// The test slot's record set by hand for the step-by-step tests: zeroed, the
// two test teams, week 0 of 2003, the home team with the ball, first and 10
// at its own 20 and the current play cleared. No game is in progress, so the
// rosters are read afresh.
GAME_RECORD& Hand_Set_Game();
