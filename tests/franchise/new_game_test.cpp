/*
 * Plays the user in the New Game dialog through scripts on a headless platform and checks the
 * league that is left behind. The fixture writes a small eight-city league to the database and
 * then clears it from memory, so the dialog has to work from the file. A script must be queued
 * with Script_Dialog before New_Game_Dialog is called, because it runs while the dialog is open;
 * settings, teams and messages are read after the return. The test of equalized cities goes
 * without the dialog and calls the league functions directly.
 */
#include "base/random.h"
#include "database/cities.h"
#include "database/financial_stats.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "franchise/franchise_screens.h"
#include "game/fame_file.h"
#include "game/game_state.h"
#include "game/new_game.h"
#include "game_folders.h"
#include "resources/dialog_numbers.h"
#include "shell/game_window.h"
#include "test_league.h"
#include "test_support.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

class NewGameTest : public Game_Folders_Test {
  protected:
    // The order matters: the league is built and adjusted first, then written, then cleared. A
    // value set after Write_Database would not be in the file. The fixed seed makes the shuffled
    // and random leagues the same in every run.
    void SetUp() override {
        Game_Folders_Test::SetUp();
        Build_Database_League();
        Set_Team_Stat(2, TEAM_CONTROL, CONTROL_HUMAN); // human in the file
        // Albany's payroll: 63,456 thousand, the others earning the minimum.
        Set_Vital_Stat(0, 0, VS_SALARY, 63456 - (2 * NUM_POSITIONS - 1) * MINIMUM_SALARY);
        // Below 1,000 on purpose, to show how the summary groups the digits of a small number.
        Set_Stadium_Value(1, SV_CAPACITY, 800);
        Set_Team_Financial_Stat(0, FS_LOYALTY, 1100);
        Write_Database();
        Clear_Universe();
        Create_Fame_File_If_Missing();
        Set_Fame_Manager_Name("Pat Quill");
        Seed_Random(2003);
        ASSERT_TRUE(Create_Game_Window());
    }
    // The game flag is put back before the folders go, since a test that pressed Play leaves it
    // set for the next one.
    void TearDown() override {
        Set_Game_In_Play(false);
        Game_Folders_Test::TearDown();
    }
    static Headless_Platform& P() { return Test_Platform(); }
};

TEST_F(NewGameTest, OpeningListsTheCitiesAndSummarisesTheFirst) {
    P().Script_Dialog(IDD_NEW_GAME, [](Headless_Dialog& d) {
        ASSERT_EQ(d.List_Count(IDC_NEW_GAME_CITY), 8);
        EXPECT_EQ(d.List_Get_Text(IDC_NEW_GAME_CITY, 0), "Albany");
        EXPECT_EQ(d.List_Get_Text(IDC_NEW_GAME_CITY, 2), "[Chicago]") << "human-controlled in the file";
        EXPECT_EQ(d.List_Get_Selection(IDC_NEW_GAME_CITY), 0);
        EXPECT_EQ(d.Get_Text(IDC_NEW_GAME_TEAM_NAME), "Anchors");
        EXPECT_EQ(d.Get_Text(IDC_NEW_GAME_MANAGER), "Pat Quill");
        ASSERT_EQ(d.List_Count(IDC_NEW_GAME_DIFFICULTY), 4);
        EXPECT_EQ(d.List_Get_Text(IDC_NEW_GAME_DIFFICULTY, 0), "Fan");
        EXPECT_EQ(d.List_Get_Text(IDC_NEW_GAME_DIFFICULTY, 3), "Brixo");
        EXPECT_EQ(d.List_Get_Selection(IDC_NEW_GAME_DIFFICULTY), 0);
        EXPECT_EQ(d.Get_Text(IDC_SUMMARY_FAN_BASE), "Fan Base: 1,000,000");
        EXPECT_EQ(d.Get_Text(IDC_SUMMARY_INCOME), "Fan Income: $25,000");
        EXPECT_EQ(d.Get_Text(IDC_SUMMARY_CAPACITY), "Stadium Capacity: 65,000");
        // The payroll of 63,456 thousand is cut to one decimal, not rounded: 63.4, where rounding
        // would give 63.5.
        EXPECT_EQ(d.Get_Text(IDC_SUMMARY_PAYROLL), "Player Payroll: $63.4 Million");
        // rfind with position 0 tests only how the text begins; the amount after it is left open,
        // as it is for the loyalty line below.
        EXPECT_EQ(d.Get_Text(IDC_SUMMARY_VALUE).rfind("Franchise Value: $", 0), 0u);
        EXPECT_EQ(d.Get_Text(IDC_SUMMARY_LOYALTY).rfind("Fan Loyalty: ", 0), 0u);

        d.Select_Row(IDC_NEW_GAME_CITY, 1);
        EXPECT_EQ(d.Get_Text(IDC_NEW_GAME_TEAM_NAME), "Bears");
        EXPECT_EQ(d.Get_Text(IDC_SUMMARY_FAN_BASE), "Fan Base: 1,250,000");
        // The thousands are shown even when they are zero, so a capacity of 800 reads 0,800.
        EXPECT_EQ(d.Get_Text(IDC_SUMMARY_CAPACITY), "Stadium Capacity: 0,800");
    });
    EXPECT_FALSE(New_Game_Dialog());
    EXPECT_TRUE(P().refusedActions.empty());
    // Cancelled: the freshly loaded league stays, computer-controlled, and no game is played.
    EXPECT_FALSE(Game_In_Play());
    // Team 2 was human in the file and bracketed in the list, so this shows that opening the
    // dialog already resets control, even when the user cancels.
    EXPECT_EQ(Get_Team_Stat(2, TEAM_CONTROL), CONTROL_COMPUTER);
    // The league has teams 0 to 7; index 8 is the first unused one and must not be given to the
    // computer.
    EXPECT_EQ(Get_Team_Stat(8, TEAM_CONTROL), CONTROL_NONE);
    EXPECT_EQ(Get_Setting(SETTING_DRAFT_ROUND), 7);
}

