// The commissioner's contract tools of the Advanced Tools dialog, run over
// the whole league.
#pragma once

#include <cstdint>

// The payroll every team is brought to: 95 % of a $71,100,000 cap, in
// thousands of dollars.
inline constexpr int32_t BALANCED_PAYROLL = 67545;

// Every league team's payroll scaled to BALANCED_PAYROLL: the team is paid
// the difference in cash, and every salary and signing bonus of its roster is
// scaled by the same factor, the salaries rounded as contracts pay them.
void Balance_Payrolls();

// Every league player gets the contract he asks for now: his ideal length,
// the years of it his experience leaves (a whole contract when it divides
// evenly), the salary he demands for those years with his bonus demand, and
// then a signing bonus of a third of that salary for every year of the
// length.
void Recalculate_Contracts();
