#include "career_fixture.h"
#include "database/league_structure.h"
#include "lifecycle/contract_offer.h"
#include "lifecycle/contracts.h"

namespace {

class ContractOfferTest : public CareerTest {
  protected:
    // A punter of the given worth, age and experience at (nTeam, nPlayer),
    // with his demands as the test expects them.
    void Demanding_Player(int nTeam, int nPlayer, int32_t worth, int32_t age, int32_t experience,
                          int32_t salary, int32_t bonus, int32_t years) {
        ASSERT_TRUE(Add_Punter_Worth(nTeam, nPlayer, worth, age)) << worth;
        Set_Vital_Stat(nTeam, nPlayer, VS_EXPERIENCE, experience);
        ASSERT_EQ(Get_Salary_Demand(nTeam, nPlayer), salary) << worth << " at " << age;
        ASSERT_EQ(Get_Bonus_Demand(nTeam, nPlayer), bonus) << worth << " at " << age;
        ASSERT_EQ(Get_Contract_Length_Demand(nTeam, nPlayer), years) << worth << " at " << age;
    }
    static int32_t Vital(int nTeam, int nPlayer, int index) { return Get_Vital_Stat(nTeam, nPlayer, index); }
    static void Decide_Championship() {
        Set_Week(20);
        Set_Playoff_Team(30, 1);
    }
};

TEST_F(ContractOfferTest, DemandFollowsAgeYearsAndBonus) {
    struct CASE {
        int32_t worth, age, experience;
        int32_t salaryDemand, bonusDemand, idealYears; // what the player asks for
        int32_t years, bonus;                          // the contract on the table
        int32_t salary, bonusAfter;
    };
    const CASE cases[] = {
        // At 25 (3 % a year): his ideal length, the bonus demand 1300 grown
        // 12 % a year to 2292 and spread over 5 years: 2720 - 458 = 2262.
        {2000, 25, 3, 2720, 1300, 5, 5, 0, 2270, 1300},
        // Two years beyond the ideal: 2720 x 1.06 = 2883, less 2875 / 7.
        {2000, 25, 3, 2720, 1300, 5, 7, 0, 2480, 1300},
        // Three short of it: 2720 x 0.91 = 2475, less 1631 / 2.
        {2000, 25, 3, 2720, 1300, 5, 2, 0, 1660, 1300},
        // A bigger bonus than the demand stays and buys a smaller salary:
        // 2720 x 0.97 = 2638 for one year short, less 2000 grown to 3147 over 4 years.
        {2000, 25, 3, 2720, 1300, 5, 4, 2000, 1860, 2000},
        // At 30 the years do not change the salary, only the spread bonus
        // does: 10090 less 9505 / 7, or less 6041 / 3.
        {8000, 30, 5, 10090, 4300, 7, 7, 0, 8740, 4300},
        {8000, 30, 5, 10090, 4300, 7, 3, 0, 8080, 4300},
        // At 22 (6 % a year) without a bonus demand: 400 at his ideal 4 years,
        // 424 and 448 for one and two more, 376 for one less, rounded up to 10.
        {322, 22, 0, 400, 0, 4, 4, 0, 400, 0},
        {322, 22, 0, 400, 0, 4, 5, 0, 430, 0},
        {322, 22, 0, 400, 0, 4, 6, 0, 450, 0},
        {322, 22, 0, 400, 0, 4, 3, 0, 380, 0},
        // No years: no spread, the length rule alone (24 % less than at his
        // ideal 4 years).
        {322, 22, 0, 400, 0, 4, 0, 500, 310, 500},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.worth << " at " << c.age << ", " << c.years << " years, bonus " << c.bonus);
        Demanding_Player(0, 0, c.worth, c.age, c.experience, c.salaryDemand, c.bonusDemand, c.idealYears);
        Set_Vital_Stat(0, 0, VS_CONTRACT_YEARS, c.years);
        Set_Vital_Stat(0, 0, VS_BONUS, c.bonus);
        Set_Contract_Demand(0, 0);
        EXPECT_EQ(Vital(0, 0, VS_SALARY), c.salary);
        EXPECT_EQ(Vital(0, 0, VS_BONUS), c.bonusAfter);
        EXPECT_EQ(Vital(0, 0, VS_CONTRACT_YEARS), c.years);
    }
}

