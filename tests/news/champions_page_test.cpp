/*
 * Tests the champions page: the year and team name it draws, the colour that goes with the finish
 * reached, and the sound played when the page is shown. The fixture plays one game in each league,
 * computes the standings and empties the playoff bracket, so each test fills just the slots it
 * needs. Drawing and sound are checked apart, through a recording context and the test platform's
 * list of played sounds.
 */
#include "database/league_structure.h"
#include "database/team_record.h"
#include "news/league_pages.h"
#include "platform/headless/recording_context.h"
#include "platform/page.h"
#include "platform/platform.h"
#include "shell/commands.h"
#include "test_league.h"
#include "test_support.h"
#include "ui/pictures.h"

#include <gtest/gtest.h>

namespace {

// Two leagues of two teams; human Albany has won its division.
class ChampionsPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Test_League();
        Init_Picture_Caches();
        Set_League_Value(LV_BASE_YEAR, 2003);
        Make_Team(0, "Albany", "Anchors", 0);
        Make_Team(1, "Boston", "Bears", 0);
        Make_Team(2, "Chicago", "Comets", 4);
        Make_Team(3, "Denver", "Dragons", 4);
        // Visitor before home, in teams and scores alike: Albany beats Boston 20-10, and in the
        // next game Chicago beats Denver 20-10.
        Play_Test_Game(0, 1, 0, 10, 20);
        Play_Test_Game(1, 3, 2, 10, 20);
        Compute_Standings();
        // Empties all 31 bracket slots, so a human team counts as a division winner only until a
        // test places it higher.
        for (int s = 0; s <= 30; ++s) Set_Playoff_Team(s, NO_TEAM);
        Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
        // The old value is read before sound is switched on, so that TearDown can put it back.
        m_Sound = Get_Setting(SETTING_SOUND);
        Set_Setting(SETTING_SOUND, 1);
    }
    void TearDown() override { Set_Setting(SETTING_SOUND, m_Sound); }
    int32_t m_Sound = 0;
};

TEST_F(ChampionsPageTest, EachFinishHasItsColourAndSound) {
    struct CASE {
        int slot; // the highest bracket slot Albany reached, -1 none
        Colour colour;
        const char* sound;
    };
    // The order matters, because the loop never clears a slot: the first case needs an empty
    // bracket, and in the last Albany holds both 28 and 30 and the higher one must decide.
    const CASE CASES[] = {
        {-1, BLACK, "sound/celeb1.wav"},
        {28, {128, 0, 0}, "sound/celeb2.wav"},
        {30, {0, 0, 128}, "sound/celeb3.wav"},
    };
    for (const CASE& c : CASES) {
        if (c.slot >= 0) Set_Playoff_Team(c.slot, 0);
        Recording_Context dc(PAGE_WIDTH, PAGE_HEIGHT);
        Draw_Champions_Page(dc);
        const DRAW_CALL* pYear = dc.Find_Text("2003");
        ASSERT_NE(pYear, nullptr) << c.slot;
        EXPECT_EQ(pYear->rect, (Rect{140, 30, 500, 95}));
        EXPECT_EQ(pYear->colour, c.colour) << c.slot;
        const DRAW_CALL* pTeam = dc.Find_Text("Albany Anchors");
        ASSERT_NE(pTeam, nullptr) << c.slot;
        EXPECT_EQ(pTeam->rect, (Rect{140, 350, 500, 404}));
        EXPECT_EQ(pTeam->colour, c.colour) << c.slot;
        // Cleared in each round so that the count of one covers only what Show_Page plays.
        Test_Platform().soundsPlayed.clear();
        Show_Page(PAGE_CHAMPIONS);
        ASSERT_EQ(Test_Platform().soundsPlayed.size(), 1u) << c.slot;
        EXPECT_EQ(Test_Platform().soundsPlayed[0], Data_Path(c.sound).string());
    }
}

TEST_F(ChampionsPageTest, WithoutAHumanTitleThePageShowsTheLeagueChampion) {
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_COMPUTER);
    // Slot 30 decides the champion, so Chicago is shown in the same blue as a human team that got
    // there.
    Set_Playoff_Team(30, 2);
    Recording_Context dc(PAGE_WIDTH, PAGE_HEIGHT);
    Draw_Champions_Page(dc);
    ASSERT_NE(dc.Find_Text("Chicago Comets"), nullptr);
    EXPECT_EQ(dc.Find_Text("Chicago Comets")->colour, (Colour{0, 0, 128}));
    Test_Platform().soundsPlayed.clear();
    // Sound is still switched on by the fixture, so the silence comes from having no human team to
    // celebrate.
    Play_Champions_Sound();
    EXPECT_TRUE(Test_Platform().soundsPlayed.empty()) << "nothing to celebrate";
}

} // namespace
