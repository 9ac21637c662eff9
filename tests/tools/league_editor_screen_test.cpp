// The League Editor, Team Names and Advanced Tools screens driven headless on
// the database league of eight teams: what they show, what they store and
// when, and the messages on the way.
#include "base/random.h"
#include "database/cities.h"
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "database/universe.h"
#include "database/universe_file.h"
#include "game/game_state.h"
#include "lifecycle/player_templates.h"
#include "main_window_test.h"
#include "platform/platform.h"
#include "resources/dialog_numbers.h"
#include "shell/commands.h"
#include "test_league.h"
#include "test_support.h"
#include "tools/tools_screens.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// These numbers go straight to Main_Window_Command, so a tool is started by its command without a
// menu being driven.
constexpr int32_t CMD_LEAGUE_EDITOR = 40079;
constexpr int32_t CMD_ADVANCED_TOOLS = 40094;

// The text is read into a buffer of the size the database uses and returned as a string of its
// own. It reads whichever universe is current, which the last but one test relies on when it looks
// into a second database.
std::string Team_Text(int nTeam, int index) {
    char text[TEAM_STRING_SIZE];
    Get_Team_String(text, nTeam, index);
    return text;
}

// The league starts out editable here: commissioner mode is on and the rating warning is off, so
// opening the editor brings up no question. Tests that need a locked editor change this before
// they call Edit.
class LeagueEditorTest : public Main_Window_Test {
  protected:
    // The base class comes first because it sets up the window and league that the settings go
    // into. The templates and the fixed seed serve the test that adds a team, which gets a full
    // roster. 16 games and a cap of 71100000 are figures the editor accepts, so OK raises no
    // message about them.
    void SetUp() override {
        Main_Window_Test::SetUp();
        Build_Player_Templates();
        Seed_Random(5);
        Set_Setting(SETTING_COMMISSIONER, 1);
        Set_Setting(SETTING_RATING_WARNING, 0);
        Set_League_Value(LV_GAMES_PER_SEASON, 16);
        Set_League_Value(LV_SALARY_CAP, 71100000);
        Set_Setting(SETTING_SHOWN_TEAM, 0);
    }
    // The templates go before the base class takes down what SetUp built on, the reverse of the
    // order there.
    void TearDown() override {
        Clear_Player_Templates();
        Main_Window_Test::TearDown();
    }
    // Opens the League Editor from the Tools menu with a script for it.
    static void Edit(std::function<void(Headless_Dialog&)> script) {
        // The script must be registered before the command is sent, since the command opens the
        // dialog and the script plays while it is up. When Edit returns, the stored values can be
        // checked.
        P().Script_Dialog(IDD_LEAGUE_EDITOR, std::move(script));
        Main_Window_Command(CMD_LEAGUE_EDITOR);
    }
    // The titles come in the order the messages appeared. Comparing the whole list also catches a
    // message too many, not just a missing one.
    static std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const Recorded_Message& m : P().messages) titles.push_back(m.title);
        return titles;
    }
};

TEST_F(LeagueEditorTest, InASeasonInProgressOnlyTheNamesCanBeChanged) {
    // Week 5 puts the league in mid-season. The 700 in cash is a marker that must still be there
    // after OK.
    Set_Week(5);
    Set_Team_Financial_Stat(0, FS_CASH, 700);
    Edit([](Headless_Dialog& d) {
        // Names, the team selector and OK stay usable in mid-season. The division name fields have
        // consecutive numbers, so + 7 is the eighth of them.
        for (int32_t id : std::initializer_list<int32_t>{
                 IDC_EDITOR_HOME, IDC_EDITOR_NICKNAME, IDC_EDITOR_ABBREVIATION, IDC_TEAM_LIST,
                 IDC_EDITOR_LEAGUE_NAME_FIRST, IDC_EDITOR_DIVISION_NAME_FIRST + 7, ID_OK_BUTTON})
            EXPECT_TRUE(d.Is_Enabled(id)) << id;
        // These fields change the make-up of the league or its figures, so they are locked even
        // though commissioner mode is on.
        for (int32_t id : std::initializer_list<int32_t>{
                 IDC_EDITOR_CASH, IDC_EDITOR_DIVISION, IDC_EDITOR_CITY, IDC_EDITOR_LOYALTY, IDC_EDITOR_HUMAN,
                 IDC_EDITOR_MANAGER, IDC_EDITOR_ADD_TEAM, IDC_EDITOR_ERASE_TEAM, IDC_EDITOR_ALL_CPU,
                 IDC_EDITOR_GAMES, IDC_EDITOR_SALARY_CAP, IDC_EDITOR_START_YEAR})
            EXPECT_FALSE(d.Is_Enabled(id)) << id;
        EXPECT_TRUE(d.Is_Enabled(IDC_EDITOR_CURRENT_DATE)) << "commissioner mode";
        // Weeks count from 0 as the rows do, so week 5 is row 5 and reads as the sixth week.
        EXPECT_EQ(d.List_Get_Selection(IDC_EDITOR_CURRENT_DATE), 5) << "\"Week 6\"";
        // The row can be picked, as the control is enabled, but the selection springs back to 5.
        // The return value therefore says nothing about whether the date was changed.
        EXPECT_TRUE(d.Select_Row(IDC_EDITOR_CURRENT_DATE, 9));
        EXPECT_EQ(d.List_Get_Selection(IDC_EDITOR_CURRENT_DATE), 5) << "the calendar stays";
        // Typing into a disabled field is refused and returns false, so the later check for 700
        // shows that OK did not store a stray 5.
        EXPECT_FALSE(d.Type_Text(IDC_EDITOR_CASH, "5"));
        d.Type_Text(IDC_EDITOR_NICKNAME, "Arrows");
        d.Click(ID_OK_BUTTON);
    });
    EXPECT_EQ(Titles(), std::vector<std::string>{"League Editing Disabled"});
    EXPECT_EQ(P().messages[0].text,
              "You cannot edit the league while a season is progress. Please wait until the "
              "beginning or end of the season to edit teams or divisions.");
    EXPECT_EQ(Team_Text(0, TS_NICKNAME), "Arrows");
    EXPECT_EQ(Get_Team_Financial_Stat(0, FS_CASH), 700);
    EXPECT_EQ(Get_Week(), 5);
}

