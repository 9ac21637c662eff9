// Renumbering the league teams. Team numbers are stored in many places
// besides the team blocks: schedules, game records, the standings, the
// playoff bracket, the draft-pick owners and the draft order, the settings of
// the shown, viewed, trading and active teams, the players' draft and
// destination fields and the history rows. When team blocks change places,
// one renumbering moves the blocks and rewrites every one of those references,
// so that each still names the same team.
#pragma once

#include "database/universe.h"

struct TEAM_RENUMBERING {
    // The new number of the block of each old number 0..35 (a permutation).
    TNUM newNumber[LEAGUE_TEAMS];
    // The old number of a team being erased, whose references are dropped
    // (NO_TEAM when none is).
    TNUM erased;
};

// The identity: every team keeps its number.
TEAM_RENUMBERING Identity_Renumbering();
void Renumber_Teams(const TEAM_RENUMBERING& renumbering);
