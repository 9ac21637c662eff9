/*
 * Draws the draft page into a recording context and checks the recorded texts, colours and boxes,
 * then clicks at page coordinates and checks the settings left behind. The page has no state of
 * its own here: the shown round and year live in two settings, which the tests write before
 * drawing and read after a click. The fixture must first build the league, its players and its
 * pick owners, since the page's lines are worked out from them.
 */
#include "database/league_structure.h"
#include "database/player_record.h"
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

// Numbers of the settings that hold the round and year shown; the tests use them directly to see
// what a click stored.
constexpr int ROUND = 38;
constexpr int YEAR = 39;

// Packs the draft into two vital stats: drafter 1 in 2004 gives 2 x 10000 + 2004 = 22004, and
// round 2, pick 5 gives 20005. The drafter is stored plus one, so team 0 still differs from a
// player who was never drafted.
void Drafted(int nTeam, int nPlayer, int drafter, int32_t year, int32_t round, int32_t overall) {
    Make_Player(nTeam, nPlayer, 100 * (nTeam + 1) + nPlayer + 1, POS_RB);
    Set_First_Name(nTeam, nPlayer, "Sam");
    Set_Last_Name(nTeam, nPlayer, "Hill");
    char college[] = "Tulane";
    Set_College(nTeam, nPlayer, college);
    Set_Vital_Stat(nTeam, nPlayer, VS_DRAFT_TEAM_YEAR, (drafter + 1) * 10000 + year);
    Set_Vital_Stat(nTeam, nPlayer, VS_DRAFT_ROUND_PICK, round * 10000 + overall);
}

// Four teams in the league's third season (2004): round 2 of its draft holds
// picks 5..8; pick 5 went to human Boston, pick 6 to Chicago, whose player
// now plays for Denver.
class DraftPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Test_League();
        Init_Picture_Caches();
        Set_League_Value(LV_BASE_YEAR, 2002);
        // Season index 2 on base year 2002 makes 2004 the current year; the base year itself has
        // no draft.
        Set_Setting(SETTING_SEASON_INDEX, 2);
        Make_Team(0, "Albany", "Anchors", 0, "ALB");
        Make_Team(1, "Boston", "Bears", 0, "BOS");
        Make_Team(2, "Chicago", "Comets", 1, "CHI");
        Make_Team(3, "Denver", "Dragons", 1, "DEN");
        Set_Team_Stat(1, TEAM_CONTROL, CONTROL_HUMAN);
        Drafted(1, 0, 1, 2004, 2, 5);
        Drafted(3, 4, 2, 2004, 2, 6);
        Drafted(0, 0, 0, 2003, 2, 5); // another year's pick 5
        // The draft order equals the team numbers, so pick 5 + i belongs to team i. The round is
        // counted from 0 here: 1 is the second round.
        for (int i = 0; i < 4; ++i) {
            Set_Draft_Order(i, i);
            Set_Pick_Owner(0, 1, i, i);
        }
        Set_Pick_Owner(0, 1, 2, 3); // Chicago's second-round pick now Denver's
        Set_Setting(ROUND, 2);
        Set_Setting(YEAR, 2004);
    }
    static Recording_Context Draw() {
        Recording_Context dc(PAGE_WIDTH, PAGE_HEIGHT);
        Draw_Draft_Page(dc);
        return dc;
    }
    // The text drawn last in a box (a shadow comes first).
    static const DRAW_CALL* In_Box(const Recording_Context& dc, const Rect& box) {
        // The result points into the context's own list of calls, so it must not be used once that
        // context is redrawn or gone.
        const DRAW_CALL* pFound = nullptr;
        for (const DRAW_CALL& c : dc.calls)
            if (c.kind == DRAW_TEXT && c.rect == box) pFound = &c;
        return pFound;
    }
    // Row i is 20 high and starts at y 70: the third pick of a round, i = 2, lies at 110 to 130.
    static const DRAW_CALL* Pick(const Recording_Context& dc, int i) {
        return In_Box(dc, {20, 70 + 20 * i, 320, 90 + 20 * i});
    }
};

