#include "database/financial_stats.h"

#include "base/arithmetic.h"
#include "database/cities.h"
#include "database/money.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "platform/error_log.h"

#include <initializer_list>

namespace {

// Null means the real table is used; otherwise this function answers every valid read through
// Get_Team_Financial_Stat, stored and derived alike. It must not call that getter itself, or the
// two would recurse; Get_Stored_Financial_Stat bypasses it.
Financial_Stat_Function g_pStandIn = nullptr;

constexpr int ROSTER_LIMIT = 53;
constexpr int32_t REFERENCE_PAYROLL = 63000; // thousands

int32_t Stored(int nTeam, int index) {
    return Team_Block(nTeam).financial[index];
}

// Operands go through the public getter, not Stored, because some are derived themselves, such as
// FS_TAX_YEAR at index 89, which lies beyond the 80 stored ints.
int32_t Sum(int nTeam, std::initializer_list<int> indexes) {
    int64_t total = 0;
    for (int index : indexes) total += Get_Team_Financial_Stat(nTeam, index);
    return Saturate(total);
}

int32_t Difference(int32_t a, int32_t b) {
    return Saturate(static_cast<int64_t>(a) - b);
}

// Payroll in thousands: the cap figures of the roster, or during a fantasy
// draft those of every player the draft has given to the team.
int32_t Payroll(int nTeam) {
    int64_t total = 0;
    if (Get_League_Value(LV_FANTASY_DRAFT_STATE) != 0) {
        // During the draft a player's destination, not the roster he sits in, decides whose
        // payroll he counts in, so the slots of all teams are searched.
        for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
            for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
                if (Player_Exists(t, s) && Get_Vital_Stat(t, s, VS_DESTINATION_TEAM) == nTeam)
                    total += Get_Vital_Stat(t, s, VS_ANNUAL_COST);
            }
        }
    } else {
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            if (Player_Exists(nTeam, s)) total += Get_Vital_Stat(nTeam, s, VS_ANNUAL_COST);
        }
    }
    return Saturate(total);
}

// The sum of one player field over the first 53 slots; empty slots count 0.
int64_t Roster_Sum(int nTeam, int field) {
    int64_t total = 0;
    for (int s = 0; s < ROSTER_LIMIT; ++s) {
        if (Player_Exists(nTeam, s)) total += Get_Vital_Stat(nTeam, s, field);
    }
    return total;
}

// With no games yet the total comes back undivided, which also keeps a zero count out of the
// division.
int32_t Average(int32_t total, int32_t count) {
    return count < 1 ? total : total / count;
}

