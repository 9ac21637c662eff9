// How many fans come to a game.
#include "base/arithmetic.h"
#include "database/financial_stats.h"
#include "database/game_record.h"
#include "database/league_structure.h"
#include "database/money.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "finance/finance.h"
#include "platform/error_log.h"
#include "sim/game_driver.h"

namespace {

// Per mille of the demand for the home team's broadcast policy.
int32_t Policy_Factor(int32_t policy) {
    switch (policy) {
    case BROADCAST_PAY_ONLY:
        return 1050;
    case BROADCAST_BLACKOUT:
        return 1250;
    default:
        return 1000;
    }
}

// Wins against losses, per mille, with 25 of each added to steady early-season records.
int32_t Record_Factor(int nTeam) {
    return Mul_Div(1000, Add_Saturated(Get_Team_Record_Stat(nTeam, SR_WINS), 25),
                   Add_Saturated(Get_Team_Record_Stat(nTeam, SR_LOSSES), 25));
}

} // namespace

int32_t Compute_Attendance(const GAME_RECORD& game) {
    int nVisitor = Side_Team(game, VISITOR_SIDE);
    int nHome = Side_Team(game, HOME_SIDE);
    if (!League_Team_Number(nVisitor) || !League_Team_Number(nHome)) {
        Log_Error("Invalid team in Compute_Attendance(%d,%d)", nVisitor, nHome);
        return 0;
    }
    int32_t price = Get_Team_Financial_Stat(nHome, FS_TICKET_PRICE);
    int32_t visitorLoyalty = Get_Team_Financial_Stat(nVisitor, FS_LOYALTY);
    // The home team's current run: wins, or minus the losses; a tie ends a run.
    int32_t streak = Winning_Streak(nHome) - Losing_Streak(nHome);

    int32_t r = Record_Factor(nHome);
    int32_t t = Record_Factor(nVisitor);
    int32_t form = streak > 0 ? 1000 + 30 * streak : 1000 + 20 * streak;
    int32_t b = Mul_Div_Saturated(Fan_Spending(nHome), form, 1000);
    int32_t d =
        Mul_Div_Saturated(Mul_Div_Saturated(Mul_Div_Saturated(b, r, 1000), Add_Saturated(t, 1000), 2000),
                          Add_Saturated(visitorLoyalty, 1000), 2000);
    int32_t e = Mul_Div_Saturated(Market_Size(nHome), Stadium_Quality(nHome), 1000);

    int64_t f = Mul_Div_Saturated(e, Saturate(static_cast<int64_t>(d) - price), d);
    if (f < 5000) f = 5000 - (5000 - f) / 5;
    int32_t factor =
        Is_Playoff_Game(game) ? 1500 : Policy_Factor(Get_Team_Financial_Stat(nHome, FS_BROADCAST_POLICY));
    return Max(Mul_Div_Saturated(Saturate(f), factor, 1000), 0);
}
