// The invariant checker of the universe block: what every part of the league
// code keeps true between weeks, checked as a whole. Tests run it after they
// change the league, and `brixo-sim play --check` after every week played.
//
// It only reads the block (the payroll is read through the finance model,
// which raises a stored salary below the league minimum to it, as every
// reader of the salary does).
#pragma once

#include <string>
#include <vector>

struct UNIVERSE_CHECK_OPTIONS {
    // Computer-controlled teams hold at most 53 players. Off by default: the
    // computer managers cut to 53 only at their weekly roster step, so a
    // roster may be above it in the middle of a week (draft, trades).
    bool bRosterLimit = false;
};

// At most this many violations are listed; a last line tells how many more
// were found.
inline constexpr int MAX_LISTED_VIOLATIONS = 100;

// The violations found, one readable line each ("team 4 slot 12: empty slot
// before occupied slot 13"); empty when the block is sound.
std::vector<std::string> Check_Universe(const UNIVERSE_CHECK_OPTIONS& options = {});
