/*
 * Checks how computer teams keep their rosters legal: filling position minimums, choosing cuts,
 * trimming, getting under the salary cap and signing free agents. Cases set up rosters and the
 * pool, run one routine, then compare player counts and IDs. A creation function that counts its
 * calls separates players made from nothing from those signed out of the pool.
 * Manage_Computer_Rosters is used where human control, commissioner mode or the week decides
 * whether a team is handled at all.
 */
#include "base/random.h"
#include "finance/finance.h"
#include "market_fixture.h"

#include <vector>

namespace {

class FreeAgencyTest : public MarketTest {
  protected:
    // The counter is static and outlives a case, so it is reset before each one.
    void SetUp() override {
        MarketTest::SetUp();
        s_Created = 0;
        Set_Player_Creation_Function(Create_Test_Veteran);
    }

    static int s_Created;
    static int Create_Test_Veteran(int nTeam, int nPlayer, int position) {
        Add_Player(nTeam, nPlayer, position, 30);
        Player_Record(nTeam, nPlayer).vital[VS_CONTRACT_YEARS] = 3;
        ++s_Created;
        return 1;
    }

    // The slots passed in should run from 0 without gaps. Zero injury weeks means healthy, and
    // only healthy players count toward a minimum.
    static void Add_Free_Agent(int nPlayer, int position, int32_t salary, int32_t injuryWeeks = 0) {
        PLAYER_RECORD& p = Add_Player(FREE_AGENTS, nPlayer, position);
        p.vital[VS_SALARY] = salary;
        p.vital[VS_INJURY_WEEKS] = injuryWeeks;
    }

    static bool Units_Grouped(int nTeam) {
        for (int s = 1; s < Count_Players(nTeam); ++s)
            if (Position_Class(nTeam, s) < Position_Class(nTeam, s - 1)) return false;
        return true;
    }

    // An injured player does not help here: a position with enough men can still fail.
    static bool Meets_Minimums(int nTeam) {
        for (int p = 0; p < NUM_POSITIONS; ++p)
            if (Count_Healthy_Players_At_Position(nTeam, p) < MINIMUM_AT_POSITION[p]) return false;
        return true;
    }
};
int FreeAgencyTest::s_Created = 0;

TEST_F(FreeAgencyTest, FillsAShortRosterToEveryPositionMinimum) {
    // Twelve players, all linebackers and safeties: every other position is
    // short. The pool offers one healthy and one injured quarterback.
    for (int s = 0; s < 12; ++s) Add_Player(0, s, s < 6 ? POS_LB : POS_S);
    // The players in slots 0 and 2 are healthy, at 900 and 300. The injured one costs 400, so
    // choosing by salary alone would take him second.
    Add_Free_Agent(0, POS_QB, 900);
    Add_Free_Agent(1, POS_QB, 400, 3);
    Add_Free_Agent(2, POS_QB, 300);
    const int32_t cheapHealthy = Id(FREE_AGENTS, 2);
    const int32_t injured = Id(FREE_AGENTS, 1);

    EXPECT_EQ(Fill_Roster_Minimums(0), 0);
    EXPECT_TRUE(Meets_Minimums(0));
    EXPECT_TRUE(Contiguous(0));
    EXPECT_TRUE(Units_Grouped(0));
    EXPECT_LE(Count_Players(0), PLAYERS_PER_TEAM);
    // The cheapest healthy quarterback came first, then the other healthy one.
    EXPECT_EQ(Roster_Ids(0).count(cheapHealthy), 1u);
    EXPECT_EQ(Roster_Ids(0).count(injured), 0u);
    EXPECT_EQ(Count_Players(FREE_AGENTS), 1);
    // The minimums, plus the two safeties above theirs.
    int needed = 2;
    for (int p = 0; p < NUM_POSITIONS; ++p) needed += MINIMUM_AT_POSITION[p];
    EXPECT_EQ(Count_Players(0), needed);
    // Everyone beyond the twelve original players and the two signed quarterbacks had to be
    // created.
    EXPECT_EQ(s_Created, needed - 12 - 2);
    // With nothing short the result is 1. The first call gave 0 although it met every minimum, so
    // 0 does not mean failure.
    EXPECT_EQ(Fill_Roster_Minimums(0), 1);
}

TEST_F(FreeAgencyTest, AnInjuredQuarterbackIsReplacedByAHealthyFreeAgent) {
    Fill_Roster(0, 53);
    // Leaves one healthy quarterback, in slot 0. Signing the free agent makes two, and the pool is
    // used before anyone is created.
    for (int s = 0; s < 3; ++s) Player_Record(0, s).vital[VS_INJURY_WEEKS] = s == 0 ? 0 : 2;
    Add_Free_Agent(0, POS_QB, 500);
    const int32_t agent = Id(FREE_AGENTS, 0);
    EXPECT_EQ(Fill_Roster_Minimums(0), 0);
    EXPECT_EQ(Roster_Ids(0).count(agent), 1u);
    EXPECT_EQ(Count_Healthy_Players_At_Position(0, POS_QB), 2);
    EXPECT_EQ(s_Created, 0);
}

// The minimums cannot be met here, so the filling has to give up, log it and return. Cuts made for
// room must still leave enough linebackers.
TEST_F(FreeAgencyTest, FillingEndsWithoutRoomOrCreationAndNeverCutsThePositionItFills) {
    // A full roster of linebackers, an empty pool and no creation routine.
    Set_Player_Creation_Function(nullptr);
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) Add_Player(0, s, POS_LB);
    EXPECT_EQ(Fill_Roster_Minimums(0), 0);
    EXPECT_TRUE(Log_Contains("Fill_Roster_Minimums"));
    EXPECT_LE(Count_Players(0), PLAYERS_PER_TEAM);
    EXPECT_GE(Count_Healthy_Players_At_Position(0, POS_LB), MINIMUM_AT_POSITION[POS_LB]);
    EXPECT_TRUE(Contiguous(0));
}

