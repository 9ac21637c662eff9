/*
 * Runs the whole program start against test folders and a headless platform, and checks what the
 * user would meet on the way. The fixture leaves a league database on disk and nothing in memory;
 * a test queues answers and dialog scripts, calls Run_Game, then reads the recorded messages,
 * dialogs and videos. The first-run question depends on the permanent file being absent, so tests
 * that go past it to the welcome dialog create the file beforehand. The updater test needs none of
 * this.
 */
#include "database/team_record.h"
#include "database/universe_file.h"
#include "franchise/franchise_screens.h"
#include "game/fame_file.h"
#include "game/game_state.h"
#include "game/saved_games.h"
#include "game_folders.h"
#include "lifecycle/college_draft.h"
#include "platform/preferences.h"
#include "resources/dialog_numbers.h"
#include "shell/start_up.h"
#include "test_support.h"
#include "tools/tools_screens.h"
#include "ui/help_pages.h"
#include "ui/updater.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class StartUpTest : public Game_Folders_Test {
  protected:
    void SetUp() override {
        // The base class goes first because it sets up the folders that Write_Database writes to.
        Game_Folders_Test::SetUp();
        Build_Database_League();
        Write_Database();
        // Memory is emptied so that start-up has to load the league from the file.
        Clear_Universe();
    }
    void TearDown() override {
        // Start-up makes the college draft wait for the user; the rest of the
        // suite drafts without a user.
        Set_Human_Draft_Pick_Function(nullptr);
        Set_Draft_Page_Function(nullptr);
        // A resumed game leaves this flag set after Run_Game returns, and it would carry over into
        // the next test.
        Set_Game_In_Play(false);
        Game_Folders_Test::TearDown();
    }
    static Headless_Platform& P() { return Test_Platform(); }
    static const std::vector<Recorded_Message>& Messages() { return P().messages; }
    static std::vector<int32_t> Dialogs_Run() {
        std::vector<int32_t> ids;
        for (const auto& d : P().dialogs) ids.push_back(d->Dialog_Id());
        return ids;
    }
};

TEST_F(StartUpTest, TheFirstRunCreatesThePermanentFileAndOffersTheTeamNames) {
    P().Script_Answers({ID_NO});
    EXPECT_EQ(Run_Game(), 0);
    EXPECT_TRUE(std::filesystem::exists(Fame_File_Path()));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "Edit Default Team Names?");
    EXPECT_EQ(Messages()[0].buttons, MB_YES_NO);
    EXPECT_EQ(P().messages.size(), 1u) << "every position has templates for new players";
    EXPECT_EQ(Dialogs_Run(), std::vector<int32_t>{IDD_WELCOME}) << "No goes straight to the welcome dialog";
    EXPECT_TRUE(P().bQuit) << "closing the welcome dialog ends the program";
    EXPECT_FALSE(Game_In_Play());
    EXPECT_EQ(P().windowTitle, "Football Brixo");
    EXPECT_EQ(Get_Preference_Int("InitVer", 0), 2198) << "the installation record";
    EXPECT_EQ(Get_Preference("InitType"), "CD");
    EXPECT_EQ(Get_Preference_Int("LastVer", 0), 2198);
    const std::string log = Read_Log();
    EXPECT_NE(log.find(" Football Brixo 2003 (V2.198CD) started at: "), std::string::npos) << log;
    EXPECT_EQ(log.find("\n\n"), std::string::npos) << "one line, one line break";

    // The next start asks nothing.
    P().Clear();
    // Clearing the platform drops the recorded messages but not the files, so the second start
    // finds the permanent file.
    EXPECT_EQ(Run_Game(), 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(StartUpTest, TheFirstRunsTeamNamesGoToTheUsersOwnDatabase) {
    P().Script_Answers({ID_YES});
    // Scripts for one dialog id are used up in order: the first opening is cancelled, after which
    // the dialog opens a second time and takes the name.
    P().Script_Dialog(IDD_TEAM_NAMES, {User_Cancel()});
    P().Script_Dialog(IDD_TEAM_NAMES,
                      {User_Type_Text(IDC_NAMES_NICKNAME_FIRST, "Eagle Rays"), User_Click(ID_OK_BUTTON)});
    EXPECT_EQ(Run_Game(), 0);
    EXPECT_EQ(Dialogs_Run(), (std::vector<int32_t>{IDD_TEAM_NAMES, IDD_TEAM_NAMES, IDD_WELCOME}));
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[1].title, "League Database");
    EXPECT_EQ(Database_File(), (m_GameFolder / DATABASE_FILE).string());
    // Loading from the file shows that the name was written to disk and is not just in memory.
    ASSERT_TRUE(Load_Universe(Database_File()));
    char nickname[TEAM_STRING_SIZE];
    Get_Team_String(nickname, 4, TS_NICKNAME);
    EXPECT_STREQ(nickname, "Eagle Rays") << "the first team of the second league";
    Get_Team_String(nickname, 0, TS_NICKNAME);
    EXPECT_STREQ(nickname, "Anchors");
}

