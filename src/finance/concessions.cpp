// Beer, food and souvenirs sold to the crowd of a home game.
#include "base/arithmetic.h"
#include "base/random.h"
#include "database/cities.h"
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/money.h"
#include "database/team_record.h"
#include "finance/finance.h"

namespace {

struct CONCESSION_ITEM {
    int priceIndex;
    int32_t spendingShare; // the reference price is the fan's money left after the ticket, divided by this
    int32_t unitCost;      // cents at the reference income
    int32_t unitsMultiplier;
    int profitGameIndex;
    int profitYearIndex;
    int32_t defaultPrice; // cents at the reference income
};

// In the order they are sold.
constexpr CONCESSION_ITEM CONCESSION_ITEMS[] = {
    {FS_BEER_PRICE, 5, 25, 2, FS_BEER_PROFIT_GAME, FS_BEER_PROFIT_YEAR, 350},
    {FS_FOOD_PRICE, 3, 50, 1, FS_FOOD_PROFIT_GAME, FS_FOOD_PROFIT_YEAR, 500},
    {FS_SOUVENIR_PRICE, 2, 50, 1, FS_SOUVENIR_PROFIT_GAME, FS_SOUVENIR_PROFIT_YEAR, 750},
};

// Units sold at a price against the reference price. A fan with nothing left
// after the ticket (a reference of 0 or less) buys nothing.
int32_t Units_Sold(int32_t nAttendance, int32_t price, int32_t reference, int32_t* pRisk) {
    if (reference <= 0) return 0;
    int32_t v = Mul_Div_Saturated(1000, price, reference);
    int32_t units = v < 750
                        ? Mul_Div_Saturated(nAttendance, Saturate(1000 - static_cast<int64_t>(v)), 1000)
                        : Mul_Div_Saturated(nAttendance / 4, Saturate(1750 - static_cast<int64_t>(v)), 1000);
    if (v > 500) *pRisk = Add_Saturated(*pRisk, v / 10);
    return Max(units, 0);
}

} // namespace

int32_t Concession_Sales(int nHome, int32_t nAttendance) {
    if (!League_Team_Number(nHome)) return 0;
    int32_t draw = Random(1000);
    int32_t spending = Fan_Spending(nHome);
    int32_t left = Saturate(static_cast<int64_t>(spending) - Get_Team_Financial_Stat(nHome, FS_TICKET_PRICE));
    int32_t income = Get_Team_City_Stat(nHome, CV_PER_CAPITA_INCOME);
    int32_t risk = 0;
    int64_t total = 0;
    for (const CONCESSION_ITEM& item : CONCESSION_ITEMS) {
        int32_t price = Get_Team_Financial_Stat(nHome, item.priceIndex);
        int32_t cost = Mul_Div_Saturated(item.unitCost, income, REFERENCE_INCOME);
        int32_t units = Units_Sold(nAttendance, price, left / item.spendingShare, &risk);
        units = Mul_Div_Saturated(units, 100 * item.unitsMultiplier, 100);
        int64_t profit =
            static_cast<int64_t>(Mul_Div_Saturated(units, price, 100)) - Mul_Div_Saturated(units, cost, 100);
        Set_Team_Financial_Stat(nHome, item.profitGameIndex, Saturate(profit));
        Add_Team_Financial_Stat(nHome, item.profitYearIndex, Saturate(profit));
        total += Saturate(profit);
    }
    if (draw < risk) Lower_Loyalty(nHome);
    return Saturate(total);
}

void Set_Default_Concession_Prices(int nTeam) {
    int32_t ii = Mul_Div_Saturated(1000, Get_Team_City_Stat(nTeam, CV_PER_CAPITA_INCOME), REFERENCE_INCOME);
    for (const CONCESSION_ITEM& item : CONCESSION_ITEMS) {
        Set_Team_Financial_Stat(nTeam, item.priceIndex,
                                Cut_To_Multiple(Mul_Div_Saturated(item.defaultPrice, ii, 1000), 25));
    }
}
