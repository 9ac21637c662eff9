// The commissioner's contract tools: Balance Payrolls on a small league (the
// cash each team is paid, the contracts scaled and rounded) and on the
// default league, and Recalculate Contracts on the default league.
#include "database/financial_stats.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "default_league.h"
#include "lifecycle/contract_tools.h"
#include "lifecycle/contracts.h"
#include "test_league.h"

#include <gtest/gtest.h>

namespace {

// One contract before and after balancing. Salaries, bonuses and payrolls count thousands of
// dollars, while a team's cash counts single dollars. The length has no balanced counterpart; it
// spreads the bonus over the years when a payroll is added up.
struct CONTRACT {
    int nTeam;
    int nPlayer;
    int32_t salary;
    int32_t bonus;
    int32_t length;
    int32_t balancedSalary;
    int32_t balancedBonus;
};

// The expected figures follow from a target payroll of 67,545, the amount the empty team 2 is
// paid. A team's factor is target * 1000 / payroll to the nearest whole: 67,545,000 / 69,465 =
// 972.4 gives 972, and 67,545,000 / 30,000 = 2251.5 gives 2252. Salaries and bonuses are scaled by
// factor / 1000 and rounded up to tens, and the gap between old payroll and target goes to or from
// the team's cash.
TEST(ContractToolsTest, BalancePayrollsScalesEveryTeamToTheSamePayroll) {
    Start_Test_League();
    for (int t = 0; t < 3; ++t) Make_Team(t, "City", "Team", 0);
    // Team 0 pays 69,465 (factor 972), team 1 30,000 (factor 2252), team 2
    // nothing; team 3 does not exist.
    const CONTRACT contracts[] = {
        {0, 0, 45000, 9000, 3, 43740, 8750}, // bonus 8748 rounded up to 10
        {0, 1, 21000, 0, 2, 20420, 0},       // 20412 rounded up; no bonus stays none
        {0, 2, 240, 0, 3, 240, 0},           // 233 rounded up to 240
        {0, 3, 225, 0, 3, 225, 0},           // 219: never below the minimum
        {1, 0, 28999, 0, 0, 65310, 0},       // 65306
        {1, 1, 1001, 0, 0, 2260, 0},         // 2254
        {FREE_AGENTS, 0, 5000, 500, 2, 5000, 500},
    };
    int32_t id = 1;
    for (const CONTRACT& c : contracts) {
        Make_Player(c.nTeam, c.nPlayer, id++, POS_QB);
        Set_Vital_Stat(c.nTeam, c.nPlayer, VS_SALARY, c.salary);
        Set_Vital_Stat(c.nTeam, c.nPlayer, VS_BONUS, c.bonus);
        Set_Vital_Stat(c.nTeam, c.nPlayer, VS_CONTRACT_LENGTH, c.length);
    }
    // Team 3 gets cash too, although it was not made, so that the end of the test can show it is
    // passed over.
    for (int t = 0; t < 4; ++t) Set_Team_Financial_Stat(t, FS_CASH, 5000000);
    // Confirms the hand-worked starting point: 45,000 + 9,000 / 3 + 21,000 + 240 + 225. A bonus
    // weighs on the payroll with one year's share.
    ASSERT_EQ(Get_Team_Financial_Stat(0, FS_PAYROLL), 69465);

    Balance_Payrolls();

    for (const CONTRACT& c : contracts) {
        EXPECT_EQ(Get_Vital_Stat(c.nTeam, c.nPlayer, VS_SALARY), c.balancedSalary) << c.nTeam << c.nPlayer;
        EXPECT_EQ(Get_Vital_Stat(c.nTeam, c.nPlayer, VS_BONUS), c.balancedBonus) << c.nTeam << c.nPlayer;
    }
    // Team 0 was 69,465 - 67,545 = 1,920 over the target and pays that many thousands; team 1 was
    // 37,545 under and receives them.
    EXPECT_EQ(Get_Team_Financial_Stat(0, FS_CASH), 5000000 - 1920000);
    EXPECT_EQ(Get_Team_Financial_Stat(1, FS_CASH), 5000000 + 37545000);
    EXPECT_EQ(Get_Team_Financial_Stat(2, FS_CASH), 5000000 + 67545000) << "a payroll of 0 is paid in full";
    EXPECT_EQ(Get_Team_Financial_Stat(3, FS_CASH), 5000000) << "no team, no money";
    // Rounding leaves the payrolls near the target, not on it: team 0 ends at 67,541, with 8,750 /
    // 3 cut to 2,916, and team 1 at 67,570.
    EXPECT_EQ(Get_Team_Financial_Stat(0, FS_PAYROLL), 43740 + 8750 / 3 + 20420 + 240 + 225);
    EXPECT_EQ(Get_Team_Financial_Stat(1, FS_PAYROLL), 65310 + 2260);
}

// The default league, each contract of a pool team kept to compare.
class DefaultLeagueContractsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Default_League_Season(false);
        // The copies must be taken after the league is set up and before a tool runs.
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) m_FreeAgent[s] = Player_Record(FREE_AGENTS, s);
    }
    void TearDown() override { End_Default_League_Season(); }
    void Expect_Free_Agents_Untouched() const {
        // A failed ASSERT leaves this helper, not the calling test, so the tests call it last.
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            for (int v : {VS_SALARY, VS_BONUS, VS_CONTRACT_YEARS, VS_CONTRACT_LENGTH})
                ASSERT_EQ(Player_Record(FREE_AGENTS, s).vital[v], m_FreeAgent[s].vital[v]) << s;
        }
    }
    PLAYER_RECORD m_FreeAgent[PLAYERS_PER_TEAM];
};