TEST_F(LeagueEditorTest, CommissionerModeIsOfferedWhenTheLeagueCouldBeEdited) {
    // The cases follow the questions as far as they go. No to the first ends it, Yes then No still
    // leaves the mode off, and two times Yes turns it on. The number of answers is printed to tell
    // the cases apart when one fails.
    const struct {
        std::vector<int> answers;
        int32_t commissioner;
        bool bEnabled;
    } CASES[] = {{{ID_NO}, 0, false}, {{ID_YES, ID_NO}, 0, false}, {{ID_YES, ID_YES}, 1, true}};
    for (const auto& c : CASES) {
        P().messages.clear();
        // Both settings are put back for each case, because a Yes may have changed them. With the
        // rating warning at 1, turning the mode on takes a second question.
        Set_Setting(SETTING_COMMISSIONER, 0);
        Set_Setting(SETTING_RATING_WARNING, 1);
        for (int answer : c.answers) P().Script_Answers({answer});
        // The flag starts as the opposite of what is expected, so a script that never ran fails
        // the case instead of passing by chance.
        bool bEnabled = !c.bEnabled;
        Edit([&](Headless_Dialog& d) { bEnabled = d.Is_Enabled(IDC_EDITOR_ADD_TEAM); });
        EXPECT_EQ(Get_Setting(SETTING_COMMISSIONER), c.commissioner) << c.answers.size();
        EXPECT_EQ(bEnabled, c.bEnabled) << c.answers.size();
        ASSERT_GE(P().messages.size(), 1u);
        EXPECT_EQ(P().messages[0].title, "Team Editing Disabled");
        EXPECT_EQ(P().messages[0].text,
                  "Certain aspects of the League Editor are disabled unless you are in "
                  "Commmissioner Mode. Would you like to turn on Commissioner Mode now?");
    }
}