// Counts the calls of the creation step. It lives outside the test so that a lambda without
// captures can reach it.
int g_RandomLeagues = 0;

TEST_F(NewGameTest, ShuffleAndRandomPlayersExcludeEachOther) {
    P().Script_Dialog(IDD_NEW_GAME, [](Headless_Dialog& d) {
        EXPECT_FALSE(d.Is_Enabled(IDC_RANDOM_PLAYERS)) << "no fictional players can be made yet";
    });
    // The first run has no creation step installed, which is why its script finds the check box
    // disabled.
    New_Game_Dialog();
    NEW_GAME_STEPS steps;
    steps.pCreate_Random_Players = [] { ++g_RandomLeagues; };
    // The step must be installed before the dialog opens again for the check box to become
    // available.
    Install_New_Game_Steps(steps);
    P().Script_Dialog(IDD_NEW_GAME, [](Headless_Dialog& d) {
        d.Click(IDC_SHUFFLE_PLAYERS);
        d.Click(IDC_RANDOM_PLAYERS);
        EXPECT_EQ(d.Get_Check(IDC_SHUFFLE_PLAYERS), 0);
        EXPECT_EQ(d.Get_Check(IDC_RANDOM_PLAYERS), 1);
        d.Click(IDC_SHUFFLE_PLAYERS);
        EXPECT_EQ(d.Get_Check(IDC_RANDOM_PLAYERS), 0);
        d.Click(IDC_EQUALIZE_CITIES);
        d.Click(IDC_SIMULATION_MODE);
        // The fantasy draft clears the shuffle but leaves the equalized cities and the simulation
        // mode as they were. Clicking it a second time takes it off, after which the shuffle can
        // be chosen again.
        d.Click(IDC_FANTASY_DRAFT);
        EXPECT_EQ(d.Get_Check(IDC_SHUFFLE_PLAYERS), 0) << "a fantasy draft deals the players itself";
        EXPECT_EQ(d.Get_Check(IDC_EQUALIZE_CITIES), 1);
        EXPECT_EQ(d.Get_Check(IDC_SIMULATION_MODE), 1);
        d.Click(IDC_FANTASY_DRAFT);
        EXPECT_EQ(d.Get_Check(IDC_FANTASY_DRAFT), 0);
        d.Click(IDC_SHUFFLE_PLAYERS);
        EXPECT_EQ(d.Get_Check(IDC_SHUFFLE_PLAYERS), 1);
    });
    New_Game_Dialog();
    P().Script_Dialog(IDD_NEW_GAME, {User_Click(IDC_RANDOM_PLAYERS), User_Click(ID_OK_BUTTON)});
    ASSERT_TRUE(New_Game_Dialog());
    // The dialog has run twice with the step installed, but only the second run ended with OK. A
    // count of 1 shows that ticking the box alone creates nothing.
    EXPECT_EQ(g_RandomLeagues, 1);
    EXPECT_EQ(Get_Setting(SETTING_RATING_WARNING), 0);
    // Installed steps outlast the dialog, so they are taken out again to keep later tests
    // independent.
    Install_New_Game_Steps({});
    EXPECT_TRUE(P().refusedActions.empty());
}

