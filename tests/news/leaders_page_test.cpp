/*
 * Tests the leaders page: who ranks under a heading, how values read, and how the four lists are
 * drawn and clicked. Settings 9 to 12 hold the headings of the boxes, 13 the league filter and 14
 * the span of the statistics. From these, Build_Leader_Lists makes the ranked entries that
 * Get_Leader_Entry and the row clicks read. Drawing builds the lists as well, so a test must build
 * or draw after changing a setting or statistic and before it looks at a row.
 */
#include "database/player_record.h"
#include "database/team_record.h"
#include "news/league_pages.h"
#include "platform/headless/recording_context.h"
#include "platform/page.h"
#include "resources/dialog_numbers.h"
#include "shell/commands.h"
#include "test_league.h"
#include "test_support.h"
#include "ui/pictures.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// Positions in the page's table of headings, limited to those the tests name. They are the values
// kept in settings 9 to 12 and must follow the table's order.
enum HEADING : int32_t {
    H_PASSES = 0,
    H_COMPLETION_PCT = 3,
    H_KICK_RETURN_TDS = 9,
    H_RUSH_YARDS = 11,
    H_PUNT_RETURN_TDS = 19,
    H_TACKLES = 20,
    H_CAP_IMPACT = 29,
};

// The ID combines team and slot, so team 2, slot 0 gets 3001. It stays unique as long as a team
// has fewer than 1000 slots.
void Make_Named_Player(int nTeam, int nPlayer, int position, const char* last, const char* first) {
    Make_Player(nTeam, nPlayer, 1000 * (nTeam + 1) + nPlayer + 1, position);
    Set_Last_Name(nTeam, nPlayer, last);
    Set_First_Name(nTeam, nPlayer, first);
}

void Stat(int nTeam, int nPlayer, int stat, int32_t value, int type = THIS_SEASON) {
    Set_Season_Stat(nTeam, nPlayer, type, stat, value);
}

// Two leagues of two teams each, and the free agents.
class LeadersPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Test_League();
        Init_Picture_Caches();
        Set_League_Name(0, "Northern");
        Set_League_Name(1, "Southern");
        // The fourth argument decides the league: 0 puts Albany into league 0, while the 4 of
        // Boston and Chicago belongs to the other. Only Albany's two players therefore pass the
        // filter for league 0.
        Make_Team(0, "Albany", "Anchors", 0, "ALB");
        Make_Team(1, "Boston", "Bears", 4, "BOS");
        Make_Team(2, "Chicago", "Comets", 4, "CHI");
        Make_Team(3, "Denver", "Dragons", 5, "DEN");
        Set_Team_Stat(1, TEAM_CONTROL, CONTROL_HUMAN);
        Make_Named_Player(0, 0, POS_RB, "Adams", "Al");
        Make_Named_Player(0, 1, POS_RB, "Baker", "Bo");
        Make_Named_Player(1, 0, POS_RB, "Clark", "Cy");
        Make_Named_Player(2, 0, POS_RB, "Dunn", "Di");
        Make_Named_Player(FREE_AGENTS, 0, POS_RB, "Evans", "Ed");
        // Statistic 8 is what the rushing yards heading ranks.
        Stat(0, 0, 8, 900);
        Stat(0, 1, 8, 1100);
        Stat(1, 0, 8, 900); // ties Adams: the player met first stays ahead
        Stat(2, 0, 8, 700);
        // The highest value of all, so a free agent who slipped through the filter for one league
        // would show up in first place.
        Stat(FREE_AGENTS, 0, 8, 1500);
        Set_Setting(9, H_RUSH_YARDS);
        Set_Setting(10, H_TACKLES);
        Set_Setting(11, H_PASSES);
        Set_Setting(12, H_CAP_IMPACT);
        Set_Setting(13, 0);
        Set_Setting(14, THIS_SEASON);
        Set_Week(8);
        Set_League_Value(LV_BASE_YEAR, 2003);
    }

    static Recording_Context Draw() {
        Recording_Context dc(PAGE_WIDTH, PAGE_HEIGHT);
        Draw_Leaders_Page(dc);
        return dc;
    }
    // Collects the filled rows of a box from top to bottom as pairs of team and slot. It reads the
    // lists as last built and builds nothing itself.
    static std::vector<std::pair<int, int>> List(int box) {
        std::vector<std::pair<int, int>> list;
        for (int row = 0; row < LEADER_ROWS; ++row) {
            const LEADER_ENTRY e = Get_Leader_Entry(box, row);
            if (e.nTeam != NO_TEAM) list.emplace_back(e.nTeam, e.nPlayer);
        }
        return list;
    }
};