TEST_F(FreeAgencyTest, HumanTeamsAndCommissionerModeAreLeftAlone) {
    Team_Block(1).values[TEAM_CONTROL] = CONTROL_HUMAN;
    Add_Player(1, 0, POS_QB);
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) Add_Player(2, s, POS_LB);
    Add_Player(0, 0, POS_QB);
    Set_Setting(SETTING_COMMISSIONER, 1);
    Manage_Computer_Rosters();
    EXPECT_EQ(Count_Players(0), 1);
    Set_Setting(SETTING_COMMISSIONER, 0);
    Manage_Computer_Rosters();
    EXPECT_EQ(Count_Players(1), 1);
    // Even a direct call leaves a human team as it is, so the check does not depend on the weekly
    // pass.
    EXPECT_EQ(Fill_Roster_Minimums(1), 0);
    EXPECT_EQ(Count_Players(1), 1);
    EXPECT_TRUE(Meets_Minimums(0));
    Free_Agent_Spree(false);
    EXPECT_EQ(Count_Players(1), 1);
}

TEST_F(FreeAgencyTest, CutsComeFromTheSurplusPosition) {
    Fill_Roster(0, 53);
    // Three extra tight ends make TE the surplus (7 against a target of 4).
    for (int s = 53; s < 56; ++s) Add_Player(0, s, POS_TE);
    Player_Record(0, 54).vital[VS_SALARY] = 5000; // the worst value for money
    // Both choices come from the same surplus position: the plain cut takes its last player, the
    // salary cut the one with the worst value for his pay.
    EXPECT_EQ(Choose_Player_To_Cut(0), 55);
    EXPECT_EQ(Choose_Salary_Cut(0), 54);
    // Equal surpluses: the later position wins.
    Add_Player(0, 56, POS_P);
    Add_Player(0, 57, POS_P);
    Add_Player(0, 58, POS_P); // P: 5 against a target of 2, as many above as TE
    EXPECT_EQ(Get_Vital_Stat(0, Choose_Player_To_Cut(0), VS_POSITION), POS_P);
    // Four healthy punters are 2 above target, so the tight ends, 3 above, are the only largest
    // surplus again. The punter added below restores the tie.
    Player_Record(0, 58).vital[VS_INJURY_WEEKS] = 2; // only healthy players count
    EXPECT_EQ(Choose_Player_To_Cut(0), 55);
    Add_Player(0, 59, POS_P);
    EXPECT_EQ(Get_Vital_Stat(0, Choose_Player_To_Cut(0), VS_POSITION), POS_P);
}

TEST_F(FreeAgencyTest, AFullPoolDropsTheLastPlayerOfItsSurplusPosition) {
    Install_Valuation_Hooks();
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) Add_Free_Agent(s, s < 50 ? POS_WR : POS_QB, 2000 - s);
    Add_Player(0, 0, POS_K);
    // The ID is taken before the release, because slots can hold other players afterwards.
    int32_t lastWideReceiver = Id(FREE_AGENTS, 49);
    EXPECT_EQ(Choose_Free_Agent_To_Trim(), 49);
    Release_Player(0, 0);
    EXPECT_EQ(Count_Players(FREE_AGENTS), PLAYERS_PER_TEAM);
    EXPECT_EQ(Roster_Ids(FREE_AGENTS).count(lastWideReceiver), 0u);
}

