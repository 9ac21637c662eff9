// Each team's table of financial statistics: 80 stored ints in the team block
// and the figures derived from them on every read.
#pragma once

#include "database/team_record.h"

#include <cstdint>

// Money is in whole dollars, prices in cents, payroll and salaries in
// thousands of dollars, loyalty and qualities per mille (1000 = league norm).
enum FINANCIAL_STAT : int {
    FS_LOYALTY = 0,
    FS_TICKET_PRICE = 1,
    FS_SCOUTING_QUALITY = 2,
    FS_MEDICAL_QUALITY = 3,
    FS_BROADCAST_POLICY = 5,
    FS_LOCAL_BROADCAST_GAME = 6,
    FS_LOCAL_BROADCAST_YEAR = 7,
    FS_LOCAL_BROADCAST_LAST_YEAR = 8,
    FS_NATIONAL_BROADCAST_GAME = 9,
    FS_NATIONAL_BROADCAST_YEAR = 10,
    FS_NATIONAL_BROADCAST_LAST_YEAR = 11,
    FS_GATE_GAME = 12,
    FS_ATTENDANCE_GAME = 13,
    FS_TICKET_REVENUE_YEAR = 14,
    FS_HOME_ATTENDANCE_YEAR = 15,
    FS_TICKET_REVENUE_LAST_YEAR = 16,
    FS_HOME_ATTENDANCE_LAST_YEAR = 17,
    FS_ROAD_ATTENDANCE_YEAR = 19,
    FS_FOOD_PRICE = 20,
    FS_BEER_PROFIT_GAME = 21,
    FS_BEER_PROFIT_YEAR = 22,
    FS_BEER_PROFIT_LAST_YEAR = 23,
    FS_BEER_PRICE = 27,
    FS_FOOD_PROFIT_GAME = 28,
    FS_FOOD_PROFIT_YEAR = 29,
    FS_FOOD_PROFIT_LAST_YEAR = 30,
    FS_SOUVENIR_PRICE = 34,
    FS_SOUVENIR_PROFIT_GAME = 35,
    FS_SOUVENIR_PROFIT_YEAR = 36,
    FS_SOUVENIR_PROFIT_LAST_YEAR = 37,
    FS_OPERATING_EXPENSE_GAME = 50,
    FS_OPERATING_EXPENSE_YEAR = 51,
    FS_OPERATING_EXPENSE_LAST_YEAR = 52,
    FS_PAYROLL_EXPENSE_GAME = 53,
    FS_PAYROLL_EXPENSE_YEAR = 54,
    FS_PAYROLL_EXPENSE_LAST_YEAR = 55,
    FS_DIVIDEND_PER_GAME = 56,
    FS_DIVIDENDS_YEAR = 57,
    FS_DIVIDENDS_LAST_YEAR = 58,
    FS_SCOUTING_BUDGET = 59,
    FS_SCOUTING_YEAR = 60,
    FS_SCOUTING_LAST_YEAR = 61,
    FS_MEDICAL_BUDGET = 62,
    FS_MEDICAL_YEAR = 63,
    FS_MEDICAL_LAST_YEAR = 64,
    FS_CASH = 68,
    FS_FRANCHISE_VALUE = 69,
    FS_HOME_GAMES_YEAR = 70,
    FS_HOME_GAMES_LAST_YEAR = 71,
    FS_GAMES_YEAR = 72,
    FS_GAMES_LAST_YEAR = 73,
    FS_RATING_BONUS = 74,

    // Computed on every read, never stored.
    FS_EXPENSES_YEAR = 80,
    FS_EXPENSES_LAST_YEAR = 81,
    FS_REVENUE_YEAR = 82,
    FS_REVENUE_LAST_YEAR = 83,
    FS_PROFIT_YEAR = 84,
    FS_PROFIT_LAST_YEAR = 85,
    FS_OPERATING_COSTS_YEAR = 86,
    FS_OPERATING_COSTS_LAST_YEAR = 87,
    FS_TAX_PER_GAME = 88,
    FS_TAX_YEAR = 89,
    FS_TAX_LAST_YEAR = 90,
    FS_AVERAGE_HOME_ATTENDANCE = 91,
    FS_AVERAGE_ROAD_ATTENDANCE = 92,
    FS_PAYROLL = 93,
    FS_AVERAGE_SALARY = 94,
    FS_AVERAGE_AGE_X10 = 95,
    FS_AVERAGE_CONTRACT_YEARS_X10 = 96,
    FS_LIQUIDITY = 97,
    FS_CASH_INDEX = 98,
    FS_PAYROLL_INDEX = 99,
    FS_VALUE_INDEX = 100,
    FS_BROADCAST_REVENUE_YEAR = 101,
    FINANCIAL_STAT_END = 102,
};

enum BROADCAST_POLICY : int32_t { BROADCAST_NORMAL = 0, BROADCAST_PAY_ONLY = 1, BROADCAST_BLACKOUT = 2 };

// Get_Team_Financial_Stat gives the stored value of index 0..79 or the derived
// value of index 80..101; reading the per-game operating or payroll expense
// while it holds 0 gives the projection for the team's next game. A team
// number outside 0..40 or an unknown index reads 0 (logged; NO_TEAM silently).
// Set_Team_Financial_Stat stores one statistic of team 0..36; NO_TEAM is
// ignored silently, other team numbers and indexes outside 0..79 are logged
// and ignored. Both are declared with the team record.

// Adds to a stored statistic, saturating at the limits of the field.
void Add_Team_Financial_Stat(int nTeam, int index, int64_t delta);

// The projected per-game expenses of a team's next game: operations (from
// the local income) and the roster's salaries spread over the season; 0 for a
// team number out of range.
int32_t Operating_Expense_Per_Game(int nTeam);
int32_t Payroll_Per_Game(int nTeam);
