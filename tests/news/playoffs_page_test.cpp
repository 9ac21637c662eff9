/*
 * Tests what the playoffs page draws for a bracket and where a click on it leads. The fixture
 * plays two games and fills some of the 31 slots by hand. Draw() then records the page's drawing
 * calls, and Slot() picks out the text of one slot by its position. The click tests need no
 * drawing: they pass page coordinates and read the settings that name the page, team or game to
 * show next.
 */
#include "database/league_structure.h"
#include "database/team_record.h"
#include "news/league_pages.h"
#include "platform/headless/recording_context.h"
#include "platform/page.h"
#include "shell/commands.h"
#include "test_league.h"
#include "test_support.h"
#include "ui/pictures.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* NICKNAMES[] = {"Anchors", "Bears", "Comets", "Dragons", "Eagles", "Foxes"};

// A bracket in its second round: slots 0 and 1 have played (Anchors beat
// Bears 24-17 on the road), slot 17 holds a bye team, slot 4 waits.
class PlayoffsPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Test_League();
        Init_Picture_Caches();
        for (int t = 0; t < 6; ++t) Make_Team(t, "City", NICKNAMES[t], t % 2);
        // Must come before the slots are filled below; it leaves the others empty with a score of
        // 0.
        Clear_Playoff_Bracket_For_Test();
        Play_Test_Game(3, 1, 0, 12, 30); // a regular-season game between the two
        Play_Test_Game(7, 0, 1, 24, 17); // the playoff game, later in the records
        Add_Team_Playoff_Loss(1);
        Set_Playoff_Team(0, 0);
        Set_Playoff_Team(1, 1);
        Set_Playoff_Score(0, 24);
        Set_Playoff_Score(1, 17);
        Set_Playoff_Team(16, 0);
        Set_Playoff_Team(17, 2);
        Set_Playoff_Team(4, 3);
        Set_Playoff_Team(20, 4); // reached slot 20 though one source slot is empty
        // A source slot of slot 20. With one source filled, slot 20 counts as a game slot and
        // shows the score 0-0, whereas the bye team in slot 17 shows its record in brackets.
        Set_Playoff_Team(8, 5);
        Set_Team_Stat(3, TEAM_CONTROL, CONTROL_HUMAN);
        // Late enough for the page to show the real bracket; in week 5 it draws a projection.
        Set_Week(18);
    }
    static void Clear_Playoff_Bracket_For_Test() {
        for (int s = 0; s <= 30; ++s) {
            Set_Playoff_Team(s, NO_TEAM);
            Set_Playoff_Score(s, 0);
        }
    }
    static Recording_Context Draw() {
        Recording_Context dc(PAGE_WIDTH, PAGE_HEIGHT);
        Draw_Playoffs_Page(dc);
        return dc;
    }
    // The two lines drawn for a slot at its position.
    static std::vector<DRAW_CALL> Slot(const Recording_Context& dc, int32_t x, int32_t y) {
        std::vector<DRAW_CALL> lines;
        // Matches exact rectangles, so a shift of one pixel finds nothing. For the slot at 20, 40
        // the lines are {22, 42, 119, 59} and {22, 59, 119, 76}. They are returned in drawing
        // order, nickname first.
        for (const DRAW_CALL& c : dc.Calls_Of(DRAW_TEXT)) {
            if (c.rect == Rect{x + 2, y + 2, x + 99, y + 19} || c.rect == Rect{x + 2, y + 19, x + 99, y + 36})
                lines.push_back(c);
        }
        return lines;
    }
};

TEST_F(PlayoffsPageTest, SlotsShowTeamsRecordsAndScores) {
    const Recording_Context dc = Draw();
    EXPECT_EQ(dc.Find_Text("If the season ended today..."), nullptr) << "the playoffs have begun";
    ASSERT_NE(dc.Find_Text("World\nChampions"), nullptr);
    EXPECT_EQ(dc.Find_Text("World\nChampions")->rect, (Rect{476, 32, 622, 105}));
    struct CASE {
        int32_t x, y;
        const char* nickname;
        const char* second;
        Colour colour;
    };
    const CASE CASES[] = {
        {20, 40, "Anchors", "(2-0)", {251, 252, 184}},
        {20, 80, "Bears", "(0-2)", {126, 189, 92}},     // lost a playoff game
        {140, 60, "Anchors", "24-17", {251, 252, 184}}, // the larger score first
        {140, 105, "Comets", "(0-0)", {251, 252, 184}}, // a bye: the season record
        {20, 130, "Dragons", "(0-0)", {137, 255, 190}}, // human
        {140, 375, "Eagles", "0-0", {251, 252, 184}},
        {20, 395, "Foxes", "(0-0)", {251, 252, 184}},
    };
    for (const CASE& c : CASES) {
        const std::vector<DRAW_CALL> lines = Slot(dc, c.x, c.y);
        // Stops the test before lines[0] and lines[1] are read from a shorter list.
        ASSERT_EQ(lines.size(), 2u) << c.nickname;
        EXPECT_EQ(lines[0].text, c.nickname);
        EXPECT_EQ(lines[1].text, c.second) << c.nickname;
        EXPECT_EQ(lines[0].colour, c.colour) << c.nickname;
    }
    Set_Playoff_Score(0, 10);
    // Slot 0 now has 10 and slot 1 has 17: the larger number leads whichever slot it belongs to.
    EXPECT_EQ(Slot(Draw(), 140, 60)[1].text, "17-10");
    Add_Team_Playoff_Loss(3);
    // A human team that has lost keeps its own hue at about three quarters of the brightness, 137
    // becoming 103.
    EXPECT_EQ(Slot(Draw(), 20, 130)[0].colour, (Colour{103, 191, 142}));
}