TEST_F(FreeAgencyTest, AFreeAgentMoveTrimsTo77AndCutsSalaryUnderTheCap) {
    Fill_Roster(0, PLAYERS_PER_TEAM);
    // By the rule tested in CashRichMeansRatingPlusRosterShareReaches2000, 80 players add 65000 /
    // 80 = 812, and 1312 is well short of 2000.
    Set_Cash_Rating(0, 500); // not cash rich
    Seed_Random(5);
    Try_Free_Agent_Move(0);
    EXPECT_EQ(Count_Players(0), 77);
    EXPECT_EQ(Count_Players(FREE_AGENTS), 3);

    // Over the cap: salary cuts until under it, never below 53 players.
    Fill_Roster(1, 60);
    for (int s = 0; s < 60; ++s) Player_Record(1, s).vital[VS_SALARY] = 1000;
    Set_Cash_Rating(1, 500);
    // The cap is in units a thousand times smaller than payroll, so it compares as 57,500. At 1000
    // each, 58 players are still over it and 57 are under, hence three cuts from 60.
    Set_League_Value(LV_SALARY_CAP, 57500000);
    Try_Free_Agent_Move(1);
    EXPECT_LT(Get_Team_Financial_Stat(1, FS_PAYROLL), 57500);
    EXPECT_EQ(Count_Players(1), 57);
    // This cap equals the pay of a single player, so only the floor of 53 stops the cuts.
    Set_League_Value(LV_SALARY_CAP, 1000000);
    Try_Free_Agent_Move(1);
    EXPECT_EQ(Count_Players(1), 53);
}

TEST_F(FreeAgencyTest, SpreeSignsAtMostOnePlayerPerComputerTeam) {
    for (int t = 0; t < TEAMS; ++t) Fill_Roster(t, 53);
    Team_Block(3).values[TEAM_CONTROL] = CONTROL_HUMAN;
    for (int s = 0; s < 20; ++s) {
        PLAYER_RECORD& p = Add_Player(FREE_AGENTS, s, s % 2 ? POS_QB : POS_WR, 26);
        p.vital[VS_SALARY] = 1000;
        // Both seasons get the same line, so a valuation that reads either one finds a productive
        // player.
        for (int type : {PREDICTED, LAST_SEASON}) {
            p.season[type][0] = 16;
            p.season[type][1] = 300;
            p.season[type][2] = 500;
            p.season[type][3] = 4000;
            p.season[type][4] = 30;
        }
    }
    Free_Agent_Spree(false);
    int signed_ = 0;
    for (int t = 0; t < 3; ++t) {
        EXPECT_LE(Count_Players(t), 54);
        signed_ += Count_Players(t) - 53;
    }
    EXPECT_GT(signed_, 0);
    EXPECT_EQ(Count_Players(3), 53);
    // The pool must shrink by exactly the number signed, so nobody is lost or copied on the way.
    EXPECT_EQ(Count_Players(FREE_AGENTS), 20 - signed_);
}

} // namespace

namespace {

// Global so that the pricing function, a lambda without captures, can record the teams in call
// order.
std::vector<int> g_Priced;

TEST_F(FreeAgencyTest, TheFreeAgentMoveAndRepricingComeOneWeekInSix) {
    Fill_Roster(0, PLAYERS_PER_TEAM);
    Fill_Roster(1, 53);
    Set_Cash_Rating(0, 500);
    Set_Cash_Rating(1, 500);
    Set_Computer_Price_Function([](int nTeam) { g_Priced.push_back(nTeam); });
    g_Priced.clear();
    Set_Week(1); // (season 0 + team 0 + week 1) is no multiple of 6, but team 5's would be
    Manage_Computer_Rosters();
    EXPECT_EQ(Count_Players(0), PLAYERS_PER_TEAM);
    EXPECT_TRUE(g_Priced.empty());
    // 0 + 1 + 5 = 6 picks team 1, while team 0 has 5 and keeps its 80 players. In week 6 the sums
    // are 6 for team 0 and 7 for team 1.
    Set_Week(5); // team 1's week
    Manage_Computer_Rosters();
    EXPECT_EQ(Count_Players(0), PLAYERS_PER_TEAM);
    EXPECT_EQ(g_Priced, std::vector<int>{1});
    Set_Week(6); // team 0's week
    Manage_Computer_Rosters();
    EXPECT_EQ(Count_Players(0), 77);
    EXPECT_EQ(g_Priced, (std::vector<int>{1, 0}));
    // Taken out again so that repricing after this case no longer writes to g_Priced.
    Set_Computer_Price_Function(nullptr);
}

TEST_F(FreeAgencyTest, CashRichMeansRatingPlusRosterShareReaches2000) {
    struct CASE {
        int32_t rating;
        int players;
        bool bRich;
    };
    // The cases fit a share of 65000 / players. With 65 players it is 1000, which reaches 2000
    // with a rating of 1000, but 66 players give 984 and miss. With 40 players it is 1625, so 375
    // is just enough and 374 is not.
    for (CASE c : {CASE{1000, 65, true}, CASE{1000, 66, false}, CASE{375, 40, true}, CASE{374, 40, false}}) {
        Start_Test_League();
        Make_Team(0, "City", "Team", 0);
        Set_Cash_Rating(0, c.rating);
        for (int s = 0; s < c.players; ++s) Add_Player(0, s, POS_LB);
        EXPECT_EQ(Is_Cash_Rich(0), c.bRich) << c.rating << " " << c.players;
    }
}

} // namespace