int32_t Computed(int nTeam, int index) {
    switch (index) {
    case FS_EXPENSES_YEAR:
        return Sum(nTeam, {FS_OPERATING_COSTS_YEAR, FS_DIVIDENDS_YEAR, FS_TAX_YEAR});
    case FS_EXPENSES_LAST_YEAR:
        return Sum(nTeam, {FS_OPERATING_COSTS_LAST_YEAR, FS_DIVIDENDS_LAST_YEAR, FS_TAX_LAST_YEAR});
    case FS_REVENUE_YEAR:
        return Sum(nTeam, {FS_TICKET_REVENUE_YEAR, FS_LOCAL_BROADCAST_YEAR, FS_NATIONAL_BROADCAST_YEAR,
                           FS_BEER_PROFIT_YEAR, FS_FOOD_PROFIT_YEAR, FS_SOUVENIR_PROFIT_YEAR});
    case FS_REVENUE_LAST_YEAR:
        return Sum(nTeam, {FS_TICKET_REVENUE_LAST_YEAR, FS_LOCAL_BROADCAST_LAST_YEAR,
                           FS_NATIONAL_BROADCAST_LAST_YEAR, FS_BEER_PROFIT_LAST_YEAR,
                           FS_FOOD_PROFIT_LAST_YEAR, FS_SOUVENIR_PROFIT_LAST_YEAR});
    case FS_PROFIT_YEAR:
        return Difference(Get_Team_Financial_Stat(nTeam, FS_REVENUE_YEAR),
                          Get_Team_Financial_Stat(nTeam, FS_EXPENSES_YEAR));
    case FS_PROFIT_LAST_YEAR:
        return Difference(Get_Team_Financial_Stat(nTeam, FS_REVENUE_LAST_YEAR),
                          Get_Team_Financial_Stat(nTeam, FS_EXPENSES_LAST_YEAR));
    case FS_OPERATING_COSTS_YEAR:
        return Sum(nTeam,
                   {FS_OPERATING_EXPENSE_YEAR, FS_PAYROLL_EXPENSE_YEAR, FS_SCOUTING_YEAR, FS_MEDICAL_YEAR});
    case FS_OPERATING_COSTS_LAST_YEAR:
        return Sum(nTeam, {FS_OPERATING_EXPENSE_LAST_YEAR, FS_PAYROLL_EXPENSE_LAST_YEAR,
                           FS_SCOUTING_LAST_YEAR, FS_MEDICAL_LAST_YEAR});
    // No games gives 0. The division is done in 64 bits because the lowest 32-bit value divided by
    // -1 would not fit in 32.
    case FS_TAX_PER_GAME: {
        int32_t games = Stored(nTeam, FS_GAMES_YEAR);
        return games == 0
                   ? 0
                   : Saturate(static_cast<int64_t>(Get_Team_Financial_Stat(nTeam, FS_TAX_YEAR)) / games);
    }
    // Tax is 35 percent of revenue less operating costs; dividends do not lower it. Revenue 1000,
    // operating costs 600 and dividends 100 give tax 140, expenses 840 and profit 160. Basing tax
    // on FS_EXPENSES_YEAR or FS_PROFIT_YEAR would recurse without end, since both depend on tax.
    case FS_TAX_YEAR:
        return Mul_Div_Saturated(Difference(Get_Team_Financial_Stat(nTeam, FS_REVENUE_YEAR),
                                            Get_Team_Financial_Stat(nTeam, FS_OPERATING_COSTS_YEAR)),
                                 35, 100);
    case FS_TAX_LAST_YEAR:
        return Mul_Div_Saturated(Difference(Get_Team_Financial_Stat(nTeam, FS_REVENUE_LAST_YEAR),
                                            Get_Team_Financial_Stat(nTeam, FS_OPERATING_COSTS_LAST_YEAR)),
                                 35, 100);
    case FS_AVERAGE_HOME_ATTENDANCE:
        return Average(Stored(nTeam, FS_HOME_ATTENDANCE_YEAR), Stored(nTeam, FS_HOME_GAMES_YEAR));
    case FS_AVERAGE_ROAD_ATTENDANCE:
        return Average(Stored(nTeam, FS_ROAD_ATTENDANCE_YEAR),
                       Difference(Stored(nTeam, FS_GAMES_YEAR), Stored(nTeam, FS_HOME_GAMES_YEAR)));
    case FS_PAYROLL:
        return Payroll(nTeam);
    case FS_AVERAGE_SALARY:
        return Saturate(Roster_Sum(nTeam, VS_SALARY) / ROSTER_LIMIT);
    // The divisor stays 53 even when slots are empty, so a short roster lowers the average. Ages
    // adding up to 1378 give 10 * 1378 / 53 = 260, read as 26.0 years.
    case FS_AVERAGE_AGE_X10:
        return Mul_Div_Saturated(10, Saturate(Roster_Sum(nTeam, VS_AGE)), ROSTER_LIMIT);
    case FS_AVERAGE_CONTRACT_YEARS_X10:
        return Mul_Div_Saturated(10, Saturate(Roster_Sum(nTeam, VS_CONTRACT_YEARS)), ROSTER_LIMIT);
    case FS_LIQUIDITY:
        return Mul_Div_Saturated(1000, Stored(nTeam, FS_CASH), Stored(nTeam, FS_FRANCHISE_VALUE));
    case FS_CASH_INDEX:
        return Max(Mul_Div_Saturated(1000, Stored(nTeam, FS_CASH), REFERENCE_CASH), 0);
    // Both figures are in thousands; a payroll of 70875 gives 1000 * 70875 / 63000 = 1125.
    case FS_PAYROLL_INDEX:
        return Mul_Div_Saturated(1000, Payroll(nTeam), REFERENCE_PAYROLL);
    case FS_VALUE_INDEX:
        return Mul_Div_Saturated(1000, Stored(nTeam, FS_FRANCHISE_VALUE), REFERENCE_FRANCHISE_VALUE);
    case FS_BROADCAST_REVENUE_YEAR:
        return Sum(nTeam, {FS_LOCAL_BROADCAST_YEAR, FS_NATIONAL_BROADCAST_YEAR});
    default:
        return 0;
    }
}

} // namespace