TEST_F(LeagueEditorTest, ATeamsFieldsAreStoredWhenAnotherTeamIsChosen) {
    // 1037 shows as the grade in row 8. Team 2 keeps that grade and team 3 gets another, so the
    // two show the difference between a grade left alone and one chosen.
    Set_Team_Financial_Stat(2, FS_LOYALTY, 1037);
    Set_Team_Financial_Stat(3, FS_LOYALTY, 1037);
    Set_Team_Financial_Stat(2, FS_CASH, 100);
    Set_Team_Stat(2, TEAM_CITY, 3);
    Edit([](Headless_Dialog& d) {
        EXPECT_EQ(d.Get_Text(IDC_EDITOR_HOME), "Albany") << "the viewed team";
        // Choosing a row stores the fields of the team being left and then shows the new one, so
        // the checks that follow read team 2.
        ASSERT_TRUE(d.Select_Row(IDC_TEAM_LIST, 2));
        EXPECT_EQ(d.Get_Text(IDC_EDITOR_HOME), "Chicago");
        EXPECT_EQ(d.Get_Text(IDC_EDITOR_NICKNAME), "Comets");
        EXPECT_EQ(d.List_Get_Selection(IDC_EDITOR_LOYALTY), 8) << "B-";
        EXPECT_EQ(d.List_Get_Selection(IDC_EDITOR_DIVISION), 1);
        EXPECT_EQ(d.List_Get_Selection(IDC_EDITOR_CITY), 3);
        EXPECT_EQ(d.Get_Text(IDC_EDITOR_CASH), "100");
        EXPECT_EQ(d.Get_Check(IDC_EDITOR_COMPUTER), 1);
        EXPECT_FALSE(d.Is_Enabled(IDC_EDITOR_MANAGER)) << "a computer team has no manager";
        d.Type_Text(IDC_EDITOR_HOME, "Cicero");
        d.Type_Text(IDC_EDITOR_NICKNAME, "Cougars");
        d.Type_Text(IDC_EDITOR_ABBREVIATION, "CIC");
        // 3000000000 is more than a signed 32-bit number can hold (2147483647). The amount must be
        // cut to 1000000000 before it is stored, with one message.
        d.Type_Text(IDC_EDITOR_CASH, "3000000000");
        d.Type_Text(IDC_EDITOR_WINS, "9");
        d.Type_Text(IDC_EDITOR_LOSSES, "7");
        d.Select_Row(IDC_EDITOR_CITY, 5);
        // The manager field opens with the Human radio, so the click has to come before the name
        // is typed.
        d.Click(IDC_EDITOR_HUMAN);
        EXPECT_TRUE(d.Is_Enabled(IDC_EDITOR_MANAGER));
        d.Type_Text(IDC_EDITOR_MANAGER, "Pat Quill");
        // Leaving team 2 stores what was typed for it, well before OK. The list text is read
        // straight afterwards to show that the row was renamed too.
        ASSERT_TRUE(d.Select_Row(IDC_TEAM_LIST, 3));
        EXPECT_EQ(d.List_Get_Text(IDC_TEAM_LIST, 2), "Cicero Cougars") << "the selector follows the names";
        // Row 7 is a new choice for team 3, so its grade replaces the exact 1037 with that grade's
        // own value, 1000. This last team is stored by OK, as no other one is chosen after it.
        d.Select_Row(IDC_EDITOR_LOYALTY, 7);
        d.Click(ID_OK_BUTTON);
    });
    EXPECT_EQ(Titles(), std::vector<std::string>{"Cash Limit"});
    EXPECT_EQ(Team_Text(2, TS_CITY), "Cicero");
    EXPECT_EQ(Team_Text(2, TS_NICKNAME), "Cougars");
    EXPECT_EQ(Team_Text(2, TS_ABBREVIATION), "CIC");
    EXPECT_EQ(Team_Text(2, TS_MANAGER), "Pat Quill");
    EXPECT_EQ(Get_Team_Financial_Stat(2, FS_CASH), 1000000000);
    EXPECT_EQ(Get_Team_Financial_Stat(2, FS_LOYALTY), 1037) << "the untouched grade keeps the value";
    EXPECT_EQ(Get_Team_Financial_Stat(3, FS_LOYALTY), 1000) << "C+";
    EXPECT_EQ(Get_Team_Wins(2), 9);
    EXPECT_EQ(Get_Team_Losses(2), 7);
    EXPECT_EQ(Get_Team_Stat(2, TEAM_CITY), 5);
    EXPECT_TRUE(Is_Human_Team(2));
    // The team last chosen in the editor becomes the one shown in the rest of the game.
    EXPECT_EQ(Get_Setting(SETTING_SHOWN_TEAM), 3);
}

TEST_F(LeagueEditorTest, TheLastHumanTeamIsWarnedOfByTheComputerRadio) {
    // No team of the test league is human to begin with, so this makes team 0 the only one and
    // handing it to the computer leaves none.
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
    Edit([](Headless_Dialog& d) {
        EXPECT_EQ(d.Get_Check(IDC_EDITOR_HUMAN), 1);
        d.Click(IDC_EDITOR_COMPUTER);
        EXPECT_FALSE(d.Is_Enabled(IDC_EDITOR_MANAGER));
        d.Click(ID_OK_BUTTON);
    });
    EXPECT_EQ(Titles(), std::vector<std::string>{"League Editor"});
    EXPECT_TRUE(Is_Computer_Team(0));
}

