// The roster as the user reads it: one row per player in the layout the
// trade lists share, ordered by one of five keys, the salary-cap line and
// the rule for releasing a player from it.
#pragma once

#include "database/universe.h"

#include <cstddef>
#include <cstdint>

// The row text of a roster player: "last, first" (in parentheses while his
// contract is expiring), the position right-aligned in 5, the age in 2, the
// salary ("$%s" of at least $225,000) in 10 and the contract years in 2,
// separated by tabs.
void Roster_Row_Text(int nTeam, int nPlayer, char* dst, std::size_t capacity);

// The orders of the Roster screen.
enum ROSTER_ORDER : int {
    ROSTER_BY_SLOT = 0,     // roster slot order
    ROSTER_BY_SALARY = 1,   // highest salary first
    ROSTER_BY_POSITION = 2, // position number, quarterbacks first
    ROSTER_BY_AGE = 3,      // oldest first
    ROSTER_BY_NAME = 4,     // the row text, case ignored
};

// The team's occupied slots in the chosen order. Players with equal keys
// keep their slot order.
struct ROSTER_ROWS {
    int slots[PLAYERS_PER_TEAM];
    int count;
};
ROSTER_ROWS Order_Roster(int nTeam, ROSTER_ORDER order);

// The team the Roster screen lists: the viewed team in commissioner mode,
// otherwise the active human team.
int Roster_Listed_Team();

// A player may be released from the roster list while his team keeps more
// players than its roster minimum (Roster_Room).
bool Roster_Release_Allowed(int nTeam);

// "$%s,000 under salary cap" while the team's cap room (the salary cap in
// thousands less its payroll) is at least $1,000, otherwise
// "$%s,000 OVER salary cap" with the amount it is over.
void Salary_Cap_Line(int nTeam, char* dst, std::size_t capacity);
