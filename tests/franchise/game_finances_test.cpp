#include "finance_league.h"

#include <limits>

namespace {

constexpr int32_t INT_MAX32 = std::numeric_limits<int32_t>::max();
constexpr int VISITOR = 0;
constexpr int HOME = 1;

class SettlementTest : public FinanceTest {
  protected:
    void SetUp() override {
        FinanceTest::SetUp();
        for (int t : {VISITOR, HOME}) {
            Set_Fin(t, FS_MEDICAL_QUALITY, 900);
            Set_Fin(t, FS_SCOUTING_QUALITY, 800);
        }
    }
};

// A regular-season game of two reference teams before 50,000 fans, worked out by hand.
TEST_F(SettlementTest, RegularSeasonGame) {
    Settle_Game_Finances(Hand_Game(VISITOR, HOME, 50000));

    struct EXPECTED {
        int index;
        int32_t visitor, home;
    };
    const EXPECTED expected[] = {
        {FS_ATTENDANCE_GAME, 0, 50000},
        {FS_HOME_ATTENDANCE_YEAR, 0, 50000},
        {FS_ROAD_ATTENDANCE_YEAR, 50000, 0},
        {FS_GATE_GAME, 0, 1500000},
        {FS_TICKET_REVENUE_YEAR, 510000, 990000},
        {FS_BEER_PROFIT_GAME, 0, 137500}, // 50,000 units at $3.00 less 25 cents
        {FS_FOOD_PROFIT_GAME, 0, 112500},
        {FS_SOUVENIR_PROFIT_GAME, 0, 175000},
        {FS_SOUVENIR_PROFIT_YEAR, 0, 175000},
        {FS_LOCAL_BROADCAST_GAME, 1454890, 1239350}, // 1,347,120 x 1.08 on the road, x 0.92 at home
        {FS_LOCAL_BROADCAST_YEAR, 1454890, 1239350},
        {FS_NATIONAL_BROADCAST_GAME, 5156250, 5156250},
        {FS_NATIONAL_BROADCAST_YEAR, 5156250, 5156250},
        {FS_OPERATING_EXPENSE_GAME, 650000, 650000},
        {FS_OPERATING_EXPENSE_YEAR, 650000, 650000},
        {FS_PAYROLL_EXPENSE_GAME, 3125000, 3125000},
        {FS_PAYROLL_EXPENSE_YEAR, 3125000, 3125000},
        {FS_DIVIDENDS_YEAR, 1250000, 1250000},
        {FS_MEDICAL_YEAR, 250000, 250000},
        {FS_SCOUTING_YEAR, 120000, 120000},
        {FS_MEDICAL_QUALITY, 903, 903},  // 3 % of the gap to 1000 closed
        {FS_SCOUTING_QUALITY, 810, 810}, // 5 %
        {FS_LOYALTY, 1000, 1000},
        // Profit before tax 2,976,140 and 3,665,600; tax 35 % of it; dividends paid from cash.
        {FS_CASH, 15000000 + 2976140 - 1250000 - 1041649, 15000000 + 3665600 - 1250000 - 1282960},
        {FS_HOME_GAMES_YEAR, 0, 1},
        {FS_GAMES_YEAR, 1, 1},
    };
    for (const EXPECTED& e : expected) {
        SCOPED_TRACE(e.index);
        EXPECT_EQ(Fin(VISITOR, e.index), e.visitor);
        EXPECT_EQ(Fin(HOME, e.index), e.home);
    }
    // Over one game the year's profit is exactly what the cash moved.
    EXPECT_EQ(Fin(VISITOR, FS_PROFIT_YEAR), Fin(VISITOR, FS_CASH) - 15000000);
    EXPECT_EQ(Fin(HOME, FS_PROFIT_YEAR), Fin(HOME, FS_CASH) - 15000000);
}

TEST_F(SettlementTest, PlayoffGameDoublesTheGateAndPaysOnlyOperations) {
    Set_Setting(SETTING_WEEK, 17); // the wild-card week
    Settle_Game_Finances(Hand_Game(VISITOR, HOME, 50000));
    EXPECT_EQ(Fin(HOME, FS_GATE_GAME), 3000000);
    EXPECT_EQ(Fin(VISITOR, FS_TICKET_REVENUE_YEAR), 1020000);
    EXPECT_EQ(Fin(HOME, FS_TICKET_REVENUE_YEAR), 1980000);
    for (int t : {VISITOR, HOME}) {
        EXPECT_EQ(Fin(t, FS_OPERATING_EXPENSE_YEAR), 650000);
        for (int index : {FS_LOCAL_BROADCAST_YEAR, FS_NATIONAL_BROADCAST_YEAR, FS_PAYROLL_EXPENSE_YEAR,
                          FS_DIVIDENDS_YEAR, FS_MEDICAL_YEAR, FS_SCOUTING_YEAR}) {
            EXPECT_EQ(Fin(t, index), 0) << index;
        }
        EXPECT_EQ(Fin(t, FS_MEDICAL_QUALITY), 900);
        EXPECT_EQ(Fin(t, FS_SCOUTING_QUALITY), 800);
        EXPECT_EQ(Fin(t, FS_GAMES_YEAR), 1);
    }
    EXPECT_EQ(Fin(VISITOR, FS_CASH), 15000000 + 370000 - 129500);
    EXPECT_EQ(Fin(HOME, FS_CASH), 15000000 + 1755000 - 614250);
}

TEST_F(SettlementTest, ALossIsTaxedNegatively) {
    Set_Setting(SETTING_WEEK, 17);
    Settle_Game_Finances(
        Hand_Game(VISITOR, HOME, 1000)); // a playoff gate of $60,000: the visitor's share is $20,400
    EXPECT_EQ(Fin(VISITOR, FS_CASH), 15000000 + 20400 - 650000 + 220359);
}

TEST_F(SettlementTest, BadTeamsSettleNothing) {
    Settle_Game_Finances(Hand_Game(VISITOR, VISITOR, 50000));
    Settle_Game_Finances(Hand_Game(VISITOR, FREE_AGENTS, 50000));
    EXPECT_EQ(Fin(VISITOR, FS_CASH), 15000000);
    EXPECT_EQ(Fin(VISITOR, FS_GAMES_YEAR), 0);
    EXPECT_NE(Read_Log().find("Invalid teams in Settle_Game_Finances(0,36)"), std::string::npos);
}

TEST_F(SettlementTest, ExtremePricesAndCashSaturate) {
    Set_Fin(HOME, FS_TICKET_PRICE, INT_MAX32 / 2);
    Set_Fin(HOME, FS_CASH, INT_MAX32 - 1000);
    Set_Setting(SETTING_WEEK, 17);
    Settle_Game_Finances(Hand_Game(VISITOR, HOME, 70000));
    EXPECT_EQ(Fin(HOME, FS_GATE_GAME), INT_MAX32);
    EXPECT_EQ(Fin(VISITOR, FS_TICKET_REVENUE_YEAR), Mul_Div(INT_MAX32, 34, 100));
    EXPECT_EQ(Fin(HOME, FS_CASH), INT_MAX32);
    EXPECT_GT(Fin(VISITOR, FS_CASH), 15000000);
}

TEST_F(FinanceTest, ConcessionsAgainstWhatTheFanHasLeft) {
    struct CASE {
        const char* what;
        int32_t ticket, beer, food, souvenirs;
        int32_t beerProfit, foodProfit, souvenirProfit;
        int32_t loyaltyAfter;
    };
    const CASE cases[] = {
        {"reference prices", 3000, 300, 500, 750, 137500, 112500, 175000, 1000},
        // 49,500 units at 10 cents against a cost of 50.
        {"food below cost", 3000, 300, 10, 750, 137500, -19800, 175000, 1000},
        // References 600, 1000, 1500: v = 2000, 3000, 5000 sell nothing and add 1000 to the risk.
        {"over-priced", 3000, 1200, 3000, 7500, 0, 0, 0, 999},
        // 2 cents left: no beer or food reference at all, souvenirs priced 750 times theirs.
        {"ticket takes nearly everything", 5998, 300, 500, 750, 0, 0, 0, 999},
        // A ticket above what the fan spends leaves nothing to buy with.
        {"ticket just above fan spending", 6005, 300, 500, 750, 0, 0, 0, 1000},
        {"ticket far above fan spending", 60000, 300, 500, 750, 0, 0, 0, 1000},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Set_Fin(HOME, FS_TICKET_PRICE, c.ticket);
        Set_Fin(HOME, FS_BEER_PRICE, c.beer);
        Set_Fin(HOME, FS_FOOD_PRICE, c.food);
        Set_Fin(HOME, FS_SOUVENIR_PRICE, c.souvenirs);
        EXPECT_EQ(Concession_Sales(HOME, 50000), c.beerProfit + c.foodProfit + c.souvenirProfit);
        EXPECT_EQ(Fin(HOME, FS_BEER_PROFIT_GAME), c.beerProfit);
        EXPECT_EQ(Fin(HOME, FS_FOOD_PROFIT_GAME), c.foodProfit);
        EXPECT_EQ(Fin(HOME, FS_SOUVENIR_PROFIT_YEAR), c.souvenirProfit);
        EXPECT_EQ(Fin(HOME, FS_LOYALTY), c.loyaltyAfter);
    }
}

TEST_F(FinanceTest, LoyaltyPenaltiesRespectTheFloor) {
    Set_Fin(HOME, FS_SOUVENIR_PRICE, 15000); // certain risk
    Set_Fin(HOME, FS_LOYALTY, 700);
    Concession_Sales(HOME, 50000);
    EXPECT_EQ(Fin(HOME, FS_LOYALTY), 700);
    // A loyalty the ticket price has pushed below the floor is not raised by a penalty.
    Set_Fin(HOME, FS_LOYALTY, 650);
    Concession_Sales(HOME, 50000);
    EXPECT_EQ(Fin(HOME, FS_LOYALTY), 650);
}

TEST_F(FinanceTest, TicketPriceReaction) {
    // Half the reference price earns a point half the time; twice it costs one every time.
    Set_Fin(HOME, FS_TICKET_PRICE, 1500);
    for (int i = 0; i < 1000; ++i) React_To_Ticket_Price(HOME);
    EXPECT_NEAR(Fin(HOME, FS_LOYALTY), 1500, 60);
    Set_Fin(HOME, FS_TICKET_PRICE, 6000);
    Set_Fin(HOME, FS_LOYALTY, 800);
    for (int i = 0; i < 200; ++i) React_To_Ticket_Price(HOME);
    EXPECT_EQ(Fin(HOME, FS_LOYALTY), 600); // no floor during the season
    // At the reference price nothing moves.
    Set_Fin(HOME, FS_TICKET_PRICE, 3000);
    for (int i = 0; i < 100; ++i) React_To_Ticket_Price(HOME);
    EXPECT_EQ(Fin(HOME, FS_LOYALTY), 600);
}

TEST_F(FinanceTest, BroadcastPolicies) {
    EXPECT_EQ(National_Broadcast_Revenue(), 5156250);
    EXPECT_EQ(Local_Broadcast_Revenue(HOME, true), 1239350);
    EXPECT_EQ(Local_Broadcast_Revenue(HOME, false), 1454890);
    Set_Fin(HOME, FS_BROADCAST_POLICY, BROADCAST_BLACKOUT);
    EXPECT_EQ(Local_Broadcast_Revenue(HOME, true), 0);
    EXPECT_EQ(Local_Broadcast_Revenue(HOME, false), 1454890);
    Set_Fin(HOME, FS_BROADCAST_POLICY, BROADCAST_PAY_ONLY);
    EXPECT_EQ(Local_Broadcast_Revenue(HOME, true), 1859026); // x 1.5 x income / 25,000 x 0.92
    // The rich earn less, the indebted more.
    Set_Fin(HOME, FS_BROADCAST_POLICY, BROADCAST_NORMAL);
    Set_Fin(HOME, FS_CASH, 200000000);
    int32_t rich = Local_Broadcast_Revenue(HOME, true);
    Set_Fin(HOME, FS_CASH, -30000000);
    EXPECT_LT(rich, Local_Broadcast_Revenue(HOME, true));

    // The fans' patience with restricted broadcasts: about 30 % and 5 % of games cost a point.
    struct CASE {
        int32_t policy;
        int32_t low, high;
    };
    for (const CASE& c : {CASE{BROADCAST_NORMAL, 0, 0}, CASE{BROADCAST_PAY_ONLY, 250, 350},
                          CASE{BROADCAST_BLACKOUT, 25, 75}}) {
        Set_Fin(HOME, FS_BROADCAST_POLICY, c.policy);
        Set_Fin(HOME, FS_LOYALTY, 1300);
        for (int i = 0; i < 1000; ++i) Local_Broadcast_Revenue(HOME, i % 2 == 0);
        int32_t lost = 1300 - Fin(HOME, FS_LOYALTY);
        EXPECT_GE(lost, c.low) << c.policy;
        EXPECT_LE(lost, c.high) << c.policy;
    }
}

} // namespace
