/*
 * Runs the stadium and city editors as a user would, through main window commands, and checks what
 * ends up in the database. A test first queues a script under a dialog's number, either a list of
 * actions or a function that works on the open dialog; the command then opens the editor, and the
 * script plays against it. Finished dialogs, messages and refused actions stay recorded in the
 * test platform, so they can be examined after the command returns. The settings for commissioner
 * mode, shown team and selected city steer the editors, and the editors write the last two back.
 */
#include "database/cities.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "game/world_editing.h"
#include "main_window_test.h"
#include "resources/dialog_numbers.h"
#include "shell/commands.h"
#include "tools/world_editors.h"
#include "ui/navigation.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Both numbers must match the ones under which Main_Window_Command opens the editors.
constexpr int32_t CMD_STADIUM_EDITOR = 40055;
constexpr int32_t CMD_CITY_EDITOR = 40078;

class WorldEditorsTest : public Main_Window_Test {
  protected:
    void SetUp() override {
        Main_Window_Test::SetUp();
        // The base set-up comes first, and whatever it recorded is dropped here, so counts of
        // messages and refused actions start at zero.
        P().Clear();
        Set_Setting(SETTING_COMMISSIONER, 1);
        Set_Setting(SETTING_SHOWN_TEAM, TEAM);
        // 1040 and 1060 lie between two levels on purpose: an editor that stored the shown level's
        // value would turn them into 1000 and 1100, and the tests would notice.
        Set_Stadium_Value(TEAM, SV_CONVENIENCE, 1040);
        Set_Stadium_Value(TEAM, SV_COMFORT, 1060);
        Set_Stadium_Value(TEAM, SV_SIGHT_LINES, 1000);
        // Each team gets a stadium name of its own, so that a caption or name field tells which
        // team is shown.
        for (int t = 0; t < Count_Teams(); ++t)
            Set_Team_String(("Stadium " + std::to_string(t)).c_str(), t, TS_STADIUM);
        // Tests address cities by index, and the city editor sorts the table when it closes.
        // Sorting beforehand keeps those indices valid unless a test itself renames, adds or
        // erases a city.
        Sort_Cities();
    }
    // The first dialog of that number that was run.
    static Headless_Dialog& Dialog_Run(int32_t idDialog) {
        for (const auto& pDialog : P().dialogs)
            if (pDialog->Dialog_Id() == idDialog) return *pDialog;
        ADD_FAILURE() << "no dialog " << idDialog;
        return *P().dialogs.front();
    }
    // Cities without teams up to a full table, named to sort after the others.
    static void Fill_Cities() {
        // The count is read again on each pass, so the loop ends at a full table however many
        // cities the league began with. Starting at 100 keeps the numbers at three digits, so the
        // names sort in the order they were added.
        for (int n = 0; Count_Cities() < NUM_CITIES; ++n)
            Set_City_Name(Add_City(), ("Zz " + std::to_string(100 + n)).c_str());
    }
    // Older dialogs are dropped so that the lookup finds this run and not an earlier one. The
    // script has to be queued before the command, which plays it. The returned reference is good
    // only until the next call clears the list.
    static Headless_Dialog& Run(int32_t command, int32_t idDialog, std::vector<DIALOG_ACTION> actions) {
        P().dialogs.clear();
        P().Script_Dialog(idDialog, std::move(actions));
        Main_Window_Command(command);
        return Dialog_Run(idDialog);
    }
    static std::string Stadium(int nTeam) {
        char name[TEAM_STRING_SIZE];
        Get_Team_String(name, nTeam, TS_STADIUM);
        return name;
    }
    static std::string City_Name(int city) {
        char name[CITY_NAME_SIZE];
        Get_City_Name(city, name);
        return name;
    }
    // Finds a row by the team number stored with it, so that tests need not know the order of the
    // list. Gives LIST_NONE when the team is not listed.
    static int Row_Of_Team(const Headless_Dialog& dialog, int nTeam) {
        for (int row = 0; row < dialog.List_Count(IDC_TEAM_LIST); ++row)
            if (dialog.List_Get_Data(IDC_TEAM_LIST, row) == nTeam) return row;
        return LIST_NONE;
    }
    // Tests also use teams 4 and 5, so the league must have at least six teams.
    static constexpr int TEAM = 3;
};