TEST_F(PlayoffsPageTest, DuringTheSeasonTheBracketIsAProjection) {
    Set_Week(5);
    const Recording_Context dc = Draw();
    std::vector<DRAW_CALL> title;
    for (const DRAW_CALL& c : dc.Calls_Of(DRAW_TEXT))
        if (c.text == "If the season ended today...") title.push_back(c);
    ASSERT_EQ(title.size(), 2u) << "a shadow and the text";
    // The shadow is drawn first, so the second call is the readable text on top.
    const DRAW_CALL* pTitle = &title[1];
    EXPECT_EQ(pTitle->rect, (Rect{160, 20, 461, 45}));
    EXPECT_EQ(pTitle->colour, (Colour{255, 255, 191}));
}

TEST_F(PlayoffsPageTest, ASlotOpensItsTeamOrItsGame) {
    EXPECT_TRUE(Playoffs_Page_Click(50, 50)) << "a first-round slot";
    EXPECT_EQ(Get_Setting(SETTING_SHOWN_TEAM), 0);
    EXPECT_EQ(Get_Setting(SETTING_NEWS_PAGE), PAGE_CALENDAR);
    // Slot 17 lies at 140, 105 and its second line starts at 105 + 19 = 124, so y 125 just falls
    // into it.
    EXPECT_TRUE(Playoffs_Page_Click(150, 125)) << "the bye team's second line";
    EXPECT_EQ(Get_Setting(SETTING_SHOWN_TEAM), 2);

    EXPECT_EQ(Playoffs_Page_Cursor(150, 70), CURSOR_131);
    EXPECT_TRUE(Playoffs_Page_Click(150, 70));
    // The pair met in games 3 and 7, and the later record is the playoff game.
    EXPECT_EQ(Get_Setting(SETTING_GAMES_PAGE_SLOT), 7) << "the latest game between the pair";
    EXPECT_EQ(Get_Setting(SETTING_NEWS_PAGE), PAGE_GAMES);

    EXPECT_FALSE(Playoffs_Page_Click(150, 380)) << "no game between its source slots";
    EXPECT_EQ(Playoffs_Page_Cursor(150, 380), CURSOR_ARROW);
    EXPECT_FALSE(Playoffs_Page_Click(270, 90)) << "an empty slot";
}

// The "World Champions" plate stands for the champion: once the final has
// been played it opens the championship game, before that it is no spot.
TEST_F(PlayoffsPageTest, TheChampionsPlateOpensTheChampionshipGame) {
    EXPECT_FALSE(Playoffs_Page_Click(550, 70));
    EXPECT_EQ(Playoffs_Page_Cursor(550, 70), CURSOR_ARROW);
    // The record lists team 2 first while slot 28 holds team 0, so the game must be found
    // whichever of the two comes first.
    Play_Test_Game(9, 2, 0, 20, 27); // the final
    Set_Playoff_Team(28, 0);
    Set_Playoff_Team(29, 2);
    Set_Playoff_Team(30, 0);
    // Starts from another page, so that PAGE_GAMES below has to come from the click.
    Set_Setting(SETTING_NEWS_PAGE, PAGE_PLAYOFFS);
    EXPECT_EQ(Playoffs_Page_Cursor(550, 70), CURSOR_131);
    EXPECT_TRUE(Playoffs_Page_Click(550, 70));
    EXPECT_EQ(Get_Setting(SETTING_GAMES_PAGE_SLOT), 9);
    EXPECT_EQ(Get_Setting(SETTING_NEWS_PAGE), PAGE_GAMES);
}

} // namespace
