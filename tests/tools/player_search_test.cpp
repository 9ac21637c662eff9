/*
 * Checks the player search without its dialog: which players a set of criteria finds, how a found
 * player is described, and what the user can do to get him. A small league is built for each test,
 * with surnames and numbers picked so that one changed criterion visibly alters the result.
 * Criteria go into Find_Players, which fills an array of team and slot pairs; the row, status and
 * action functions then take such a pair. Draft state, the human team and the user's last criteria
 * live in shared league values and settings, so the order in which a test sets them matters.
 */
#include "base/text_format.h"
#include "database/financial_stats.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "game/player_search.h"
#include "lifecycle/fantasy_draft.h"
#include "test_league.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Two teams with two players each, plus one free agent, one Hall of Fame member and one college
// player. Surnames other than Jones contain "smith" in differing case and position within the
// word.
class PlayerSearchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Test_League();
        Set_League_Value(LV_BASE_YEAR, 2003);
        // The cap is in dollars, while player salaries and payrolls are in thousands: 70000000
        // here corresponds to a payroll of 70000.
        Set_League_Value(LV_SALARY_CAP, 70000000);
        Make_Team(0, "Akron", "Aces", 0, "AKR");
        Make_Team(1, "Boise", "Bears", 0, "BOI");
        Team_Block(0).values[TEAM_CONTROL] = CONTROL_HUMAN;
        Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, 0);
        Add(0, 0, POS_QB, "Sam", "Smithson", 27, 900);
        Add(0, 1, POS_RB, "Al", "Goldsmith", 24, 400);
        Add(1, 0, POS_QB, "Bo", "Jones", 30, 3000);
        Add(1, 1, POS_QB, "Cy", "SMITH", 22, 225);
        Add(FREE_AGENTS, 0, POS_QB, "Di", "Blacksmith", 35, 600);
        Add(HALL_OF_FAME, 0, POS_QB, "Ed", "Smith", 40, 225);
        Add(COLLEGE_POOL_FIRST, 0, POS_QB, "Fy", "Smithers", 21, 225);
        // No reordering of the computer rosters under the test's feet.
        Set_Setting(SETTING_FIND_DEPTH_CHARTS_ORDERED, 1);
    }
    // Removes the replacement that the status line test installs; it reads a local variable of
    // that test and must not be called once the test has returned.
    void TearDown() override { Set_Financial_Stat_Function(nullptr); }
    static void Add(int nTeam, int nPlayer, int position, const char* first, const char* last, int32_t age,
                    int32_t salary) {
        // The ID is built from team and slot, so it stays unique as long as slots remain below
        // 100: team 1, slot 79 gives 1179.
        Make_Player(nTeam, nPlayer, 1000 + 100 * nTeam + nPlayer, position);
        Set_First_Name(nTeam, nPlayer, first);
        Set_Last_Name(nTeam, nPlayer, last);
        Set_Vital_Stat(nTeam, nPlayer, VS_AGE, age);
        Set_Vital_Stat(nTeam, nPlayer, VS_SALARY, salary);
    }
    // Criteria wide enough to let the whole fixture through: the salary limit is 100000 thousand
    // and the age limit lies above the oldest player's 40. Name and minimum ratings keep their
    // defaults.
    static PLAYER_SEARCH Anyone() {
        PLAYER_SEARCH search;
        search.position = FIND_ANY_POSITION;
        search.salaryLimit = 100000;
        search.ageLimit = 99;
        return search;
    }
    // Turns the found pairs into last names in the order found, so a comparison checks the order
    // as well as the selection.
    static std::vector<std::string> Names(const PLAYER_SEARCH& search) {
        FOUND_PLAYER found[MOST_FOUND_PLAYERS];
        const int count = Find_Players(search, found);
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            char name[PLAYER_NAME_SIZE];
            Get_Last_Name(found[i].nTeam, found[i].nPlayer, name);
            names.push_back(name);
        }
        return names;
    }
    using NAMES = std::vector<std::string>;
};