TEST_F(LeagueEditorTest, AllHumanAndAllCpuAskFirstAndMakeNoTeam) {
    // The cases run on one league and build on each other: No leaves 0 human teams, Yes makes 8,
    // and the last case takes those 8 back to 0. In another order the final case would prove
    // nothing.
    const struct {
        int32_t button;
        int answer;
        const char* title;
        int humans;
    } CASES[] = {{IDC_EDITOR_ALL_HUMAN, ID_NO, "Human Control", 0},
                 {IDC_EDITOR_ALL_HUMAN, ID_YES, "Human Control", 8},
                 {IDC_EDITOR_ALL_CPU, ID_YES, "Computer Control", 0}};
    for (const auto& c : CASES) {
        P().messages.clear();
        P().Script_Answers({c.answer});
        Edit([&](Headless_Dialog& d) {
            d.Click(c.button);
            // The radio is read before OK, so it shows that the button refreshed the fields of the
            // team in view as well as the stored control.
            EXPECT_EQ(d.Get_Check(IDC_EDITOR_HUMAN), c.humans > 0 ? 1 : 0) << "the fields shown again";
            d.Click(ID_OK_BUTTON);
        });
        ASSERT_FALSE(P().messages.empty());
        EXPECT_EQ(P().messages[0].title, c.title);
        int humans = 0;
        // The count runs over all team slots, not just the eight in use. An empty slot turned
        // human would push the total past 8.
        for (int t = 0; t < LEAGUE_TEAMS; ++t) humans += Is_Human_Team(t) ? 1 : 0;
        EXPECT_EQ(humans, c.humans) << c.title << " " << c.answer;
        EXPECT_EQ(Count_Teams(), 8);
    }
}

TEST_F(LeagueEditorTest, ADivisionChangeClosesUpTheLeagueOrIsUndone) {
    Edit([](Headless_Dialog& d) {
        // Both teams leave division 0 for division 1, which takes its place.
        ASSERT_TRUE(d.Select_Row(IDC_EDITOR_DIVISION, 1));
        EXPECT_EQ(d.Get_Text(IDC_EDITOR_TEAM_COUNT_FIRST), "(1 teams)");
        // Team 0 has gone, so team 1 is the last in division 0. Moving it empties the division and
        // sets off the closing up.
        ASSERT_TRUE(d.Select_Row(IDC_TEAM_LIST, 1));
        ASSERT_TRUE(d.Select_Row(IDC_EDITOR_DIVISION, 1));
        // Row 1 was chosen but row 0 is selected, because the division moved down under the team.
        // Its two teams and the two newcomers make the 4 counted below.
        EXPECT_EQ(d.List_Get_Selection(IDC_EDITOR_DIVISION), 0);
        EXPECT_EQ(d.List_Get_Text(IDC_EDITOR_DIVISION, 0), "West");
        EXPECT_EQ(d.List_Get_Text(IDC_EDITOR_DIVISION, 1), "");
        EXPECT_EQ(d.Get_Text(IDC_EDITOR_DIVISION_NAME_FIRST), "West");
        EXPECT_EQ(d.Get_Text(IDC_EDITOR_DIVISION_NAME_FIRST + 1), "");
        EXPECT_EQ(d.Get_Text(IDC_EDITOR_TEAM_COUNT_FIRST), "(4 teams)");
        EXPECT_EQ(d.Get_Text(IDC_EDITOR_TEAM_COUNT_FIRST + 1), "(0 teams)");
        d.Click(ID_OK_BUTTON);
    });
    EXPECT_TRUE(P().messages.empty());
    // Teams 2 and 3 were never selected, yet their division number must have changed from 1 to 0
    // with the rest.
    for (int t = 0; t < 4; ++t) EXPECT_EQ(Get_Team_Division(t), 0) << t;

    // A league of 18 teams takes none more.
    for (int t = 8; t < 22; ++t) Make_Team(t, "Zanesville", ("Z" + std::to_string(t)).c_str(), 4);
    // Fourteen teams have joined the four already in league 1, which makes 18. Moving team 0 there
    // would be the nineteenth.
    Edit([](Headless_Dialog& d) {
        ASSERT_TRUE(d.Select_Row(IDC_TEAM_LIST, 0));
        ASSERT_TRUE(d.Select_Row(IDC_EDITOR_DIVISION, 4));
        EXPECT_EQ(d.List_Get_Selection(IDC_EDITOR_DIVISION), 0) << "put back";
        // The two teams division 4 had and the fourteen new ones make 16. The refused team must
        // not be counted.
        EXPECT_EQ(d.Get_Text(IDC_EDITOR_TEAM_COUNT_FIRST + 4), "(16 teams)");
        d.Click(ID_OK_BUTTON);
    });
    // The first visit left no message, as checked above, so this one comes from the refused move.
    EXPECT_EQ(Titles(), std::vector<std::string>{"Illegal League"});
    EXPECT_EQ(Get_Team_Division(0), 0);
    EXPECT_EQ(Count_Teams_In_League(1), 18);
}

