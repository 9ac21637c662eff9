// How a computer-controlled team sets its prices, broadcast policy and budgets.
#include "base/arithmetic.h"
#include "base/random.h"
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/money.h"
#include "finance/finance.h"

void Set_Computer_Prices(int nTeam) {
    if (!League_Team_Number(nTeam)) return;
    int32_t k = Get_Team_Financial_Stat(nTeam, FS_CASH_INDEX);
    int32_t y = Get_Team_Financial_Stat(nTeam, FS_PAYROLL_INDEX);
    int32_t x = Fan_Spending(nTeam);
    int32_t n = Random(101);

    // From 600 to 1200 no branch applies and the team keeps its present policy, so small swings in
    // cash do not flip it.
    if (k < 300) {
        Set_Team_Financial_Stat(nTeam, FS_BROADCAST_POLICY, BROADCAST_PAY_ONLY);
    } else if (k < 600) {
        Set_Team_Financial_Stat(nTeam, FS_BROADCAST_POLICY, BROADCAST_BLACKOUT);
    } else if (k > 1200) {
        Set_Team_Financial_Stat(nTeam, FS_BROADCAST_POLICY, BROADCAST_NORMAL);
    }

    // A team short of cash asks more; a poor market still pays a minimum.
    if (k < 1000) x = Mul_Div_Saturated(x, 11000 - k, 10000);
    // The line meets the unchanged value at 2000 and flattens below it: 1000 becomes 1800 and 0
    // becomes 1600.
    if (x < 2000) x = (x + 8000) / 5;
    // Random scatter narrows as difficulty rises: n = 0 gives 850 at difficulty 0, but 1000 at
    // difficulty 3.
    int32_t spread = (n - 50) * (3 - Get_Difficulty()) + 1000;
    int32_t p = Mul_Div_Saturated(x / 2, spread, 1000);
    Set_Team_Financial_Stat(nTeam, FS_TICKET_PRICE, Cut_To_Multiple(p, 25));

    // Concession prices follow the ticket as computed, before its cut to 25 cents.
    int32_t g = Mul_Div_Saturated(1000, p, REFERENCE_TICKET);
    Set_Team_Financial_Stat(nTeam, FS_BEER_PRICE, Cut_To_Multiple(Mul_Div_Saturated(350, g, 1000), 5));
    Set_Team_Financial_Stat(nTeam, FS_FOOD_PRICE, Cut_To_Multiple(Mul_Div_Saturated(500, g, 1000), 5));
    Set_Team_Financial_Stat(nTeam, FS_SOUVENIR_PRICE, Cut_To_Multiple(Mul_Div_Saturated(750, g, 1000), 5));

    // A high payroll index lowers scouting: k = 1000 and y = 2000 give 833 per mille of 120,000,
    // stored as 99,900. The second term acts as a small minimum.
    int32_t scouting = Max(Max(0, Mul_Div_Saturated(120000, Mul_Div_Saturated(k, 1000, y / 5 + 800), 1000)),
                           Saturate(static_cast<int64_t>(k) - y + 2000));
    Set_Team_Financial_Stat(nTeam, FS_SCOUTING_BUDGET, Cut_To_Multiple(scouting, 100));
    // Here a high payroll index raises the budget: the same k and y give 500,000.
    int32_t medical = Max(Max(0, Mul_Div_Saturated(250000, Mul_Div_Saturated(k, y, 1000), 1000)),
                          Saturate(static_cast<int64_t>(y) + k + 1000));
    Set_Team_Financial_Stat(nTeam, FS_MEDICAL_BUDGET, Cut_To_Multiple(medical, 100));
}