TEST_F(WorldEditorsTest, OpeningAndClosingTheStadiumEditorMovesNoQuality) {
    for (int commissioner : {0, 1}) {
        Set_Setting(SETTING_COMMISSIONER, commissioner);
        // Both ways of closing are tried in both modes, four runs in all. In commissioner mode
        // closing may store the entry, so this also covers storing levels nobody touched.
        for (DIALOG_ACTION close : {User_Click(ID_OK_BUTTON), User_Cancel()}) {
            Headless_Dialog& dialog = Run(CMD_STADIUM_EDITOR, IDD_STADIUM_EDITOR, {close});
            EXPECT_EQ(dialog.Caption(), Stadium(TEAM));
            EXPECT_EQ(dialog.Get_Text(IDC_STADIUM_EDIT_NAME), Stadium(TEAM));
            EXPECT_EQ(dialog.List_Get_Selection(IDC_STADIUM_EDIT_CONVENIENCE), 2); // "Average"
            EXPECT_EQ(dialog.List_Get_Selection(IDC_STADIUM_EDIT_COMFORT), 3);     // "Good"
            EXPECT_EQ(dialog.Is_Enabled(IDC_STADIUM_EDIT_COMFORT), commissioner != 0);
            EXPECT_EQ(Get_Stadium_Value(TEAM, SV_CONVENIENCE), 1040);
            EXPECT_EQ(Get_Stadium_Value(TEAM, SV_COMFORT), 1060);
            EXPECT_EQ(Get_Stadium_Value(TEAM, SV_SIGHT_LINES), 1000);
        }
    }
}

TEST_F(WorldEditorsTest, TheStadiumEditorStoresOnlyInCommissionerMode) {
    const int32_t capacity = Get_Stadium_Value(TEAM, SV_CAPACITY);
    Set_Setting(SETTING_COMMISSIONER, 0);
    Run(CMD_STADIUM_EDITOR, IDD_STADIUM_EDITOR,
        {User_Type_Text(IDC_STADIUM_EDIT_CAPACITY, "12"), User_Select_Row(IDC_STADIUM_EDIT_COMFORT, 4),
         User_Click(ID_OK_BUTTON)});
    // Typing and choosing a row are refused because the controls are disabled; the OK click is the
    // third action and goes through.
    EXPECT_EQ(P().refusedActions.size(), 2u);
    EXPECT_EQ(Get_Stadium_Value(TEAM, SV_CAPACITY), capacity);
    EXPECT_EQ(Get_Stadium_Value(TEAM, SV_COMFORT), 1060);

    Set_Setting(SETTING_COMMISSIONER, 1);
    // Convenience goes from 1040, level 2, to level 4 and takes that level's 1200.
    Run(CMD_STADIUM_EDITOR, IDD_STADIUM_EDITOR,
        {User_Type_Text(IDC_STADIUM_EDIT_NAME, "Brand New Bowl"),
         User_Type_Text(IDC_STADIUM_EDIT_CAPACITY, "80500"), User_Select_Row(IDC_STADIUM_EDIT_STRUCTURE, 2),
         User_Select_Row(IDC_STADIUM_EDIT_SURFACE, 1), User_Select_Row(IDC_STADIUM_EDIT_CONVENIENCE, 4),
         User_Select_Row(IDC_STADIUM_EDIT_COMFORT, 3), User_Click(ID_OK_BUTTON)});
    EXPECT_EQ(Stadium(TEAM), "Brand New Bowl");
    EXPECT_EQ(Get_Stadium_Value(TEAM, SV_CAPACITY), 80500);
    EXPECT_EQ(Get_Stadium_Value(TEAM, SV_STRUCTURE), 2);
    EXPECT_EQ(Get_Stadium_Value(TEAM, SV_SURFACE), 1);
    EXPECT_EQ(Get_Stadium_Value(TEAM, SV_CONVENIENCE), 1200);
    EXPECT_EQ(Get_Stadium_Value(TEAM, SV_COMFORT), 1060); // "Good" chosen again: still its own level
}

