// How the fans' loyalty drifts: with the ticket price at every home game, with
// over-priced concessions and broadcast restrictions, and with the season's results.
#include "base/arithmetic.h"
#include "base/random.h"
#include "database/cities.h"
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/money.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "finance/finance.h"

// A penalty never raises a loyalty that the ticket-price reaction has already
// pushed below the floor.
void Lower_Loyalty(int nTeam) {
    int32_t loyalty = Get_Team_Financial_Stat(nTeam, FS_LOYALTY);
    if (loyalty > LOYALTY_FLOOR) Set_Team_Financial_Stat(nTeam, FS_LOYALTY, loyalty - 1);
}

void React_To_Ticket_Price(int nHome) {
    int32_t rp = Mul_Div_Saturated(1000, Get_Team_Financial_Stat(nHome, FS_TICKET_PRICE), REFERENCE_TICKET);
    int32_t ri = Mul_Div_Saturated(1000, Get_Team_City_Stat(nHome, CV_PER_CAPITA_INCOME), REFERENCE_INCOME);
    int64_t q = 1000 - static_cast<int64_t>(Mul_Div_Saturated(1000, rp, ri));
    int32_t draw = Random(1000);
    if (q >= 0 && draw < q) Add_Team_Financial_Stat(nHome, FS_LOYALTY, 1);
    if (q < 0 && draw < -q) Add_Team_Financial_Stat(nHome, FS_LOYALTY, -1);
}

void End_Season_Loyalty(int nTeam) {
    if (!League_Team_Number(nTeam)) return;
    int32_t games = Get_Games_Per_Season();
    int32_t h = Mul_Div_Saturated(
        1000, Saturate(10 * static_cast<int64_t>(Get_Team_Record_Stat(nTeam, SR_WINS))), (10 * games) / 2);
    int32_t l = Mul_Div_Saturated(
        1000, Saturate(10 * static_cast<int64_t>(Get_Team_Record_Stat(nTeam, SR_FINISH))), 26);
    int32_t g = Mul_Div_Saturated(
        1000, Saturate(1000 * static_cast<int64_t>(Get_Team_Record_Stat(nTeam, SR_PLAYOFF_WINS))), 366);
    int64_t sum = static_cast<int64_t>(Mul_Div_Saturated(h, 840, 1000)) + Mul_Div_Saturated(l, 130, 1000) +
                  Mul_Div_Saturated(g, 30, 1000);
    int32_t t = Clamp(571, 1750, Saturate(sum));
    int32_t loyalty = Mul_Div_Saturated(Get_Team_Financial_Stat(nTeam, FS_LOYALTY), 750, 1000);
    Set_Team_Financial_Stat(
        nTeam, FS_LOYALTY,
        Clamp(LOYALTY_FLOOR, LOYALTY_CEILING, Add_Saturated(loyalty, Mul_Div(t, 250, 1000))));
}
