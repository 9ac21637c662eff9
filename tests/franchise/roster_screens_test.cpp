// The Roster and History screens from their menu commands: the rows, the
// orders, releasing a player, and a team's completed seasons.
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "franchise/roster_screens.h"
#include "main_window_test.h"
#include "resources/dialog_numbers.h"
#include "shell/commands.h"
#include "test_league.h"
#include "test_support.h"
#include "ui/tall_windows.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Sent to Main_Window_Command, so each screen is opened the way a menu choice opens it and the
// command routing is tested as well.
constexpr int32_t CMD_ROSTER = 40096;
constexpr int32_t CMD_HISTORY = 40091;
constexpr int USER = 2;  // Chicago Comets
constexpr int OTHER = 5; // Fresno Falcons

// Every test begins with USER as a human-controlled team that is both the active and the shown
// team. Tests that need another team on view change SETTING_SHOWN_TEAM after this set-up.
class RosterScreensTest : public Main_Window_Test {
  protected:
    void SetUp() override {
        Main_Window_Test::SetUp();
        Set_Team_Stat(USER, TEAM_CONTROL, CONTROL_HUMAN);
        Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, USER);
        Set_Setting(SETTING_SHOWN_TEAM, USER);
        // The height of a resized screen is remembered after it closes, so a test that resizes the
        // window would otherwise change how the next one opens.
        Forget_Tall_Screen_Heights();
    }
    // Fills a team's roster up to a count with named players.
    static void Fill_Roster(int nTeam, int count) {
        // All slots are visited, not just the first count, so that the ones from count upward are
        // emptied. The roster ends with exactly count players in slots 0 to count - 1; a player
        // already there is kept and only renamed.
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            if (s >= count) {
                Clear_Player(nTeam, s);
                continue;
            }
            // The number differs for every team and slot as long as slots stay below 100: team 2,
            // slot 4 gives 50204.
            if (!Player_Exists(nTeam, s)) Make_Player(nTeam, s, 50000 + 100 * nTeam + s, POS_LB);
            // Starting at 100 keeps every number three digits long, so name order equals slot
            // order. Without it "Player10" would sort before "Player2".
            const std::string last = "Player" + std::to_string(100 + s);
            Set_Last_Name(nTeam, s, last.c_str());
            Set_First_Name(nTeam, s, "Al");
        }
    }
    // The actions must be queued before the command is sent, because the dialog opens, plays them
    // and closes inside Main_Window_Command. The result shows the dialog as it was when it closed.
    static Headless_Dialog& Run(int32_t command, int32_t idDialog, std::vector<DIALOG_ACTION> actions) {
        P().Script_Dialog(idDialog, std::move(actions));
        Main_Window_Command(command);
        Headless_Dialog* pDialog = P().Last_Dialog();
        EXPECT_NE(pDialog, nullptr);
        EXPECT_EQ(pDialog->Dialog_Id(), idDialog);
        return *pDialog;
    }
    // Returns the rows from top to bottom, so comparing the result with a literal list checks
    // count, order and text at once.
    static std::vector<std::string> Rows(const Headless_Dialog& d, int32_t id) {
        std::vector<std::string> rows;
        for (int r = 0; r < d.List_Count(id); ++r) rows.push_back(d.List_Get_Text(id, r));
        return rows;
    }
};

TEST_F(RosterScreensTest, TheRosterListsTheTeamWithItsCountAndCapLine) {
    Fill_Roster(USER, 30);
    Set_Vital_Stat(USER, 4, VS_AGE, 40);
    Headless_Dialog& d = Run(CMD_ROSTER, IDD_ROSTER, {User_Click(IDC_ROSTER_BY_AGE)});
    EXPECT_EQ(d.Get_Text(IDC_ROSTER_TEAM), " CHICAGO COMETS");
    EXPECT_EQ(d.Get_Text(IDC_ROSTER_COUNT), "Players (30/80)");
    EXPECT_NE(d.Get_Text(IDC_ROSTER_CAP).find("salary cap"), std::string::npos);
    ASSERT_EQ(d.List_Count(IDC_ROSTER_LIST), 30);
    // A row's data is the player's roster slot, not its position, which is how slot 4 can be
    // recognised in row 0 after sorting.
    EXPECT_EQ(d.List_Get_Data(IDC_ROSTER_LIST, 0), 4) << "the oldest first";
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; the columns after the tab are left unchecked.
    EXPECT_EQ(d.List_Get_Text(IDC_ROSTER_LIST, 0).rfind("Player104, Al\t", 0), 0u);
    EXPECT_EQ(d.Tab_Stops(IDC_ROSTER_LIST), (std::vector<int16_t>{90, 125, 139, 182}));
}

