/*
 * Drives the player search dialog from the main window's command and checks the result list,
 * buttons, labels, messages and the settings it leaves behind. A test queues a script of user
 * actions, issues the command and then reads the recorded dialog, which stays readable after the
 * command has returned. The fixture first plants three last names and saves wide search limits, so
 * that the typed name and the position decide who is found. The criteria live in settings, which
 * is how one opening of the dialog passes them to the next.
 */
#include "database/player_record.h"
#include "database/universe.h"
#include "game/player_search.h"
#include "lifecycle/fantasy_draft.h"
#include "main_window_test.h"
#include "resources/dialog_numbers.h"
#include "shell/commands.h"
#include "tools/player_tools.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int32_t CMD_FIND_PLAYERS = 40056;

class FindPlayersTest : public Main_Window_Test {
  protected:
    // The base class sets up first; clearing the platform after it lets a test count messages from
    // zero. Team 0 is both human and active, which makes the player in its slot 0 the user's own.
    void SetUp() override {
        Main_Window_Test::SetUp();
        P().Clear();
        Team_Block(0).values[TEAM_CONTROL] = CONTROL_HUMAN;
        Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, 0);
        // Quarterbacks stand in slots 0 and 14 of every team.
        Set_Last_Name(0, 0, "Smithson");
        // With "smith" as the search text, this name shows that a match may lie inside a name and
        // ignores case, while the running back below matches by name and must be dropped for his
        // position.
        Set_Last_Name(2, 14, "Goldsmith");
        Set_Last_Name(3, 1, "Smith"); // a running back
        PLAYER_SEARCH search;
        search.salaryLimit = 20000;
        search.ageLimit = 99;
        for (int32_t& minimum : search.minimums) minimum = 0;
        Save_Player_Search(search);
    }
    // Queues the actions before the command, because the dialog opens and plays them while the
    // command runs. With an empty list the dialog is opened just to read what it shows.
    static Headless_Dialog& Run(std::vector<DIALOG_ACTION> actions) {
        P().Script_Dialog(IDD_FIND_PLAYERS, std::move(actions));
        Main_Window_Command(CMD_FIND_PLAYERS);
        Headless_Dialog* pDialog = P().Last_Dialog();
        EXPECT_NE(pDialog, nullptr);
        return *pDialog;
    }
    static std::vector<std::string> Rows(const Headless_Dialog& dialog) {
        std::vector<std::string> rows;
        for (int row = 0; row < dialog.List_Count(IDC_FIND_RESULTS); ++row)
            rows.push_back(dialog.List_Get_Text(IDC_FIND_RESULTS, row));
        return rows;
    }
};

TEST_F(FindPlayersTest, AQuarterbackSearchByNameListsOnlyQuarterbacksOfThatName) {
    Headless_Dialog& dialog = Run({User_Type_Text(IDC_FIND_NAME, "smith"), User_Click(IDC_FIND_SEARCH),
                                   User_Select_Row(IDC_FIND_RESULTS, 1), User_Click(ID_OK_BUTTON)});
    // Team 0's player is listed before team 2's, so the rows are not in alphabetical order.
    const std::vector<std::string> rows = Rows(dialog);
    ASSERT_EQ(rows.size(), 2u);
    // A search backwards from position 0 can match at the start alone, so this is a test for the
    // prefix; the columns after the tab are left open.
    EXPECT_EQ(rows[0].rfind("Smithson, \t", 0), 0u) << rows[0];
    EXPECT_EQ(rows[1].rfind("Goldsmith, \t", 0), 0u) << rows[1];
    // The one tab stop belongs to the tab that follows the name in a row.
    EXPECT_EQ(dialog.Tab_Stops(IDC_FIND_RESULTS), std::vector<int16_t>{92});
    EXPECT_EQ(dialog.Get_Text(IDC_FIND_MINIMUM_LABEL_FIRST), "Accuracy:");
    EXPECT_TRUE(dialog.Is_Enabled(IDC_FIND_SCOUTING));
    EXPECT_TRUE(dialog.Is_Enabled(IDC_FIND_GO_GET)) << "another team's player";
    // The status line and the two buttons answer to the selected row 1, Goldsmith of team 2.
    EXPECT_NE(dialog.Get_Text(IDC_FIND_STATUS_FIRST).find(" is seeking "), std::string::npos);
    EXPECT_EQ(Get_Setting(SETTING_FIND_POSITION), POS_QB);
}

TEST_F(FindPlayersTest, GoGetIsDisabledForTheUsersOwnPlayerEvenInCommissionerMode) {
    Set_Setting(SETTING_COMMISSIONER, 1);
    // The longer text leaves Goldsmith out, so row 0 is the active team's own quarterback.
    Headless_Dialog& dialog = Run({User_Type_Text(IDC_FIND_NAME, "smithson"), User_Click(IDC_FIND_SEARCH),
                                   User_Select_Row(IDC_FIND_RESULTS, 0)});
    ASSERT_EQ(dialog.List_Count(IDC_FIND_RESULTS), 1);
    EXPECT_TRUE(dialog.Is_Enabled(IDC_FIND_SCOUTING));
    EXPECT_FALSE(dialog.Is_Enabled(IDC_FIND_GO_GET));
}