TEST_F(WorldEditorsTest, ChoosingAnotherTeamStoresTheShownOneAndShowsTheChosen) {
    const int other = TEAM + 1;
    const std::string otherStadium = Stadium(other);
    // A function is used here instead of a list of actions because the checks must happen while
    // the dialog is open, between choosing the other team and closing. It captures local variables
    // by reference and runs inside the command below, so those must still exist then.
    P().Script_Dialog(IDD_STADIUM_EDITOR, [&](Headless_Dialog& dialog) {
        dialog.Type_Text(IDC_STADIUM_EDIT_NAME, "Renamed Field");
        dialog.Select_Row(IDC_STADIUM_EDIT_SIGHT_LINES, 0);
        // Choosing the row is the step under test: the edits above are stored for the team shown
        // until now, and then the fields are filled for the chosen one.
        ASSERT_TRUE(dialog.Select_Row(IDC_TEAM_LIST, Row_Of_Team(dialog, other)));
        EXPECT_EQ(dialog.Caption(), otherStadium);
        EXPECT_EQ(dialog.Get_Text(IDC_STADIUM_EDIT_NAME), otherStadium);
        EXPECT_EQ(dialog.List_Get_Selection(IDC_STADIUM_EDIT_COMFORT),
                  Seating_Level(Get_Stadium_Value(other, SV_COMFORT)));
        dialog.Cancel();
    });
    // Read before the command runs, since the script plays only then; it is the value from before
    // any editing.
    const int32_t otherComfort = Get_Stadium_Value(other, SV_COMFORT);
    Main_Window_Command(CMD_STADIUM_EDITOR);
    EXPECT_EQ(Stadium(TEAM), "Renamed Field");
    // Sight lines were 1000, level 2; choosing level 0 stores that level's 800.
    EXPECT_EQ(Get_Stadium_Value(TEAM, SV_SIGHT_LINES), 800);
    EXPECT_EQ(Get_Setting(SETTING_SHOWN_TEAM), other);
    EXPECT_EQ(Stadium(other), otherStadium);
    EXPECT_EQ(Get_Stadium_Value(other, SV_COMFORT), otherComfort);
}

TEST_F(WorldEditorsTest, TheStadiumEditorShowsTheActiveTeamWhenTheViewedOneIsNoLeagueTeam) {
    // FREE_AGENTS has no stadium to edit, so the editor falls back to the active human team, 5,
    // and also writes it back as the shown team.
    Set_Setting(SETTING_SHOWN_TEAM, FREE_AGENTS);
    Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, 5);
    Headless_Dialog& dialog = Run(CMD_STADIUM_EDITOR, IDD_STADIUM_EDITOR, {});
    EXPECT_EQ(Get_Setting(SETTING_SHOWN_TEAM), 5);
    EXPECT_EQ(dialog.List_Get_Data(IDC_TEAM_LIST, dialog.List_Get_Selection(IDC_TEAM_LIST)), 5);
    EXPECT_EQ(dialog.Caption(), Stadium(5));
}

