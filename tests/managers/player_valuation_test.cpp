#include "base/arithmetic.h"
#include "valuation_fixture.h"

namespace {

using PlayerValuationTest = ValuationTest;

// Stat worth by position group, each line worked out by hand from the
// formulas (derived statistics included).
TEST_F(PlayerValuationTest, StatWorthOfEachPositionGroup) {
    // Quarterback: 240 of 400 for 2800 yards, 20 TD, 10 INT gives a passer
    // rating x10 of 875; ((875 - 500) x 20 + 4 x 100 rushing) x 625.
    PLAYER_RECORD& qb = Add_Player(0, 0, POS_QB);
    int32_t passing[] = {16, 16, 400, 240, 10, 2800, 20, 30, 100};
    for (int i = 0; i < 9; ++i) qb.season[PREDICTED][i] = passing[i];
    EXPECT_EQ(Get_Season_Stat(0, 0, PREDICTED, 100), 875);
    EXPECT_EQ(Get_Player_Stat_Worth(0, 0, PREDICTED), 4937500 / 1000 - 750);

    // Running back blocking at 80: 4 x 1000 x 625 + 2000 x 300 + 50000 x 80 - 3,750,000.
    PLAYER_RECORD& rb = Add_Player(0, 1, POS_RB);
    rb.season[PREDICTED][3] = 80; // the cached Blocking rating
    rb.season[PREDICTED][8] = 1000;
    rb.season[PREDICTED][11] = 300;
    EXPECT_EQ(Get_Player_Stat_Worth(0, 1, PREDICTED), 3350 - 750);

    // Receiver blocking at 75 (no bonus) with 1000 receiving and 600 return yards.
    PLAYER_RECORD& wr = Add_Player(0, 2, POS_WR);
    wr.season[PREDICTED][3] = 75;
    wr.season[PREDICTED][11] = 1000;
    wr.season[PREDICTED][15] = 500;
    wr.season[PREDICTED][18] = 100;
    EXPECT_EQ(Get_Player_Stat_Worth(0, 2, PREDICTED), 2750 - 750);

    // Linebacker: 2 INT, 60 + 20 tackles, 4 half sacks, 5 knockdowns.
    PLAYER_RECORD& lb = Add_Player(0, 3, POS_LB);
    int32_t defense[] = {16, 16, 60, 20, 4, 0, 5, 2};
    for (int i = 0; i < 8; ++i) lb.season[PREDICTED][i] = defense[i];
    EXPECT_EQ(Get_Player_Stat_Worth(0, 3, PREDICTED), 1975 - 750);
    // The predicted line holds tackles to 6 x games: 200 tackles in 10 games count 60.
    lb.season[PREDICTED][0] = 10;
    lb.season[PREDICTED][2] = 200;
    lb.season[CAREER][0] = 10;
    lb.season[CAREER][2] = 200;
    EXPECT_EQ(Get_Player_Stat_Worth(0, 3, PREDICTED), (400000 + 800000 + 400000 + 375000) / 1000 - 750);
    EXPECT_EQ(Get_Player_Stat_Worth(0, 3, CAREER), 2000 - 750);

    // Punter: 60 punts averaging 45.0.
    Add_Punter(0, 4, 60, 450);
    EXPECT_EQ(Get_Player_Stat_Worth(0, 4, PREDICTED), 1500 + 360 - 750);

    // Empty slot, and a position outside the tables.
    EXPECT_EQ(Get_Player_Stat_Worth(0, 40, PREDICTED), 0);
    Add_Player(0, 5, POS_QB).vital[VS_POSITION] = 20;
    EXPECT_EQ(Get_Player_Stat_Worth(0, 5, PREDICTED), -750);
    EXPECT_EQ(Get_Player_Stat_Worth(0, 80, PREDICTED), 0);
    EXPECT_TRUE(Log_Contains("Invalid player in Get_Player_Stat_Worth(0,80)"));
}

TEST_F(PlayerValuationTest, KickerIsCreditedWithAtMost25FieldGoalsOnThePredictedLine) {
    // 27 of 32 field goals (844 per mille) and 39 of 40 extra points.
    PLAYER_RECORD& k = Add_Player(0, 0, POS_K);
    int32_t line[] = {16, 0, 0, 0, 0, 0, 0, 0, 40, 39, 10, 10, 10, 9, 8, 6, 4, 2, 53};
    for (int type : {PREDICTED, LAST_SEASON})
        for (int i = 0; i < 19; ++i) k.season[type][i] = line[i];
    int32_t g = Mul_Div(1000000, 844 - 700, 210);
    EXPECT_EQ(Get_Player_Stat_Worth(0, 0, PREDICTED), Mul_Div(g + 40000 * 25, 1000 - 25, 1000) / 1000 - 750);
    EXPECT_EQ(Get_Player_Stat_Worth(0, 0, LAST_SEASON),
              Mul_Div(g + 40000 * 27, 1000 - 25, 1000) / 1000 - 750);
}

// A lineman's worth: (4 x Pass Blocking + 4 x Rush Blocking + Discipline +
// Endurance - 680, never below 0) x 20000 x (games + starts) / 30, in
// thousandths. Each line's ratings worked out by hand.
TEST_F(PlayerValuationTest, OffensiveLinemanWorthCountsHisRatingsAboveTheOffset) {
    struct Case {
        const char* what;
        int32_t line[12];
        int32_t ratings[4]; // pass and rush blocking, discipline, endurance
        int32_t worth;
    } cases[] = {
        // A full-time starter's typical line: ratings 74, 74, 80, 79 (751),
        // 71 x 20000 x 32 / 30 = 1,514,667.
        {"typical starter", {16, 16, 0, 0, 12, 0, 0, 115, 520, 0, 10, 100}, {74, 74, 80, 79}, 1514 - 750},
        // The rating norms themselves: every rating 75 (750), 70 x 20000 x 25 / 30.
        {"norms", {14, 11, 0, 0, 9, 0, 0, 115, 550, 0, 10, 100}, {75, 75, 75, 75}, 1166 - 750},
        // A weak reserve (579) is worth what a player without a game is,
        // however much he plays.
        {"weak reserve", {8, 0, 0, 0, 10, 0, 0, 40, 100, 0, 6, 50}, {50, 63, 60, 67}, -750},
    };
    for (const Case& c : cases) {
        PLAYER_RECORD& t = Add_Player(0, 0, POS_T);
        t.vital[VS_WEIGHT] = 300;
        for (int i = 0; i < 12; ++i) t.season[PREDICTED][i] = c.line[i];
        int rating = 0;
        for (int selector : {RATING_PASS_BLOCKING, RATING_RUSH_BLOCKING, RATING_DISCIPLINE, RATING_ENDURANCE})
            EXPECT_EQ(Get_Season_Stat(0, 0, PREDICTED, selector), c.ratings[rating++]) << c.what;
        EXPECT_EQ(Get_Player_Stat_Worth(0, 0, PREDICTED), c.worth) << c.what;
    }
}

// Worth weighs the predicted line by experience and fades after 30. The
// punter's predicted line is worth 1050 and his last season 550.
TEST_F(PlayerValuationTest, WorthByExperienceAndAge) {
    struct Case {
        int32_t experience, age, expected;
    } cases[] = {
        {0, 27, 840 + 110},                      // 80 % predicted
        {1, 27, 630 + 220},                      // 60 %
        {3, 27, 525 + 275},                      // never below 50 %
        {-2, 22, 1260 + Mul_Div(550, -20, 100)}, // a college player: 120 %
        {3, 36, 800 * 6 / 12},                   // six years left of twelve
        {3, 42, 0},
        {3, 50, 0}, // the age factor never turns negative
    };
    for (const Case& c : cases) {
        PLAYER_RECORD& p = Add_Punter(0, 0, 50, 450, c.age);
        p.season[LAST_SEASON][3] = 2000; // average 40.0
        p.vital[VS_EXPERIENCE] = c.experience;
        EXPECT_EQ(Get_Player_Worth(0, 0), c.expected) << c.experience << " " << c.age;
    }
    // A bad old player is worth nothing rather than a lot.
    Add_Punter(0, 1, 0, 0, 45);
    EXPECT_EQ(Get_Player_Stat_Worth(0, 1, PREDICTED), -3750);
    EXPECT_EQ(Get_Player_Worth(0, 1), 0);
    EXPECT_EQ(Get_Player_Worth(0, 2), 0);
}

// A worth is remembered between reads; every edit of what it depends on is
// seen by the next read, which gives what a copy of the edited player gives.
TEST_F(PlayerValuationTest, AWorthReadAgainFollowsEveryEditOfThePlayer) {
    struct Case {
        const char* what;
        void (*edit)(PLAYER_RECORD&);
    } cases[] = {
        {"predicted punts", [](PLAYER_RECORD& p) { p.season[PREDICTED][2] += 10; }},
        {"last season's yards", [](PLAYER_RECORD& p) { p.season[LAST_SEASON][3] -= 500; }},
        {"experience", [](PLAYER_RECORD& p) { p.vital[VS_EXPERIENCE] = 0; }},
        {"age", [](PLAYER_RECORD& p) { p.vital[VS_AGE] = 36; }},
        {"position", [](PLAYER_RECORD& p) { p.vital[VS_POSITION] = POS_QB; }},
    };
    int slot = 0;
    for (const Case& c : cases) {
        PLAYER_RECORD& p = Add_Punter(0, slot, 50, 450);
        p.season[LAST_SEASON][3] = 2000; // average 40.0
        int32_t before = Get_Player_Worth(0, slot);
        c.edit(p);
        int32_t after = Get_Player_Worth(0, slot);
        EXPECT_NE(after, before) << c.what;
        Player_Record(1, slot) = p;
        EXPECT_EQ(Get_Player_Worth(1, slot), after) << c.what;
        ++slot;
    }
}

TEST_F(PlayerValuationTest, PotentialAndBlendedWorth) {
    struct Case {
        int32_t age, peak, rate, potential, blended;
    } cases[] = {
        // worth 1050: g = 142 x 4 = 568 per mille of (1050 + 2000) added.
        {24, 28, 100, 1050 + 1732, Mul_Div(1050, 600, 1000) + Mul_Div(2782, 400, 1000)},
        // A fast developer is held to three times his worth.
        {24, 28, 50, 3150, Mul_Div(1050, 600, 1000) + Mul_Div(3150, 400, 1000)},
        // Ten years from the peak: the blend stops at 80 % potential.
        {18, 28, 1000, 1050 + Mul_Div(3050, 142, 1000), Mul_Div(1050, 200, 1000) + Mul_Div(1483, 800, 1000)},
        {28, 28, 100, 1050, 1050},
        {30, 28, 100, 1050, 1050},
        {24, 28, 0, 1050, 1050}, // no development rate: no growth
    };
    for (const Case& c : cases) {
        PLAYER_RECORD& p = Add_Punter(0, 0, 50, 450, c.age);
        p.vital[VS_PEAK_AGE] = c.peak;
        p.vital[VS_DEVELOPMENT_2] = c.rate;
        EXPECT_EQ(Get_Player_Worth(0, 0), 1050);
        EXPECT_EQ(Get_Player_Potential(0, 0), c.potential) << c.age << " " << c.rate;
        EXPECT_EQ(Get_Blended_Worth(0, 0), c.blended) << c.age << " " << c.rate;
    }
    // A young player of negative worth does not project below what he is.
    PLAYER_RECORD& bad = Add_Punter(0, 1, 30, 300, 22);
    bad.vital[VS_PEAK_AGE] = 27;
    int32_t worth = Get_Player_Worth(0, 1);
    EXPECT_LT(worth, 0);
    EXPECT_EQ(Get_Player_Potential(0, 1), worth);
    EXPECT_EQ(Get_Blended_Worth(0, 1), 2 * Mul_Div(worth, 500, 1000));
}

TEST_F(PlayerValuationTest, AgeAdjustment) {
    struct Case {
        int32_t age, expected;
    } cases[] = {
        {19, 1500 + 150}, {20, 1500 + 150}, {21, 1450 + 150}, {26, 1200 + 25},
        {27, 1150},       {40, 500},        {44, 100},        {50, 100},
    };
    for (const Case& c : cases) {
        Add_Punter(0, 0, 50, 450, c.age);
        EXPECT_EQ(Get_Age_Adjusted_Value(0, 0, 1000), c.expected) << c.age;
    }
    EXPECT_EQ(Get_Age_Adjusted_Value(0, 1, 1000), 0);
}

TEST_F(PlayerValuationTest, SalaryBurdenAndTradeValue) {
    struct Case {
        int32_t salary, years, burden;
    } cases[] = {
        {3000, 3, 1500}, {3000, 0, 1000}, {800, 4, 0}, {1001, 1, 0}, {100, 2, 0},
    };
    for (const Case& c : cases) {
        PLAYER_RECORD& p = Add_Punter(0, 0, 50, 450);
        p.vital[VS_SALARY] = c.salary;
        p.vital[VS_CONTRACT_YEARS] = c.years;
        EXPECT_EQ(Get_Salary_Burden(0, 0), c.burden) << c.salary;
        // Age 27: 115 % of (1050 - burden).
        EXPECT_EQ(Get_Player_Trade_Value(0, 0), Mul_Div(1050 - c.burden, 115, 100));
    }
    EXPECT_EQ(Get_Player_Trade_Value(0, 1), 0);
}

TEST_F(PlayerValuationTest, ReceivedValueWeighsTheSalaryByTheBuyersFinances) {
    PLAYER_RECORD& p = Add_Punter(1, 0, 50, 450);
    p.vital[VS_SALARY] = 3000;
    p.vital[VS_CONTRACT_YEARS] = 3; // burden 1500
    struct Case {
        int32_t cash, payroll, value, burden;
    } cases[] = {
        {1000, 1000, 1000, 1500}, {500, 1000, 1000, 3000}, // a poor buyer feels it twice
        {1000, 3000, 1000, 3000},                          // a high payroll too
        {1000, 1000, 4000, 750},                           // a valuable franchise less
        {0, 1000, 1000, 0},                                // without cash the salary is ignored
    };
    // The buyer's payroll rating is its payroll against $63,000,000.
    PLAYER_RECORD& contract = Add_Player(0, 0, POS_K);
    for (const Case& c : cases) {
        Set_Ratings(0, c.cash, c.value);
        contract.vital[VS_SALARY] = 63 * c.payroll;
        EXPECT_EQ(Get_Received_Player_Value(0, 1, 0), Mul_Div(1050 - c.burden, 115, 100)) << c.cash;
    }
    // His own team discounts the burden by the difficulty level.
    Add_Player(1, 1, POS_K).vital[VS_SALARY] = 63000 - 3000;
    Set_Setting(SETTING_DIFFICULTY, 2);
    EXPECT_EQ(Get_Received_Player_Value(1, 1, 0), Mul_Div(1050 - Mul_Div(1500, 1000, 2600), 115, 100));
}

TEST_F(PlayerValuationTest, HumanTeamsExpiringContractIsWorthNothingAfterTheChampionship) {
    Add_Punter(1, 0, 50, 450);
    Team_Block(1).values[TEAM_CONTROL] = CONTROL_HUMAN;
    int32_t value = Mul_Div(1050, 115, 100);
    EXPECT_EQ(Get_Received_Player_Value(0, 1, 0), value);
    Set_Week(21);
    Universe().playoffTeams[30] = 2; // two conferences: the champion's slot is 30
    EXPECT_EQ(Get_Received_Player_Value(0, 1, 0), 0);
    Player_Record(1, 0).vital[VS_CONTRACT_YEARS] = 2;
    EXPECT_EQ(Get_Received_Player_Value(0, 1, 0), value);
    Team_Block(1).values[TEAM_CONTROL] = CONTROL_COMPUTER;
    Player_Record(1, 0).vital[VS_CONTRACT_YEARS] = 1;
    EXPECT_EQ(Get_Received_Player_Value(0, 1, 0), value);
}

TEST_F(PlayerValuationTest, CategoryAgainstTheLastStarterAtThePosition) {
    // Team 0 starts one punter worth 1050; team 1 compares its players with him.
    Add_Punter(0, 0, 50, 450);
    Add_Punter(0, 1, 50, 400);
    Add_Punter(1, 0, 50, 450);
    PLAYER_RECORD& young = Add_Punter(1, 1, 50, 400, 23);
    young.vital[VS_PEAK_AGE] = 27;
    Add_Punter(1, 2, 50, 400, 30);
    EXPECT_EQ(Get_Player_Category(0, 1, 0), NEED_STARTER); // as good as the starter
    EXPECT_EQ(Get_Player_Category(0, 1, 1), NEED_YOUNG);
    EXPECT_EQ(Get_Player_Category(0, 1, 2), NEED_BACKUP);
    EXPECT_EQ(Get_Player_Category(0, 0, 1), NEED_BACKUP);
    // A team without a player at the position takes anyone as a starter.
    EXPECT_EQ(Get_Player_Category(2, 1, 2), NEED_STARTER);
    // The installed depth lookup decides who the last starter is.
    Set_Depth_Player_Function([](int nTeam, int, int) { return nTeam == 0 ? 1 : NO_PLAYER; });
    EXPECT_EQ(Get_Player_Category(0, 1, 2), NEED_STARTER);
}

TEST_F(PlayerValuationTest, RosterValueCountsOccupiedSlotsOnly) {
    EXPECT_EQ(Get_Roster_Value(0), 0);
    Add_Punter(0, 0, 50, 450);
    Add_Punter(0, 1, 50, 400, 44);
    EXPECT_EQ(Get_Roster_Value(0),
              1000 * (Mul_Div(1050, 115, 100) + Mul_Div(Get_Blended_Worth(0, 1), 10, 100)));
}

TEST_F(PlayerValuationTest, OverallRatingAndDepthScoreReadTheInstalledWorth) {
    Add_Punter(0, 0, 50, 450);
    EXPECT_EQ(Get_Season_Stat(0, 0, PREDICTED, STAT_SEASON_WORTH), 1050);
    int32_t withWorth = Get_Season_Stat(0, 0, PREDICTED, RATING_OVERALL);
    // A punter of negative worth rates as one worth nothing, not as one
    // worth as much in the positive.
    Add_Punter(0, 1, 50, 150);
    ASSERT_LT(Get_Blended_Worth(0, 1), -1000);
    int32_t negative = Get_Season_Stat(0, 1, PREDICTED, RATING_OVERALL);
    Set_Projected_Worth_Function(nullptr);
    EXPECT_GT(withWorth, Get_Season_Stat(0, 0, PREDICTED, RATING_OVERALL));
    EXPECT_EQ(negative, Get_Season_Stat(0, 1, PREDICTED, RATING_OVERALL));
}

} // namespace
