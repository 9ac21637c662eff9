/*
 * Checks how budget figures are stepped, stored and ranked. The first test passes plain numbers to
 * Step_Budget_Value and needs no league. The other two start a test league, make their teams and
 * write figures with Set_Team_Financial_Stat before stepping or ranking them.
 */
#include "database/financial_stats.h"
#include "database/team_record.h"
#include "finance/budget.h"
#include "test_league.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Each expected figure is the value plus or minus one click, rounded down to the rule's unit, then
// held in its range. For tickets, 2875 + 100 = 2975 gives 2900, and 50 - 100 is below zero and
// gives 0. The INT32_MAX row needs a step that does not overflow, since a click added in 32 bits
// would.
TEST(BudgetTest, EverySpinStepsRoundsAndClampsItsFigure) {
    const struct {
        const BUDGET_STEP* pRule;
        int32_t value;
        int direction;
        int32_t expected;
    } CASES[] = {
        // Tickets: a dollar a click, then whole dollars.
        {&TICKET_PRICE_STEP, 2875, 1, 2900},
        {&TICKET_PRICE_STEP, 2875, -1, 2700},
        {&TICKET_PRICE_STEP, 3000, 1, 3100},
        {&TICKET_PRICE_STEP, 50000, 1, 50000},
        {&TICKET_PRICE_STEP, 49950, 1, 50000},
        {&TICKET_PRICE_STEP, 0, -1, 0},
        {&TICKET_PRICE_STEP, 50, -1, 0},
        {&TICKET_PRICE_STEP, 70000, -1, 50000}, // a price beyond the range comes back into it
        // Concessions: a quarter a click, the cents kept.
        {&CONCESSION_PRICE_STEP, 9990, 1, 10000},
        {&CONCESSION_PRICE_STEP, 10000, 1, 10000},
        {&CONCESSION_PRICE_STEP, 10, -1, 0},
        {&CONCESSION_PRICE_STEP, 510, 1, 535},
        {&CONCESSION_PRICE_STEP, 510, -1, 485},
        // Budgets: $10,000 a click, then whole $10,000s.
        {&EXPENSE_BUDGET_STEP, 375000, 1, 380000},
        {&EXPENSE_BUDGET_STEP, 375000, -1, 360000},
        {&EXPENSE_BUDGET_STEP, 4995000, 1, 5000000},
        {&EXPENSE_BUDGET_STEP, 5000000, 1, 5000000},
        {&EXPENSE_BUDGET_STEP, 5000, -1, 0},
        {&EXPENSE_BUDGET_STEP, 0, -1, 0},
        {&EXPENSE_BUDGET_STEP, INT32_MAX, 1, 5000000},
        {&EXPENSE_BUDGET_STEP, INT32_MIN, -1, 0},
    };
    for (const auto& c : CASES) {
        EXPECT_EQ(Step_Budget_Value(c.value, c.direction, *c.pRule), c.expected)
            << c.value << " " << c.direction;
    }
}

TEST(BudgetTest, AClickStoresTheFigureOfItsOwnRule) {
    Start_Test_League();
    Make_Team(0, "City", "Team", 0);
    const struct {
        int index;
        int32_t value;
        int32_t up;
    } CASES[] = {
        {FS_TICKET_PRICE, 2875, 2900},
        {FS_BEER_PRICE, 9990, 10000},
        {FS_FOOD_PRICE, 300, 325},
        {FS_SOUVENIR_PRICE, 1000, 1025},
        {FS_SCOUTING_BUDGET, 375000, 380000},
        {FS_MEDICAL_BUDGET, 4995000, 5000000},
    };
    for (const auto& c : CASES) {
        Set_Team_Financial_Stat(0, c.index, c.value);
        // The new figure must be both returned and stored, so the two are checked separately.
        EXPECT_EQ(Step_Team_Budget(0, c.index, 1), c.up) << c.index;
        EXPECT_EQ(Get_Team_Financial_Stat(0, c.index), c.up) << c.index;
    }
    // A figure no spin steps stays as it is.
    Set_Team_Financial_Stat(0, FS_CASH, 12345);
    EXPECT_EQ(Step_Team_Budget(0, FS_CASH, 1), 12345);
    EXPECT_EQ(Get_Team_Financial_Stat(0, FS_CASH), 12345);
    EXPECT_NE(Read_Log().find("Step_Team_Budget"), std::string::npos);
}

// A rank is one more than the number of teams with a higher figure, so equal teams share it: both
// 900s are first, both 500s have two teams ahead and come third, and -100 comes fifth.
TEST(BudgetTest, RankLabelsCountTheTeamsStrictlyAhead) {
    Start_Test_League();
    const int32_t CASH[] = {500, 900, 500, -100, 900};
    for (int t = 0; t < 5; ++t) {
        Make_Team(t, "City", "Team", t % 8);
        Set_Team_Financial_Stat(t, FS_CASH, CASH[t]);
    }
    const char* EXPECTED[] = {"(3rd)", "(1st)", "(3rd)", "(5th)", "(1st)"};
    for (int t = 0; t < 5; ++t) {
        char label[16];
        Rank_Label(t, FS_CASH, label, sizeof label);
        EXPECT_STREQ(label, EXPECTED[t]) << t;
    }
    // Teams that do not exist take no place.
    Team_Block(1).values[TEAM_CONTROL] = CONTROL_NONE;
    // With team 1 gone only team 4's 900 is ahead of 500, so team 0 moves from third to second.
    EXPECT_EQ(Budget_Rank(0, FS_CASH), 2);
}

} // namespace