TEST_F(DefaultLeagueContractsTest, BalancedPayrollsLieWithinOnePercentOfTheTarget) {
    Balance_Payrolls();
    int teams = 0;
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (!Valid_Team(t)) continue;
        ++teams;
        const int32_t payroll = Get_Team_Financial_Stat(t, FS_PAYROLL);
        // Rounding up and the minimum salary keep a payroll from hitting the target exactly, hence
        // the margin.
        EXPECT_NEAR(payroll, BALANCED_PAYROLL, BALANCED_PAYROLL / 100) << t;
        for (int s = 0; s < Count_Players(t); ++s)
            ASSERT_GE(Get_Vital_Stat(t, s, VS_SALARY), 225) << t << " " << s;
    }
    // Guards against a loop that skipped its teams and so checked nothing.
    EXPECT_EQ(teams, 32);
    Expect_Free_Agents_Untouched();
}

TEST_F(DefaultLeagueContractsTest, RecalculatedContractsRunTheirLengthFromTheExperience) {
    Recalculate_Contracts();
    int players = 0;
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        for (int s = 0; s < PLAYERS_PER_TEAM && Valid_Team(t); ++s) {
            if (!Player_Exists(t, s)) continue;
            ++players;
            const int32_t length = Get_Vital_Stat(t, s, VS_CONTRACT_LENGTH);
            const int32_t left = Get_Vital_Stat(t, s, VS_CONTRACT_YEARS);
            const int32_t experience = Get_Vital_Stat(t, s, VS_EXPERIENCE);
            ASSERT_EQ(length, Get_Contract_Length_Demand(t, s)) << t << " " << s;
            ASSERT_GE(length, 2);
            ASSERT_LE(length, 7);
            // The years left are the remainder of experience by length. With length 3, an
            // experience of 5 leaves 2 years; an experience of 6 has remainder 0, which stands for
            // a full contract of 3, so the result stays between 1 and the length.
            ASSERT_EQ(left, experience % length == 0 ? length : experience % length) << t << " " << s;
            const int32_t salary = Get_Vital_Stat(t, s, VS_SALARY);
            ASSERT_GE(salary, 225);
            // Multiplied before dividing, so the fraction is cut once: length 4 and salary 1,000
            // give 4,000 / 3 = 1,333.
            ASSERT_EQ(Get_Vital_Stat(t, s, VS_BONUS), length * salary / 3) << t << " " << s;
            // The salary is his demand for those years with his bonus demand.
            Set_Vital_Stat(t, s, VS_BONUS, 0);
            // Works the demand out again over the stored contract, which is why the salary was
            // read beforehand.
            Set_Contract_Demand(t, s);
            ASSERT_EQ(Get_Vital_Stat(t, s, VS_SALARY), salary) << t << " " << s;
        }
    }
    EXPECT_GT(players, 1500);
    Expect_Free_Agents_Untouched();
}

TEST(ContractToolsTest, SalariesRoundUpToTensAboveTheMinimum) {
    // The minimum of 225 is no multiple of ten and still stays as it is; from 226 on the next ten
    // is taken, and 2260 is left alone.
    const int32_t cases[][2] = {{-5, 225}, {0, 225}, {225, 225}, {226, 230}, {2251, 2260}, {2260, 2260}};
    for (const auto& c : cases) EXPECT_EQ(Round_Salary(c[0]), c[1]) << c[0];
}

} // namespace