TEST_F(ContractOfferTest, SalaryRoundsUpToTenThousandDollarsAboveTheMinimum) {
    // Computed salary = demand less the bonus grown 12 % a year, spread over the years.
    struct CASE {
        int32_t worth, age, experience, salaryDemand, bonusDemand, years;
        int32_t bonus;
        int32_t salary;
    };
    const CASE cases[] = {
        {2000, 25, 3, 2720, 1300, 5, 1331, 2260},     // 2720 - 2345 / 5 = 2251
        {2000, 25, 3, 2720, 1300, 5, 1333, 2250},     // 2720 - 2350 / 5 = 2250 exactly
        {2000, 25, 3, 2720, 1300, 5, 1303, 2270},     // 2261
        {322, 22, 0, 400, 0, 4, 443, 230},            // 400 - 698 / 4 = 226
        {322, 22, 0, 400, 0, 4, 445, MINIMUM_SALARY}, // 225
        {322, 22, 0, 400, 0, 4, 600, MINIMUM_SALARY}, // far below it
    };
    for (const CASE& c : cases) {
        Demanding_Player(0, 0, c.worth, c.age, c.experience, c.salaryDemand, c.bonusDemand, c.years);
        Set_Vital_Stat(0, 0, VS_CONTRACT_YEARS, c.years);
        Set_Vital_Stat(0, 0, VS_BONUS, c.bonus);
        Set_Contract_Demand(0, 0);
        EXPECT_EQ(Vital(0, 0, VS_SALARY), c.salary) << c.bonus;
    }
}

TEST_F(ContractOfferTest, CollegePlayerAsksForTheRookieScaleOfThePick) {
    // The first pick: 90 % of the rookie salary 4000 and a tenth of his own
    // demand, less the rookie bonus 9500 grown over 6 years (18752 / 6 = 3125).
    Set_Setting(SETTING_DRAFT_ROUND, 0);
    Set_Setting(SETTING_DRAFT_PICK, 0);
    Demanding_Player(COLLEGE_POOL_FIRST, 0, 2000, 21, -1, 2410, 9500, 6);
    Refresh_Asking_Terms(COLLEGE_POOL_FIRST, 0);
    EXPECT_EQ(Vital(COLLEGE_POOL_FIRST, 0, VS_CONTRACT_YEARS), 6);
    EXPECT_EQ(Vital(COLLEGE_POOL_FIRST, 0, VS_BONUS), 9500);
    // 3600 + 241 - 3125 = 716.
    EXPECT_EQ(Vital(COLLEGE_POOL_FIRST, 0, VS_SALARY), 720);
}

TEST_F(ContractOfferTest, FreeAgentsAskForTheirIdealLengthWithTheBonusDemand) {
    Demanding_Player(FREE_AGENTS, 0, 2000, 25, 3, 3400, 1700, 5);
    Demanding_Player(FREE_AGENTS, 1, 322, 22, 0, 500, 0, 4);
    Demanding_Player(0, 0, 2000, 25, 3, 2720, 1300, 5);
    for (int t : {0, static_cast<int>(FREE_AGENTS)}) {
        for (int s = 0; s < 2; ++s) {
            Set_Vital_Stat(t, s, VS_BONUS, 5000);
            Set_Vital_Stat(t, s, VS_CONTRACT_YEARS, 1);
        }
    }
    Refresh_Free_Agent_Terms();
    // Week 0: free agents ask 125 %. 1700 grown over 5 years is 2996: 3400 - 599.
    EXPECT_EQ(Vital(FREE_AGENTS, 0, VS_CONTRACT_YEARS), 5);
    EXPECT_EQ(Vital(FREE_AGENTS, 0, VS_CONTRACT_LENGTH), 5);
    EXPECT_EQ(Vital(FREE_AGENTS, 0, VS_BONUS), 1700);
    EXPECT_EQ(Vital(FREE_AGENTS, 0, VS_SALARY), 2810);
    EXPECT_EQ(Vital(FREE_AGENTS, 1, VS_CONTRACT_YEARS), 4);
    EXPECT_EQ(Vital(FREE_AGENTS, 1, VS_BONUS), 0);
    EXPECT_EQ(Vital(FREE_AGENTS, 1, VS_SALARY), 500);
    // A league player keeps his contract.
    EXPECT_EQ(Vital(0, 0, VS_BONUS), 5000);
    EXPECT_EQ(Vital(0, 0, VS_CONTRACT_YEARS), 1);
}