// A game needs a team name and a general manager: Play refuses without them
// and the screen stays open with the user's choices.
TEST_F(NewGameTest, PlayRefusesAnEmptyTeamOrManagerName) {
    struct CASE {
        const char* nickname;
        const char* manager;
        const char* refusal;
    };
    // Names made of blanks count as empty. When both are missing, the last case expects only the
    // complaint about the team name, so that check comes first.
    const CASE cases[] = {
        {"", "Pat Quill", "Please give your team a name."},
        {"   ", "Pat Quill", "Please give your team a name."},
        {"Flyers", "", "Please enter your name as the team's general manager."},
        {"Flyers", "  ", "Please enter your name as the team's general manager."},
        {"", "", "Please give your team a name."},
    };
    for (const CASE& c : cases) {
        // Drops the message of the previous case; without this the count of one below would fail
        // from the second case on.
        P().Clear();
        // The case is captured by reference, which holds because the script runs inside
        // New_Game_Dialog, within the same pass of the loop.
        P().Script_Dialog(IDD_NEW_GAME, [&c](Headless_Dialog& d) {
            d.Select_Row(IDC_NEW_GAME_CITY, 3);
            d.Type_Text(IDC_NEW_GAME_TEAM_NAME, c.nickname);
            d.Type_Text(IDC_NEW_GAME_MANAGER, c.manager);
            d.Click(ID_OK_BUTTON);
            EXPECT_FALSE(d.Ended()) << c.nickname << "/" << c.manager;
            EXPECT_EQ(d.List_Get_Selection(IDC_NEW_GAME_CITY), 3);
            // The refused OK leaves the dialog open, so the script has to cancel it itself. That
            // is also why New_Game_Dialog returns false here.
            d.Cancel();
        });
        EXPECT_FALSE(New_Game_Dialog());
        ASSERT_EQ(P().messages.size(), 1u);
        EXPECT_EQ(P().messages[0].title, "New Game");
        EXPECT_EQ(P().messages[0].text, c.refusal);
        EXPECT_FALSE(Game_In_Play());
        EXPECT_EQ(Get_Team_Stat(3, TEAM_CONTROL), CONTROL_COMPUTER);
    }
}

TEST_F(NewGameTest, PlayStoresTheChoicesAndStartsTheGame) {
    P().Script_Dialog(IDD_NEW_GAME, [](Headless_Dialog& d) {
        d.Select_Row(IDC_NEW_GAME_CITY, 5);
        d.Type_Text(IDC_NEW_GAME_TEAM_NAME, "Flyers");
        // 80 characters are more than either place can hold: the team string keeps 31 of them and
        // the fame file 63, as checked below.
        d.Type_Text(IDC_NEW_GAME_MANAGER, std::string(80, 'm'));
        d.Select_Row(IDC_NEW_GAME_DIFFICULTY, 2);
        d.Click(ID_OK_BUTTON);
    });
    ASSERT_TRUE(New_Game_Dialog());
    EXPECT_TRUE(Game_In_Play());
    for (int t = 0; t < 8; ++t)
        EXPECT_EQ(Get_Team_Stat(t, TEAM_CONTROL), t == 5 ? CONTROL_HUMAN : CONTROL_COMPUTER);
    char text[TEAM_STRING_SIZE];
    Get_Team_String(text, 5, TS_NICKNAME);
    EXPECT_STREQ(text, "Flyers");
    Get_Team_String(text, 5, TS_MANAGER);
    EXPECT_EQ(std::string(text), std::string(31, 'm')) << "a team string holds 31 characters";
    char fame[FAME_TEXT_SIZE];
    Get_Fame_Manager_Name(fame);
    EXPECT_EQ(std::string(fame), std::string(63, 'm'));
    struct VALUE {
        int setting;
        int32_t value;
    };
    constexpr VALUE VALUES[] = {
        {SETTING_DIFFICULTY, 2},
        {SETTING_HOF_LEVEL, 2},
        {SETTING_SHOWN_TEAM, 5},
        {SETTING_ACTIVE_HUMAN_TEAM, 5},
        {SETTING_SHOWN_LEAGUE, 1},
        {SETTING_NEWS_PAGE, 40030},
        {SETTING_RATING_WARNING, 1},
        {SETTING_DRAFT_PICK, 8},
        {SETTING_SEASON_INDEX, 0},
        {SETTING_WEEK, 0},
        {19, -1},
        {40, 3},
        {51, 1},
        {52, 1},
        {64, 50},
        {70, 20000},
        {0, 2},
        {3, 8},
        {12, 24},
        {15, 2},
        {18, 5},
    };
    // The setting number is printed on failure, since the loop would otherwise not tell which
    // entry was wrong.
    for (const VALUE& v : VALUES) EXPECT_EQ(Get_Setting(v.setting), v.value) << v.setting;
    EXPECT_EQ(Get_League_Value(LV_SALARY_CAP), 71100000);
    EXPECT_EQ(Get_League_Value(LV_SIMULATION_MODE), 0);
    // The week setting counts from 0 and the title from 1, so week 0 is shown as Week 1.
    EXPECT_EQ(P().windowTitle, "Football Brixo: 2002, Week 1");
    EXPECT_EQ(P().Menu_Label(40057), "&Help on Standings Page");
}