int32_t Get_Team_Financial_Stat(int nTeam, int index) {
    if (nTeam == NO_TEAM) return 0;
    if (!Team_In_Range(nTeam)) {
        Log_Error("nTeam out of bounds in Get_Team_Financial_Stat(%d,%d)", nTeam, index);
        return 0;
    }
    if (index < 0 || index >= FINANCIAL_STAT_END) {
        Log_Error("Invalid index in Get_Team_Financial_Stat(%d,%d)", nTeam, index);
        return 0;
    }
    if (g_pStandIn) return g_pStandIn(nTeam, index);
    if (index >= FINANCIAL_STATS) return Computed(nTeam, index);
    int32_t value = Stored(nTeam, index);
    // A stored 0 is taken as no figure yet, so the projection replaces it;
    // Get_Stored_Financial_Stat still shows the plain 0.
    if (value == 0 && index == FS_OPERATING_EXPENSE_GAME) return Operating_Expense_Per_Game(nTeam);
    if (value == 0 && index == FS_PAYROLL_EXPENSE_GAME) return Payroll_Per_Game(nTeam);
    return value;
}

int32_t Get_Stored_Financial_Stat(int nTeam, int index) {
    if (!Team_In_Range(nTeam) || index < 0 || index >= FINANCIAL_STATS) {
        Log_Error("Invalid argument in Get_Stored_Financial_Stat(%d,%d)", nTeam, index);
        return 0;
    }
    return Stored(nTeam, index);
}

void Set_Financial_Stat_Function(Financial_Stat_Function pFunction) {
    g_pStandIn = pFunction;
}

namespace {

bool Settable(int nTeam, int index) {
    if (nTeam == NO_TEAM) return false;
    // Writes stop at FREE_AGENTS, a narrower range than the teams that reads accept.
    if (nTeam < 0 || nTeam > FREE_AGENTS) {
        Log_Error("nTeam out of bounds in Set_Team_Financial_Stat()");
        return false;
    }
    if (index < 0 || index >= FINANCIAL_STATS) {
        Log_Error("Invalid index in Set_Team_Financial_Stat(%d,%d)", nTeam, index);
        return false;
    }
    return true;
}

} // namespace

void Set_Team_Financial_Stat(int nTeam, int index, int32_t value) {
    if (Settable(nTeam, index)) Team_Block(nTeam).financial[index] = value;
}

// Starts from the raw table entry, so a projection that a read would show in place of 0 does not
// enter the sum. An entry of 2147483000 plus 1000 stops at 2147483647.
void Add_Team_Financial_Stat(int nTeam, int index, int64_t delta) {
    if (Settable(nTeam, index))
        Team_Block(nTeam).financial[index] = Saturate(Team_Block(nTeam).financial[index] + delta);
}

int32_t Operating_Expense_Per_Game(int nTeam) {
    if (!Team_In_Range(nTeam)) return 0;
    return Saturate(
        13 * (static_cast<int64_t>(Get_Team_City_Stat(nTeam, CV_PER_CAPITA_INCOME)) + REFERENCE_INCOME));
}

int32_t Payroll_Per_Game(int nTeam) {
    if (!Team_In_Range(nTeam)) return 0;
    int32_t games = Get_Games_Per_Season();
    int64_t total = 0;
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        // Salaries are in thousands, so the factor 1000 turns them into dollars: 1600 over 16
        // games is 100000 a game. Each player's share becomes a whole number before it is added.
        if (Player_Exists(nTeam, s))
            total += Mul_Div_Saturated(Get_Vital_Stat(nTeam, s, VS_SALARY), 1000, games);
    }
    return Saturate(total);
}