TEST_F(ContractOfferTest, YearsStayWithinTheLimitsOfTheSeason) {
    Demanding_Player(FREE_AGENTS, 0, 2000, 25, 3, 3400, 1700, 5);
    struct CASE {
        bool bSeasonOver;
        int32_t years;
        int32_t offered;
    };
    const CASE cases[] = {{false, 0, 1}, {false, 1, 1}, {false, 7, 7}, {false, 9, 7},
                          {true, 1, 2},  {true, 2, 2},  {true, 8, 7}};
    for (const CASE& c : cases) {
        Set_Week(c.bSeasonOver ? 20 : 3);
        Set_Playoff_Team(30, c.bSeasonOver ? 1 : NO_TEAM);
        EXPECT_EQ(Minimum_Contract_Years(), c.bSeasonOver ? 2 : 1);
        Offer_Contract_Years(FREE_AGENTS, 0, c.years);
        EXPECT_EQ(Vital(FREE_AGENTS, 0, VS_CONTRACT_YEARS), c.offered) << c.years;
        EXPECT_EQ(Vital(FREE_AGENTS, 0, VS_CONTRACT_LENGTH), c.offered) << c.years;
    }
    // The demand follows the years: 1700 over 7 years.
    Offer_Contract_Years(FREE_AGENTS, 0, 7);
    const int32_t sevenYears = Vital(FREE_AGENTS, 0, VS_SALARY);
    Offer_Contract_Years(FREE_AGENTS, 0, 5);
    EXPECT_GT(sevenYears, Vital(FREE_AGENTS, 0, VS_SALARY));
}

TEST_F(ContractOfferTest, LeversFollowYearsBonusSalaryAndCash) {
    // Free agent at week 3 of the season: demands 2580 and bonus 1200 over 5 years.
    Set_Week(3);
    Demanding_Player(FREE_AGENTS, 0, 2000, 25, 3, 2580, 1200, 5);
    struct CASE {
        int32_t years, bonus, cash;
        CONTRACT_LEVERS levers; // fewer, more, smaller, bigger, accept
    };
    const CASE cases[] = {
        {1, 1200, 10000000, {false, true, false, true, true}},
        {7, 1300, 10000000, {true, false, true, true, true}},
        // Cash of $1,400,000: a bigger bonus needs the bonus below 1300.
        {4, 1200, 1400000, {true, true, false, true, true}},
        {4, 1300, 1400000, {true, true, true, false, true}},
        {4, 1400, 1400000, {true, true, true, false, true}},
        {4, 1500, 1400000, {true, true, true, false, false}},
        // In debt: no bigger bonus, and acceptance only while the bonus is covered.
        {4, 1200, -1, {true, true, false, false, false}},
        // A bonus so big that the salary is the minimum cannot grow.
        {2, 6000, 100000000, {true, true, true, false, true}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.years << " years, bonus " << c.bonus << ", cash " << c.cash);
        Set_Cash(0, c.cash);
        Set_Vital_Stat(FREE_AGENTS, 0, VS_BONUS, c.bonus);
        Offer_Contract_Years(FREE_AGENTS, 0, c.years);
        ASSERT_EQ(Vital(FREE_AGENTS, 0, VS_BONUS), c.bonus);
        const CONTRACT_LEVERS levers = Contract_Levers(FREE_AGENTS, 0, 0);
        EXPECT_EQ(levers.bFewerYears, c.levers.bFewerYears);
        EXPECT_EQ(levers.bMoreYears, c.levers.bMoreYears);
        EXPECT_EQ(levers.bSmallerBonus, c.levers.bSmallerBonus);
        EXPECT_EQ(levers.bBiggerBonus, c.levers.bBiggerBonus);
        EXPECT_EQ(levers.bAccept, c.levers.bAccept);
    }
    // The smallest bonus the lever offers is the demand.
    Offer_Contract_Bonus(FREE_AGENTS, 0, 1100);
    EXPECT_EQ(Vital(FREE_AGENTS, 0, VS_BONUS), 1200);
}

TEST_F(ContractOfferTest, CapRoomCountsANewcomersAnnualCost) {
    Demanding_Player(FREE_AGENTS, 0, 2000, 25, 3, 3400, 1700, 5);
    Refresh_Asking_Terms(FREE_AGENTS, 0);
    ASSERT_EQ(Vital(FREE_AGENTS, 0, VS_ANNUAL_COST), 2810 + 1700 / 5);
    Add_Player(1, 0, POS_QB);
    Set_Vital_Stat(1, 0, VS_SALARY, 3000);
    s_Payroll[1] = 70000;
    // The cap is 71,100: a newcomer's 3150 breaks it, the team's own player is in the payroll.
    EXPECT_EQ(Contract_Cap_Room(FREE_AGENTS, 0, 1), 71100 - 70000 - 3150);
    EXPECT_EQ(Contract_Cap_Room(1, 0, 1), 1100);
}

