// Local and national broadcast money for one regular-season game.
#include "base/arithmetic.h"
#include "base/random.h"
#include "database/cities.h"
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/money.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "finance/finance.h"

namespace {

constexpr int32_t NATIONAL_FEE = 5156250; // per team and game for an average league

} // namespace

// Not a pure query: under the pay-only and blackout policies a call may also cost the team a point
// of loyalty.
int32_t Local_Broadcast_Revenue(int nTeam, bool bHome) {
    if (!League_Team_Number(nTeam)) return 0;
    int32_t draw = Random(100);
    // Fan spending is in cents, so a fifth of it over 100 gives dollars: a market of 100,000 and
    // 6,000 cents make 1,200,000.
    int32_t v = Mul_Div_Saturated(Market_Size(nTeam), Fan_Spending(nTeam) / 5, 100);
    switch (Get_Team_Financial_Stat(nTeam, FS_BROADCAST_POLICY)) {
    case BROADCAST_PAY_ONLY:
        v = Mul_Div_Saturated(Mul_Div_Saturated(v, 150, 100), Get_Team_City_Stat(nTeam, CV_PER_CAPITA_INCOME),
                              REFERENCE_INCOME);
        if (draw < 30) Lower_Loyalty(nTeam);
        break;
    case BROADCAST_BLACKOUT:
        if (bHome) v = 0;
        if (draw < 5) Lower_Loyalty(nTeam);
        break;
    default:
        break;
    }
    // Home and road shares average 1000, so an even schedule leaves the season's total unchanged.
    v = Mul_Div_Saturated(v, bHome ? 920 : 1080, 1000);
    return Wealth_Correction(v, Get_Team_Financial_Stat(nTeam, FS_CASH));
}

int32_t National_Broadcast_Revenue() {
    int teams = Count_Teams();
    int64_t total = 0;
    for (int t = 0; t < teams; ++t) total += Get_Team_Financial_Stat(t, FS_LOYALTY);
    int32_t average = teams == 0 ? 0 : static_cast<int32_t>(total / teams);
    // Loyalty and cash factor of 1000 pay the full fee. The factor is never below 500, so a poor
    // league at most doubles it.
    return Mul_Div_Saturated(Mul_Div_Saturated(NATIONAL_FEE, average, 1000), 1000, League_Cash_Factor());
}
