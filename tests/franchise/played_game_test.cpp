// A game played by the simulation draws its crowd from the finance model and
// is settled from its record.
#include "base/arithmetic.h"
#include "base/random.h"
#include "database/cities.h"
#include "database/financial_stats.h"
#include "database/team_record.h"
#include "finance/finance.h"
#include "game_builder.h"
#include "test_support.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

class PlayedGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_Saved = Get_Random_State();
        Start_Game_League();
        Set_Setting(SETTING_WEEK, 2);
        for (int t : {TEST_HOME, TEST_VISITOR}) {
            int32_t* city = Universe().cities[t].values;
            city[CV_CITY_POPULATION] = 1000000;
            city[CV_REGION_POPULATION] = 2500000;
            city[CV_PER_CAPITA_INCOME] = 25000;
            city[CV_LONGITUDE] = 80000 + 20000 * t;
            for (int v : {SV_CONVENIENCE, SV_COMFORT, SV_SIGHT_LINES}) Set_Stadium_Value(t, v, 1000);
            Set_Team_Financial_Stat(t, FS_LOYALTY, 1000);
            Set_Team_Financial_Stat(t, FS_TICKET_PRICE, 3000);
            Set_Team_Financial_Stat(t, FS_CASH, 15000000);
        }
    }
    void TearDown() override { Set_Random_State(m_Saved); }
    RANDOM_STATE m_Saved;
};

TEST_F(PlayedGameTest, CrowdComesFromDemandCappedByTheStadium) {
    // Both teams 0-0 without a streak and loyal as the norm: the demand is
    // the reference market times (X - P) / X for the home fans' spending X
    // (above the 5000 where the floor rule starts, for both prices).
    for (int32_t ticket : {8000, 3000}) {
        SCOPED_TRACE(ticket);
        SetUp();
        Set_Team_Financial_Stat(TEST_HOME, FS_TICKET_PRICE, ticket);
        int32_t x = Fan_Spending(TEST_HOME);
        int32_t demand = Mul_Div(REFERENCE_MARKET, x - ticket, x);
        ASSERT_TRUE(Play_Seeded_Game(7));
        EXPECT_EQ(Test_Game().attendance, std::min(demand, 60000));
    }
    EXPECT_EQ(Test_Game().attendance, 60000); // a sell-out at $30.00

    Settle_Game_Finances(Test_Game());
    EXPECT_EQ(Get_Team_Financial_Stat(TEST_HOME, FS_ATTENDANCE_GAME), 60000);
    EXPECT_EQ(Get_Team_Financial_Stat(TEST_HOME, FS_GATE_GAME), 1800000);
    EXPECT_EQ(Get_Team_Financial_Stat(TEST_VISITOR, FS_ROAD_ATTENDANCE_YEAR), 60000);
    EXPECT_EQ(Get_Team_Financial_Stat(TEST_VISITOR, FS_GAMES_YEAR), 1);
}

} // namespace