TEST_F(ContractOfferTest, AcceptanceIsRefusedOverTheCapAndPaysTheBonusOnce) {
    Demanding_Player(FREE_AGENTS, 0, 2000, 25, 3, 3400, 1700, 5);
    Refresh_Asking_Terms(FREE_AGENTS, 0);
    Set_Cash(1, 5000000);
    struct CASE {
        int32_t payroll;
        bool bAccepted;
    };
    // Annual cost 3150: 67,950 leaves exactly no room, one more is $1,000 over.
    for (CASE c : {CASE{67951, false}, CASE{67950, true}}) {
        Test_Platform().Clear();
        s_Payroll[1] = c.payroll;
        const int32_t cash = Cash(1);
        EXPECT_EQ(Accept_Contract(FREE_AGENTS, 0, 1), c.bAccepted) << c.payroll;
        EXPECT_EQ(Cash(1), c.bAccepted ? cash - 1700000 : cash);
        if (c.bAccepted) {
            EXPECT_TRUE(Test_Platform().messages.empty());
        } else {
            ASSERT_EQ(Test_Platform().messages.size(), 1u);
            EXPECT_EQ(Test_Platform().messages[0].title, "Salary Cap");
            EXPECT_EQ(Test_Platform().messages[0].text,
                      "That contract would violate the salary cap by $1,000");
        }
    }
    // Without the cash for the bonus nothing is paid.
    Set_Cash(1, 1000000);
    s_Payroll[1] = 0;
    EXPECT_FALSE(Accept_Contract(FREE_AGENTS, 0, 1));
    EXPECT_EQ(Cash(1), 1000000);
}

TEST_F(ContractOfferTest, TheTeamThatHoldsOrReceivesThePlayerPays) {
    Add_Player(0, 0, POS_QB);
    Add_Player(FREE_AGENTS, 0, POS_QB);
    Add_Player(COLLEGE_POOL_FIRST, 0, POS_QB);
    static int s_PayingTeam;
    Set_Contract_Offer_Function([](int, int, int nPayingTeam) -> int {
        s_PayingTeam = nPayingTeam;
        return ID_OK;
    });
    struct CASE {
        int nTeam;
        int nSigningTeam;
        int nPayingTeam;
    };
    // Active human team 2 signs: his own team pays for a league player.
    const CASE cases[] = {{0, 2, 0}, {FREE_AGENTS, 2, 2}, {COLLEGE_POOL_FIRST, 3, 3}};
    for (const CASE& c : cases) {
        s_PayingTeam = NO_TEAM;
        Set_Vital_Stat(c.nTeam, 0, VS_BONUS, 800);
        EXPECT_EQ(Offer_Contract(c.nTeam, 0, c.nSigningTeam), ID_OK);
        EXPECT_EQ(s_PayingTeam, c.nPayingTeam) << c.nTeam;
        EXPECT_EQ(Get_Setting(SETTING_VIEW_TEAM), c.nTeam);
        EXPECT_EQ(Get_Setting(SETTING_VIEW_SLOT), 0);
        EXPECT_EQ(Vital(c.nTeam, 0, VS_BONUS), 0);
    }
    // A free agent signed for no team is no negotiation.
    s_PayingTeam = NO_TEAM;
    EXPECT_EQ(Offer_Contract(FREE_AGENTS, 0, NO_TEAM), 0);
    EXPECT_EQ(s_PayingTeam, NO_TEAM);
    EXPECT_TRUE(Log_Contains("No paying team in Offer_Contract(36,0,-128)"));
}

TEST_F(ContractOfferTest, ARenewalOfASecondHumanTeamIsPaidByThatTeam) {
    for (int t : {0, 1}) Team_Block(t).values[TEAM_CONTROL] = CONTROL_HUMAN;
    Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, 0);
    Demanding_Player(1, 0, 2000, 25, 3, 2720, 1300, 5);
    Set_Vital_Stat(1, 0, VS_CONTRACT_YEARS, 1);
    Set_Cash(1, 1000000);
    static int s_PayingTeam;
    s_PayingTeam = NO_TEAM;
    Set_Contract_Offer_Function([](int, int, int nPayingTeam) -> int {
        s_PayingTeam = nPayingTeam;
        return ID_OK;
    });
    EXPECT_EQ(Check_Renew_Contract(1, 0), 1);
    EXPECT_EQ(s_PayingTeam, 1);
}

} // namespace