TEST_F(DraftPageTest, TheFirstSeasonHasNoDraftToShow) {
    Set_Setting(SETTING_SEASON_INDEX, 0);
    const Recording_Context dc = Draw();
    // The notice stands in the box that otherwise holds the heading; its shadow lies two pixels
    // right and down.
    const DRAW_CALL* pNotice = In_Box(dc, {110, 0, 530, 59});
    ASSERT_NE(pNotice, nullptr);
    EXPECT_EQ(pNotice->text,
              "The Draft Page is not available until the first off-season college draft has commenced.");
    EXPECT_EQ(pNotice->colour, (Colour{255, 255, 128}));
    ASSERT_NE(In_Box(dc, {112, 2, 532, 61}), nullptr);
    EXPECT_EQ(In_Box(dc, {112, 2, 532, 61})->colour, BLACK) << "the shadow";
    EXPECT_EQ(dc.Find_Text("Next Round"), nullptr);
    // The Next Round button lies at this point once there is a draft, so neither its text nor its
    // click area may exist yet.
    EXPECT_EQ(Draft_Page_Spot(580, 40), DRAFT_SPOT_NONE);
    EXPECT_FALSE(Draft_Page_Click(580, 40));
}

TEST_F(DraftPageTest, PicksShowTheirPlayersOrTheirHolders) {
    Recording_Context dc = Draw();
    ASSERT_NE(In_Box(dc, {110, 0, 530, 59}), nullptr);
    EXPECT_EQ(In_Box(dc, {110, 0, 530, 59})->text, "2004 College Draft: Round 2");
    EXPECT_EQ(In_Box(dc, {110, 0, 530, 59})->colour, (Colour{255, 153, 153}));
    ASSERT_NE(Pick(dc, 0), nullptr);
    EXPECT_EQ(Pick(dc, 0)->text, "  5) BOS: Sam Hill, RB (Tulane)");
    EXPECT_EQ(Pick(dc, 0)->colour, (Colour{128, 255, 128}));
    // The line names the team that drafted the player, although he is now found on Denver's
    // roster.
    EXPECT_EQ(Pick(dc, 1)->text, "  6) CHI: Sam Hill, RB (Tulane)") << "traded since";
    EXPECT_EQ(Pick(dc, 1)->colour, (Colour{255, 255, 128}));
    // Nobody in the league carries pick 7 of 2004, and round 2 is not running yet, so its holder
    // is not named.
    EXPECT_EQ(Pick(dc, 2)->text, "  7) Player no longer in league");
    EXPECT_EQ(Pick(dc, 2)->colour, (Colour{191, 191, 191}));
    EXPECT_EQ(Pick(dc, 4), nullptr) << "one pick per team";

    // This setting counts rounds from 0, unlike the round shown. While a round runs, a pick
    // without a player names its present owner.
    Set_Setting(SETTING_DRAFT_ROUND, 1); // the second round is running
    dc = Draw();
    // Pick 7 is third in the order, Chicago's, but Denver owns it; pick 8 is Denver's own and so
    // has no "from".
    EXPECT_EQ(Pick(dc, 2)->text, "  7) Denver Dragons (from CHI)");
    EXPECT_EQ(Pick(dc, 2)->colour, (Colour{255, 191, 191}));
    EXPECT_EQ(Pick(dc, 3)->text, "  8) Denver Dragons");
    // The running round is left at 1, so this also proves that holders are not named for an
    // earlier year.
    Set_Setting(YEAR, 2003);
    dc = Draw();
    EXPECT_EQ(Pick(dc, 0)->text, "  5) ALB: Sam Hill, RB (Tulane)");
    EXPECT_EQ(Pick(dc, 2)->text, "  7) Player no longer in league") << "a past year";
}

