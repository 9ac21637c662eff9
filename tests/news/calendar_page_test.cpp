/*
 * Tests the calendar page by drawing it into a recording context and checking the text, boxes and
 * colours of single rows, then the click and cursor handling over those rows. The fixture builds
 * one small season in which team 1, Boston, has two wins, a tie and an unplayed playoff game, and
 * puts known statistics into the first game. Most expected strings follow from those numbers, so
 * changing the fixture means working them out again. Regular week w lies at 92 + 16 * w; playoff
 * weeks, from index 17 on, lie 4 lower.
 */
#include "database/game_record_access.h"
#include "database/league_structure.h"
#include "database/team_record.h"
#include "game/game_state.h"
#include "news/news_page.h"
#include "news_page_test.h"
#include "shell/commands.h"
#include "test_league.h"
#include "test_support.h"
#include "ui/pictures.h"

#include <gtest/gtest.h>

namespace {

// A game in a schedule week with its record slot, as the season driver leaves it.
void Schedule_Played(int slot, int week, int visitor, int home, int32_t visitorScore, int32_t homeScore,
                     int32_t seconds = 3600) {
    // Schedule_Game takes the home team first, while this helper and Play_Test_Game take the
    // visitor first. ASSERT_EQ needs a function that returns void.
    ASSERT_EQ(Schedule_Game(home, visitor, week), 1);
    // Both teams' schedule entries get the same slot, so the game can be reached from either
    // side's calendar.
    Set_Schedule_Value(home, week, SCHED_GAME_RECORD, slot);
    Set_Schedule_Value(visitor, week, SCHED_GAME_RECORD, slot);
    Play_Test_Game(slot, visitor, home, visitorScore, homeScore);
    Set_Game_Week(Game_Record(slot), week);
    Set_Game_Elapsed_Seconds(Game_Record(slot), seconds);
}

// Every test starts in week index 17 with Boston as the shown team; a test that wants another team
// changes SETTING_SHOWN_TEAM before it draws.
class CalendarPageTest : public News_Page_Test {
  protected:
    void SetUp() override {
        Game_Folders_Test::SetUp();
        Init_Picture_Caches();
        Build_Database_League();
        Schedule_Played(0, 0, 1, 0, 24, 21, 3900); // Boston wins at Albany in overtime
        Schedule_Played(1, 1, 0, 1, 10, 17);       // Boston wins at home
        Schedule_Played(2, 16, 1, 2, 14, 14);      // the last regular week: a tie at Chicago
        ASSERT_EQ(Schedule_Game(1, 3, 17), 1);     // a playoff game still to come
        GAME_RECORD& g = Game_Record(0);
        // Boston's statistics in the first game (visitor side), Albany's at home.
        Set_Game_Team_Stat(g, VISITOR_SIDE, 1, 30);  // rushes
        Set_Game_Team_Stat(g, VISITOR_SIDE, 2, 120); // rushing yards
        Set_Game_Team_Stat(g, VISITOR_SIDE, 3, 28);  // passes
        Set_Game_Team_Stat(g, VISITOR_SIDE, 5, 230); // passing yards
        Set_Game_Team_Stat(g, VISITOR_SIDE, 6, 1);   // turnovers
        Set_Game_Team_Stat(g, VISITOR_SIDE, 7, 3);   // sacks made
        // Stat 10 holds the attempts and stat 11 the conversions, which the page shows the other
        // way round as "6 / 13".
        Set_Game_Team_Stat(g, VISITOR_SIDE, 10, 13); // third downs
        Set_Game_Team_Stat(g, VISITOR_SIDE, 11, 6);
        // Time of possession in seconds: 1865 = 31 * 60 + 5, shown as "31:05".
        Set_Game_Team_Stat(g, VISITOR_SIDE, 14, 1865);
        // Stats 10, 11 and 14 are not set for the home side, which is why Albany is expected to
        // show "0 / 0" and "0:00".
        Set_Game_Team_Stat(g, HOME_SIDE, 1, 25);
        Set_Game_Team_Stat(g, HOME_SIDE, 3, 20);
        Set_Game_Team_Stat(g, HOME_SIDE, 2, 80);
        Set_Game_Team_Stat(g, HOME_SIDE, 5, 190);
        Set_Game_Team_Stat(g, HOME_SIDE, 6, 3);
        Set_Game_Team_Stat(g, HOME_SIDE, 7, 2);
        Set_Week(17);
        Set_Setting(SETTING_SHOWN_TEAM, 1);
        // Settings 15 to 18 choose the statistic of the four right-hand columns, here 9 to 12,
        // which become entries 4 to 7 of a played row.
        for (int c = 0; c < 4; ++c) Set_Setting(15 + c, 9 + c); // possession, yards/play, allowed, third down
        Set_Game_In_Play(true);
    }

