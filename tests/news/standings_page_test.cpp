/*
 * Checks the text, position and colour of what the standings page draws, the text of each
 * heading's figure for one team, and what clicks on the page do. The fixture plays four games
 * among the first league's four teams, computes the standings from them and puts the page's
 * choices into the game settings. Tests then change a setting or click, and draw again into a new
 * recording, so each drawing reflects the settings of that moment. The expected figures come from
 * the scores in SetUp, so changing a score there changes expectations in several tests.
 */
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

class StandingsPageTest : public News_Page_Test {
  protected:
    void SetUp() override {
        Game_Folders_Test::SetUp();
        Init_Picture_Caches();
        Build_Database_League();
        // East: Albany 2-0, Boston 0-2; West: Chicago 1-1, Denver 1-1.
        Play_Test_Game(0, 1, 0, 10, 24);
        Play_Test_Game(1, 0, 1, 31, 3);
        Play_Test_Game(2, 2, 3, 20, 17);
        Play_Test_Game(3, 3, 2, 14, 7);
        Set_Team_Stat(2, TEAM_CONTROL, CONTROL_HUMAN);
        // This has to follow the games, since wins, losses and the row order are worked out from
        // them. Chicago won 20-17 and lost 7-14, so the West ends level at 1-1.
        Compute_Standings();
        Set_Setting(0, 2);  // streak
        Set_Setting(1, 7);  // points for
        Set_Setting(2, 26); // sacks
        Set_Setting(3, 27); // being chosen: blank
        Set_Setting(SETTING_SHOWN_LEAGUE, 0);
        Set_Game_In_Play(true);
    }

    // The text as drawn last (over its shadow, when it has one).
    static DRAW_CALL Text_At(const Recording_Context& dc, std::string_view text) {
        // A text that was not drawn comes back as this stand-alone record with an empty rectangle,
        // so the comparison in the test fails with a readable value and there is no null pointer
        // to follow.
        DRAW_CALL found{DRAW_TEXT, {}, "<missing>", {}, 0, 0, 0, {}};
        for (const DRAW_CALL& c : dc.Calls_Of(DRAW_TEXT))
            if (c.text == text) found = c;
        return found;
    }
    static Recording_Context Draw() {
        Recording_Context dc(PAGE_WIDTH, PAGE_HEIGHT);
        Draw_Standings_Page(dc);
        return dc;
    }
};

