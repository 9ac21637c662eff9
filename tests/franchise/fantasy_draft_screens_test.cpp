// A fantasy draft from the menus: Start Fantasy Draft with its orders, and
// the board of every pick with its filters.
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "franchise/draft_screens.h"
#include "lifecycle/fantasy_draft.h"
#include "main_window_test.h"
#include "resources/dialog_numbers.h"
#include "shell/commands.h"
#include "shell/fantasy_draft_menus.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Counted from 0, so two computer teams pick before him when the first round runs by name.
constexpr int USER = 2; // Chicago Comets, the third team in every order by name

// SetUp puts team USER in human hands and makes it the active team, so a draft halts at its turn
// instead of picking for it.
class FantasyDraftScreensTest : public Main_Window_Test {
  protected:
    void SetUp() override {
        Main_Window_Test::SetUp();
        Set_Team_Stat(USER, TEAM_CONTROL, CONTROL_HUMAN);
        Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, USER);
        Rebuild_Player_Index();
    }
    void TearDown() override {
        // The board test leaves its draft running, so it is abandoned here before the base class
        // tears down. The phase is checked first because other tests end with no draft.
        if (Get_Fantasy_Draft_Phase() != FANTASY_NONE) Abandon_Fantasy_Draft();
        Main_Window_Test::TearDown();
    }
    // The picks handled from the main window's messages, up to the user's
    // turn, which he is told of.
    static void Run_Picks() {
        // Each pass handles one run of the main loop. The limit of 100 keeps a stalled draft from
        // hanging the test, and since the loop can also end that way, callers check afterwards
        // that USER is on the clock.
        for (int n = 0;
             n < 100 && Fantasy_Team_On_Clock() != USER && Get_Fantasy_Draft_Phase() != FANTASY_NONE; ++n)
            P().Run_Main_Loop();
        // The loop stops as soon as the user is on the clock; this further run lets the message
        // about his turn come through.
        P().Run_Main_Loop();
    }
};

TEST_F(FantasyDraftScreensTest, StartFantasyDraftStartsTheChosenOrders) {
    // The script is queued before the command that opens the dialog. It checks the defaults before
    // changing them. A failed ASSERT leaves only this lambda, so the phase is asserted again after
    // the command.
    P().Script_Dialog(IDD_START_FANTASY_DRAFT, [](Headless_Dialog& d) {
        EXPECT_TRUE(d.Get_Check(IDC_FIRST_RANDOM));
        EXPECT_TRUE(d.Get_Check(IDC_LATER_REVERSE));
        EXPECT_FALSE(d.Get_Check(IDC_ANNOUNCE_PICKS));
        ASSERT_TRUE(d.Click(IDC_FIRST_ALPHABETICAL));
        ASSERT_TRUE(d.Click(IDC_LATER_SNAKE));
        ASSERT_TRUE(d.Click(IDC_ANNOUNCE_PICKS));
        ASSERT_TRUE(d.Click(ID_OK_BUTTON));
    });
    Main_Window_Command(MENU_FANTASY_DRAFT);
    ASSERT_EQ(Get_Fantasy_Draft_Phase(), FANTASY_RUNNING);
    EXPECT_EQ(Get_Fantasy_Draft_State().firstOrder, ORDER_ALPHABETICAL);
    EXPECT_EQ(Get_Fantasy_Draft_State().laterOrder, ORDER_SNAKE);
    // The announce box ends up in a league value, while the two orders are kept in the draft
    // state.
    EXPECT_EQ(Get_League_Value(LV_ANNOUNCE_PICKS), 1);
    EXPECT_EQ(P().Menu_Label(MENU_FANTASY_DRAFT), "&End Fantasy Draft");
    EXPECT_EQ(P().Menu_Label(MENU_COLLEGE_DRAFT), "&Draft Picks...\tCtrl+P");
    Run_Picks();
    ASSERT_EQ(Fantasy_Team_On_Clock(), USER);
    // Two announced computer picks, then the user's turn.
    ASSERT_GE(P().messages.size(), 3u);
    // Picks are numbered from 1, so team 2 has pick 3 of round 1.
    EXPECT_EQ(P().messages.back().title, "Round 1 / Pick 3");
    EXPECT_EQ(P().messages.back().text, "Chicago Comets, please make your pick.");
    EXPECT_EQ(P().messages[P().messages.size() - 2].title, "Round 1 / Pick 2");

    // While the draft runs, the command offers to end it; Cancel abandons it.
    P().Script_Answers({ID_CANCEL});
    Main_Window_Command(MENU_FANTASY_DRAFT);
    EXPECT_EQ(Get_Fantasy_Draft_Phase(), FANTASY_NONE);
    EXPECT_EQ(P().Menu_Label(MENU_FANTASY_DRAFT), "&Fantasy Draft...");
}