TEST_F(PlayerSearchTest, EachCriterionNarrowsTheSearch) {
    // Starts from the widest criteria and applies one change, so a table row states just what
    // differs from Anyone().
    const auto criteria = [](auto change) {
        PLAYER_SEARCH search = Anyone();
        change(search);
        return search;
    };
    // Ed Smith of the Hall of Fame and the college player appear in none of the rows. The salary
    // limit is inclusive: 900 still finds Smithson, who earns exactly that, and 899 drops him. The
    // age limit is exclusive, so 27 leaves him out. Names match anywhere and regardless of case,
    // hence both Goldsmith and SMITH for "smith".
    const struct {
        PLAYER_SEARCH search;
        NAMES found;
    } CASES[] = {
        {Anyone(), {"Smithson", "Goldsmith", "Jones", "SMITH", "Blacksmith"}},
        {criteria([](PLAYER_SEARCH& s) { s.name = "smith"; }),
         {"Smithson", "Goldsmith", "SMITH", "Blacksmith"}},
        {criteria([](PLAYER_SEARCH& s) {
             s.name = "smith";
             s.position = POS_QB;
         }),
         {"Smithson", "SMITH", "Blacksmith"}},
        {criteria([](PLAYER_SEARCH& s) { s.name = "sam smi"; }),
         {"Smithson"}}, // the full name, first name first
        {criteria([](PLAYER_SEARCH& s) { s.name = "xyz"; }), {}},
        {criteria([](PLAYER_SEARCH& s) { s.salaryLimit = 900; }),
         {"Smithson", "Goldsmith", "SMITH", "Blacksmith"}},
        {criteria([](PLAYER_SEARCH& s) { s.salaryLimit = 899; }), {"Goldsmith", "SMITH", "Blacksmith"}},
        {criteria([](PLAYER_SEARCH& s) { s.ageLimit = 27; }), {"Goldsmith", "SMITH"}}, // younger than
        {criteria([](PLAYER_SEARCH& s) { s.position = POS_RB; }), {"Goldsmith"}},
        {criteria([](PLAYER_SEARCH& s) { s.position = POS_K; }), {}},
    };
    for (const auto& c : CASES)
        EXPECT_EQ(Names(c.search), c.found) << c.search.name << " " << c.search.position;
}

TEST_F(PlayerSearchTest, MinimumRatingsCountOnlyForAPosition) {
    // Accuracy and the other passing ratings read 50 without statistics.
    PLAYER_SEARCH search = Anyone();
    search.position = POS_QB;
    for (int32_t& minimum : search.minimums) minimum = 50;
    EXPECT_EQ(Names(search), (NAMES{"Smithson", "Jones", "SMITH", "Blacksmith"}));
    // A rating equal to the minimum passes, as the 50s above show; raising a single one to 51 is
    // enough to reject all the quarterbacks.
    search.minimums[0] = 51;
    EXPECT_EQ(Names(search), NAMES{});
    search.position = FIND_ANY_POSITION;
    EXPECT_EQ(Names(search).size(), 5u) << "any player: the minimums are ignored";
    // A position without a fifth rating ignores the fifth minimum.
    search.position = POS_RB;
    for (int32_t& minimum : search.minimums) minimum = 0;
    search.minimums[4] = 100;
    EXPECT_EQ(Names(search), NAMES{}) << "a running back has Hands";
    // The same man becomes a guard while the fifth minimum stays at 100. He is found now, because
    // that minimum has no rating to be compared with.
    Set_Vital_Stat(0, 1, VS_POSITION, POS_G);
    search.position = POS_G;
    EXPECT_EQ(Names(search), NAMES{"Goldsmith"});
}

TEST_F(PlayerSearchTest, TheCollegePoolIsSearchedOnlyDuringItsDraftAndFantasyDraftsOnlyShowTheUndrafted) {
    PLAYER_SEARCH search = Anyone();
    search.name = "smith";
    // Round 0 is the state in which the college pool is searched; Smithers comes last, after the
    // teams and the free agents.
    Set_Setting(SETTING_DRAFT_ROUND, 0);
    EXPECT_EQ(Names(search), (NAMES{"Smithson", "Goldsmith", "SMITH", "Blacksmith", "Smithers"}));
    char row[2 * TEXT_HELPER_SIZE];
    // A row is the name, a tab and the whereabouts: the team's full name, or a word for players
    // who have no team.
    Found_Player_Row(COLLEGE_POOL_FIRST, 0, row, sizeof row);
    EXPECT_STREQ(row, "Smithers, Fy\tUndrafted");
    Found_Player_Row(1, 1, row, sizeof row);
    EXPECT_STREQ(row, "SMITH, Cy\tBoise Bears");
    Found_Player_Row(FREE_AGENTS, 0, row, sizeof row);
    EXPECT_STREQ(row, "Blacksmith, Di\tFree Agent");

    Set_Setting(SETTING_DRAFT_ROUND, 7);
    Set_League_Value(LV_FANTASY_DRAFT_STATE, FANTASY_RUNNING);
    // A destination team marks Smithson as drafted, so he drops out although he still sits in team
    // 0. Smithers is gone as well, with the round now at 7.
    Set_Vital_Stat(0, 0, VS_DESTINATION_TEAM, 1);
    EXPECT_EQ(Names(search), (NAMES{"Goldsmith", "SMITH", "Blacksmith"}));
}