TEST_F(StandingsPageTest, TitleHeadingsAndDivisionsLieAtTheirPageCoordinates) {
    const Recording_Context dc = Draw();
    ASSERT_FALSE(dc.calls.empty());
    EXPECT_EQ(dc.calls[0].kind, DRAW_FILL)
        << "the background first (its fill colour while the picture is missing)";
    EXPECT_EQ(dc.calls[0].colour, PAGE_PICTURE_MISSING);

    // The title: black one unit right and down, then the league's colour on top.
    std::vector<DRAW_CALL> titles;
    // Both drawings of the title are collected here because Text_At would give just the last one,
    // and the order of shadow and text matters: drawn the other way round, black would cover the
    // league's colour.
    for (const DRAW_CALL& c : dc.Calls_Of(DRAW_TEXT))
        if (c.text == "NFC Standings") titles.push_back(c);
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0].rect, (Rect{39, 12, 412, 61}));
    EXPECT_EQ(titles[0].colour, BLACK);
    EXPECT_EQ(titles[1].rect, (Rect{38, 11, 411, 60}));
    EXPECT_EQ(titles[1].colour, (Colour{117, 5, 5}));
    EXPECT_EQ(Text_At(dc, "Click to see SFC").rect, (Rect{411, 40, 602, 60}));
    EXPECT_EQ(Text_At(dc, "Click to see SFC").colour, (Colour{75, 105, 151}));

    // Heading labels 83 wide from x 301; the one being chosen is blank.
    EXPECT_EQ(Text_At(dc, "Points For").rect, (Rect{384, 71, 467, 96}));
    EXPECT_EQ(Text_At(dc, "Sacks").rect, (Rect{467, 71, 550, 96}));
    // Find_Text gives the first match where Text_At gives the last. The fourth label starts at 301
    // + 3 x 83 = 550, so its shadow lies at 551.
    const DRAW_CALL* pBlank = dc.Find_Text("");
    ASSERT_NE(pBlank, nullptr);
    EXPECT_EQ(pBlank->rect, (Rect{551, 72, 634, 97})) << "the blank label's shadow comes first";

    // East from y 96, West 2 x 16 + 22 lower; rows 19 below the bar, 16 apart.
    EXPECT_EQ(Text_At(dc, "East").rect, (Rect{12, 96, 130, 114}));
    EXPECT_EQ(Text_At(dc, "East").colour, HIGHLIGHT_YELLOW);
    EXPECT_EQ(Text_At(dc, "West").rect, (Rect{12, 150, 130, 168}));
    // Both divisions have this heading. The first match is the East's, which is why its top is 96
    // and not 150.
    EXPECT_EQ(dc.Find_Text("Pct.")->rect, (Rect{250, 96, 290, 114}));
    EXPECT_EQ(Text_At(dc, "Albany").rect, (Rect{12, 115, 130, 131}));
    EXPECT_EQ(Text_At(dc, "Albany").colour, COMPUTER_YELLOW);
    EXPECT_EQ(Text_At(dc, "Boston").rect, (Rect{12, 131, 130, 147}));
    EXPECT_EQ(Text_At(dc, "CHICAGO").colour, HUMAN_GREEN) << "a human team is upper-cased and green";
    EXPECT_EQ(Text_At(dc, "1.000").rect, (Rect{250, 115, 290, 131}));
    EXPECT_EQ(Text_At(dc, ".000").rect, (Rect{250, 131, 290, 147}));
    EXPECT_EQ(Text_At(dc, "Won 2").rect, (Rect{301, 115, 384, 131}));
    EXPECT_EQ(Text_At(dc, "27.5").rect, (Rect{384, 115, 467, 131})) << "55 points in two games";
    EXPECT_EQ(dc.Find_Text("El Paso"), nullptr) << "the other league is not shown";

    // A college draft shows last season's standings under last season's year.
    Set_Setting(SETTING_DRAFT_ROUND, 2);
    // With season index 1 the season before is index 0, whose year is the 2002 in the title.
    Set_Setting(SETTING_SEASON_INDEX, 1);
    EXPECT_NE(Draw().Find_Text("NFC Standings (2002)"), nullptr);
}

// Calls the formatter directly, without drawing, for Boston, which lost 10-24 and 3-31. The
// per-game figures are therefore divided by two: 13 points scored give 6.5 and 55 allowed give
// 27.5.
TEST_F(StandingsPageTest, HeadingTextsOfOneTeam) {
    // Boston's season: 7 half-sacks, 3 turnovers, 2 takeaways.
    Set_Team_Unit_Stat(1, UNIT_DEFENCE, THIS_SEASON, 4, 7);
    Set_Team_Unit_Stat(1, UNIT_OFFENCE, THIS_SEASON, 4, 2);
    // Adds to the 2 above for 3 turnovers in two games, the 1.5 of heading 15. The 2 takeaways set
    // next give 1.0 in heading 16, and 2 - 3 gives the -1 of heading 17, which is a total and not
    // a per-game figure.
    Set_Team_Unit_Stat(1, UNIT_OFFENCE, THIS_SEASON, 13, 1);
    Set_Team_Unit_Stat(1, UNIT_OPPONENT_OFFENCE, THIS_SEASON, 4, 2);
    // 301 over two games is the 150.5 of heading 11. Together with the 99 below it makes the 400
    // yards of heading 24.
    Set_Team_Unit_Stat(1, UNIT_OFFENCE, THIS_SEASON, 5, 301);
    Set_Team_Unit_Stat(1, UNIT_OFFENCE, THIS_SEASON, 8, 99);
    // 40 and 30 are the 70 plays: 400 / 70 = 5.714, shown as 5.71.
    Set_Team_Unit_Stat(1, UNIT_OFFENCE, THIS_SEASON, 2, 40);
    Set_Team_Unit_Stat(1, UNIT_OFFENCE, THIS_SEASON, 7, 30);
    struct CASE {
        int32_t heading;
        const char* text;
    };
    const CASE CASES[] = {
        {0, "0-2"},  {2, "Lost 2"}, {3, "0-1"},
        {4, "0-1"},  {5, "0-2"}, // both against Albany of the same division
        {7, "6.5"},              // 13 points in 2 games
        {8, "27.5"}, {11, "150.5"}, {15, "1.5"},
        {16, "1.0"}, {17, "-1"},    {24, "5.71"}, // 400 yards on 70 plays
        {25, "0%"},                               // no third downs
        {26, "1.5"},                              // 3.5 sacks are 3 whole sacks: 1.5 a game
        {27, ""},    {-1, ""},
    };
    char text[PAGE_TEXT_SIZE];
    for (const CASE& c : CASES) {
        Standings_Heading_Text(1, c.heading, text);
        EXPECT_STREQ(text, c.text) << c.heading;
    }
    // Team 4 belongs to the other league and took part in none of the four games, so a per-game
    // figure would divide by zero; dashes stand in for it.
    Standings_Heading_Text(4, 7, text);
    EXPECT_STREQ(text, "--") << "no game played yet";
}

