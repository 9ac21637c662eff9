// The invariant checker of the universe block: what every part of the league
// code keeps true between weeks, checked as a whole. Tests run it after they
// change the league, and `brixo-sim play --check` after every week played.
//
// The season record row and the games counted by the finance books are
// compared with the played game records of the current season year. They
// agree whenever a week has been played and once a new season is set up;
// within the off-season the books are closed before the season index moves
// on, and a check between those steps reports the difference.
//
// It only reads the block (the payroll is read through the finance model,
// which raises a stored salary below the league minimum to it, as every
// reader of the salary does).
#pragma once

#include <string>
#include <vector>

struct UNIVERSE_CHECK_OPTIONS {
    // Computer-controlled teams hold at most 53 players. Off by default: the
    // computer managers cut down to 53 only while a team's payroll is at or
    // above the cap, and their roster filling counts healthy players, so a
    // roster usually carries a few injured players beyond 53 (up to 80).
    bool bRosterLimit = false;
};

// At most this many violations are listed; a last line tells how many more
// were found.
inline constexpr int MAX_LISTED_VIOLATIONS = 100;

// The violations found, one readable line each ("team 4 slot 12: empty slot
// before occupied slot 13"); empty when the block is sound.
std::vector<std::string> Check_Universe(const UNIVERSE_CHECK_OPTIONS& options = {});
