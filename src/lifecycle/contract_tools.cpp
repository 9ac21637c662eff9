#include "lifecycle/contract_tools.h"

#include "base/arithmetic.h"
#include "database/financial_stats.h"
#include "database/player_record.h"
#include "lifecycle/contracts.h"

static_assert(BALANCED_PAYROLL == Mul_Div(71100, 95, 100));

namespace {

// A scaled bonus is rounded up to a multiple of 10 like a salary, but has no
// minimum: a player without a bonus keeps none.
int32_t Round_Bonus(int32_t bonus) {
    return bonus <= 0 ? bonus : (bonus + 9) / 10 * 10;
}

void Balance_Team_Payroll(int nTeam) {
    const int32_t payroll = Get_Team_Financial_Stat(nTeam, FS_PAYROLL);
    Add_Team_Financial_Stat(nTeam, FS_CASH, (static_cast<int64_t>(BALANCED_PAYROLL) - payroll) * 1000);
    // A team without payroll has no player to pay (Mul_Div gives 0 there).
    const int32_t factor = Mul_Div(1000, BALANCED_PAYROLL, payroll);
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        if (!Player_Exists(nTeam, s)) continue;
        const int32_t salary = Get_Vital_Stat(nTeam, s, VS_SALARY);
        const int32_t bonus = Get_Vital_Stat(nTeam, s, VS_BONUS);
        Set_Vital_Stat(nTeam, s, VS_SALARY, Round_Salary(Mul_Div(salary, factor, 1000)));
        Set_Vital_Stat(nTeam, s, VS_BONUS, Round_Bonus(Mul_Div(bonus, factor, 1000)));
    }
}

void Recalculate_Contract(int nTeam, int nPlayer) {
    const int32_t length = Get_Contract_Length_Demand(nTeam, nPlayer);
    const int32_t left = Max(0, Get_Vital_Stat(nTeam, nPlayer, VS_EXPERIENCE)) % length;
    Set_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_LENGTH, length);
    Set_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_YEARS, left == 0 ? length : left);
    Set_Vital_Stat(nTeam, nPlayer, VS_BONUS, 0);
    // His demand for those years with his bonus demand; the bonus he gets is
    // set from the salary afterwards.
    Set_Contract_Demand(nTeam, nPlayer);
    Set_Vital_Stat(
        nTeam, nPlayer, VS_BONUS,
        static_cast<int32_t>(static_cast<int64_t>(length) * Get_Vital_Stat(nTeam, nPlayer, VS_SALARY) / 3));
}

} // namespace

void Balance_Payrolls() {
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (Valid_Team(t)) Balance_Team_Payroll(t);
    }
}

void Recalculate_Contracts() {
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (!Valid_Team(t)) continue;
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            if (Player_Exists(t, s)) Recalculate_Contract(t, s);
        }
    }
}
