/*
 * Moves a team's stored price or budget one click at a time and ranks it within the league. A
 * click reads the statistic, finds its rule by index, computes the bounded new value and stores it
 * at once. The label path only reads: rank, then ordinal, then text.
 */
#include "finance/budget.h"

#include "base/arithmetic.h"
#include "base/text_format.h"
#include "database/financial_stats.h"
#include "database/money.h"
#include "platform/error_log.h"

int32_t Step_Budget_Value(int32_t value, int direction, const BUDGET_STEP& rule) {
    const int64_t stepped = static_cast<int64_t>(value) + (direction > 0 ? rule.step : -rule.step);
    // The cut comes before the clamp: a ticket at 2550 steps up to 2650 and is stored as 2600, and
    // one at 0 stepped down stays at 0.
    return Clamp(rule.lo, rule.hi, Cut_To_Multiple(Saturate(stepped), rule.unit));
}

const BUDGET_STEP* Budget_Step_Of(int index) {
    switch (index) {
    case FS_TICKET_PRICE:
        return &TICKET_PRICE_STEP;
    case FS_BEER_PRICE:
    case FS_FOOD_PRICE:
    case FS_SOUVENIR_PRICE:
        return &CONCESSION_PRICE_STEP;
    case FS_SCOUTING_BUDGET:
    case FS_MEDICAL_BUDGET:
        return &EXPENSE_BUDGET_STEP;
    default:
        return nullptr;
    }
}

int32_t Step_Team_Budget(int nTeam, int index, int direction) {
    const int32_t value = Get_Team_Financial_Stat(nTeam, index);
    const BUDGET_STEP* pRule = Budget_Step_Of(index);
    if (!pRule) {
        Log_Error("No budget step for index in Step_Team_Budget(%d,%d)", nTeam, index);
        return value;
    }
    const int32_t stepped = Step_Budget_Value(value, direction, *pRule);
    Set_Team_Financial_Stat(nTeam, index, stepped);
    return stepped;
}

int Budget_Rank(int nTeam, int index) {
    // Teams with equal figures share a place.
    return 1 + Rank_Team_Financial_Stat(nTeam, index);
}

void Rank_Label(int nTeam, int index, char* dst, std::size_t capacity) {
    char ordinal[TEXT_HELPER_SIZE];
    Ordinal_Number(Budget_Rank(nTeam, index), ordinal, sizeof ordinal);
    Write_Text(dst, capacity, "(%s)", ordinal);
}