// The sign needs its own handling because integer division drops it for small values: -5 / 10 is
// 0, which would print as 0.5. INT32_MIN is included because its positive counterpart does not fit
// in an int32_t, so plain negation would overflow.
TEST_F(StandingsPageTest, TenthsAndHundredthsCarryTheirSignFirst) {
    struct CASE {
        int32_t v;
        const char* tenths;
        const char* hundredths;
    };
    constexpr CASE CASES[] = {{0, "0.0", "0.00"},          {5, "0.5", "0.05"},
                              {-5, "-0.5", "-0.05"},       {123, "12.3", "1.23"},
                              {-1234, "-123.4", "-12.34"}, {INT32_MIN, "-214748364.8", "-21474836.48"}};
    char text[PAGE_TEXT_SIZE];
    for (const CASE& c : CASES) {
        Format_Tenths(c.v, text);
        EXPECT_STREQ(text, c.tenths);
        Format_Hundredths(c.v, text);
        EXPECT_STREQ(text, c.hundredths);
    }
}

// The points clicked follow from the rectangles checked in the drawing test: (300, 30) is inside
// the title, (50, 120) is in Albany's city cell, and (200, 120) is in the same row but right of
// the city column, which ends at 130.
TEST_F(StandingsPageTest, ClicksSwitchTheLeagueOrShowATeamsCalendar) {
    EXPECT_TRUE(Standings_Page_Click(300, 30));
    EXPECT_EQ(Get_Setting(SETTING_SHOWN_LEAGUE), 1);
    EXPECT_NE(Draw().Find_Text("SFC Standings"), nullptr);
    EXPECT_TRUE(Standings_Page_Click(300, 30));
    EXPECT_EQ(Get_Setting(SETTING_SHOWN_LEAGUE), 0);

    EXPECT_EQ(Standings_Page_Cursor(50, 120), CURSOR_131);
    EXPECT_TRUE(Standings_Page_Click(50, 120));
    EXPECT_EQ(Get_Setting(SETTING_SHOWN_TEAM), 0);
    EXPECT_EQ(Get_Setting(SETTING_NEWS_PAGE), PAGE_CALENDAR);
    Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, 5);
    // Chicago and Denver are level, so the row is asked for and not assumed. West rows start at
    // 150 + 19 = 169, and a standing of 0 is the top row.
    EXPECT_TRUE(Standings_Page_Click(50, 169 + 16 * Get_Team_Standing(2))) << "Chicago's row in the West";
    EXPECT_EQ(Get_Setting(SETTING_SHOWN_TEAM), 2);
    EXPECT_EQ(Get_Setting(SETTING_ACTIVE_HUMAN_TEAM), 2) << "a human team becomes the active one";
    EXPECT_FALSE(Standings_Page_Click(200, 120)) << "only the city is a spot";
    EXPECT_EQ(Test_Platform().soundsPlayed.size(), 0u) << "sound effects are off (setting 47)";

    // With one league the title switches nothing.
    for (int t = 4; t < 8; ++t) Team_Block(t).values[TEAM_CONTROL] = CONTROL_NONE;
    // The loop above took the four teams of the other league out of play, so the title has no
    // league to switch to and its hint disappears as well.
    Standings_Page_Click(300, 30);
    EXPECT_EQ(Get_Setting(SETTING_SHOWN_LEAGUE), 0);
    EXPECT_EQ(Draw().Find_Text("Click to see SFC"), nullptr);
}

} // namespace
