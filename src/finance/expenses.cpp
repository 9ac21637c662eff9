// What a team pays per game: operations, players and the owner.
#include "base/arithmetic.h"
#include "database/cities.h"
#include "database/money.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "finance/finance.h"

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
        if (Player_Exists(nTeam, s))
            total += Mul_Div_Saturated(Get_Vital_Stat(nTeam, s, VS_SALARY), 1000, games);
    }
    return Saturate(total);
}

int32_t Dividend_Per_Game(int nTeam) {
    return Mul_Div_Saturated(Franchise_Value(nTeam), 100, 1000) / Get_Games_Per_Season();
}
