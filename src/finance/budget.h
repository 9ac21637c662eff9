// The owner's business figures as the budget screens change them: every
// click of a spin steps one stored financial statistic within fixed bounds,
// and every figure has its place among the league teams.
#pragma once

#include <cstddef>
#include <cstdint>

// One click: value + step up or value - step down, cut down to a multiple
// of unit, then held within lo..hi.
struct BUDGET_STEP {
    int32_t step;
    int32_t unit;
    int32_t lo;
    int32_t hi;
};
// The ticket price in whole dollars from $0 to $500 (in cents).
inline constexpr BUDGET_STEP TICKET_PRICE_STEP = {100, 100, 0, 50000};
// Beer, food and souvenir prices by quarters up to $100, cents kept.
inline constexpr BUDGET_STEP CONCESSION_PRICE_STEP = {25, 1, 0, 10000};
// The scouting and medical budgets per game, by $10,000 up to $5,000,000.
inline constexpr BUDGET_STEP EXPENSE_BUDGET_STEP = {10000, 10000, 0, 5000000};

// direction > 0 is the up arrow, anything else the down arrow.
int32_t Step_Budget_Value(int32_t value, int direction, const BUDGET_STEP& rule);
// The rule of a financial statistic the screens step (ticket price,
// concession prices, scouting and medical budgets); nullptr for any other.
const BUDGET_STEP* Budget_Step_Of(int index);
// One click on the team's statistic, stored at once: the new value. A
// statistic without a rule is left alone (logged) and its value returned.
int32_t Step_Team_Budget(int nTeam, int index, int direction);

// The team's place among the existing league teams for a figure: 1 plus the
// number of teams with a strictly greater value.
int Budget_Rank(int nTeam, int index);
// That place as "(%s)" with its ordinal: "(1st)", "(22nd)".
void Rank_Label(int nTeam, int index, char* dst, std::size_t capacity);