TEST_F(StartUpTest, CancellingNewGameReturnsToTheWelcomeDialog) {
    Create_Fame_File_If_Missing();
    // Only the first welcome dialog has a script; the second one closes unscripted, and that ends
    // the program.
    P().Script_Dialog(IDD_WELCOME, {User_Click(IDC_WELCOME_NEW_GAME)});
    P().Script_Dialog(IDD_NEW_GAME, {User_Cancel()});
    EXPECT_EQ(Run_Game(), 0);
    EXPECT_EQ(Dialogs_Run(), (std::vector<int32_t>{IDD_WELCOME, IDD_NEW_GAME, IDD_WELCOME}));
    EXPECT_EQ(P().videosPlayed.size(), 2u) << "the intro at each opening of the welcome dialog";
    EXPECT_TRUE(P().bQuit);
}

TEST_F(StartUpTest, TheWelcomeDialogResumesASavedGame) {
    Create_Fame_File_If_Missing();
    ASSERT_TRUE(Load_Universe(Database_File()));
    Set_Setting(SETTING_NEWS_PAGE, 40030);
    ASSERT_EQ(Save_Game_As("Mine"), SAVE_OK);
    // With memory emptied, the resumed state has to come from the saved file.
    Clear_Universe();
    P().Script_Dialog(IDD_WELCOME, [](Headless_Dialog& d) {
        EXPECT_TRUE(d.Is_Enabled(IDC_WELCOME_RESUME));
        d.Click(IDC_WELCOME_RESUME);
    });
    // OK without selecting a row is enough, as the only saved game is already the chosen one.
    P().Script_Dialog(IDD_RESUME_GAME, {User_Click(ID_OK_BUTTON)});
    EXPECT_EQ(Run_Game(), 0);
    EXPECT_TRUE(Game_In_Play());
    EXPECT_FALSE(P().bQuit) << "the game is on";
    EXPECT_EQ(P().windowTitle, "Football Brixo: 2002, Week 1");
    EXPECT_EQ(P().Menu_Label(40057), "&Help on Standings Page");
}