TEST_F(FantasyDraftScreensTest, CancelStartsNoDraft) {
    // A choice is changed before Cancel, to show that a click alone starts nothing.
    P().Script_Dialog(IDD_START_FANTASY_DRAFT, {User_Click(IDC_LATER_RANDOM), User_Cancel()});
    Main_Window_Command(MENU_FANTASY_DRAFT);
    EXPECT_EQ(Get_Fantasy_Draft_Phase(), FANTASY_NONE);
    EXPECT_EQ(P().Menu_Label(MENU_FANTASY_DRAFT), "&Fantasy Draft...");
}

TEST_F(FantasyDraftScreensTest, TheBoardListsEveryPickAndFiltersThem) {
    // Started without the dialog. With the first order repeated, round 2 opens with the first team
    // by name again, which the row checks below count on.
    Start_Fantasy_Draft(ORDER_ALPHABETICAL, ORDER_REPEAT_FIRST);
    Run_Picks();
    ASSERT_EQ(Fantasy_Team_On_Clock(), USER);
    const int teams = Count_Teams();
    P().Script_Dialog(IDD_FANTASY_DRAFT_ORDER, [teams](Headless_Dialog& d) {
        EXPECT_EQ(d.Caption(), "Fantasy Draft Order");
        ASSERT_EQ(d.List_Count(IDC_ORDER_TEAM), teams + 1);
        EXPECT_EQ(d.List_Get_Text(IDC_ORDER_TEAM, teams), "ALL TEAMS");
        // The row for all teams follows the last team, so its number equals the team count and the
        // board opens unfiltered.
        EXPECT_EQ(d.List_Get_Selection(IDC_ORDER_TEAM), teams);
        ASSERT_EQ(d.List_Count(IDC_ORDER_POSITION), NUM_POSITIONS + 1);
        EXPECT_EQ(d.List_Get_Text(IDC_ORDER_POSITION, 0), "QB");
        EXPECT_EQ(d.List_Get_Selection(IDC_ORDER_POSITION), POS_ANY);
        // One row for each pick, made or to come, round after round: row 2 is the user's in round
        // 1 and row `teams` the first of round 2. Brackets mark a pick to come.
        ASSERT_EQ(d.List_Count(IDC_ORDER_LIST), FANTASY_ROUNDS * teams);
        EXPECT_EQ(d.List_Get_Text(IDC_ORDER_LIST, 2), "  1\t[Chicago Comets]\t");
        EXPECT_EQ(d.List_Get_Text(IDC_ORDER_LIST, teams), "  2\t[Albany Anchors]\t");
        EXPECT_EQ(d.Tab_Stops(IDC_ORDER_LIST), (std::vector<int16_t>{25, 125}));

        // The user's picks only; the selected row number stays.
        ASSERT_TRUE(d.Select_Row(IDC_ORDER_LIST, 5));
        ASSERT_TRUE(d.Select_Row(IDC_ORDER_TEAM, USER));
        EXPECT_EQ(Get_Setting(SETTING_BOARD_TEAM), USER);
        // One pick a round is left, so row 5 now stands for his pick of round 6.
        EXPECT_EQ(d.List_Count(IDC_ORDER_LIST), FANTASY_ROUNDS);
        EXPECT_EQ(d.List_Get_Selection(IDC_ORDER_LIST), 5);
        // A pick to come opens nothing.
        ASSERT_TRUE(d.Click(IDC_ORDER_SCOUTING));

        // A position hides the picks to come.
        ASSERT_TRUE(d.Select_Row(IDC_ORDER_TEAM, teams));
        int quarterbacks = 0;
        // The expected count is worked out from the picks themselves, since the computer's choices
        // are not fixed here. Only k = 0 and 1 of round 1 have been made when the user is on the
        // clock.
        for (int k = 0; k < USER; ++k) {
            int8_t place[2];
            Find_Player_ID(place, Get_Fantasy_Draft_State().pickIds[0][k]);
            quarterbacks += Get_Vital_Stat(place[0], place[1], VS_POSITION) == POS_QB;
        }
        ASSERT_TRUE(d.Select_Row(IDC_ORDER_POSITION, POS_QB));
        EXPECT_EQ(Get_Setting(SETTING_BOARD_POSITION), POS_QB);
        // With no quarterback picked yet this loop checks nothing; the count below covers that
        // case.
        for (int r = 0; r < d.List_Count(IDC_ORDER_LIST); ++r)
            EXPECT_EQ(d.List_Get_Text(IDC_ORDER_LIST, r).find('['), std::string::npos);
        EXPECT_EQ(d.List_Count(IDC_ORDER_LIST), quarterbacks);
    });
    Main_Window_Command(MENU_COLLEGE_DRAFT);
    // Proves that the scouting click on a pick to come opened no report.
    for (const Recorded_Message& m : P().messages) EXPECT_NE(m.title, "Scouting Report");
}

} // namespace
