#include "lifecycle/contracts.h"

#include "base/arithmetic.h"
#include "base/text_format.h"
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "lifecycle/contract_offer.h"
#include "managers/player_valuation.h"
#include "platform/error_log.h"
#include "platform/messages.h"

namespace {

// Salary demands are scaled from a $55,000,000 league to the $71,100,000 cap.
constexpr int32_t DEMAND_SCALE_CAP = 71100000;
constexpr int32_t DEMAND_BASE_CAP = 55000000;
constexpr int32_t TRADING_DEADLINE_WEEK = 12;
// A computer team with more players than this lets a player go when it cannot
// meet his demand; with fewer it meets him halfway, unless he is declining.
constexpr int COMPUTER_ROSTER_ROOM = 59;
// Players younger than this ask a premium, in percent per year, of this age
// minus theirs for every year beyond their ideal length.
constexpr int32_t CONTRACT_PREMIUM_AGE = 28;
// A signing bonus is worth 12 % more for every year it is paid in advance.
constexpr int32_t BONUS_YEARLY_GROWTH = 1120;

bool Checked_Player_Exists(int nTeam, int nPlayer, const char* op) {
    if (Player_Exists(nTeam, nPlayer)) return true;
    Log_Error("Invalid player in %s(%d,%d)", op, nTeam, nPlayer);
    return false;
}

void Store_Terms(int nTeam, int nPlayer, int32_t salary, int32_t years) {
    Set_Vital_Stat(nTeam, nPlayer, VS_SALARY, salary);
    Set_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_YEARS, years);
    Set_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_LENGTH, years);
}

int Renew_With_User(int nTeam, int nPlayer, int32_t salary, int32_t length) {
    if (Get_Team_Financial_Stat(nTeam, FS_CASH) < 0) {
        char title[TEXT_HELPER_SIZE];
        char name[PLAYER_NAME_SIZE];
        Get_Team_Label(nTeam, title);
        Get_Player_Full_Name(nTeam, nPlayer, name);
        Show_Message(
            title,
            "Because you are in debt, you may not discuss a new contract with %s. He is being released.",
            name);
        Release_Player(nTeam, nPlayer);
        return 0;
    }
    Store_Terms(nTeam, nPlayer, salary, length);
    if (Offer_Contract(nTeam, nPlayer, nTeam) == ID_OK) return 1;
    Release_Player(nTeam, nPlayer);
    return 0;
}

// A computer team offers what the player is worth to it, scaled by its cash
// and by how far its payroll is below the cap. A team with room on its
// roster meets a player halfway, but not one past his decline age: his worth
// only falls from here, so he stays only if the offer covers his demand, and
// otherwise goes to the free agents. (Meeting every veteran halfway would
// keep him until he retires in his forties.)
int Renew_By_Computer(int nTeam, int nPlayer, int32_t salary, int32_t length, int32_t bonus) {
    int32_t worth = Get_Player_Worth(nTeam, nPlayer);
    int32_t rating = Get_Team_Financial_Stat(nTeam, FS_CASH_INDEX);
    int32_t willingness = rating < 0       ? 0
                          : rating <= 1000 ? Mul_Div(worth, rating, 1000)
                                           : Mul_Div(worth, rating + 1000, 2000);
    int32_t cap = Get_League_Value(LV_SALARY_CAP);
    int32_t payroll = Get_Team_Financial_Stat(nTeam, FS_PAYROLL);
    int32_t offer = payroll > cap / 1000 + cap / 10000 ? 0 : Mul_Div(willingness, cap / 1000, payroll);
    bool bDeclining = Get_Vital_Stat(nTeam, nPlayer, VS_AGE) > Get_Vital_Stat(nTeam, nPlayer, VS_DECLINE_AGE);
    if (Count_Players(nTeam) <= COMPUTER_ROSTER_ROOM && !bDeclining) {
        salary = Max(MINIMUM_SALARY, (salary + offer) / 2);
    } else if (offer < salary) {
        Store_Terms(nTeam, nPlayer, salary, length);
        Set_Vital_Stat(nTeam, nPlayer, VS_BONUS, bonus);
        Release_Player(nTeam, nPlayer);
        return 0;
    }
    Store_Terms(nTeam, nPlayer, salary, length);
    Set_Vital_Stat(nTeam, nPlayer, VS_BONUS, bonus);
    Pay_Signing_Bonus(nTeam, bonus);
    return 1;
}

} // namespace

int32_t Salary_Age_Factor(int32_t age) {
    return SALARY_AGE_FACTOR[Clamp(0, SALARY_AGE_FACTORS - 1, age - SALARY_AGE_FACTOR_FIRST_AGE)];
}

int32_t Rookie_Scale_Value(const int32_t (&table)[ROOKIE_SCALE_ENTRIES], int32_t score) {
    constexpr int32_t STEP = 50;
    int32_t s = Clamp(0, (ROOKIE_SCALE_ENTRIES - 1) * STEP, score);
    int32_t here = table[s / STEP];
    int32_t next = table[Min(ROOKIE_SCALE_ENTRIES - 1, (s + STEP) / STEP)];
    return here - Mul_Div(here - next, s % STEP, STEP);
}

int32_t Get_Draft_Slot_Score() {
    return 100 * Get_Setting(SETTING_DRAFT_ROUND) +
           Mul_Div(100, Get_Setting(SETTING_DRAFT_PICK), Count_Teams());
}

