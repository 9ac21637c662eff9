// The demand side: how many fans a city holds for a team and what each of
// them will spend.
#include "base/arithmetic.h"
#include "database/cities.h"
#include "database/financial_stats.h"
#include "database/money.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "finance/finance.h"

#include <cstdlib>

namespace {

constexpr int64_t RIVAL_DISTANCE = 2000; // thousandths of a degree, longitude plus latitude
constexpr int32_t RICH_CASH = 100000000;
constexpr int32_t DEEP_DEBT = -15000000;
// Compared directly with the payroll statistic, which is held in thousands.
constexpr int32_t LOW_PAYROLL = 42000; // thousands

} // namespace

int32_t Stadium_Quality(int nTeam) {
    int64_t seating =
        static_cast<int64_t>(Get_Stadium_Value(nTeam, SV_CONVENIENCE)) + Get_Stadium_Value(nTeam, SV_COMFORT);
    return Saturate((Get_Stadium_Value(nTeam, SV_SIGHT_LINES) + 2 * seating) / 5);
}

int32_t Competition_Factor(int nTeam) {
    int64_t longitude = Get_Team_City_Stat(nTeam, CV_LONGITUDE);
    int64_t latitude = Get_Team_City_Stat(nTeam, CV_LATITUDE);
    int32_t rivals = 0;
    int teams = Count_Teams();
    for (int u = 0; u < teams; ++u) {
        // Without this skip the team would count as its own rival at distance 0 and add 500.
        if (u == nTeam) continue;
        int64_t dist = std::llabs(Get_Team_City_Stat(u, CV_LONGITUDE) - longitude) +
                       std::llabs(Get_Team_City_Stat(u, CV_LATITUDE) - latitude);
        // A rival's weight falls evenly from 500 at distance 0 to nothing at the limit. One rival
        // at 1000 adds 250, which gives a factor of 800.
        if (dist < RIVAL_DISTANCE) rivals += Mul_Div(500, static_cast<int32_t>(RIVAL_DISTANCE - dist), 2000);
    }
    return Mul_Div(1000, 1000, rivals + 1000);
}

int32_t Market_Size(int nTeam) {
    int64_t people = static_cast<int64_t>(Get_Team_City_Stat(nTeam, CV_CITY_POPULATION)) +
                     Get_Team_City_Stat(nTeam, CV_REGION_POPULATION);
    // The square root damps big cities: four times the people make twice the fans. 4,000,000
    // people give 120,000 fans before competition.
    int32_t fans = 60 * Square_Root(Saturate(people));
    return Mul_Div_Saturated(fans, Competition_Factor(nTeam), 1000);
}

int32_t League_Cash_Factor() {
    int teams = Count_Teams();
    int64_t total = 0;
    for (int t = 0; t < teams; ++t) total += Get_Team_Financial_Stat(t, FS_CASH);
    int32_t average = teams == 0 ? 0 : static_cast<int32_t>(total / teams);
    // The minimum also keeps the result positive when the league is in debt on average, since
    // callers divide by it.
    return Max(Mul_Div(1000, average, REFERENCE_CASH), 500);
}

// Both corrections start at 1000 on their thresholds, so there is no jump: cash of 200,000,000
// halves the value and a debt of 30,000,000 doubles it.
int32_t Wealth_Correction(int32_t value, int32_t cash) {
    if (cash > RICH_CASH) return Mul_Div_Saturated(value, Mul_Div(1000, RICH_CASH, cash), 1000);
    if (cash < DEEP_DEBT) return Mul_Div_Saturated(value, Mul_Div(1000, cash, DEEP_DEBT), 1000);
    return value;
}

int32_t Fan_Spending(int nTeam) {
    int32_t s = Mul_Div_Saturated(
        Mul_Div_Saturated(6000, Get_Team_City_Stat(nTeam, CV_PER_CAPITA_INCOME), REFERENCE_INCOME),
        Get_Team_Financial_Stat(nTeam, FS_LOYALTY), 1000);
    bool human = Is_Human_Team(nTeam);
    // Difficulty 1 is neutral for a human team; each further level takes away 10 percent.
    if (human) s = Mul_Div_Saturated(s, 1100 - 100 * Get_Difficulty(), 1000);
    s = Wealth_Correction(s, Get_Team_Financial_Stat(nTeam, FS_CASH));
    int32_t payroll = Get_Team_Financial_Stat(nTeam, FS_PAYROLL);
    // Computer teams with a small payroll get extra income: 21,000 gives 1333 per mille, and at
    // 42,000 the bonus has faded to nothing.
    if (!human && payroll < LOW_PAYROLL) {
        s = Mul_Div_Saturated(s, Mul_Div(1000, 84000, Saturate(static_cast<int64_t>(payroll) + LOW_PAYROLL)),
                              1000);
    }
    // Dividing by the league factor offsets general wealth: twice the reference cash halves what a
    // fan spends.
    return Max(1, Mul_Div_Saturated(s, 1000, League_Cash_Factor()));
}
