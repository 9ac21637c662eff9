// The roster as the Roster screen lists it: rows, the five orders, the cap
// line, the listed team and the release rule.
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "managers/roster_list.h"
#include "test_league.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int TEAM = 2;
constexpr int OTHER = 5;

// Payroll by team number in thousands of dollars, read through Payroll_Figures. It outlives a
// single test, so TearDown sets it back to zero.
int32_t g_Payroll[LEAGUE_TEAMS] = {};

// Stands in for the financial statistics lookup: the payroll comes from g_Payroll, so a test can
// set it without building contracts, and every other statistic is passed on to the stored value.
// The team number is checked before it is used as an index.
int32_t Payroll_Figures(int nTeam, int index) {
    if (index == FS_PAYROLL && League_Team_Number(nTeam)) return g_Payroll[nTeam];
    return Get_Stored_Financial_Stat(nTeam, index);
}

// One row of the sample roster. Its index in PLAYERS becomes the roster slot, and salary is in
// thousands of dollars, so 2500 is shown as $2,500,000.
struct PLAYER {
    const char* first;
    const char* last;
    int position;
    int32_t age;
    int32_t salary;
    int32_t years;
};

// Slot order; equal keys in every column, so that the orders must be stable.
constexpr PLAYER PLAYERS[] = {
    {"Al", "Young", POS_WR, 30, 900, 3},    // 0
    {"Bo", "de Silva", POS_QB, 24, 900, 2}, // 1
    {"Cy", "Adams", POS_WR, 30, 2500, 4},   // 2
    {"Di", "Moss", POS_QB, 35, 400, 1},     // 3
    {"Ed", "Adams", POS_K, 24, 900, 2},     // 4
};

// Gives TEAM the five sample players in slots 0 to 4 and leaves OTHER without any. The payroll
// function is installed globally, so TearDown has to remove it or later tests would read g_Payroll
// too.
class RosterListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Test_League();
        Make_Team(TEAM, "Denver", "Peaks", 0, "DEN");
        Make_Team(OTHER, "Austin", "Bats", 4, "AUS");
        for (int s = 0; s < static_cast<int>(std::size(PLAYERS)); ++s) {
            const PLAYER& p = PLAYERS[s];
            Make_Player(TEAM, s, 100 + s, p.position);
            Set_First_Name(TEAM, s, p.first);
            Set_Last_Name(TEAM, s, p.last);
            Set_Vital_Stat(TEAM, s, VS_AGE, p.age);
            Set_Vital_Stat(TEAM, s, VS_SALARY, p.salary);
            Set_Vital_Stat(TEAM, s, VS_CONTRACT_YEARS, p.years);
        }
        Set_Financial_Stat_Function(Payroll_Figures);
    }
    void TearDown() override {
        Set_Financial_Stat_Function(nullptr);
        for (int32_t& p : g_Payroll) p = 0;
    }
    // Copies just the first rows.count entries, so comparing the vectors checks the number of rows
    // as well as their order.
    static std::vector<int> Slots(ROSTER_ORDER order) {
        const ROSTER_ROWS rows = Order_Roster(TEAM, order);
        return {rows.slots, rows.slots + rows.count};
    }
    static std::string Row(int nPlayer) {
        char row[256];
        Roster_Row_Text(TEAM, nPlayer, row, sizeof row);
        return row;
    }
};

TEST_F(RosterListTest, EachOrderKeepsEqualKeysInSlotOrder) {
    const struct {
        ROSTER_ORDER order;
        std::vector<int> slots;
    } CASES[] = {
        {ROSTER_BY_SLOT, {0, 1, 2, 3, 4}},
        {ROSTER_BY_SALARY, {2, 0, 1, 4, 3}},   // highest first; 900 three times in slot order
        {ROSTER_BY_POSITION, {1, 3, 0, 2, 4}}, // quarterbacks first
        {ROSTER_BY_AGE, {3, 0, 2, 1, 4}},      // oldest first
        {ROSTER_BY_NAME, {2, 4, 1, 3, 0}},     // "de Silva" among the capitals; the two Adams by first name
    };
    for (const auto& c : CASES) EXPECT_EQ(Slots(c.order), c.slots) << "order " << c.order;
}