TEST_F(WorldEditorsTest, RenamingACityThatSortsElsewhereKeepsItsTeamsAndTheSelection) {
    const int city = Get_Team_Stat(TEAM, TEAM_CITY);
    const std::string oldName = City_Name(city);
    // The teams are listed before the rename, because afterwards the city has another index and
    // can't be looked up by the old one.
    std::vector<int> teamsOfCity;
    for (int t = 0; t < Count_Teams(); ++t)
        if (Get_Team_Stat(t, TEAM_CITY) == city) teamsOfCity.push_back(t);
    // The city must not be first already, or the new name would not move it and the test would
    // prove nothing.
    ASSERT_GT(city, 0);
    const std::string firstName = City_Name(0);
    const int otherTeamCity = Get_Team_Stat(TEAM + 1, TEAM_CITY);
    const std::string otherTeamCityName = City_Name(otherTeamCity);

    // Queued before the city editor runs, because the click on the name button opens the rename
    // dialog from within the editor's own script.
    P().Script_Dialog(IDD_RENAME_CITY,
                      {User_Type_Text(IDC_RENAME_CITY_NAME, "Aaa Town"), User_Click(ID_OK_BUTTON)});
    Headless_Dialog& dialog = Run(CMD_CITY_EDITOR, IDD_EDIT_CITY,
                                  {User_Select_Row(IDC_CITY_LIST, city), User_Click(IDC_CITY_EDIT_NAME)});
    EXPECT_EQ(dialog.List_Get_Text(IDC_CITY_LIST, 0), "Aaa Town");
    EXPECT_EQ(dialog.List_Get_Selection(IDC_CITY_LIST), 0);
    EXPECT_EQ(Get_Setting(SETTING_SELECTED_CITY), 0);
    EXPECT_EQ(City_Name(0), "Aaa Town");
    for (int t : teamsOfCity) EXPECT_EQ(Get_Team_Stat(t, TEAM_CITY), 0) << t;
    // Compared by name and not by index: if this team's city stood before the renamed one, its
    // index has gone up by one.
    EXPECT_EQ(City_Name(Get_Team_Stat(TEAM + 1, TEAM_CITY)), otherTeamCityName);
    EXPECT_EQ(City_Name(1), firstName); // the cities before it moved down one
}

TEST_F(WorldEditorsTest, TheCityEditorShowsAndStoresTheSelectedCity) {
    Set_City_Value(2, CV_LONGITUDE, -87650);
    Set_City_Value(2, CV_LATITUDE, 500);
    // Choosing row 2 fills the fields from the database. The longitude is shown but never typed
    // into, so its later check proves that storing the untouched text gives back -87650.
    P().Script_Dialog(IDD_EDIT_CITY, [](Headless_Dialog& dialog) {
        dialog.Select_Row(IDC_CITY_LIST, 2);
        EXPECT_EQ(dialog.Get_Text(City_Field_Control(CV_LONGITUDE)), "-87.650");
        EXPECT_EQ(dialog.Get_Text(City_Field_Control(CV_LATITUDE)), "0.500");
        dialog.Type_Text(City_Field_Control(CV_CITY_POPULATION), "1234567");
        dialog.Type_Text(City_Field_Control(CV_LATITUDE), "-33.8688");
        dialog.Select_Row(IDC_CITY_LIST, 3); // stores city 2 first
        dialog.Type_Text(City_Field_Control(CV_TIME_ZONE), "-5");
        dialog.Cancel(); // closing stores too
    });
    Main_Window_Command(CMD_CITY_EDITOR);
    EXPECT_EQ(Get_City_Value(2, CV_CITY_POPULATION), 1234567);
    EXPECT_EQ(Get_City_Value(2, CV_LONGITUDE), -87650);
    // "-33.8688" is -33868.8 thousandths and rounds to -33869.
    EXPECT_EQ(Get_City_Value(2, CV_LATITUDE), -33869);
    EXPECT_EQ(Get_City_Value(3, CV_TIME_ZONE), -5);
    EXPECT_EQ(Get_Setting(SETTING_SELECTED_CITY), 3);
}

TEST_F(WorldEditorsTest, WithoutCommissionerModeTheCityEditorOnlyShows) {
    Set_Setting(SETTING_COMMISSIONER, 0);
    const int cities = Count_Cities();
    const int32_t population = Get_City_Value(1, CV_CITY_POPULATION);
    Headless_Dialog& dialog =
        Run(CMD_CITY_EDITOR, IDD_EDIT_CITY,
            {User_Select_Row(IDC_CITY_LIST, 1), User_Type_Text(IDC_CITY_FIELD_FIRST, "5"),
             User_Click(IDC_CITY_ADD), User_Click(IDC_CITY_ERASE), User_Click(IDC_CITY_EDIT_NAME),
             User_Click(ID_OK_BUTTON)});
    // Typing, adding, erasing and renaming are the four refused actions. Choosing a city and
    // clicking OK still work, so the cities can be looked through in this mode.
    EXPECT_EQ(P().refusedActions.size(), 4u);
    EXPECT_TRUE(dialog.Is_Enabled(IDC_CITY_LIST));
    EXPECT_EQ(dialog.Get_Text(IDC_CITY_FIELD_FIRST), std::to_string(population));
    EXPECT_EQ(Get_City_Value(1, CV_CITY_POPULATION), population);
    EXPECT_EQ(Count_Cities(), cities);
}

