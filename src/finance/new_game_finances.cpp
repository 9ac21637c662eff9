// The opening finances of a new game: prices, staff, cash, value, and
// last-year figures estimated so that the books do not start empty.
#include "base/arithmetic.h"
#include "database/cities.h"
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/money.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "finance/finance.h"
#include "managers/player_valuation.h"

namespace {

// The payroll (in thousands) against which the opening staff qualities are
// set; a real payroll is a small fraction of it, so both start near the norm.
constexpr int32_t STAFF_PAYROLL_SCALE = 63000000;
// In dollars, added to the twentieth of the team's worth that it receives as opening cash.
constexpr int32_t START_CASH = 3000000;

} // namespace

// Stores value, dividend, cash and staff figures first and estimates last year at the end, because
// the estimate reads the cash and both budgets back from the statistics.
void Initialize_Team_Finances(int nTeam) {
    if (!League_Team_Number(nTeam)) return;
    // Both numbers are in thousands: a payroll of 63,000 gives b = 1 and a scouting quality of
    // 999, whose budget of 119,880 is cut to 115,000.
    int32_t b = Mul_Div_Saturated(1000, Get_Team_Financial_Stat(nTeam, FS_PAYROLL), STAFF_PAYROLL_SCALE);
    int32_t scouting = Mul_Div_Saturated(1000, 1000, Add_Saturated(b, 1000));
    int32_t medical = Mul_Div_Saturated(1000, 3000, Add_Saturated(b, 2000));

    Set_Team_Financial_Stat(nTeam, FS_FRANCHISE_VALUE, Franchise_Value(nTeam));
    Set_Team_Financial_Stat(nTeam, FS_DIVIDEND_PER_GAME, Dividend_Per_Game(nTeam));
    // Added in 64 bits, so the cash is based on the full sum even where the stored franchise value
    // saturates. A worth of 100,000,000 opens with 8,000,000.
    int64_t worth = static_cast<int64_t>(Get_Roster_Value(nTeam)) + Market_Value(nTeam);
    Set_Team_Financial_Stat(nTeam, FS_CASH, Saturate(worth / 20 + START_CASH));

    Set_Team_Financial_Stat(nTeam, FS_MEDICAL_QUALITY, medical);
    Set_Team_Financial_Stat(nTeam, FS_MEDICAL_BUDGET,
                            Cut_To_Multiple(Mul_Div_Saturated(250000, medical, 1000), 5000));
    Set_Team_Financial_Stat(nTeam, FS_SCOUTING_QUALITY, scouting);
    Set_Team_Financial_Stat(nTeam, FS_SCOUTING_BUDGET,
                            Cut_To_Multiple(Mul_Div_Saturated(120000, scouting, 1000), 5000));
    Estimate_Last_Season(nTeam);
}

void Estimate_Last_Season(int nTeam) {
    if (!League_Team_Number(nTeam)) return;
    int32_t spending = Fan_Spending(nTeam);
    int32_t games = Get_Games_Per_Season();
    // Home games; the same number stands for road games in the broadcast estimate below.
    int64_t half = games / 2;
    auto set = [nTeam](int index, int64_t value) { Set_Team_Financial_Stat(nTeam, index, Saturate(value)); };

    // Assumes that half the market attends each home game and spends half its money on the ticket.
    // A market of 100,000, 6,000 cents and 81 home games give 121,500,000 dollars.
    int32_t tickets = Saturate(half * Mul_Div_Saturated(Market_Size(nTeam) / 2, spending / 2, 100));
    set(FS_TICKET_REVENUE_LAST_YEAR, tickets);
    set(FS_HOME_ATTENDANCE_LAST_YEAR,
        Mul_Div_Saturated(tickets, 100, Get_Team_Financial_Stat(nTeam, FS_TICKET_PRICE)));

    // Concession profit is taken as a quarter of ticket revenue, split 35, 45 and 20 percent.
    int32_t h = Mul_Div(tickets, 25, 100);
    set(FS_BEER_PROFIT_LAST_YEAR, Mul_Div(h, 35, 100));
    set(FS_FOOD_PROFIT_LAST_YEAR, Mul_Div(h, 45, 100));
    set(FS_SOUVENIR_PROFIT_LAST_YEAR, Mul_Div(h, 20, 100));

    // One home and one road sample each stand for half a season. Each call makes its own random
    // draw and may lower the team's present loyalty, which the national estimate after it then
    // reads.
    int64_t local = half * Local_Broadcast_Revenue(nTeam, true);
    local += half * Local_Broadcast_Revenue(nTeam, false);
    set(FS_LOCAL_BROADCAST_LAST_YEAR, local);
    set(FS_NATIONAL_BROADCAST_LAST_YEAR, games * static_cast<int64_t>(National_Broadcast_Revenue()));

    set(FS_PAYROLL_EXPENSE_LAST_YEAR, games * static_cast<int64_t>(Payroll_Per_Game(nTeam)));
    set(FS_DIVIDENDS_LAST_YEAR, games * static_cast<int64_t>(Dividend_Per_Game(nTeam)));
    set(FS_OPERATING_EXPENSE_LAST_YEAR,
        2 * static_cast<int64_t>(Get_Team_City_Stat(nTeam, CV_PER_CAPITA_INCOME)) * games);
    set(FS_SCOUTING_LAST_YEAR,
        games * static_cast<int64_t>(Get_Team_Financial_Stat(nTeam, FS_SCOUTING_BUDGET)));
    set(FS_MEDICAL_LAST_YEAR,
        games * static_cast<int64_t>(Get_Team_Financial_Stat(nTeam, FS_MEDICAL_BUDGET)));
    set(FS_HOME_GAMES_LAST_YEAR, half);
    set(FS_GAMES_LAST_YEAR, games);
}

// Ticket prices are not set here and must already be stored, since last year's attendance is
// ticket revenue divided by the price. Payrolls and loyalty are read as well.
void Initialize_Finances() {
    int teams = Count_Teams();
    for (int t = 0; t < teams; ++t) Set_Default_Concession_Prices(t);
    for (int t = 0; t < teams; ++t) Initialize_Team_Finances(t);
    // The bonus places every team between the league's extremes, so it waits until no set-up step
    // can still change a loyalty and with it a franchise value.
    Compute_Rating_Bonus();
}