    static Recording_Context Draw() { return Draw_Page(PAGE_CALENDAR); }
    // Every text drawn in a row box.
    static std::vector<DRAW_CALL> Row(const Recording_Context& dc, int32_t top) {
        std::vector<DRAW_CALL> row;
        // Top and bottom must both match, so the taller header boxes and the rows next to this one
        // are left out. The tests index the result by the order in which the texts were recorded.
        for (const DRAW_CALL& c : dc.Calls_Of(DRAW_TEXT))
            if (c.rect.top == top && c.rect.bottom == top + 16) row.push_back(c);
        return row;
    }
};

TEST_F(CalendarPageTest, HeaderAndRowsLieAtTheirPageCoordinates) {
    const Recording_Context dc = Draw();
    const DRAW_CALL* pTitle = dc.Find_Text("Bears (2-0-1)");
    ASSERT_NE(pTitle, nullptr);
    EXPECT_EQ(pTitle->rect, (Rect{108, 2, 440, 34}));
    EXPECT_EQ(pTitle->colour, HIGHLIGHT_YELLOW);
    ASSERT_NE(dc.Find_Text("Other Team"), nullptr);
    EXPECT_EQ(dc.Find_Text("Other Team")->rect, (Rect{473, 6, 619, 27}));
    EXPECT_EQ(dc.Find_Text("Other Team")->colour, BLACK);

    // Week 1: an overtime win on the road, in highlight yellow.
    const std::vector<DRAW_CALL> week1 = Row(dc, 92);
    // Label, opponent, score, result and the four chosen statistics.
    ASSERT_EQ(week1.size(), 8u);
    EXPECT_EQ(week1[0].text, "Week 1");
    EXPECT_EQ(week1[0].rect, (Rect{5, 92, 90, 108}));
    EXPECT_EQ(week1[1].text, "at Anchors");
    EXPECT_EQ(week1[2].text, "24-21 (OT)");
    EXPECT_EQ(week1[2].rect, (Rect{200, 92, 300, 108}));
    EXPECT_EQ(week1[3].text, "W");
    EXPECT_EQ(week1[4].text, "31:05");
    EXPECT_EQ(week1[4].rect, (Rect{370, 92, 435, 108}));
    // A sack counts as a play of the team that suffered it, so Boston's divisor takes in Albany's
    // 2 sacks: 350 / (30 + 28 + 2) = 5.83.
    EXPECT_EQ(week1[5].text, "5.8") << "350 yards on 30 rushes, 28 passes and 2 sacks";
    EXPECT_EQ(week1[6].text, "5.6") << "270 yards on 25 rushes, 20 passes and 3 sacks";
    EXPECT_EQ(week1[7].text, "6 / 13");
    for (const DRAW_CALL& c : week1) EXPECT_EQ(c.colour, HIGHLIGHT_YELLOW);

    // Week 2 at home in white, the winner's score first.
    const std::vector<DRAW_CALL> week2 = Row(dc, 108);
    ASSERT_GE(week2.size(), 4u);
    EXPECT_EQ(week2[1].text, "Anchors");
    EXPECT_EQ(week2[2].text, "17-10");
    EXPECT_EQ(week2[0].colour, WHITE);

    // The last regular week still shows its number; playoff rows are 4 lower and unnumbered.
    const std::vector<DRAW_CALL> week17 = Row(dc, 92 + 16 * 16);
    // Week index 16 gives the top 92 + 256 = 348 and the label "Week 17", since labels count from
    // 1.
    ASSERT_GE(week17.size(), 4u);
    EXPECT_EQ(week17[0].text, "Week 17");
    EXPECT_EQ(week17[3].text, "T");
    const std::vector<DRAW_CALL> playoff = Row(dc, 92 + 16 * 17 + 4);
    ASSERT_EQ(playoff.size(), 1u) << "not played yet: the opponent only";
    // With no week label the opponent comes first, and there is no "at" because Boston is the home
    // team.
    EXPECT_EQ(playoff[0].text, "Dragons");
    // A regular week without a game is the team's bye; a playoff week without one is blank.
    const std::vector<DRAW_CALL> bye = Row(dc, 92 + 16 * 2);
    ASSERT_EQ(bye.size(), 2u);
    EXPECT_EQ(bye[0].text, "Week 3");
    EXPECT_EQ(bye[1].text, "Bye");
    EXPECT_EQ(bye[1].rect.left, 90);
    EXPECT_TRUE(Row(dc, 92 + 16 * 18 + 4).empty());
}

TEST_F(CalendarPageTest, ATeamWithoutAScheduleHasNoByes) {
    Set_Setting(SETTING_SHOWN_TEAM, 5);
    const Recording_Context dc = Draw();
    for (int32_t week = 0; week <= 16; ++week) EXPECT_TRUE(Row(dc, 92 + 16 * week).empty()) << week;
}

TEST_F(CalendarPageTest, TheHomeTeamSeesTheSameGameFromItsSide) {
    Set_Setting(SETTING_SHOWN_TEAM, 0);
    // Row returns copies, so the temporary context from Draw may end with this statement.
    const std::vector<DRAW_CALL> week1 = Row(Draw(), 92);
    ASSERT_EQ(week1.size(), 8u);
    EXPECT_EQ(week1[1].text, "Bears");
    // The winner's score stays in front for the loser too; only the result letter changes.
    EXPECT_EQ(week1[2].text, "24-21 (OT)");
    EXPECT_EQ(week1[3].text, "L");
    EXPECT_EQ(week1[4].text, "0:00");
}

TEST_F(CalendarPageTest, ScheduleStatisticsOfAGame) {
    struct CASE {
        int32_t stat;
        const char* boston;
        const char* albany;
    };
    // The table leaves out 10 and 11, the yards per play gained and allowed, which the row test
    // covers for Boston. Stat 8 is the turnover balance: Albany's 3 less Boston's 1 gives "+2",
    // and "-2" from the other side. Stat 16 yields an empty text.
    const CASE CASES[] = {
        {0, "350", "270"},    {1, "270", "350"},       {2, "230", "190"},
        {3, "120", "80"},     {4, "190", "230"},       {5, "80", "120"},
        {6, "1", "3"},        {7, "3", "1"},           {8, "+2", "-2"},
        {9, "31:05", "0:00"}, {12, "6 / 13", "0 / 0"}, {13, "0 / 0", "0 / 0"},
        {14, "3", "2"},       {15, "2", "3"},          {16, "", ""},
    };
    char text[PAGE_TEXT_SIZE];
    for (const CASE& c : CASES) {
        Schedule_Stat_Text(0, 1, c.stat, text);
        EXPECT_STREQ(text, c.boston) << c.stat;
        Schedule_Stat_Text(0, 0, c.stat, text);
        EXPECT_STREQ(text, c.albany) << c.stat;
    }
    Schedule_Stat_Text(0, 0, 11, text);
    EXPECT_STREQ(text, "5.8") << "what Boston gained against Albany";
    // The slot is one past the last record. The buffer still holds "5.8" from the call before, so
    // an empty result shows that it was overwritten.
    Schedule_Stat_Text(NUM_GAME_RECORDS, 1, 0, text);
    EXPECT_STREQ(text, "");
}

TEST_F(CalendarPageTest, APlayedWeekOpensItsGame) {
    EXPECT_EQ(Calendar_Page_Cursor(300, 100), CURSOR_131);
    // y = 110 falls in the second row, 108 to 124, whose game was stored in slot 1.
    EXPECT_TRUE(Calendar_Page_Click(300, 110));
    EXPECT_EQ(Get_Setting(SETTING_GAMES_PAGE_SLOT), 1);
    EXPECT_EQ(Get_Setting(SETTING_NEWS_PAGE), PAGE_GAMES);
    const int32_t playoffRow = 92 + 16 * 17 + 4;
    EXPECT_FALSE(Calendar_Page_Click(300, playoffRow + 2)) << "not played";
    EXPECT_FALSE(Calendar_Page_Click(300, 92 + 16 * 2 + 2)) << "no game";
    EXPECT_EQ(Calendar_Page_Cursor(300, playoffRow + 2), CURSOR_ARROW);
}

} // namespace
