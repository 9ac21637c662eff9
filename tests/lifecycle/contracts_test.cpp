#include "career_fixture.h"
#include "database/league_structure.h"
#include "lifecycle/contract_offer.h"
#include "lifecycle/contracts.h"

namespace {

class ContractTest : public CareerTest {};

// The table has an entry every 50 points. Score 25 lies halfway between 4000 at 0 and 1750 at 50,
// so it gives 4000 - 2250 / 2 = 2875. A score below 0 takes the first entry.
TEST_F(ContractTest, RookieScaleInterpolatesAndStaysInsideItsTable) {
    struct CASE {
        // A reference to an array keeps the length in the type, so a table of another size would
        // not compile here.
        const int32_t (&table)[ROOKIE_SCALE_ENTRIES];
        int32_t score;
        int32_t value;
    };
    const CASE cases[] = {
        {ROOKIE_SALARY, 0, 4000},
        {ROOKIE_SALARY, 25, 2875},
        {ROOKIE_SALARY, 50, 1750},
        {ROOKIE_SALARY, 699, 250},
        {ROOKIE_BONUS, 475, 50},
        {ROOKIE_YEARS, 120, 5},
        {ROOKIE_YEARS, 140, 4},
        {ROOKIE_BONUS, 650, 0},
        // Outside a draft the score runs past the table: its last entry.
        {ROOKIE_SALARY, 800, 250},
        {ROOKIE_BONUS, 100000, 0},
        {ROOKIE_YEARS, 750, 3},
        {ROOKIE_SALARY, -40, 4000},
    };
    for (const CASE& c : cases) EXPECT_EQ(Rookie_Scale_Value(c.table, c.score), c.value) << c.score;
}

TEST_F(ContractTest, DraftSlotScoreReadsTheRoundAndThePick) {
    Set_Setting(SETTING_DRAFT_ROUND, 2);
    Set_Setting(SETTING_DRAFT_PICK, 2); // 2 of 4 teams: half-way through the round
    // A round counts 100 and the pick adds its share of a round: 2 x 100 + 2 x 100 / 4 = 250.
    EXPECT_EQ(Get_Draft_Slot_Score(), 250);
    EXPECT_EQ(Get_Rookie_Salary(), 450);
    Set_Setting(SETTING_DRAFT_ROUND, 0);
    Set_Setting(SETTING_DRAFT_PICK, 0);
    EXPECT_EQ(Get_Rookie_Salary(), 4000);
    EXPECT_EQ(Get_Rookie_Bonus(), 9500);
    EXPECT_EQ(Get_Rookie_Years(), 6);
    // No draft running: round 7, the last entries.
    Set_Setting(SETTING_DRAFT_ROUND, 7);
    // A pick equal to the number of teams adds a whole round: 700 + 100 = 800, beyond the table,
    // so the lookups below must stop at its last entries.
    Set_Setting(SETTING_DRAFT_PICK, TEAMS);
    EXPECT_EQ(Get_Draft_Slot_Score(), 800);
    EXPECT_EQ(Get_Rookie_Salary(), 250);
    EXPECT_EQ(Get_Rookie_Years(), 3);
}

// Ages 15 and 44 test the two ends. Of the ages tried, 31 has the highest factor, and the factor
// is lower again by 38.
TEST_F(ContractTest, SalaryAgeFactorClampsTheAge) {
    EXPECT_EQ(Salary_Age_Factor(15), 90);
    EXPECT_EQ(Salary_Age_Factor(29), 117);
    EXPECT_EQ(Salary_Age_Factor(31), 120);
    EXPECT_EQ(Salary_Age_Factor(38), 105);
    EXPECT_EQ(Salary_Age_Factor(44), 100);
}

TEST_F(ContractTest, DemandsFollowWorthAgeAndExperience) {
    struct CASE {
        int32_t worth;
        int32_t age;
        int32_t experience;
        int32_t salary;
        int32_t bonus;
        int32_t years;
    };
    const CASE cases[] = {
        {0, 22, 0, 225, 0, 3},    // the worth-0 rookie asks for the minimum
        {-748, 25, 0, 225, 0, 4}, // the length reads the magnitude of the worth
        {2000, 25, 3, 2720, 1300, 5}, {8000, 30, 5, 10090, 4300, 7}, // a star asks for less than his worth
        {100, 30, 10, 880, 100, 3},                                  // a veteran for more than his
        {3000, 35, 8, 4350, 1400, 2},                                // older: shorter contracts
        {2499, 33, 5, 3750, 1200, 3},
    };
    // Every case builds its punter in the same slot. The experience is set before any demand is
    // read, because the demands depend on it as well as on worth and age.
    for (const CASE& c : cases) {
        ASSERT_TRUE(Add_Punter_Worth(0, 0, c.worth, c.age)) << c.worth;
        Set_Vital_Stat(0, 0, VS_EXPERIENCE, c.experience);
        // The expected demands hold for exactly this worth, so a punter who misses it stops the
        // test here instead of failing three checks with misleading numbers.
        ASSERT_EQ(Get_Player_Worth(0, 0), c.worth);
        EXPECT_EQ(Get_Salary_Demand(0, 0), c.salary) << c.worth << " at " << c.age;
        EXPECT_EQ(Get_Bonus_Demand(0, 0), c.bonus) << c.worth << " at " << c.age;
        EXPECT_EQ(Get_Contract_Length_Demand(0, 0), c.years) << c.worth << " at " << c.age;
    }
}

// The player is the one who asks 2720 in the table of demands above. As a free agent he asks 3400
// in week 0, a quarter more, then comes down to 1770 by week 6 and is back at 2720 in week 12.
TEST_F(ContractTest, FreeAgentsAskMoreEarlyAndAfterTheChampionship) {
    ASSERT_TRUE(Add_Punter_Worth(FREE_AGENTS, 0, 2000, 25));
    Set_Vital_Stat(FREE_AGENTS, 0, VS_EXPERIENCE, 3);
    struct CASE {
        int32_t week;
        int32_t salary;
    };
    // Each entry names CASE because a range-for over a braced list must deduce one element type
    // from it.
    for (CASE c : {CASE{0, 3400}, CASE{3, 2580}, CASE{6, 1770}, CASE{11, 1770}, CASE{12, 2720}}) {
        Set_Week(c.week);
        EXPECT_EQ(Get_Salary_Demand(FREE_AGENTS, 0), c.salary) << "week " << c.week;
    }
    // Week 20 with a champion in the bracket: the season is over.
    Set_Week(20);
    Set_Playoff_Team(30, 1);
    EXPECT_EQ(Get_Salary_Demand(FREE_AGENTS, 0), 3400);
}

// The worth of 2000 plays no part: round 0 and pick 0 give score 0, so the demands are the first
// entries of the rookie tables.
TEST_F(ContractTest, CollegePlayersAskForTheRookieScale) {
    ASSERT_TRUE(Add_Punter_Worth(COLLEGE_POOL_FIRST, 0, 2000, 21));
    Set_Setting(SETTING_DRAFT_ROUND, 0);
    Set_Setting(SETTING_DRAFT_PICK, 0);
    EXPECT_EQ(Get_Bonus_Demand(COLLEGE_POOL_FIRST, 0), 9500);
    EXPECT_EQ(Get_Contract_Length_Demand(COLLEGE_POOL_FIRST, 0), 6);
}

// A computer team's expiring player with the given demand, at a team of n players.
class RenewalTest : public CareerTest {
  protected:
    // Fills the team with linebackers, then puts the punter in slot 0 in place of the first one,
    // so the team still has `players` men. That count matters, because a computer team of 60
    // decides differently from one of 59.
    void Expiring_Player(int players, int32_t age = 25) {
        for (int s = 0; s < players; ++s) Add_Player(0, s, POS_LB);
        ASSERT_TRUE(Add_Punter_Worth(0, 0, 2000, age));
        Set_Vital_Stat(0, 0, VS_EXPERIENCE, 3);
        Set_Vital_Stat(0, 0, VS_CONTRACT_YEARS, 1);
        m_Id = Get_Vital_Stat(0, 0, VS_ID);
        // Released() looks the player up by ID, so the index must be built after the players have
        // been added.
        Rebuild_Player_Index();
    }
    // True only if the player still exists and is now a free agent; a player missing from the
    // index counts as not released.
    bool Released() {
        int8_t slot[2];
        return Find_Player_ID(slot, m_Id) && slot[0] == FREE_AGENTS;
    }
    int32_t m_Id = 0;
};

TEST_F(RenewalTest, ComputerTeamMeetsThePlayerHalfwayUpTo59Players) {
    // Worth 2000, cash rating 1000: willingness 2000; payroll 35,550 is half
    // the cap, so the offer is twice that.
    Expiring_Player(59);
    // Half of a cap of 71,100, so the offer is 2000 x 71100 / 35550 = 4000 and the agreed salary
    // (2720 + 4000) / 2 = 3360.
    s_Payroll[0] = 35550;
    Set_Cash(0, 10000000);
    EXPECT_EQ(Check_Renew_Contract(0, 0), 1);
    EXPECT_EQ(Get_Vital_Stat(0, 0, VS_SALARY), (2720 + 4000) / 2);
    EXPECT_EQ(Get_Vital_Stat(0, 0, VS_CONTRACT_YEARS), 5);
    EXPECT_EQ(Get_Vital_Stat(0, 0, VS_CONTRACT_LENGTH), 5);
    EXPECT_EQ(Get_Vital_Stat(0, 0, VS_BONUS), 1300);
    // The bonus is held in thousands and the cash in single units, so a bonus of 1300 takes
    // 1,300,000.
    EXPECT_EQ(Cash(0), 10000000 - 1300000);
}

TEST_F(RenewalTest, ComputerTeamWithRoomKeepsADecliningPlayerOnlyAtHisDemand) {
    struct CASE {
        int32_t payroll;
        bool bReleased;
    };
    // Worth 2000 at 33, past his decline age of 31: offers 2000 x 711 / 500 =
    // 2844 (below his demand of 3000) and twice 2000 at half the cap.
    for (CASE c : {CASE{50000, true}, CASE{35550, false}}) {
        // The framework runs SetUp() once per test and not once per pass, so the league is cleared
        // and set up again by hand. Otherwise the second case would start with the team the first
        // one left.
        Clear_Universe();
        SetUp();
        Expiring_Player(59, 33);
        ASSERT_EQ(Get_Salary_Demand(0, 0), 3000);
        s_Payroll[0] = c.payroll;
        EXPECT_EQ(Check_Renew_Contract(0, 0), c.bReleased ? 0 : 1) << c.payroll;
        EXPECT_EQ(Released(), c.bReleased);
        int8_t slot[2];
        ASSERT_TRUE(Find_Player_ID(slot, m_Id));
        // A player past his decline age is not met halfway: the offer of 4000 would make that
        // 3500, but he signs for his demand of 3000. The released player carries the same figure
        // into free agency.
        EXPECT_EQ(Get_Vital_Stat(slot[0], slot[1], VS_SALARY), 3000);
    }
}

TEST_F(RenewalTest, RenewedSalaryNeverFallsBelowTheMinimum) {
    // Over 110 % of the cap the team offers nothing: half of a demand of 280 would be 140.
    Expiring_Player(20);
    // This punter replaces the one from Expiring_Player(), so his experience and last contract
    // year are set again.
    ASSERT_TRUE(Add_Punter_Worth(0, 0, 200, 25));
    Set_Vital_Stat(0, 0, VS_EXPERIENCE, 0);
    Set_Vital_Stat(0, 0, VS_CONTRACT_YEARS, 1);
    ASSERT_EQ(Get_Player_Worth(0, 0), 200);
    ASSERT_EQ(Get_Salary_Demand(0, 0), 280);
    // 110 % of the cap of 71,100 is 78,210, so 80,000 is over it. With only 20 players the team
    // renews all the same, and the minimum replaces the 140.
    s_Payroll[0] = 80000;
    EXPECT_EQ(Check_Renew_Contract(0, 0), 1);
    EXPECT_EQ(Get_Vital_Stat(0, 0, VS_SALARY), MINIMUM_SALARY);
}

// With 60 players the offer only decides whether the player stays. If it reaches his demand he
// signs at that demand, 2720, and not halfway to 2844; if not, he is released and 59 remain.
TEST_F(RenewalTest, FullComputerTeamReleasesAPlayerItCannotPay) {
    struct CASE {
        int32_t cashRating;
        int32_t payroll;
        bool bReleased;
    };
    // Offers: 0 (no cash), 0 (over the cap), 2000 x 711 / 500 = 2844 (above the demand of 2720).
    for (CASE c : {CASE{-5, 35550, true}, CASE{1000, 79000, true}, CASE{1000, 50000, false}}) {
        Clear_Universe();
        SetUp();
        Expiring_Player(60);
        s_CashRating[0] = c.cashRating;
        s_Payroll[0] = c.payroll;
        EXPECT_EQ(Check_Renew_Contract(0, 0), c.bReleased ? 0 : 1) << c.cashRating << " " << c.payroll;
        EXPECT_EQ(Released(), c.bReleased);
        // Either way the player holds his demands.
        int8_t slot[2];
        ASSERT_TRUE(Find_Player_ID(slot, m_Id));
        EXPECT_EQ(Get_Vital_Stat(slot[0], slot[1], VS_SALARY), 2720);
        EXPECT_EQ(Get_Vital_Stat(slot[0], slot[1], VS_CONTRACT_YEARS), 5);
        EXPECT_EQ(Count_Players(0), c.bReleased ? 59 : 60);
    }
}

// The full team and the negative cash rating would otherwise mean a release. The stored bonus of
// 700 also stays, although his demand would be 1300.
TEST_F(RenewalTest, CommissionerModeRenewsAtTheDemand) {
    Expiring_Player(60);
    s_CashRating[0] = -1;
    Set_Setting(SETTING_COMMISSIONER, 1);
    Set_Vital_Stat(0, 0, VS_BONUS, 700);
    EXPECT_EQ(Check_Renew_Contract(0, 0), 1);
    EXPECT_EQ(Get_Vital_Stat(0, 0, VS_SALARY), 2720);
    EXPECT_EQ(Get_Vital_Stat(0, 0, VS_CONTRACT_YEARS), 5);
    EXPECT_EQ(Get_Vital_Stat(0, 0, VS_BONUS), 700);
}

TEST_F(RenewalTest, HumanTeamInDebtLosesThePlayerWithoutANegotiation) {
    Expiring_Player(30);
    Team_Block(0).values[TEAM_CONTROL] = CONTROL_HUMAN;
    Set_Cash(0, -1);
    static int s_Negotiations;
    s_Negotiations = 0;
    Set_Contract_Offer_Function([](int, int, int) { return ++s_Negotiations; });
    EXPECT_EQ(Check_Renew_Contract(0, 0), 0);
    EXPECT_TRUE(Released());
    EXPECT_EQ(s_Negotiations, 0);
    ASSERT_EQ(Test_Platform().messages.size(), 1u);
    EXPECT_EQ(Test_Platform().messages[0].title, "City Team0");
    EXPECT_EQ(Test_Platform().messages[0].text.find(
                  "Because you are in debt, you may not discuss a new contract with "),
              0u);
    EXPECT_TRUE(Message_Shown(". He is being released."));
}

TEST_F(RenewalTest, HumanTeamNegotiatesOnTheDemands) {
    Expiring_Player(30);
    Team_Block(0).values[TEAM_CONTROL] = CONTROL_HUMAN;
    Set_Vital_Stat(0, 0, VS_BONUS, 900);
    // The screen sees the demanded salary and length, without a bonus, and
    // his own team pays.
    static int32_t s_Seen[4];
    Set_Contract_Offer_Function([](int nTeam, int nPlayer, int nPayingTeam) {
        s_Seen[0] = Get_Vital_Stat(nTeam, nPlayer, VS_SALARY);
        s_Seen[1] = Get_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_YEARS);
        s_Seen[2] = Get_Vital_Stat(nTeam, nPlayer, VS_BONUS);
        s_Seen[3] = nPayingTeam;
        return 0;
    });
    EXPECT_EQ(Check_Renew_Contract(0, 0), 0);
    EXPECT_EQ(s_Seen[0], 2720);
    EXPECT_EQ(s_Seen[1], 5);
    EXPECT_EQ(s_Seen[2], 0);
    EXPECT_EQ(s_Seen[3], 0);
    EXPECT_TRUE(Released());
}