TEST_F(PlayerSearchTest, OnlyTheFirstHundredAreListedInTeamAndSlotOrder) {
    // Fills slots 2 to 79 of both teams, which makes 80 players each and 161 matches with the free
    // agent. The first 80 results are team 0, so index 80 is team 1, slot 0 and index 99 is slot
    // 19.
    for (int s = 2; s < 80; ++s) Add(0, s, POS_LB, "Lee", "Many", 25, 300);
    for (int s = 2; s < 80; ++s) Add(1, s, POS_LB, "Lee", "Many", 25, 300);
    FOUND_PLAYER found[MOST_FOUND_PLAYERS];
    ASSERT_EQ(Find_Players(Anyone(), found), MOST_FOUND_PLAYERS);
    EXPECT_EQ(found[0].nTeam, 0);
    EXPECT_EQ(found[79].nTeam, 0);
    EXPECT_EQ(found[79].nPlayer, 79);
    EXPECT_EQ(found[80].nTeam, 1);
    EXPECT_EQ(found[80].nPlayer, 0);
    EXPECT_EQ(found[99].nPlayer, 19);
}

TEST_F(PlayerSearchTest, TheFirstSearchOrdersTheComputerDepthChartsOnce) {
    // Opening the search clears the flag that SetUp had set, and the next Find_Players sets it
    // again. The flag is what keeps later searches from repeating the ordering.
    Open_Player_Search();
    EXPECT_EQ(Get_Setting(SETTING_FIND_DEPTH_CHARTS_ORDERED), 0);
    FOUND_PLAYER found[MOST_FOUND_PLAYERS];
    Find_Players(Anyone(), found);
    EXPECT_EQ(Get_Setting(SETTING_FIND_DEPTH_CHARTS_ORDERED), 1);
}

TEST_F(PlayerSearchTest, TheCriteriaAreKeptInTheSettings) {
    PLAYER_SEARCH search;
    search.position = POS_CB;
    search.name = "not kept";
    search.salaryLimit = 1500;
    search.ageLimit = 31;
    // The distinct values 60, 61 and so on reveal a minimum saved to the wrong place; they occupy
    // consecutive settings, so the fifth one reads 64.
    for (int i = 0; i < FIND_MINIMUMS; ++i) search.minimums[i] = 60 + i;
    Save_Player_Search(search);
    const PLAYER_SEARCH saved = Saved_Player_Search();
    EXPECT_EQ(saved.position, POS_CB);
    EXPECT_EQ(saved.name, "");
    EXPECT_EQ(saved.salaryLimit, 1500);
    EXPECT_EQ(saved.ageLimit, 31);
    for (int i = 0; i < FIND_MINIMUMS; ++i) EXPECT_EQ(saved.minimums[i], 60 + i);
    EXPECT_EQ(Get_Setting(SETTING_FIND_SALARY), 1500);
    EXPECT_EQ(Get_Setting(SETTING_FIND_MINIMUM + 4), 64);
}