TEST_F(LeagueEditorTest, AnAddedTeamIsNamedAndTheLeagueFiguresCorrected) {
    Edit([](Headless_Dialog& d) {
        // The new team is selected at once under placeholder names and sits in the first division,
        // which goes from 2 teams to 3. The typing that follows therefore lands on it.
        ASSERT_TRUE(d.Click(IDC_EDITOR_ADD_TEAM));
        EXPECT_EQ(d.List_Count(IDC_TEAM_LIST), 9);
        EXPECT_EQ(d.List_Get_Text(IDC_TEAM_LIST, d.List_Get_Selection(IDC_TEAM_LIST)), "[Empty Team]");
        EXPECT_EQ(d.Get_Text(IDC_EDITOR_ABBREVIATION), "XXX");
        EXPECT_EQ(d.Get_Text(IDC_EDITOR_TEAM_COUNT_FIRST), "(3 teams)");
        d.Type_Text(IDC_EDITOR_HOME, "Akron");
        d.Type_Text(IDC_EDITOR_NICKNAME, "Aces");
        d.Type_Text(IDC_EDITOR_ABBREVIATION, "AKR");
        // Both figures are ones the editor will not take: 15 games become 14 and a cap of 25000000
        // is raised to 30000000. Each correction has its own message, the games first.
        d.Type_Text(IDC_EDITOR_GAMES, "15");
        d.Type_Text(IDC_EDITOR_SALARY_CAP, "25000000");
        d.Click(ID_OK_BUTTON);
        // The fields are read after OK to show that the corrected figures were also put back on
        // the screen.
        EXPECT_EQ(d.Get_Text(IDC_EDITOR_GAMES), "14");
        EXPECT_EQ(d.Get_Text(IDC_EDITOR_SALARY_CAP), "30000000");
    });
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Invalid Entry", "Invalid Entry"}));
    EXPECT_EQ(P().messages[0].text, "'Games per season' has been set to 14.");
    EXPECT_EQ(P().messages[1].text, "'Salary Cap' has been set to $30 million.");
    EXPECT_EQ(Get_League_Value(LV_GAMES_PER_SEASON), 14);
    EXPECT_EQ(Get_League_Value(LV_SALARY_CAP), 30000000);
    // The count is asserted before team 0 is read as the new team, because the slots shift when
    // the teams are sorted.
    ASSERT_EQ(Count_Teams(), 9);
    // Sorted by name: Akron comes first.
    EXPECT_EQ(Team_Text(0, TS_ABBREVIATION), "AKR");
    EXPECT_EQ(Team_Text(1, TS_CITY), "Albany");
    // The new team comes with a full roster and a stadium, neither of which was typed in.
    EXPECT_EQ(Count_Players(0), 53);
    EXPECT_EQ(Get_Stadium_Value(0, SV_CAPACITY), 55000);
    EXPECT_EQ(Get_Setting(SETTING_SHOWN_TEAM), 0) << "the new team is still the one viewed";
    EXPECT_TRUE(Has_Game(0, 0) || Has_Game(0, 1)) << "week 0: the schedule is built again with the new team";
}

TEST_F(LeagueEditorTest, TheEditorCannotBeLeftWithFewerThanTwoTeams) {
    // Each erasure asks for confirmation, so seven answers are queued to bring eight teams down to
    // one.
    for (int n = 0; n < 7; ++n) P().Script_Answers({ID_OK});
    // It starts as true so that the test fails if the script stops early and never reads the
    // dialog's state.
    bool bClosed = true;
    Edit([&](Headless_Dialog& d) {
        for (int n = 0; n < 7; ++n) ASSERT_TRUE(d.Click(IDC_EDITOR_ERASE_TEAM)) << n;
        EXPECT_EQ(d.List_Count(IDC_TEAM_LIST), 1);
        d.Click(ID_OK_BUTTON);
        bClosed = d.Ended();
    });
    EXPECT_FALSE(bClosed);
    // Seven confirmations fill messages 0 to 6, so the refusal to close is number 7. This guards
    // the indexing below.
    ASSERT_GE(P().messages.size(), 8u);
    EXPECT_EQ(P().messages[7].title, "Invalid League");
    EXPECT_EQ(P().messages[7].text,
              "There must always be at least two teams. You must create one or more teams in "
              "order to leave the League Editor.");
    // Erasing takes effect straight away: the teams are gone although the editor could not be left
    // with OK.
    EXPECT_EQ(Count_Teams(), 1);
}

