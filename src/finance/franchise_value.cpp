// What a franchise is worth: its roster and its market.
#include "base/arithmetic.h"
#include "database/cities.h"
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/money.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "finance/finance.h"
#include "managers/player_valuation.h"

// Each factor scales the reference value in turn. Adding 500 over 1500 softens loyalty and stadium
// quality: a loyalty of 700 gives 1200/1500, a loss of 20 percent instead of 30.
int32_t Market_Value(int nTeam) {
    int32_t mi = Mul_Div_Saturated(1000, Market_Size(nTeam), REFERENCE_MARKET);
    int32_t ii = Mul_Div_Saturated(1000, Get_Team_City_Stat(nTeam, CV_PER_CAPITA_INCOME), REFERENCE_INCOME);
    int32_t loyalty = Add_Saturated(Get_Team_Financial_Stat(nTeam, FS_LOYALTY), 500);
    int32_t quality = Add_Saturated(Stadium_Quality(nTeam), 500);
    int32_t v = Mul_Div_Saturated(REFERENCE_FRANCHISE_VALUE, mi, 1000);
    v = Mul_Div_Saturated(v, ii, 1000);
    v = Mul_Div_Saturated(v, loyalty, 1500);
    return Mul_Div_Saturated(v, quality, 1500);
}

int32_t Franchise_Value(int nTeam) {
    if (!League_Team_Number(nTeam)) return 0;
    return Add_Saturated(Get_Roster_Value(nTeam), Market_Value(nTeam));
}

void Compute_Rating_Bonus() {
    int teams = Count_Teams();
    if (teams == 0) return;
    int32_t q[LEAGUE_TEAMS] = {};
    int64_t total = 0;
    for (int t = 0; t < teams; ++t) {
        // Square roots keep one very valuable franchise from squeezing all the others to the same
        // end of the scale.
        q[t] = Square_Root(Franchise_Value(t));
        total += q[t];
    }
    // Both bounds start at the average, so a value below lo cannot also exceed hi, and one else-if
    // finds both extremes.
    int32_t lo = static_cast<int32_t>(total / teams);
    int32_t hi = lo;
    for (int t = 0; t < teams; ++t) {
        if (q[t] < lo) {
            lo = q[t];
        } else if (q[t] > hi) {
            hi = q[t];
        }
    }
    // Roots of 100, 150 and 200 give bonuses of 100, 0 and -100.
    for (int t = 0; t < teams; ++t)
        Set_Team_Financial_Stat(t, FS_RATING_BONUS, 100 - Mul_Div(200, q[t] - lo, hi - lo));
}