TEST_F(PlayerSearchTest, GoGetNeverTradesWithHimselfNorSignsCollegePlayers) {
    const struct {
        int nTeam;
        GO_GET_ACTION action;
    } CASES[] = {{0, GO_GET_NOTHING},
                 {1, GO_GET_TRADE},
                 {FREE_AGENTS, GO_GET_FREE_AGENT},
                 {HALL_OF_FAME, GO_GET_NOTHING},
                 {COLLEGE_POOL_FIRST, GO_GET_NOTHING}};
    // Commissioner mode must make no difference to the action, so the whole table runs with it off
    // and on.
    for (int commissioner : {0, 1}) {
        Set_Setting(SETTING_COMMISSIONER, commissioner);
        for (const auto& c : CASES) EXPECT_EQ(Go_Get_Action(c.nTeam, 0), c.action) << c.nTeam;
    }
    // Unlike Go_Get_Action, this call also acts: it points the view settings at the player, and
    // during a fantasy draft it makes the pick.
    EXPECT_EQ(Go_Get_Player(FREE_AGENTS, 0), GO_GET_FREE_AGENT);
    EXPECT_EQ(Get_Setting(SETTING_VIEW_TEAM), FREE_AGENTS);
    EXPECT_EQ(Get_Setting(SETTING_VIEW_SLOT), 0);
    EXPECT_EQ(Go_Get_Player(1, 1), GO_GET_TRADE);
    EXPECT_EQ(Get_Setting(SETTING_VIEW_TEAM), 1);
    EXPECT_EQ(Get_Setting(SETTING_VIEW_SLOT), 1);

    // A fantasy draft: the user's team on the clock drafts anyone undrafted,
    // his own players too; nobody while no team of his is on the clock.
    Start_Fantasy_Draft(ORDER_ALPHABETICAL, ORDER_REPEAT_FIRST);
    // Alphabetical order puts Akron, the human team, first. The checks below depend on that, so
    // the test stops here if another team is on the clock.
    ASSERT_EQ(Fantasy_Team_On_Clock(), 0);
    EXPECT_EQ(Go_Get_Action(0, 0), GO_GET_DRAFT);
    EXPECT_EQ(Go_Get_Action(HALL_OF_FAME, 0), GO_GET_NOTHING);
    EXPECT_EQ(Go_Get_Player(1, 1), GO_GET_DRAFT);
    // The pick is recorded as a destination, team 0, while the player stays in his slot at team 1.
    EXPECT_EQ(Get_Vital_Stat(1, 1, VS_DESTINATION_TEAM), 0);
    EXPECT_EQ(Go_Get_Action(1, 1), GO_GET_NOTHING) << "drafted already";
    Abandon_Fantasy_Draft();
}

TEST_F(PlayerSearchTest, TheStatusLinesTellWhatThePlayerAndHisTeamWant) {
    int32_t payroll = 0;
    // The replacement function captures nothing, so it reaches the local payroll through this
    // static pointer. It answers for the payroll alone and passes other figures on to the stored
    // values.
    static int32_t* s_pPayroll = nullptr;
    s_pPayroll = &payroll;
    Set_Financial_Stat_Function([](int nTeam, int index) {
        return index == FS_PAYROLL ? *s_pPayroll : Get_Stored_Financial_Stat(nTeam, index);
    });
    std::string lines[2];
    const struct {
        int32_t payroll;
        const char* line;
    } CAP_LINES[] = {{71000, "The Bears are exceeding the salary cap"},
                     {65000, "The Bears currently have a $65,000,000 total payroll"},
                     {65001, "The Bears are $4,999,000 under the salary cap"},
                     {70000, "The Bears are $0,000 under the salary cap"}};
    for (const auto& c : CAP_LINES) {
        payroll = c.payroll;
        Found_Player_Status(1, 0, &lines[0], &lines[1]);
        EXPECT_EQ(lines[1], c.line) << c.payroll;
    }
    // The wording in between depends on the team's needs, so just the start and the closing dots
    // are compared.
    EXPECT_EQ(lines[0].rfind("Boise is seeking ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[0].substr(lines[0].size() - 3), "...");

    payroll = 60000;
    Found_Player_Status(FREE_AGENTS, 0, &lines[0], &lines[1]);
    EXPECT_EQ(lines[0], "Di Blacksmith is seeking a $600,000 salary");
    EXPECT_EQ(lines[1], "The Aces currently have a $60,000,000 total payroll") << "the user's team";

    Set_League_Value(LV_FANTASY_DRAFT_STATE, FANTASY_RUNNING);
    Set_Vital_Stat(1, 1, VS_CONTRACT_YEARS, 2);
    Found_Player_Status(1, 1, &lines[0], &lines[1]);
    EXPECT_EQ(lines[0], FANTASY_SEARCH_NOTE);
    // While the fantasy draft runs, the second line describes the player instead of a payroll. Two
    // contract years from 2003 give 2005, and the salary of 225 is written out as $225,000.
    EXPECT_EQ(lines[1], "SMITH (Poor/Poor/Poor/Poor) is 22, earning $225,000 thru 2005.");
}

} // namespace