// With slot 1 cleared, rows still carry the real slot numbers and are not renumbered: by position
// the remaining quarterback in slot 3 comes first. NO_TEAM yields zero rows.
TEST_F(RosterListTest, GapsInTheRosterAreSkipped) {
    Clear_Player(TEAM, 1);
    EXPECT_EQ(Slots(ROSTER_BY_SLOT), (std::vector<int>{0, 2, 3, 4}));
    EXPECT_EQ(Slots(ROSTER_BY_POSITION), (std::vector<int>{3, 0, 2, 4}));
    EXPECT_EQ(Order_Roster(NO_TEAM, ROSTER_BY_NAME).count, 0);
}

TEST_F(RosterListTest, RowsShowTheSalaryAtLeastTheMinimumAndExpiringContractsInParentheses) {
    // A salary of 100 would read $100,000; the row shows the minimum of $225,000 instead.
    Set_Vital_Stat(TEAM, 3, VS_SALARY, 100);
    EXPECT_EQ(Row(2), "Adams, Cy\t   WR\t30\t$2,500,000\t 4");
    EXPECT_EQ(Row(3), "Moss, Di\t   QB\t35\t  $225,000\t 1");

    // Once the championship is decided, a contract with a year or less left
    // is expiring.
    Set_Week(22);
    // The week alone is not relied on: the playoff slots are filled too, and the assertion below
    // proves the championship counts as decided before the rows are compared. Moss has one year
    // left and gets parentheses, Adams has four and stays as he was.
    Set_Playoff_Team(28, TEAM);
    Set_Playoff_Team(30, TEAM);
    ASSERT_TRUE(Championship_Decided());
    EXPECT_EQ(Row(3), "(Moss, Di)\t   QB\t35\t  $225,000\t 1");
    EXPECT_EQ(Row(2), "Adams, Cy\t   WR\t30\t$2,500,000\t 4");
}

// Room is the cap less the payroll in thousands: 70,000 - 68,766 = 1,234, printed with ",000"
// after it. No room at all already reads as OVER, and the same suffix turns 0 into "$0,000".
TEST_F(RosterListTest, TheCapLineSaysOverFromZeroRoomDown) {
    Set_League_Value(LV_SALARY_CAP, 70000000);
    const struct {
        int32_t payroll;
        const char* line;
    } CASES[] = {
        {68766, "$1,234,000 under salary cap"},
        {69999, "$1,000 under salary cap"},
        {70000, "$0,000 OVER salary cap"},
        {72500, "$2,500,000 OVER salary cap"},
    };
    for (const auto& c : CASES) {
        g_Payroll[TEAM] = c.payroll;
        char line[64];
        Salary_Cap_Line(TEAM, line, sizeof line);
        EXPECT_STREQ(line, c.line) << c.payroll;
    }
}

// The shown team is ignored until commissioner mode is on. A shown number without a team falls
// back to the active human team.
TEST_F(RosterListTest, TheListedTeamIsTheViewedTeamOnlyInCommissionerMode) {
    Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, TEAM);
    Set_Setting(SETTING_SHOWN_TEAM, OTHER);
    EXPECT_EQ(Roster_Listed_Team(), TEAM);
    Set_Setting(SETTING_COMMISSIONER, 1);
    EXPECT_EQ(Roster_Listed_Team(), OTHER);
    Set_Setting(SETTING_SHOWN_TEAM, 30); // no team there
    EXPECT_EQ(Roster_Listed_Team(), TEAM);
}

// The release rule asks the roster of the team listed, whatever team the
// user is managing.
TEST_F(RosterListTest, ReleasingNeedsMorePlayersThanTheListedTeamsMinimum) {
    // Clears all slots first, so the team ends up with exactly count players whatever it held
    // before.
    auto fill = [](int nTeam, int count) {
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) Clear_Player(nTeam, s);
        for (int s = 0; s < count; ++s) Make_Player(nTeam, s, 1000 * (nTeam + 1) + s, POS_LB);
    };
    // Roster_Room serves here as the limit: a team holding exactly that many players may not
    // release one, a team with one more may.
    const int minimum = Roster_Room(OTHER);
    // The two teams are given opposite answers, so a rule that looked at the wrong roster would
    // fail; the fills below then swap the roles.
    fill(TEAM, PLAYERS_PER_TEAM);
    fill(OTHER, minimum);
    EXPECT_FALSE(Roster_Release_Allowed(OTHER));
    EXPECT_TRUE(Roster_Release_Allowed(TEAM));
    fill(OTHER, minimum + 1);
    EXPECT_TRUE(Roster_Release_Allowed(OTHER));
    fill(TEAM, Roster_Room(TEAM));
    EXPECT_FALSE(Roster_Release_Allowed(TEAM));
    EXPECT_FALSE(Roster_Release_Allowed(NO_TEAM));
}

} // namespace