TEST_F(StartUpTest, WelcomeShowsTheSplashAndPlaysTheIntroduction) {
    Create_Fame_File_If_Missing();
    P().Script_Dialog(IDD_WELCOME, [](Headless_Dialog& d) {
        EXPECT_FALSE(d.Is_Enabled(IDC_WELCOME_RESUME)) << "no saved game yet";
        const std::vector<DRAW_CALL> calls = d.Draw_Control(IDC_WELCOME_PICTURE);
        // The checks inside the loop run only for a matching text; the flag makes the test fail if
        // none is drawn.
        bool bVersion = false;
        for (const DRAW_CALL& c : calls) {
            if (c.kind == DRAW_TEXT && c.text == " v2.198") {
                bVersion = true;
                EXPECT_EQ(c.colour, (Colour{200, 200, 200}));
                EXPECT_EQ(c.nFont, 0);
                EXPECT_EQ(c.rect.bottom, d.Control_Rect(IDC_WELCOME_PICTURE).bottom)
                    << "along the bottom edge";
            }
        }
        EXPECT_TRUE(bVersion);
        d.Click(IDC_WELCOME_ONLINE);
        EXPECT_FALSE(d.Ended()) << "the web site keeps the dialog open";
    });
    Run_Game();
    EXPECT_EQ(P().videosPlayed.size(), 1u);
    ASSERT_EQ(P().openedTargets.size(), 1u);
    EXPECT_EQ(P().openedTargets[0], WEB_SITE);

    P().Clear();
    // Clearing the platform has dropped the first run's video, so the empty list below speaks for
    // this start alone.
    Set_Fame_Value(FAME_NO_INTRO_VIDEO, 1);
    Run_Game();
    EXPECT_TRUE(P().videosPlayed.empty());
}

TEST_F(StartUpTest, BlankTeamNamesAreAskedFor) {
    Create_Fame_File_If_Missing();
    ASSERT_TRUE(Load_Universe(Database_File()));
    Set_Team_String("", 3, TS_NICKNAME);
    // The blank name has to reach the file, because start-up loads the league again.
    Write_Database();
    EXPECT_EQ(Run_Game(), 0);
    ASSERT_GE(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "Team Names");
    EXPECT_EQ(Messages()[0].text,
              "You have some blank team names. Please take a minute to complete your team names.");
}

TEST_F(StartUpTest, AMissingDatabaseEndsTheProgramWithAFailure) {
    // The game folder has no database of its own here, so no file is left to fall back on.
    std::filesystem::remove(m_DataFolder / DATABASE_FILE);
    EXPECT_NE(Run_Game(), 0);
    ASSERT_FALSE(P().messages.empty());
    EXPECT_EQ(P().messages.back().title, "Read Error");
    EXPECT_EQ(P().messages.back().text, "Couldn't load game data. Please re-install Football Brixo.");
    EXPECT_TRUE(P().dialogs.empty());
}

TEST_F(StartUpTest, TheUsersOwnDatabaseComesFirst) {
    // The data folder's file is used only while the game folder has none.
    EXPECT_EQ(Database_File(), (m_DataFolder / DATABASE_FILE).string());
    std::filesystem::copy_file(m_DataFolder / DATABASE_FILE, m_GameFolder / DATABASE_FILE);
    EXPECT_EQ(Database_File(), (m_GameFolder / DATABASE_FILE).string());
}

TEST(UpdaterTest, ChecksRunFiveDaysAfterTheLastOrWhenItLiesAhead) {
    constexpr int64_t NOW = 1040000000;
    constexpr int64_t DAY = 86400;
    struct CASE {
        int64_t checked;
        bool bDue;
    };
    constexpr CASE CASES[] = {{NOW - 6 * DAY, true},
                              {NOW - 3 * DAY, false},
                              {NOW + 2 * DAY, true},
                              {NOW + DAY / 2, false},
                              {0, true}};
    for (const CASE& c : CASES) {
        // The last check is passed in units of 64 seconds: six days are 518400 seconds or 8100
        // units. The cases place the limits between 3 and 6 days back and between half a day and 2
        // days ahead; a stored 0 is due as well.
        EXPECT_EQ(Update_Check_Due(NOW, static_cast<int32_t>(c.checked / 64)), c.bDue)
            << (c.checked - NOW) / DAY;
    }
    // The first value is written as eight lower-case hex digits, padded with zeros; VISIBLE is
    // added only when the flag is true.
    EXPECT_EQ(Updater_Parameters(0x1234, false), "0x00001234 2198 CD");
    EXPECT_EQ(Updater_Parameters(0xABCDEF01, true), "0xabcdef01 2198 CD VISIBLE");
}

} // namespace