int32_t Get_Rookie_Salary() {
    return Rookie_Scale_Value(ROOKIE_SALARY, Get_Draft_Slot_Score());
}

int32_t Get_Rookie_Bonus() {
    return Rookie_Scale_Value(ROOKIE_BONUS, Get_Draft_Slot_Score());
}

int32_t Get_Rookie_Years() {
    return Rookie_Scale_Value(ROOKIE_YEARS, Get_Draft_Slot_Score());
}

int32_t Round_Salary(int32_t salary) {
    if (salary <= MINIMUM_SALARY) return MINIMUM_SALARY;
    return (salary + 9) / 10 * 10;
}

int32_t Get_Salary_Demand(int nTeam, int nPlayer) {
    if (!Checked_Player_Exists(nTeam, nPlayer, "Get_Salary_Demand")) return MINIMUM_SALARY;
    int32_t age = Get_Vital_Stat(nTeam, nPlayer, VS_AGE);
    int32_t experience = Get_Vital_Stat(nTeam, nPlayer, VS_EXPERIENCE);
    int32_t g = Mul_Div(Get_Player_Worth(nTeam, nPlayer), Salary_Age_Factor(age), 100);
    // Stars ask for less than their worth, veterans for more than theirs.
    if (g > 6000) g = g / 2 + 3000;
    if (g < 100 * experience) g = g + (g + 100 * experience) / 2;
    // Free agents ask most once the season is over and come down as it goes on.
    if (nTeam == FREE_AGENTS) {
        int32_t week = Get_Week();
        if (Championship_Decided())
            g = Mul_Div(g, 1250, 1000);
        else if (week < TRADING_DEADLINE_WEEK)
            g = Mul_Div(g, 1250 - 100 * Min(week, 6), 1000);
    }
    return Round_Salary(Mul_Div(g, DEMAND_SCALE_CAP, DEMAND_BASE_CAP));
}

int32_t Get_Bonus_Demand(int nTeam, int nPlayer) {
    if (!Checked_Player_Exists(nTeam, nPlayer, "Get_Bonus_Demand")) return 0;
    if (College_Pool_Team(nTeam)) return Get_Rookie_Bonus();
    int32_t c = Mul_Div(Get_Salary_Demand(nTeam, nPlayer) / 2 - MINIMUM_SALARY, 18,
                        Get_Vital_Stat(nTeam, nPlayer, VS_AGE) - 10);
    return Max(0, c - c % 100);
}

int32_t Get_Contract_Length_Demand(int nTeam, int nPlayer) {
    if (!Checked_Player_Exists(nTeam, nPlayer, "Get_Contract_Length_Demand")) return 0;
    if (College_Pool_Team(nTeam)) return Get_Rookie_Years();
    int32_t f = 4 * Square_Root(Get_Player_Worth(nTeam, nPlayer)) + 350;
    // Older players want shorter contracts.
    int32_t age = Get_Vital_Stat(nTeam, nPlayer, VS_AGE);
    if (age >= 32) f = Mul_Div(f, 4, age - 27);
    return Min(7, Max(2, f / 100));
}

void Set_Contract_Demand(int nTeam, int nPlayer) {
    if (!Checked_Player_Exists(nTeam, nPlayer, "Set_Contract_Demand")) return;
    // Years beyond any contract (a damaged record) count as the longest one.
    const int32_t years = Clamp(0, MAXIMUM_CONTRACT_YEARS, Get_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_YEARS));
    const int32_t bonus = Max(Get_Vital_Stat(nTeam, nPlayer, VS_BONUS), Get_Bonus_Demand(nTeam, nPlayer));
    Set_Vital_Stat(nTeam, nPlayer, VS_BONUS, bonus);
    const int32_t perYear = Max(0, CONTRACT_PREMIUM_AGE - Get_Vital_Stat(nTeam, nPlayer, VS_AGE));
    const int32_t extraYears = years - Get_Contract_Length_Demand(nTeam, nPlayer);
    int32_t salary = Mul_Div(Get_Salary_Demand(nTeam, nPlayer), (perYear * extraYears + 100) * 10, 1000);
    if (College_Pool_Team(nTeam)) salary = Mul_Div(Get_Rookie_Salary(), 9, 10) + salary / 10;
    if (years > 0 && bonus > 0) {
        int32_t grown = bonus;
        for (int32_t y = 0; y < years; ++y) grown = Mul_Div(grown, BONUS_YEARLY_GROWTH, 1000);
        salary -= grown / years;
    }
    Set_Vital_Stat(nTeam, nPlayer, VS_SALARY, Round_Salary(salary));
}

int Check_Renew_Contract(int nTeam, int nPlayer) {
    if (!Is_League_Player(nTeam, nPlayer)) {
        Log_Error("Invalid player in Check_Renew_Contract(%d,%d)", nTeam, nPlayer);
        return 0;
    }
    int32_t length = Get_Contract_Length_Demand(nTeam, nPlayer);
    int32_t salary = Get_Salary_Demand(nTeam, nPlayer);
    int32_t bonus = Get_Bonus_Demand(nTeam, nPlayer);
    if (Get_Setting(SETTING_COMMISSIONER) != 0) {
        Store_Terms(nTeam, nPlayer, salary, length);
        return 1;
    }
    if (Is_Human_Team(nTeam)) return Renew_With_User(nTeam, nPlayer, salary, length);
    return Renew_By_Computer(nTeam, nPlayer, salary, length, bonus);
}