TEST_F(LeadersPageTest, ValueTexts) {
    struct CASE {
        int32_t value;
        int32_t heading;
        const char* text;
    };
    // Values are whole numbers scaled by their heading: tenths for percentages (653 is 65.3),
    // hundredths for heading 5 (812 is 8.12), thousands of dollars for the cap, which turns to
    // millions at 1000. Zero, INT32_MAX and headings outside the table give no text.
    const CASE CASES[] = {
        {12, H_PASSES, "12"},
        {0, H_PASSES, ""},
        {653, H_COMPLETION_PCT, "65.3"},
        {812, 5, "8.12"},
        {999, H_CAP_IMPACT, "$999K"},
        {1250, H_CAP_IMPACT, "$1.25M"},
        {INT32_MAX, H_PASSES, ""},
        {7, NUM_LEADER_HEADINGS, ""},
        {7, -1, ""},
    };
    char text[PAGE_TEXT_SIZE];
    for (const CASE& c : CASES) {
        Leader_Value_Text(c.value, c.heading, text);
        EXPECT_STREQ(text, c.text) << c.value << " in " << c.heading;
    }
}

TEST_F(LeadersPageTest, TheMinimumIsProratedThisSeasonOnly) {
    Make_Named_Player(0, 2, POS_QB, "Ford", "Fy");
    Set_Week(2); // 2 of 17 weeks: the share is 118, the minimum 26 attempts
    // The full minimum is 224 attempts, and 224 * 118 / 1000 is 26.4, so 26 are enough and 25 are
    // not.
    Stat(0, 2, 2, 26);
    EXPECT_TRUE(Leader_Qualifies(0, 2, THIS_SEASON, H_COMPLETION_PCT));
    Stat(0, 2, 2, 25);
    EXPECT_FALSE(Leader_Qualifies(0, 2, THIS_SEASON, H_COMPLETION_PCT));
    // A finished season is not prorated: one attempt below 224 fails although the current week is
    // still 2.
    Stat(0, 2, 2, 223, LAST_SEASON);
    EXPECT_FALSE(Leader_Qualifies(0, 2, LAST_SEASON, H_COMPLETION_PCT));
    Stat(0, 2, 2, 224, LAST_SEASON);
    EXPECT_TRUE(Leader_Qualifies(0, 2, LAST_SEASON, H_COMPLETION_PCT));
    Set_Week(20); // past the regular season the full minimum holds
    // The share stops at the whole season. If it kept growing with the week, the minimum would
    // rise above 224.
    Stat(0, 2, 2, 223);
    EXPECT_FALSE(Leader_Qualifies(0, 2, THIS_SEASON, H_COMPLETION_PCT));
    EXPECT_TRUE(Leader_Qualifies(0, 2, THIS_SEASON, H_PASSES)) << "no minimum";
}

TEST_F(LeadersPageTest, ListsRankByValueWithinTheLeagueFilter) {
    Build_Leader_Lists();
    const std::vector<std::pair<int, int>> league0 = {{0, 1}, {0, 0}};
    EXPECT_EQ(List(0), league0) << "league 0 only; a short list leaves rows empty";
    EXPECT_TRUE(List(1).empty()) << "nobody has a tackle";
    // 2 selects both leagues, and only this choice lets in the free agents, who belong to neither.
    Set_Setting(13, 2);
    Build_Leader_Lists();
    const std::vector<std::pair<int, int>> both = {{FREE_AGENTS, 0}, {0, 1}, {0, 0}, {1, 0}, {2, 0}};
    EXPECT_EQ(List(0), both) << "both leagues rank the free agents; ties keep the first met";
    // 3 is no span of statistics, so nobody is ranked while it is set.
    Set_Setting(14, 3); // the header's click feedback
    Build_Leader_Lists();
    EXPECT_TRUE(List(0).empty());
    Set_Setting(14, LAST_SEASON);
    Build_Leader_Lists();
    EXPECT_TRUE(List(0).empty()) << "last season's statistics are all 0";
}

TEST_F(LeadersPageTest, OnlyTheHeadingsPositionGroupsAreRanked) {
    Make_Named_Player(0, 3, POS_DE, "Gray", "Gus");
    Make_Named_Player(0, 4, POS_T, "Hill", "Hal");
    Stat(0, 3, 16, 2); // a kick return touchdown by a defender does not count
    Stat(0, 3, 19, 1); // a punt return touchdown does
    Stat(0, 1, 16, 1);
    Stat(0, 4, 8, 2000); // a lineman never leads the rushers
    // A player outside the heading's position groups gets the value 0, and a value of 0 is never
    // listed.
    EXPECT_EQ(Leader_Value(0, 3, H_KICK_RETURN_TDS), 0);
    EXPECT_EQ(Leader_Value(0, 1, H_KICK_RETURN_TDS), 1);
    EXPECT_EQ(Leader_Value(0, 3, H_PUNT_RETURN_TDS), 1);
    EXPECT_EQ(Leader_Value(0, 4, H_RUSH_YARDS), 0);
    EXPECT_EQ(Leader_Value(0, 10, H_RUSH_YARDS), 0) << "an empty slot";
    EXPECT_EQ(Leader_Value(0, 1, NUM_LEADER_HEADINGS), 0);
    Set_Vital_Stat(0, 4, VS_SALARY, 1200);
    // A salary is enough for a value here, even for the lineman whom the rushing list ignores.
    EXPECT_GT(Leader_Value(0, 4, H_CAP_IMPACT), 0) << "every group has a cap impact";
}