TEST_F(RenewalTest, WithoutTheScreenTheUserAnswersAQuestion) {
    Expiring_Player(30);
    Team_Block(0).values[TEAM_CONTROL] = CONTROL_HUMAN;
    Set_Contract_Offer_Function(nullptr);
    Test_Platform().Script_Answers({ID_NO});
    EXPECT_EQ(Check_Renew_Contract(0, 0), 0);
    EXPECT_TRUE(Released());
    ASSERT_EQ(Test_Platform().messages.size(), 1u);
    EXPECT_EQ(Test_Platform().messages[0].buttons, MB_YES_NO);
    EXPECT_NE(Test_Platform().messages[0].text.find("asks for 5 years at $2,720,000 a season."),
              std::string::npos)
        << Test_Platform().messages[0].text;

    // Unscripted, the headless user says yes.
    Set_Vital_Stat(0, 0, VS_CONTRACT_YEARS, 1);
    m_Id = Get_Vital_Stat(0, 0, VS_ID);
    EXPECT_EQ(Check_Renew_Contract(0, 0), 1);
    EXPECT_FALSE(Released());
}

} // namespace

// The contract on the table for the years in the record: the bonus raised to
// the demand, the salary for that length, less the bonus grown 12 % a year
// and spread over the years, rounded as contracts pay. 2720, 1300 and 5 years
// are the demands of a 25-year-old of worth 2000; 10090, 4300 and 7 years
// those of a 30-year-old of worth 8000.
TEST_F(ContractTest, ContractDemandFollowsTheYearsAndTheBonus) {
    struct CASE {
        int32_t worth;
        int32_t age;
        int32_t experience;
        int32_t years;
        int32_t bonus;
        int32_t wantedBonus;
        int32_t salary;
    };
    const CASE cases[] = {
        // 2720 - 1300 x 1.12^5 / 5 = 2720 - 458, rounded up to 2270.
        {2000, 25, 3, 5, 0, 1300, 2270},
        // Two years beyond his ideal length: 3 % more for each, 2883 - 403.
        {2000, 25, 3, 7, 0, 1300, 2480},
        // A bonus above the demand stays, and buys a smaller salary.
        {2000, 25, 3, 5, 5000, 5000, 960},
        // At 30 the length itself costs nothing; only the bonus is spread.
        {8000, 30, 5, 2, 0, 4300, 7400},
        {8000, 30, 5, 7, 0, 4300, 8740},
        // The minimum.
        {0, 22, 0, 3, 0, 0, 225},
    };
    for (const CASE& c : cases) {
        ASSERT_TRUE(Add_Punter_Worth(0, 0, c.worth, c.age)) << c.worth;
        Set_Vital_Stat(0, 0, VS_EXPERIENCE, c.experience);
        Set_Vital_Stat(0, 0, VS_CONTRACT_YEARS, c.years);
        Set_Vital_Stat(0, 0, VS_BONUS, c.bonus);
        Set_Contract_Demand(0, 0);
        EXPECT_EQ(Get_Vital_Stat(0, 0, VS_BONUS), c.wantedBonus) << c.worth << " over " << c.years;
        EXPECT_EQ(Get_Vital_Stat(0, 0, VS_SALARY), c.salary) << c.worth << " over " << c.years;
    }
}