TEST_F(FindPlayersTest, ThePositionRelabelsTheMinimumsAndDoneKeepsTheCriteria) {
    // A function as script can check the labels between two actions, while the dialog is still
    // open.
    P().Script_Dialog(IDD_FIND_PLAYERS, [](Headless_Dialog& dialog) {
        EXPECT_EQ(dialog.List_Count(IDC_FIND_POSITION), NUM_POSITIONS + 1);
        // The row number is the position code itself, and the entry for any player follows the
        // last position.
        EXPECT_EQ(dialog.List_Get_Text(IDC_FIND_POSITION, POS_RB), "Running Backs");
        EXPECT_EQ(dialog.List_Get_Text(IDC_FIND_POSITION, NUM_POSITIONS), "Any Player");
        dialog.Select_Row(IDC_FIND_POSITION, POS_T);
        EXPECT_EQ(dialog.Get_Text(IDC_FIND_MINIMUM_LABEL_FIRST + 1), "Rush Blocking:");
        // A tackle has fewer ratings to set a minimum for than there are fields; the spare labels
        // go blank.
        EXPECT_EQ(dialog.Get_Text(IDC_FIND_MINIMUM_LABEL_FIRST + 4), "");
        dialog.Select_Row(IDC_FIND_POSITION, FIND_ANY_POSITION);
        EXPECT_EQ(dialog.Get_Text(IDC_FIND_MINIMUM_LABEL_FIRST), "");
        dialog.Type_Text(IDC_FIND_AGE, "30");
        dialog.Type_Text(IDC_FIND_MINIMUM_FIRST + 2, "77");
        dialog.Cancel();
    });
    Main_Window_Command(CMD_FIND_PLAYERS);
    // These are still the values the fixture saved, although position and age were changed before
    // the cancel.
    EXPECT_EQ(Get_Setting(SETTING_FIND_POSITION), POS_QB) << "Escape keeps nothing";
    EXPECT_EQ(Get_Setting(SETTING_FIND_AGE), 99);
    // The same entries as above, now closed with the button that stores them. The third minimum is
    // kept even though it has no label for any player.
    Run({User_Select_Row(IDC_FIND_POSITION, FIND_ANY_POSITION), User_Type_Text(IDC_FIND_AGE, "30"),
         User_Type_Text(IDC_FIND_MINIMUM_FIRST + 2, "77"), User_Click(ID_OK_BUTTON)});
    EXPECT_EQ(Get_Setting(SETTING_FIND_POSITION), FIND_ANY_POSITION);
    EXPECT_EQ(Get_Setting(SETTING_FIND_AGE), 30);
    EXPECT_EQ(Get_Setting(SETTING_FIND_MINIMUM + 2), 77);
    // A fresh opening must fill its fields from the settings just stored.
    Headless_Dialog& dialog = Run({});
    EXPECT_EQ(dialog.Get_Text(IDC_FIND_AGE), "30");
    EXPECT_EQ(dialog.List_Get_Selection(IDC_FIND_POSITION), FIND_ANY_POSITION);
}

TEST_F(FindPlayersTest, FindingNobodySaysSo) {
    Run({User_Type_Text(IDC_FIND_NAME, "nobody at all"), User_Click(IDC_FIND_SEARCH)});
    // Exactly one message: the failed search reports once, and nothing else has spoken since the
    // fixture cleared the platform.
    ASSERT_EQ(P().messages.size(), 1u);
    EXPECT_EQ(P().messages[0].title, "Search Failed");
    EXPECT_EQ(P().messages[0].text,
              "Couldn't find any players with those parameters. Try broadening your search.");
}

TEST_F(FindPlayersTest, DuringAFantasyDraftGoGetDrafts) {
    // The state must be set before the dialog opens, since the captions are read without any user
    // action.
    Set_League_Value(LV_FANTASY_DRAFT_STATE, FANTASY_RUNNING);
    Headless_Dialog& dialog = Run({});
    EXPECT_EQ(dialog.Get_Text(IDC_FIND_GO_GET), "Draft");
    EXPECT_EQ(dialog.Get_Text(IDC_FIND_TEAM_HEADING), "Original Team");
    EXPECT_EQ(dialog.Get_Text(IDC_FIND_STATUS_FIRST), FANTASY_SEARCH_NOTE);
    // Ends the draft again for whatever follows. The checks above are EXPECTs, so a failing one
    // still reaches this line.
    Set_League_Value(LV_FANTASY_DRAFT_STATE, FANTASY_NONE);
}

} // namespace