TEST_F(LeadersPageTest, PageShowsTheListsInTheirBoxes) {
    const Recording_Context dc = Draw();
    ASSERT_NE(dc.Find_Text("NFC Leaders"), nullptr);
    EXPECT_EQ(dc.Find_Text("NFC Leaders")->rect, (Rect{38, 11, 411, 44}));
    EXPECT_EQ(dc.Find_Text("NFC Leaders")->colour, WHITE);
    ASSERT_NE(dc.Find_Text("2003"), nullptr);
    EXPECT_EQ(dc.Find_Text("2003")->rect, (Rect{434, 11, 595, 44}));
    // Box 0 is at the top left and box 1 at the top right; the cap impact of setting 12 is box 3,
    // at the bottom right.
    EXPECT_EQ(dc.Find_Text("Rush Yards")->rect, (Rect{59, 63, 289, 83}));
    EXPECT_EQ(dc.Find_Text("Tackles")->rect, (Rect{333, 63, 563, 83}));
    EXPECT_EQ(dc.Find_Text("Cap Impact")->rect, (Rect{333, 250, 563, 270}));
    const DRAW_CALL* pFirst = dc.Find_Text("Baker, Bo (ALB)");
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->rect, (Rect{67, 85, 237, 102}));
    EXPECT_EQ(pFirst->colour, (Colour{251, 252, 123}));
    const DRAW_CALL* pValue = dc.Find_Text("1100");
    ASSERT_NE(pValue, nullptr);
    // The value stands in the same row as the name, in a column that starts where the name's ends,
    // at 237.
    EXPECT_EQ(pValue->rect, (Rect{237, 85, 282, 102}));
    EXPECT_NE(dc.Find_Text("Adams, Al (ALB)"), nullptr);
    EXPECT_EQ(dc.Find_Text("Clark, Cy (BOS)"), nullptr) << "the other league";

    Set_Setting(13, 2);
    Set_Setting(14, CAREER);
    const Recording_Context both = Draw();
    EXPECT_NE(both.Find_Text("Both Conferences"), nullptr);
    EXPECT_NE(both.Find_Text("Career"), nullptr);
    // The figures were entered for this season, so the span goes back before a name is looked up.
    Set_Setting(14, THIS_SEASON);
    const Recording_Context human = Draw();
    const DRAW_CALL* pHuman = human.Find_Text("Clark, Cy (BOS)");
    ASSERT_NE(pHuman, nullptr);
    // Boston is the human player's team, and its players are set off by a colour of their own.
    EXPECT_EQ(pHuman->colour, (Colour{137, 255, 190}));
}

TEST_F(LeadersPageTest, ClicksCycleTheHeaderAndOpenALeader) {
    // The draw fills the lists; without it the rows below would have no leaders to click.
    Draw();
    EXPECT_EQ(Leaders_Page_Cursor(100, 90), CURSOR_131);
    EXPECT_EQ(Leaders_Page_Cursor(100, 90 + 16 * 2), CURSOR_ARROW) << "an empty row";
    // Rows are 16 pixels apart, so this is the second row of the first box.
    EXPECT_TRUE(Leaders_Page_Click(100, 90 + 16));
    EXPECT_EQ(Get_Setting(SETTING_VIEW_TEAM), 0);
    EXPECT_EQ(Get_Setting(SETTING_VIEW_SLOT), 0) << "Adams, second in the list";
    EXPECT_FALSE(Leaders_Page_Click(100, 90 + 16 * 2));
    // The list built earlier still names Baker, so the click has to check that the slot is still
    // occupied before it opens the report.
    Clear_Player(0, 1);
    EXPECT_FALSE(Leader_Row_Click(0, 0)) << "a player no longer there";

    // The filter starts at 0 and returns to it after both leagues: 0, 1, 2, 0.
    for (int32_t expected : {1, 2, 0}) {
        EXPECT_TRUE(Leaders_Page_Click(100, 20));
        EXPECT_EQ(Get_Setting(13), expected);
    }
    // A click during the header's feedback state wraps around to 0 as well, so 3 cannot get stuck.
    Set_Setting(14, 3);
    EXPECT_TRUE(Leaders_Page_Click(500, 20));
    EXPECT_EQ(Get_Setting(14), 0);
}

TEST_F(LeadersPageTest, TheLeaderHeadingDialogChoosesABoxsHeading) {
    // The script must be registered before the dialog opens; it runs inside Choose_Heading and
    // plays the user.
    Test_Platform().Script_Dialog(IDD_LEADER_HEADING, [](Headless_Dialog& d) {
        EXPECT_EQ(Get_Setting(11), NUM_LEADER_HEADINGS) << "the title is blank while it is being chosen";
        EXPECT_EQ(d.Get_Text(1242 + 27), "Field Goal %");
        EXPECT_EQ(d.Get_Text(1242 + 29), "Cap Impact");
        d.Click(1242 + 27);
    });
    // The button's number less 1242 is the heading's index, so the click on 1242 + 27 leaves 27 in
    // the setting of the third box.
    Choose_Heading(11, NUM_LEADER_HEADINGS, IDD_LEADER_HEADING);
    EXPECT_EQ(Get_Setting(11), 27);
}

} // namespace