TEST_F(RosterScreensTest, AnotherOrderKeepsTheSelectedPlayer) {
    Fill_Roster(USER, 30);
    // A plain byte comparison would put "aaron" last, since 'a' is 97 and 'P' is 80. Finding it in
    // row 0 shows that case is ignored.
    Set_Last_Name(USER, 7, "aaron"); // lower case sorts among the capitals
    P().Script_Dialog(IDD_ROSTER, [](Headless_Dialog& d) {
        ASSERT_TRUE(d.Select_Row(IDC_ROSTER_LIST, 7));
        // The text is taken before the rows move, so the comparison below proves that the
        // selection followed the player and not the row.
        const std::string selected = d.List_Get_Text(IDC_ROSTER_LIST, 7);
        ASSERT_TRUE(d.Click(IDC_ROSTER_BY_NAME));
        EXPECT_EQ(d.List_Get_Selection(IDC_ROSTER_LIST), 0);
        EXPECT_EQ(d.List_Get_Text(IDC_ROSTER_LIST, 0), selected);
        ASSERT_TRUE(d.Click(IDC_ROSTER_BY_SLOT));
        EXPECT_EQ(d.List_Get_Selection(IDC_ROSTER_LIST), 7);
    });
    Main_Window_Command(CMD_ROSTER);
}

TEST_F(RosterScreensTest, ReleaseAsksFirstAndKeepsTheRowNumber) {
    // Two players above the minimum allow exactly two releases: minimum + 2, then minimum + 1,
    // then minimum, where the button goes dead.
    const int minimum = Roster_Room(USER);
    Fill_Roster(USER, minimum + 2);
    // Read before the release, because afterwards the slot no longer holds this player. The ID is
    // what finds him among the free agents.
    const int32_t released = Get_Vital_Stat(USER, minimum + 1, VS_ID);
    // One answer for each of the three questions, used in order. The fourth click meets a disabled
    // button and asks nothing.
    P().Script_Answers({ID_NO, ID_YES, ID_YES});
    P().Script_Dialog(IDD_ROSTER, [&](Headless_Dialog& d) {
        const int last = minimum + 1;
        ASSERT_TRUE(d.Select_Row(IDC_ROSTER_LIST, last));
        ASSERT_TRUE(d.Click(IDC_ROSTER_RELEASE)); // No
        EXPECT_EQ(d.List_Count(IDC_ROSTER_LIST), minimum + 2);
        ASSERT_TRUE(d.Click(IDC_ROSTER_RELEASE)); // Yes: the last row goes, the new last is selected
        EXPECT_EQ(d.List_Count(IDC_ROSTER_LIST), minimum + 1);
        // The removed row was minimum + 1, so the rows left are 0 to minimum and the selection has
        // to step back by one.
        EXPECT_EQ(d.List_Get_Selection(IDC_ROSTER_LIST), minimum);
        EXPECT_EQ(d.Get_Text(IDC_ROSTER_COUNT), "Players (" + std::to_string(minimum + 1) + "/80)");
        ASSERT_TRUE(d.Select_Row(IDC_ROSTER_LIST, 3));
        ASSERT_TRUE(d.Click(IDC_ROSTER_RELEASE)); // Yes: the row number stays
        EXPECT_EQ(d.List_Get_Selection(IDC_ROSTER_LIST), 3);
        // At the minimum nobody can be released.
        EXPECT_FALSE(d.Is_Enabled(IDC_ROSTER_RELEASE));
        EXPECT_FALSE(d.Click(IDC_ROSTER_RELEASE));
    });
    Main_Window_Command(CMD_ROSTER);
    ASSERT_EQ(P().messages.size(), 3u);
    EXPECT_EQ(P().messages[0].title, "Release Player?");
    EXPECT_EQ(P().messages[0].text,
              "Are you sure you want to release Al Player" + std::to_string(100 + minimum + 1) + "?");
    EXPECT_EQ(P().messages[0].buttons, MB_YES_NO);
    EXPECT_EQ(Count_Players(USER), minimum);
    int8_t place[2];
    Find_Player_ID(place, released);
    EXPECT_EQ(place[0], FREE_AGENTS);
}

// In commissioner mode the viewed team is listed, and its own roster
// minimum decides whether one of its players can go.
TEST_F(RosterScreensTest, CommissionerModeListsAndReleasesTheViewedTeam) {
    // The active team is full while the viewed team sits exactly at its minimum, so a disabled
    // Release button can only come from the viewed team's roster.
    Fill_Roster(USER, PLAYERS_PER_TEAM);
    Fill_Roster(OTHER, Roster_Room(OTHER));
    Set_Setting(SETTING_COMMISSIONER, 1);
    Set_Setting(SETTING_SHOWN_TEAM, OTHER);
    Headless_Dialog& d = Run(CMD_ROSTER, IDD_ROSTER, {User_Select_Row(IDC_ROSTER_LIST, 0)});
    EXPECT_EQ(d.Get_Text(IDC_ROSTER_TEAM), " FRESNO FALCONS");
    EXPECT_EQ(d.Get_Text(IDC_ROSTER_COUNT), "Players (80/80)") << "the active team's count";
    EXPECT_EQ(d.List_Count(IDC_ROSTER_LIST), Roster_Room(OTHER));
    EXPECT_TRUE(d.Is_Enabled(IDC_ROSTER_SCOUTING));
    EXPECT_FALSE(d.Is_Enabled(IDC_ROSTER_RELEASE));

    // One player above the minimum makes the same row releasable. The counts afterwards show that
    // the viewed team lost him and the active team lost nobody.
    Fill_Roster(OTHER, Roster_Room(OTHER) + 1);
    P().Script_Answers({ID_YES});
    Run(CMD_ROSTER, IDD_ROSTER, {User_Select_Row(IDC_ROSTER_LIST, 0), User_Click(IDC_ROSTER_RELEASE)});
    EXPECT_EQ(Count_Players(OTHER), Roster_Room(OTHER));
    EXPECT_EQ(Count_Players(USER), PLAYERS_PER_TEAM);
}