TEST_F(LeagueEditorTest, ErasingTheOnlyHumanTeamIsWarnedOf) {
    // Team 3 is made the only human team and the one shown, so the editor opens on it and the
    // erase button applies to it.
    Set_Team_Stat(3, TEAM_CONTROL, CONTROL_HUMAN);
    Set_Setting(SETTING_SHOWN_TEAM, 3);
    P().Script_Answers({ID_OK});
    Edit([](Headless_Dialog& d) {
        d.Click(IDC_EDITOR_ERASE_TEAM);
        d.Click(ID_OK_BUTTON);
    });
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Erase Team", "League Editor"}));
    EXPECT_EQ(P().messages[0].text,
              "This will destroy the Denver Dragons and all associated players and data.");
    EXPECT_EQ(Count_Teams(), 7);
    // Denver shared division 1 with Chicago. One team is enough to keep a division, so nothing is
    // closed up and the number stays 1.
    EXPECT_EQ(Get_Team_Division(2), 1) << "Chicago alone in its division";
}

class TeamNamesTest : public Main_Window_Test {};

TEST_F(TeamNamesTest, OneLeaguesNicknamesByDivisionAreStoredWithOk) {
    // League 1 begins at team 4, so the first row of the dialog is team 4 and not team 0.
    Set_Setting(SETTING_SHOWN_LEAGUE, 1);
    P().Script_Dialog(IDD_TEAM_NAMES, [](Headless_Dialog& d) {
        EXPECT_EQ(d.Get_Text(IDC_NAMES_LEAGUE), "Southern");
        EXPECT_EQ(d.Get_Text(IDC_NAMES_DIVISION_FIRST), "Coast");
        EXPECT_EQ(d.Get_Text(IDC_NAMES_DIVISION_FIRST + 1), "Plains");
        EXPECT_EQ(d.Get_Text(IDC_NAMES_CITY_FIRST), "El Paso");
        EXPECT_EQ(d.Get_Text(IDC_NAMES_NICKNAME_FIRST + 1), "Falcons");
        // A row's number is division times TEAM_NAMES_ROWS plus its place in the division. The
        // second team of the second division is TEAM_NAMES_ROWS + 1, which is team 7, as the first
        // division holds teams 4 and 5.
        EXPECT_EQ(d.Get_Text(IDC_NAMES_CITY_FIRST + TEAM_NAMES_ROWS + 1), "Houston");
        EXPECT_EQ(d.Get_Text(IDC_NAMES_CITY_FIRST + 2), "");
        EXPECT_FALSE(d.Is_Enabled(IDC_NAMES_NICKNAME_FIRST + 2)) << "no third team in the division";
        EXPECT_FALSE(d.Is_Enabled(IDC_NAMES_NICKNAME_FIRST + 2 * TEAM_NAMES_ROWS)) << "an empty division";
        d.Type_Text(IDC_NAMES_LEAGUE, "Southland");
        d.Type_Text(IDC_NAMES_NICKNAME_FIRST, "Elks");
        d.Type_Text(IDC_NAMES_NICKNAME_FIRST + TEAM_NAMES_ROWS + 1, "Hornets");
        d.Click(ID_OK_BUTTON);
    });
    EXPECT_EQ(Do_Dialog_Simple(IDD_TEAM_NAMES), ID_OK_BUTTON);
    // The buffer takes its size from the stored name itself. The operand of sizeof is not
    // evaluated, so no universe is touched here.
    char name[sizeof Universe().leagueNames[0]];
    Get_League_Name(1, name);
    EXPECT_STREQ(name, "Southland");
    EXPECT_EQ(Team_Text(4, TS_NICKNAME), "Elks");
    EXPECT_EQ(Team_Text(7, TS_NICKNAME), "Hornets");
    // Team 5 was not typed over and must come through the OK unchanged.
    EXPECT_EQ(Team_Text(5, TS_NICKNAME), "Falcons");

    P().Script_Dialog(IDD_TEAM_NAMES, [](Headless_Dialog& d) {
        d.Type_Text(IDC_NAMES_NICKNAME_FIRST, "Emus");
        d.Click(ID_CANCEL_BUTTON);
    });
    // Cancel returns 0 and drops the typed nickname, so the one stored by the earlier OK is still
    // there.
    EXPECT_EQ(Do_Dialog_Simple(IDD_TEAM_NAMES), 0);
    EXPECT_EQ(Team_Text(4, TS_NICKNAME), "Elks");
}

class AdvancedToolsTest : public Main_Window_Test {
  protected:
    // The tool runs once its dialog has closed, but within the same command. Answers, folders and
    // scripts for the tool itself must be queued before this is called.
    static void Choose(int32_t tool) {
        P().Script_Dialog(IDD_ADVANCED_TOOLS, [tool](Headless_Dialog& d) {
            d.Click(tool);
            EXPECT_TRUE(d.Ended()) << "the dialog closes first";
        });
        Main_Window_Command(CMD_ADVANCED_TOOLS);
    }
    // The file is read into a block apart from the current league, so both can be compared. The
    // result is null when the file cannot be read, and the caller must check that first.
    static std::unique_ptr<UNIVERSE> Own_Database() {
        auto pBlock = std::make_unique<UNIVERSE>();
        if (!Peek_Universe_File(Game_Path(DATABASE_FILE).string(), *pBlock)) return nullptr;
        return pBlock;
    }
};

