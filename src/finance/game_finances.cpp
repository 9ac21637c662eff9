// The settlement of one played game.
#include "base/arithmetic.h"
#include "database/financial_stats.h"
#include "database/game_record.h"
#include "database/league_structure.h"
#include "database/money.h"
#include "database/universe.h"
#include "finance/finance.h"
#include "platform/error_log.h"
#include "sim/game_driver.h"

namespace {

// Spending exactly these amounts per game pulls the matching staff quality towards 1000.
constexpr int32_t MEDICAL_NORM_BUDGET = 250000;
constexpr int32_t SCOUTING_NORM_BUDGET = 120000;

// Null means nobody is watching, and the settlement skips the call.
Settlement_Observer g_pObserver = nullptr;

// One team's side of the settlement: its cash as it runs through the steps
// and the profit of this game, on which the tax is levied.
struct LEDGER {
    int nTeam;
    // Kept in 64 bits through all steps; saturation to the stored 32-bit range happens once, when
    // the cash is written back.
    int64_t cash;
    int64_t profit;
};

void Book_Revenue(LEDGER& ledger, int32_t amount) {
    ledger.cash += amount;
    ledger.profit += amount;
}

void Book_Expense(LEDGER& ledger, int32_t amount) {
    ledger.cash -= amount;
    ledger.profit -= amount;
}

// A per-game amount booked as last-game and this-year figures.
void Record_Game_Amount(int nTeam, int gameIndex, int yearIndex, int32_t amount) {
    Set_Team_Financial_Stat(nTeam, gameIndex, amount);
    Add_Team_Financial_Stat(nTeam, yearIndex, amount);
}

void Spend_Medical_Budget(LEDGER& ledger) {
    int t = ledger.nTeam;
    int32_t w = Get_Team_Financial_Stat(t, FS_MEDICAL_BUDGET);
    Add_Team_Financial_Stat(t, FS_MEDICAL_YEAR, w);
    Book_Expense(ledger, w);
    // A moving average: 97 parts old quality, 3 parts this game's spending against the norm, and
    // 50 to round the division by 100. From 1000, a zero budget gives 970 and a budget of 500,000
    // gives 1030.
    int64_t quality = 97 * static_cast<int64_t>(Get_Team_Financial_Stat(t, FS_MEDICAL_QUALITY)) +
                      3 * static_cast<int64_t>(Mul_Div(1000, w, MEDICAL_NORM_BUDGET)) + 50;
    Set_Team_Financial_Stat(t, FS_MEDICAL_QUALITY, Saturate(quality / 100));
}

void Spend_Scouting_Budget(LEDGER& ledger) {
    int t = ledger.nTeam;
    int32_t w = Get_Team_Financial_Stat(t, FS_SCOUTING_BUDGET);
    Add_Team_Financial_Stat(t, FS_SCOUTING_YEAR, w);
    Book_Expense(ledger, w);
    // The same scheme with weights 95 and 5, so scouting reacts faster: from 1000, a zero budget
    // gives 950 after one game.
    int64_t quality = 5 * (static_cast<int64_t>(Mul_Div(1000, w, SCOUTING_NORM_BUDGET)) +
                           19 * static_cast<int64_t>(Get_Team_Financial_Stat(t, FS_SCOUTING_QUALITY)) + 10);
    Set_Team_Financial_Stat(t, FS_SCOUTING_QUALITY, Saturate(quality / 100));
}

} // namespace