TEST_F(NewGameTest, AdvancedOptionsForfeitTheRating) {
    P().Script_Dialog(IDD_NEW_GAME, {User_Click(IDC_SIMULATION_MODE), User_Click(ID_OK_BUTTON)});
    ASSERT_TRUE(New_Game_Dialog());
    EXPECT_EQ(Get_League_Value(LV_SIMULATION_MODE), 1);
    // The same start without the advanced option leaves this setting at 1, as the test before
    // shows.
    EXPECT_EQ(Get_Setting(SETTING_RATING_WARNING), 0);
}

TEST_F(NewGameTest, EqualizedCitiesKeepTheTeamsMoneyUnlessPlayersAreShuffled) {
    ASSERT_TRUE(Reload_League_For_New_Game());
    // A sum different from the 15,000,000 that the second call sets, so that keeping and resetting
    // the cash can be told apart.
    Set_Team_Financial_Stat(0, FS_CASH, 3000000);
    Equalize_Cities(false);
    // The cities are laid out on a line by their index: city 3 comes to longitude 82,000 and
    // latitude 31,000.
    EXPECT_EQ(Get_City_Value(3, CV_LONGITUDE), 3 * 4000 + 70000);
    EXPECT_EQ(Get_City_Value(3, CV_LATITUDE), 3 * 2000 + 25000);
    EXPECT_EQ(Get_City_Value(0, CV_REGION_POPULATION), Get_City_Value(7, CV_REGION_POPULATION));
    EXPECT_EQ(Get_Team_Financial_Stat(0, FS_LOYALTY), 1100);
    EXPECT_EQ(Get_Team_Financial_Stat(0, FS_CASH), 3000000);
    Equalize_Cities(true);
    EXPECT_EQ(Get_Team_Financial_Stat(0, FS_LOYALTY), 1000);
    EXPECT_EQ(Get_Team_Financial_Stat(0, FS_CASH), 15000000);
}

TEST_F(NewGameTest, ShufflingDealsEveryPlayerOnceAndShowsItsProgress) {
    P().Script_Dialog(IDD_NEW_GAME, {User_Click(IDC_SHUFFLE_PLAYERS), User_Click(ID_OK_BUTTON)});
    ASSERT_TRUE(New_Game_Dialog());
    EXPECT_NE(std::find(P().progressCaptions.begin(), P().progressCaptions.end(), "Shuffling Players..."),
              P().progressCaptions.end());
    // A multiset keeps duplicates, so its size counts the players found, while the set built from
    // it below counts the different IDs. Both must equal eight teams times two players per
    // position.
    std::multiset<int32_t> ids;
    int moved = 0;
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            const int32_t id = Get_Vital_Stat(t, s, VS_ID);
            // An ID of 0 marks an empty roster slot.
            if (id == 0) continue;
            ids.insert(id);
            // IDs were given out team by team from 1, with 2 * NUM_POSITIONS to a team, so the
            // division gives the team a player started in. IDs 1 to 2 * NUM_POSITIONS give team 0,
            // and the next one gives team 1.
            moved += (id - 1) / (2 * NUM_POSITIONS) != t;
        }
    }
    EXPECT_EQ(ids.size(), 16u * NUM_POSITIONS);
    EXPECT_EQ(std::set<int32_t>(ids.begin(), ids.end()).size(), 16u * NUM_POSITIONS)
        << "no player lost or doubled";
    EXPECT_GT(moved, 0);
    EXPECT_EQ(Get_League_Value(LV_LOADED), 1);
    EXPECT_EQ(Get_Setting(SETTING_RATING_WARNING), 0);
}

} // namespace