TEST_F(AdvancedToolsTest, TheContractToolsRunOverTheLeague) {
    // With all cash at 0, what a team holds afterwards comes from the tool alone.
    for (int t = 0; t < 8; ++t) Set_Team_Financial_Stat(t, FS_CASH, 0);
    // Salaries are kept in thousands, so this is 6 million. It has to rise when the payrolls are
    // balanced.
    Set_Vital_Stat(0, 0, VS_SALARY, 6000);
    Choose(IDC_TOOL_BALANCE_PAYROLLS);
    // 225 thousand for each of 28 players is 6300000, which leaves 61245000 of the 67545000.
    EXPECT_EQ(Get_Team_Financial_Stat(1, FS_CASH), 67545000 - 225 * 28 * 1000) << "28 players at the minimum";
    EXPECT_GT(Get_Vital_Stat(0, 0, VS_SALARY), 6000);

    Choose(IDC_TOOL_RECALCULATE_CONTRACTS);
    // One team stands for the league here. A new contract runs 2 to 7 years and has at least one
    // of them left.
    for (int s = 0; s < Count_Players(3); ++s) {
        const int32_t length = Get_Vital_Stat(3, s, VS_CONTRACT_LENGTH);
        EXPECT_GE(length, 2) << s;
        EXPECT_LE(length, 7) << s;
        EXPECT_GE(Get_Vital_Stat(3, s, VS_CONTRACT_YEARS), 1) << s;
    }
    EXPECT_TRUE(P().messages.empty());
}

TEST_F(AdvancedToolsTest, ImportStatsTakesTheLeagueOfTheChosenFolderOrSaysWhyNot) {
    // The small league of the import's fixtures, in three folders: whole,
    // without its teams, without its returns; its home cities join the table.
    for (const char* name : {"Akron", "Boise", "Fargo", "Dayton"}) Set_City_Name(Add_City(), name);
    const std::filesystem::path whole = m_GameFolder / "stats";
    const std::filesystem::path noTeams = m_GameFolder / "no teams";
    const std::filesystem::path noReturns = m_GameFolder / "no returns";
    for (const auto& copy : {whole, noTeams, noReturns})
        std::filesystem::copy(std::filesystem::path(BRIXO_FIXTURES) / "stats" / "valid", copy);
    std::filesystem::remove(noTeams / "Teams.csv");
    std::filesystem::remove(noReturns / "returns.csv");
    // The nickname and the news page are markers: they stay when nothing is imported and are
    // replaced when an import goes through.
    Set_Team_String("Changed", 0, TS_NICKNAME);
    Set_Setting(SETTING_NEWS_PAGE, PAGE_LEADERS);

    // Two choices are queued for the two calls that follow: the first leaves the folder dialog
    // without a folder, the second picks the folder without Teams.csv.
    P().Script_Folders({std::nullopt, noTeams});
    Choose(IDC_TOOL_IMPORT_STATS);
    ASSERT_EQ(P().folderChoices.size(), 1u);
    EXPECT_EQ(P().folderChoices[0].title, "Import Stats");
    EXPECT_EQ(P().folderChoices[0].start, Game_Path("Import"));
    EXPECT_TRUE(P().messages.empty()) << "cancelled";
    Choose(IDC_TOOL_IMPORT_STATS);
    ASSERT_EQ(P().messages.size(), 1u);
    EXPECT_EQ(P().messages[0].title, "Import Stats");
    // rfind with a start of 0 tests for a beginning. The reason that follows it depends on the
    // files and is left open.
    EXPECT_EQ(P().messages[0].text.rfind("Nothing was imported; the league is as it was.\n\n", 0), 0u)
        << P().messages[0].text;
    EXPECT_EQ(Team_Text(0, TS_NICKNAME), "Changed");
    EXPECT_EQ(Get_Setting(SETTING_NEWS_PAGE), PAGE_LEADERS);

    P().messages.clear();
    P().Script_Folders({noReturns});
    Choose(IDC_TOOL_IMPORT_STATS);
    ASSERT_EQ(P().messages.size(), 1u);
    EXPECT_EQ(P().messages[0].title, "Read Error");
    // A missing returns.csv is reported but does not stop the import, unlike a missing Teams.csv.
    // The checks after this one find the new league in place.
    EXPECT_EQ(P().messages[0].text,
              "Unable to open " + (noReturns / "returns.csv").string() +
                  ". Please read the Help Files for a complete list of required files for "
                  "the 'Import Stats' feature.");
    EXPECT_EQ(Team_Text(0, TS_NICKNAME), "Anvils") << "the league of the files";
    EXPECT_EQ(Count_Teams(), 4);
    EXPECT_EQ(Get_Setting(SETTING_NEWS_PAGE), PAGE_STANDINGS);
    EXPECT_TRUE(Game_In_Play());
}