TEST_F(DraftPageTest, ButtonsStepTheYearAndRoundWithinTheDrafts) {
    struct CASE {
        int32_t year, round;
        bool bPreviousYear, bNextYear, bPreviousRound, bNextRound;
    };
    // Drafts exist for 2003 and 2004, with rounds 1 to 7, so these cases meet both ends of both
    // ranges.
    const CASE CASES[] = {
        {2004, 2, true, false, true, true},
        {2003, 1, false, true, false, true},
        {2003, 7, false, true, true, false},
    };
    const Colour GREY{128, 128, 128};
    for (const CASE& c : CASES) {
        Set_Setting(YEAR, c.year);
        Set_Setting(ROUND, c.round);
        const Recording_Context dc = Draw();
        EXPECT_EQ(dc.Find_Text("Previous Year")->colour, c.bPreviousYear ? BLACK : GREY) << c.year;
        EXPECT_EQ(dc.Find_Text("Next Year")->colour, c.bNextYear ? BLACK : GREY) << c.year;
        EXPECT_EQ(dc.Find_Text("Previous Round")->colour, c.bPreviousRound ? BLACK : GREY) << c.round;
        EXPECT_EQ(dc.Find_Text("Next Round")->colour, c.bNextRound ? BLACK : GREY) << c.round;
        EXPECT_EQ(Draft_Page_Spot(50, 10), c.bPreviousYear ? DRAFT_SPOT_BUTTON : DRAFT_SPOT_NONE);
    }
    Set_Setting(YEAR, 2004);
    Set_Setting(ROUND, 2);
    // The points used are Next Year (50, 40), Next Round (580, 40) and Previous Year (50, 10).
    EXPECT_FALSE(Draft_Page_Click(50, 40)) << "no next year yet";
    EXPECT_TRUE(Draft_Page_Click(580, 40));
    EXPECT_EQ(Get_Setting(ROUND), 3);
    EXPECT_TRUE(Draft_Page_Click(50, 10));
    EXPECT_EQ(Get_Setting(YEAR), 2003);
}

TEST_F(DraftPageTest, StoredValuesOutsideTheDraftsShowTheNearestDraft) {
    Make_Player(2, 0, 77, POS_QB); // never drafted: his draft fields are 0
    Set_Setting(YEAR, 0);
    Set_Setting(ROUND, 0);
    Recording_Context dc = Draw();
    EXPECT_EQ(In_Box(dc, {110, 0, 530, 59})->text, "2003 College Draft: Round 1");
    EXPECT_EQ(Pick(dc, 0)->text, "  1) Player no longer in league");
    // The step starts from the round shown, 1, and not from the stored 0, which would give 1
    // again.
    EXPECT_TRUE(Draft_Page_Click(580, 40));
    EXPECT_EQ(Get_Setting(ROUND), 2);
    Set_Setting(YEAR, 2050);
    Set_Setting(ROUND, 12);
    dc = Draw();
    EXPECT_EQ(In_Box(dc, {110, 0, 530, 59})->text, "2004 College Draft: Round 7");
}

TEST_F(DraftPageTest, APickOpensItsPlayer) {
    EXPECT_EQ(Draft_Page_Spot(100, 80), DRAFT_SPOT_PICK);
    EXPECT_EQ(Draft_Page_Spot(100, 120), DRAFT_SPOT_NONE) << "no player";
    // y 100 is in the second row, 90 to 110: Chicago's pick, whose player is now in slot 4 of team
    // 3.
    EXPECT_TRUE(Draft_Page_Click(100, 100));
    EXPECT_EQ(Get_Setting(SETTING_VIEW_TEAM), 3);
    EXPECT_EQ(Get_Setting(SETTING_VIEW_SLOT), 4);
}

TEST_F(DraftPageTest, OpeningThePageShowsTheRunningRound) {
    Set_Setting(YEAR, 2003);
    Set_Setting(SETTING_DRAFT_ROUND, 4);
    Show_Page(PAGE_DRAFT);
    EXPECT_EQ(Get_Setting(ROUND), 5);
    EXPECT_EQ(Get_Setting(YEAR), 2004);
    // Seven rounds are over, so no round is running: the stored round stays if it is valid, and 0
    // becomes 1.
    Set_Setting(SETTING_DRAFT_ROUND, 7);
    Set_Setting(ROUND, 3);
    Prepare_Draft_Page();
    EXPECT_EQ(Get_Setting(ROUND), 3) << "the round last shown";
    Set_Setting(ROUND, 0);
    Prepare_Draft_Page();
    EXPECT_EQ(Get_Setting(ROUND), 1);
}

} // namespace