TEST_F(RosterScreensTest, TheRosterGrowsWithItsWindowAndKeepsTheHeight) {
    // The width of 10 is deliberately useless: the last check expects the designed width, so only
    // the height may follow the user.
    Headless_Dialog& first = Run(CMD_ROSTER, IDD_ROSTER, {User_Resize(10, 700)});
    const Rect list = first.Control_Rect(IDC_ROSTER_LIST);
    const Rect done = first.Control_Rect(ID_OK_BUTTON);
    // An equal gap below the control, before and after, means its bottom edge follows the window.
    // If the design leaves 40 below the list, a client height of 700 puts the list's bottom at
    // 660.
    EXPECT_EQ(first.Client_Rect().Height() - list.bottom,
              first.Template_Client_Rect().Height() - first.Template_Control_Rect(IDC_ROSTER_LIST).bottom);
    EXPECT_EQ(first.Client_Rect().Height() - done.bottom,
              first.Template_Client_Rect().Height() - first.Template_Control_Rect(ID_OK_BUTTON).bottom);
    EXPECT_EQ(first.Control_Rect(IDC_ROSTER_SCOUTING), first.Template_Control_Rect(IDC_ROSTER_SCOUTING));
    Headless_Dialog& second = Run(CMD_ROSTER, IDD_ROSTER, {});
    EXPECT_EQ(second.Window_History().back().Height(), 700);
    EXPECT_EQ(second.Window_History().back().Width(), second.Template_Client_Rect().Width());
}

TEST_F(RosterScreensTest, HistoryListsTheCompletedSeasonsOfTheChosenTeam) {
    Headless_Dialog& empty = Run(CMD_HISTORY, IDD_HISTORY, {});
    EXPECT_EQ(empty.Caption(), "History (Chicago Comets)");
    EXPECT_EQ(empty.List_Count(IDC_HISTORY_LIST), 0);
    EXPECT_EQ(empty.Get_Text(IDC_HISTORY_RECORD), "Record: n/a");

    Set_Team_Yearly_Stat(OTHER, 0, SR_WINS, 12);
    Set_Team_Yearly_Stat(OTHER, 0, SR_LOSSES, 4);
    Set_Team_Yearly_Stat(OTHER, 0, SR_ATTENDANCE, 520000);
    Set_Team_Yearly_Stat(OTHER, 0, SR_PROFIT, -300000);
    // The rank is stored from zero, so 1 is shown as "2nd".
    Set_Team_Yearly_Stat(OTHER, 0, SR_LEAGUE_RANK, 1);
    Set_Team_Yearly_Stat(OTHER, 0, SR_FINISH, FINISH_CONFERENCE_CHAMPION);
    // A season is listed only once the index has passed it. With index 0 the list above was empty;
    // with 1, season 0 appears as 2002.
    Set_Setting(SETTING_SEASON_INDEX, 1);
    Headless_Dialog& d = Run(CMD_HISTORY, IDD_HISTORY, {User_Select_Row(IDC_TEAM_LIST, OTHER)});
    EXPECT_EQ(d.Caption(), "History (Fresno Falcons)");
    // The row always carries the ties, "12-4-0", while the record label below leaves out a zero:
    // "12-4".
    EXPECT_EQ(Rows(d, IDC_HISTORY_LIST),
              (std::vector<std::string>{"2002\t520,000\t-$300,000\t12-4-0\t2nd\tSouthern Champion"}));
    EXPECT_EQ(d.Get_Text(IDC_HISTORY_ATTENDANCE), "Attendance: 520,000");
    EXPECT_EQ(d.Get_Text(IDC_HISTORY_PROFIT), "Profit: -$300,000");
    EXPECT_EQ(d.Get_Text(IDC_HISTORY_RECORD), "Record: 12-4");
    EXPECT_EQ(d.Get_Text(IDC_HISTORY_RANK), "Rank: 2nd");
    EXPECT_EQ(Get_Setting(SETTING_SHOWN_TEAM), OTHER);
    EXPECT_EQ(Get_Setting(SETTING_ACTIVE_HUMAN_TEAM), USER) << "a computer team is only viewed";
}

} // namespace
