#include "finance_league.h"

#include <limits>

namespace {

constexpr int32_t INT_MAX32 = std::numeric_limits<int32_t>::max();

TEST_F(FinanceTest, ReferenceGameDemand) {
    EXPECT_EQ(Competition_Factor(0), 1000);
    EXPECT_EQ(Market_Size(0), REFERENCE_MARKET);
    EXPECT_EQ(Stadium_Quality(0), 1000);
    EXPECT_EQ(League_Cash_Factor(), 1000);
    EXPECT_EQ(Fan_Spending(1), 6000);
    EXPECT_EQ(Compute_Attendance(Hand_Game(0, 1)), 56130);
    // A human team at difficulty "Coach" spends the same; "Fan" 10 % more, "Brixo" 20 % less.
    Team_Block(1).values[TEAM_CONTROL] = CONTROL_HUMAN;
    EXPECT_EQ(Fan_Spending(1), 6000);
    Set_Setting(SETTING_DIFFICULTY, 0);
    EXPECT_EQ(Fan_Spending(1), 6600);
    Set_Setting(SETTING_DIFFICULTY, 3);
    EXPECT_EQ(Fan_Spending(1), 4800);
}

TEST_F(FinanceTest, TeamsSharingACityCompete) {
    Team_Block(1).values[TEAM_CITY] = 0;
    EXPECT_EQ(Competition_Factor(0), 667);
    EXPECT_EQ(Competition_Factor(1), 667);
    EXPECT_EQ(Market_Size(0), Mul_Div(REFERENCE_MARKET, 667, 1000));
    // A rival 1000 thousandths of a degree away counts half as much.
    Universe().cities[2].values[5] = 114000 + 1000;
    Team_Block(2).values[TEAM_CITY] = 2;
    EXPECT_EQ(Competition_Factor(3), 1000);
    EXPECT_EQ(Competition_Factor(0), Mul_Div(1000, 1000, 500 + 250 + 1000));
}

TEST_F(FinanceTest, WealthScalesWhatAFanSpends) {
    EXPECT_EQ(Wealth_Correction(6000, 100000000), 6000);
    EXPECT_EQ(Wealth_Correction(6000, 200000000), 3000);
    EXPECT_EQ(Wealth_Correction(6000, -15000000), 6000);
    EXPECT_EQ(Wealth_Correction(6000, -30000000), 12000);
    // A computer team with a payroll below $42,000,000 draws more per fan.
    for (int s = 20; s < REFERENCE_ROSTER; ++s) Player_Record(2, s).vital[0] = 0;
    EXPECT_EQ(Fan_Spending(2), Mul_Div(6000, Mul_Div(1000, 84000, 20000 + 42000), 1000));
}

TEST_F(FinanceTest, LeagueCashFactorHasAFloorAndNoOverflow) {
    for (int t = 0; t < 4; ++t) Set_Fin(t, FS_CASH, 0);
    EXPECT_EQ(League_Cash_Factor(), 500);
    for (int t = 0; t < 4; ++t) Set_Fin(t, FS_CASH, INT_MAX32);
    EXPECT_EQ(League_Cash_Factor(), Mul_Div(1000, INT_MAX32, 15000000));
    Clear_Universe();
    EXPECT_EQ(League_Cash_Factor(), 500);
    EXPECT_EQ(National_Broadcast_Revenue(), 0);
}

TEST_F(FinanceTest, AttendanceFollowsRecordsStreakPolicyAndPlayoffs) {
    struct CASE {
        const char* what;
        int32_t homeWins, homeLosses, policy, week;
        int homeStreak; // > 0 wins, < 0 losses in the last games
        int32_t expected;
    };
    // D = 6000 for the reference game; each case changes one input.
    const CASE cases[] = {
        {"reference", 0, 0, BROADCAST_NORMAL, 3, 0, 56130},
        {"pay only", 0, 0, BROADCAST_PAY_ONLY, 3, 0, 58937},
        {"blackout", 0, 0, BROADCAST_BLACKOUT, 3, 0, 70163},
        {"wild-card week is a playoff game", 0, 0, BROADCAST_BLACKOUT, 17, 0, 84195},
        {"winning record", 6, 2, BROADCAST_NORMAL, 8, 0,
         Mul_Div(REFERENCE_MARKET, Mul_Div(6000, Mul_Div(1000, 31, 27), 1000) - 3000,
                 Mul_Div(6000, Mul_Div(1000, 31, 27), 1000))},
        {"two straight wins", 0, 0, BROADCAST_NORMAL, 3, 2, Mul_Div(REFERENCE_MARKET, 6360 - 3000, 6360)},
        {"three straight losses", 0, 0, BROADCAST_NORMAL, 3, -3,
         Mul_Div(REFERENCE_MARKET, 5640 - 3000, 5640)},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Team_Block(1).seasonRecords[0][0] = c.homeWins;
        Team_Block(1).seasonRecords[0][1] = c.homeLosses;
        Set_Fin(1, FS_BROADCAST_POLICY, c.policy);
        Set_Setting(SETTING_WEEK, c.week);
        // An older result of the same kind, then a tie, which ends every streak.
        Make_Game(0, 2, 1, c.homeStreak < 0 ? 10 : 0, c.homeStreak < 0 ? 0 : 10);
        Make_Game(1, 3, 1, 7, 7);
        int n = c.homeStreak > 0 ? c.homeStreak : -c.homeStreak;
        for (int g = 0; g < n; ++g)
            Make_Game(2 + g, 2, 1, c.homeStreak > 0 ? 3 : 20, c.homeStreak > 0 ? 17 : 6);
        EXPECT_EQ(Compute_Attendance(Hand_Game(0, 1)), c.expected);
    }
}

TEST_F(FinanceTest, AttendanceFloorAndInvalidTeams) {
    // A visitor whose fans have no loyalty at all leaves no demand: D = 0, F = 0, and the floor gives 4000.
    Set_Fin(0, FS_LOYALTY, -1000);
    EXPECT_EQ(Compute_Attendance(Hand_Game(0, 1)), 4000);
    // A ticket priced far above demand empties the stadium.
    Set_Fin(0, FS_LOYALTY, 1000);
    Set_Fin(1, FS_TICKET_PRICE, 100000);
    EXPECT_EQ(Compute_Attendance(Hand_Game(0, 1)), 0);
    EXPECT_EQ(Compute_Attendance(Hand_Game(0, 40)), 0);
    EXPECT_NE(Read_Log().find("Invalid team in Compute_Attendance(0,40)"), std::string::npos);
}

TEST_F(FinanceTest, ExtremeCitiesAndPricesSaturate) {
    CITY_RECORD& city = Universe().cities[1];
    city.values[0] = city.values[1] = INT_MAX32; // populations
    city.values[3] = INT_MAX32;                  // income per head
    Set_Fin(1, FS_CASH, -INT_MAX32);
    EXPECT_GT(Market_Size(1), 0);
    EXPECT_EQ(Market_Value(1), INT_MAX32);
    EXPECT_EQ(Fan_Spending(1), INT_MAX32);
    EXPECT_GE(Compute_Attendance(Hand_Game(0, 1)), 0);
    EXPECT_GT(Local_Broadcast_Revenue(1, true), 0);
    EXPECT_EQ(Operating_Expense_Per_Game(1), INT_MAX32);
}

} // namespace