TEST_F(AdvancedToolsTest, EditDefaultTeamNamesWritesTheUsersOwnDatabaseAndLeavesTheGame) {
    // The database is written before the nickname is changed, so "Changed" exists in the running
    // game and not in the file.
    Write_Database();
    Set_Team_String("Changed", 0, TS_NICKNAME);
    P().Script_Answers({ID_OK});
    // The names dialog comes up twice. Cancelling the second does not take back what the first
    // stored with OK.
    P().Script_Dialog(IDD_TEAM_NAMES,
                      {User_Type_Text(IDC_NAMES_NICKNAME_FIRST, "Arrows"), User_Click(ID_OK_BUTTON)});
    P().Script_Dialog(IDD_TEAM_NAMES, {User_Cancel()});
    Choose(IDC_TOOL_TEAM_NAMES);
    ASSERT_GE(P().messages.size(), 2u);
    EXPECT_EQ(P().messages[0].title, "Erase Current Game?");
    EXPECT_EQ(P().messages[0].text, "This action will erase the currect game from memory. Proceed?");
    EXPECT_EQ(P().messages[1].title, "League Database");
    EXPECT_NE(P().messages[1].text.find(Game_Path(DATABASE_FILE).string()), std::string::npos);
    std::vector<int32_t> dialogs;
    // The recorded dialogs show the order of the whole run, from the tool's own dialog to the
    // welcome dialog at the end.
    for (const auto& d : P().dialogs) dialogs.push_back(d->Dialog_Id());
    EXPECT_EQ(dialogs,
              (std::vector<int32_t>{IDD_ADVANCED_TOOLS, IDD_TEAM_NAMES, IDD_TEAM_NAMES, IDD_WELCOME}));
    EXPECT_FALSE(Game_In_Play()) << "the game was erased: the welcome dialog follows";
    EXPECT_EQ(Team_Text(0, TS_NICKNAME), "Arrows");
    const std::unique_ptr<UNIVERSE> pOwn = Own_Database();
    ASSERT_NE(pOwn, nullptr);
    // From here to the end of the test Team_Text reads the block loaded from the file instead of
    // the league in memory.
    Universe_Scope scope(*pOwn);
    EXPECT_EQ(Team_Text(0, TS_NICKNAME), "Arrows");
    EXPECT_EQ(Database_File(), Game_Path(DATABASE_FILE).string()) << "new games start from it";
}

TEST_F(AdvancedToolsTest, EditDefaultTeamNamesNeverOverwritesTheGameWhenTheDatabaseFails) {
    Set_Team_String("Changed", 0, TS_NICKNAME);
    // Cancelled: nothing happens.
    P().Script_Answers({ID_CANCEL});
    Choose(IDC_TOOL_TEAM_NAMES);
    // Just the Advanced Tools dialog was opened, so Cancel at the question stops everything before
    // any names are shown.
    EXPECT_EQ(P().dialogs.size(), 1u);
    EXPECT_TRUE(Game_In_Play());

    // No database to load: the game stays.
    P().messages.clear();
    P().Script_Answers({ID_OK});
    Choose(IDC_TOOL_TEAM_NAMES);
    // The question comes first and the read error last. The nickname checked below shows that the
    // failed load did not touch the league in play.
    ASSERT_EQ(P().messages.size(), 3u);
    EXPECT_EQ(P().messages.back().title, "Read Error");
    EXPECT_TRUE(Game_In_Play());
    EXPECT_EQ(Team_Text(0, TS_NICKNAME), "Changed");
    EXPECT_FALSE(std::filesystem::exists(Game_Path(DATABASE_FILE)));

    // A database that cannot be written is said so.
    Set_Team_String("Anchors", 0, TS_NICKNAME);
    Write_Database();
    // A directory in the place of the user's file makes the write fail, while the database written
    // just before can still be loaded and edited.
    std::filesystem::create_directory(Game_Path(DATABASE_FILE));
    P().messages.clear();
    P().Script_Answers({ID_OK});
    P().Script_Dialog(IDD_TEAM_NAMES, {User_Click(ID_OK_BUTTON)});
    Choose(IDC_TOOL_TEAM_NAMES);
    ASSERT_EQ(P().messages.size(), 2u);
    EXPECT_EQ(P().messages[1].title, "File Write Error");
    EXPECT_NE(P().messages[1].text.find("The team names were not saved."), std::string::npos);
}

} // namespace