TEST_F(WorldEditorsTest, AddAndEraseCity) {
    // With the table full, adding must fail with a message instead of making another city.
    Fill_Cities();
    Run(CMD_CITY_EDITOR, IDD_EDIT_CITY, {User_Click(IDC_CITY_ADD)});
    ASSERT_EQ(P().messages.size(), 1u);
    EXPECT_EQ(P().messages[0].title, "Add City Failed");
    EXPECT_EQ(P().messages[0].text, "Cannot exceed 100 cities in database");

    // A city without a team goes at once; a new one sorts into its place
    // when the editor closes.
    P().messages.clear();
    // Looks for the first city without teams, since erasing one with teams would ask a question.
    // Its neighbour's name is noted because that city moves into the freed row.
    int lonely = 0;
    while (Count_Teams_In_City(lonely) > 0) ++lonely;
    const std::string next = City_Name(lonely + 1);
    // Erasing takes the count from 100 to 99, which makes room for the new city in the last row,
    // 99.
    Headless_Dialog& dialog = Run(CMD_CITY_EDITOR, IDD_EDIT_CITY,
                                  {User_Select_Row(IDC_CITY_LIST, lonely), User_Click(IDC_CITY_ERASE),
                                   User_Click(IDC_CITY_ADD), User_Click(ID_OK_BUTTON)});
    EXPECT_TRUE(P().messages.empty());
    EXPECT_EQ(dialog.List_Count(IDC_CITY_LIST), 100);
    EXPECT_EQ(dialog.List_Get_Text(IDC_CITY_LIST, 99), "New City");
    EXPECT_EQ(dialog.List_Get_Selection(IDC_CITY_LIST), 99);
    EXPECT_EQ(dialog.List_Get_Text(IDC_CITY_LIST, lonely), next);
    // Looked up by name, because the sort on closing puts "New City" before the "Zz" cities while
    // the closed dialog's list still has it in row 99. The selection has to follow the city to its
    // new index.
    EXPECT_EQ(City_Name(Get_Setting(SETTING_SELECTED_CITY)), "New City");
    EXPECT_EQ(Count_Cities(), 100);
}

TEST_F(WorldEditorsTest, RenameCityRefusesAnEmptyNameAndEscapeKeepsTheName) {
    // The rename dialog takes the city to rename from this setting, as it is opened here without
    // the city editor.
    Set_Setting(SETTING_SELECTED_CITY, 4);
    const std::string name = City_Name(4);
    P().Script_Dialog(IDD_RENAME_CITY, [](Headless_Dialog& dialog) {
        dialog.Type_Text(IDC_RENAME_CITY_NAME, "");
        dialog.Click(ID_OK_BUTTON);
        // The refused name must leave the dialog open, so that the user can type another one.
        EXPECT_FALSE(dialog.Ended());
        dialog.Type_Text(IDC_RENAME_CITY_NAME, "Other");
        dialog.Cancel();
    });
    EXPECT_EQ(Do_Dialog_Simple(IDD_RENAME_CITY), ID_CANCEL_BUTTON);
    // The one message comes from the empty name. "Other" was typed but the dialog was cancelled,
    // so it is not stored and raises no message.
    ASSERT_EQ(P().messages.size(), 1u);
    EXPECT_EQ(P().messages[0].title, "Can't Erase Name");
    EXPECT_EQ(City_Name(4), name);
}

} // namespace