void Settle_Game_Finances(const GAME_RECORD& game) {
    int nVisitor = Side_Team(game, VISITOR_SIDE);
    int nHome = Side_Team(game, HOME_SIDE);
    int32_t nAttendance = game.attendance;
    // Checked before the first write, so a rejected game leaves both teams' books untouched.
    if (!League_Team_Number(nVisitor) || !League_Team_Number(nHome) || nVisitor == nHome) {
        Log_Error("Invalid teams in Settle_Game_Finances(%d,%d)", nVisitor, nHome);
        return;
    }
    // A playoff game doubles the gate but skips broadcast money, payroll, dividends and both staff
    // budgets; operating expenses and tax still apply.
    bool playoffs = Is_Playoff_Game(game);
    // The stored cash keeps its pre-game value until the tax step, so fan spending, wealth
    // correction and the league's cash factor are all worked out from the cash before this game.
    // Writing it earlier would change those results.
    const int32_t startingCash[2] = {Get_Team_Financial_Stat(nVisitor, FS_CASH),
                                     Get_Team_Financial_Stat(nHome, FS_CASH)};
    LEDGER ledgers[2] = {{nVisitor, startingCash[0], 0}, {nHome, startingCash[1], 0}};
    LEDGER& visitor = ledgers[0];
    LEDGER& home = ledgers[1];

    Set_Team_Financial_Stat(nHome, FS_ATTENDANCE_GAME, nAttendance);
    Add_Team_Financial_Stat(nHome, FS_HOME_ATTENDANCE_YEAR, nAttendance);
    Add_Team_Financial_Stat(nVisitor, FS_ROAD_ATTENDANCE_YEAR, nAttendance);

    // The price is in cents, the gate in dollars: 30,000 fans at 3,000 cents bring 900,000, of
    // which the home team gets 594,000 and the visitor 306,000.
    int32_t gate = Mul_Div_Saturated(nAttendance, Get_Team_Financial_Stat(nHome, FS_TICKET_PRICE), 100);
    if (playoffs) gate = Saturate(2 * static_cast<int64_t>(gate));
    Set_Team_Financial_Stat(nHome, FS_GATE_GAME, gate);
    int32_t homeShare = Mul_Div(gate, 66, 100);
    int32_t visitorShare = Mul_Div(gate, 34, 100);
    Add_Team_Financial_Stat(nHome, FS_TICKET_REVENUE_YEAR, homeShare);
    Book_Revenue(home, homeShare);
    Add_Team_Financial_Stat(nVisitor, FS_TICKET_REVENUE_YEAR, visitorShare);
    Book_Revenue(visitor, visitorShare);

    // Concessions come before the ticket-price reaction because fan spending depends on loyalty,
    // which the reaction may change. The visitor gets no share of them.
    Book_Revenue(home, Concession_Sales(nHome, nAttendance));
    React_To_Ticket_Price(nHome);

    if (!playoffs) {
        for (LEDGER& ledger : ledgers) {
            int32_t w = Local_Broadcast_Revenue(ledger.nTeam, ledger.nTeam == nHome);
            Record_Game_Amount(ledger.nTeam, FS_LOCAL_BROADCAST_GAME, FS_LOCAL_BROADCAST_YEAR, w);
            Book_Revenue(ledger, w);
        }
        // A loop of its own, after both local amounts: those may lower loyalty, and the national
        // fee uses the league's average loyalty. Both teams thus receive the same fee.
        for (LEDGER& ledger : ledgers) {
            int32_t w = National_Broadcast_Revenue();
            Record_Game_Amount(ledger.nTeam, FS_NATIONAL_BROADCAST_GAME, FS_NATIONAL_BROADCAST_YEAR, w);
            Book_Revenue(ledger, w);
        }
    }
    for (LEDGER& ledger : ledgers) {
        int32_t w = Operating_Expense_Per_Game(ledger.nTeam);
        Record_Game_Amount(ledger.nTeam, FS_OPERATING_EXPENSE_GAME, FS_OPERATING_EXPENSE_YEAR, w);
        Book_Expense(ledger, w);
    }
    if (!playoffs) {
        for (LEDGER& ledger : ledgers) {
            int32_t w = Payroll_Per_Game(ledger.nTeam);
            Record_Game_Amount(ledger.nTeam, FS_PAYROLL_EXPENSE_GAME, FS_PAYROLL_EXPENSE_YEAR, w);
            Book_Expense(ledger, w);
        }
        for (LEDGER& ledger : ledgers) {
            // The stored dividend is paid, not one recomputed from today's franchise value.
            int32_t w = Get_Team_Financial_Stat(ledger.nTeam, FS_DIVIDEND_PER_GAME);
            Add_Team_Financial_Stat(ledger.nTeam, FS_DIVIDENDS_YEAR, w);
            ledger.cash -= w; // paid out of cash, not an expense of the game
        }
        for (LEDGER& ledger : ledgers) Spend_Medical_Budget(ledger);
        for (LEDGER& ledger : ledgers) Spend_Scouting_Budget(ledger);
    }
    for (LEDGER& ledger : ledgers) {
        // Dividends are not deducted from the taxed profit. A profit of 1,000,000 costs 350,000,
        // while a loss of 200,000 adds 70,000 to the cash.
        ledger.cash -= Mul_Div_Saturated(Saturate(ledger.profit), 35, 100); // a loss gives a negative tax
        Set_Team_Financial_Stat(ledger.nTeam, FS_CASH, Saturate(ledger.cash));
    }
    Add_Team_Financial_Stat(nHome, FS_HOME_GAMES_YEAR, 1);
    Add_Team_Financial_Stat(nVisitor, FS_GAMES_YEAR, 1);
    Add_Team_Financial_Stat(nHome, FS_GAMES_YEAR, 1);
    // Called last, when all statistics and cash are stored. The cash change comes from the 64-bit
    // ledger, so it is not affected by saturation of the stored figure.
    if (g_pObserver) {
        SETTLEMENT_SIDE sides[2];
        for (int i = 0; i < 2; ++i)
            sides[i] = {ledgers[i].nTeam, ledgers[i].profit, ledgers[i].cash - startingCash[i]};
        g_pObserver(sides[0], sides[1]);
    }
}

void Set_Settlement_Observer(Settlement_Observer pObserver) {
    // Replaces the previous observer; nullptr switches watching off.
    g_pObserver = pObserver;
}
