/*
 * Exercises saving, resuming, deleting and leaving a game through its dialogs, using a headless
 * platform that plays scripted clicks and records every message. A test queues its dialog scripts
 * and message answers first, because the function under test returns only after its dialogs have
 * closed. It then checks the return value, the recorded messages, the files in the game folder and
 * the game in memory. The universe, the in-play flag and the platform's records are shared global
 * state, so the fixture sets them up anew and some tests clear the records between steps.
 */
#include "database/team_record.h"
#include "database/universe_file.h"
#include "franchise/franchise_screens.h"
#include "game/game_state.h"
#include "game/saved_games.h"
#include "game_folders.h"
#include "platform/atomic_file.h"
#include "resources/dialog_numbers.h"
#include "test_support.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

// The expected texts below depend on these values: human team 2, the manager name and difficulty 1
// together produce "Chicago Comets - Pat Quill (Coach)", and "Comets" is the name a save dialog
// starts with.
class SavedGamesTest : public Game_Folders_Test {
  protected:
    void SetUp() override {
        Game_Folders_Test::SetUp();
        Build_Database_League();
        Set_Team_Stat(2, TEAM_CONTROL, CONTROL_HUMAN);
        Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, 2);
        Set_Setting(SETTING_DIFFICULTY, 1);
        Set_Manager_Name("Pat Quill");
        Set_Saved_Game_Name("Comets");
        Set_Game_In_Play(true);
        Clear_Log();
    }
    void TearDown() override {
        // The flag is global and outlives the fixture, so it is reset here to keep it out of the
        // next test.
        Set_Game_In_Play(false);
        Game_Folders_Test::TearDown();
    }

    // Takes the name with its extension, unlike Save_Game_As, which adds ".brx" itself.
    static bool Exists(const std::string& file) { return std::filesystem::exists(Game_Path(file)); }
    // The temporary stream is closed at the end of the statement, so the file is complete on
    // return. Its content is enough for listing and deleting but cannot be loaded.
    static void Write_Junk(const std::string& file) { std::ofstream(Game_Path(file)) << "not a saved game"; }
    static std::string Saved_Name() {
        // Sized from the stored field itself, so the buffer follows any change of that field's
        // length.
        char name[sizeof Universe().szSavedGameName];
        Get_Saved_Game_Name(name);
        return name;
    }
};

TEST_F(SavedGamesTest, ASaveNameIsOnePlainFileName) {
    struct CASE {
        std::string name;
        bool bValid;
    };
    // The cases at 240 and 241 characters pin the length limit from both sides. The name with an
    // embedded zero is built with an explicit length of 5; without it the string would end at the
    // zero and become the ordinary name "nul".
    const CASE CASES[] = {
        {"My Game", true},
        {"[Auto Save]", true},
        {"Season 2003 - final", true},
        {std::string(240, 'x'), true},
        {std::string(241, 'x'), false},
        {"", false},
        {".hidden", false},
        {"..", false},
        {"../escape", false},
        {"a/b", false},
        {"a\\b", false},
        {"tab\there", false},
        {"bell\a", false},
        {std::string("nul\0x", 5), false},
        {"del\x7f", false},
    };
    for (const CASE& c : CASES) EXPECT_EQ(Valid_Save_Name(c.name), c.bValid) << c.name;
}

TEST_F(SavedGamesTest, HostileNamesAreRefusedAndNothingIsWritten) {
    const char* HOSTILE[] = {"../../outside", "/tmp/absolute", ".profile", "two\nlines"};
    for (const char* name : HOSTILE) {
        // Clearing for each name lets the count of one message below apply to that name alone.
        Test_Platform().Clear();
        Test_Platform().Script_Dialog(IDD_SAVE_GAME,
                                      {User_Type_Text(IDC_SAVE_NAME, name), User_Click(ID_OK_BUTTON)});
        EXPECT_EQ(Save_Game_Dialog(), 0) << name;
        ASSERT_EQ(Test_Platform().messages.size(), 1u) << name;
        EXPECT_EQ(Test_Platform().messages[0].title, "Save Game");
        EXPECT_EQ(Saved_Name(), "Comets") << "the game keeps its name";
    }
    EXPECT_TRUE(Find_Saved_Games().empty());
    // From the game folder, "../../outside" would land two levels up, so that is where a stray
    // file is looked for.
    EXPECT_FALSE(std::filesystem::exists(m_GameFolder.parent_path().parent_path() / "outside.brx"));
}

TEST_F(SavedGamesTest, SavingNamesTheGameAndAsksBeforeOverwriting) {
    Test_Platform().Script_Dialog(IDD_SAVE_GAME, [](Headless_Dialog& d) {
        EXPECT_EQ(d.Get_Text(IDC_SAVE_NAME), "Comets");
        EXPECT_EQ(d.Get_Text(IDC_SAVE_DESCRIPTION), "Chicago Comets - Pat Quill (Coach)");
        d.Type_Text(IDC_SAVE_NAME, "Dynasty");
        d.Click(ID_OK_BUTTON);
    });
    // The second half needs this file on disk, so the test stops here if the save fails.
    ASSERT_EQ(Save_Game_Dialog(), 1);
    EXPECT_TRUE(Exists("Dynasty.brx"));
    EXPECT_EQ(Saved_Name(), "Dynasty");
    EXPECT_FALSE(Universe_Changed_Since_Save());

    // The name is taken: Cancel keeps the dialog open with the typed name.
    Test_Platform().Clear();
    // The dialog now starts with "Dynasty", the game's own name, and the question is still asked:
    // an existing file counts as taken even when this game wrote it.
    Test_Platform().Script_Answers({ID_CANCEL});
    Test_Platform().Script_Dialog(IDD_SAVE_GAME, [](Headless_Dialog& d) {
        d.Click(ID_OK_BUTTON);
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(d.Get_Text(IDC_SAVE_NAME), "Dynasty");
    });
    EXPECT_EQ(Save_Game_Dialog(), 0);
    ASSERT_EQ(Test_Platform().messages.size(), 1u);
    EXPECT_EQ(Test_Platform().messages[0].title, "Filename in use");
    EXPECT_EQ(Test_Platform().messages[0].buttons, MB_OK_CANCEL);
}

TEST_F(SavedGamesTest, AFailedWriteKeepsTheNameAndTheChecksum) {
    // Read before the attempt, since a failed save must leave the setting exactly as it was.
    const int32_t checksum = Get_Setting(SETTING_CHANGE_CHECKSUM);
    Test_Platform().Script_Dialog(IDD_SAVE_GAME,
                                  {User_Type_Text(IDC_SAVE_NAME, "Full Disk"), User_Click(ID_OK_BUTTON)});
    // The fault is set just before the save and put back to -1 before the checks, so that it
    // affects no other file operation.
    Set_File_Fault(1);
    EXPECT_EQ(Save_Game_Dialog(), 0);
    Set_File_Fault(-1);
    EXPECT_FALSE(Exists("Full Disk.brx"));
    EXPECT_EQ(Saved_Name(), "Comets");
    EXPECT_EQ(Get_Setting(SETTING_CHANGE_CHECKSUM), checksum);
    ASSERT_FALSE(Test_Platform().messages.empty());
    EXPECT_EQ(Test_Platform().messages.back().title, "File Write Error");
}

TEST_F(SavedGamesTest, SavingIsRefusedWhileGamesAreSimulated) {
    Set_Setting(SETTING_SIMULATING, 1);
    EXPECT_EQ(Save_Game_Dialog(), 0);
    Set_Setting(SETTING_SIMULATING, 0);
    // No dialog was recorded, so the refusal comes before the save screen opens.
    EXPECT_TRUE(Test_Platform().dialogs.empty());
    ASSERT_EQ(Test_Platform().messages.size(), 1u);
    EXPECT_EQ(Test_Platform().messages[0].text,
              "Can't save game data while playing games. Please try again once this day is completed.");
}

TEST_F(SavedGamesTest, ResumeListsTheGamesAndPreselectsTheLatestSave) {
    for (const char* name : {"beta", "Alpha", "[Auto Save]"}) ASSERT_EQ(Save_Game_As(name), SAVE_OK);
    // Files written in quick succession may carry equal times, so the order is set by hand: beta
    // now, Alpha an hour ahead, the automatic save two hours ahead. The automatic save is thus the
    // newest, yet Alpha must be selected.
    std::filesystem::last_write_time(Game_Path("Alpha.brx"),
                                     std::filesystem::file_time_type::clock::now() + std::chrono::hours(1));
    std::filesystem::last_write_time(Game_Path("[Auto Save].brx"),
                                     std::filesystem::file_time_type::clock::now() + std::chrono::hours(2));
    Test_Platform().Script_Dialog(IDD_RESUME_GAME, [](Headless_Dialog& d) {
        ASSERT_EQ(d.List_Count(IDC_SAVED_GAMES), 3);
        // Plain byte order would put "Alpha" first, as 'A' is 65 and '[' is 91.
        EXPECT_EQ(d.List_Get_Text(IDC_SAVED_GAMES, 0), "[Auto Save]");
        EXPECT_EQ(d.List_Get_Text(IDC_SAVED_GAMES, 1), "Alpha");
        EXPECT_EQ(d.List_Get_Text(IDC_SAVED_GAMES, 2), "beta");
        EXPECT_EQ(d.List_Get_Selection(IDC_SAVED_GAMES), 1) << "the automatic save is never preselected";
        EXPECT_EQ(d.Get_Text(IDC_RESUME_DESCRIPTION), "Chicago Comets - Pat Quill (Coach)");
    });
    EXPECT_FALSE(Resume_Game_Dialog());

    // With only the automatic save left there is nothing to fall back on, and the list must open
    // without a selection.
    std::filesystem::remove(Game_Path("Alpha.brx"));
    std::filesystem::remove(Game_Path("beta.brx"));
    Test_Platform().Script_Dialog(IDD_RESUME_GAME, [](Headless_Dialog& d) {
        EXPECT_EQ(d.List_Count(IDC_SAVED_GAMES), 1);
        EXPECT_EQ(d.List_Get_Selection(IDC_SAVED_GAMES), LIST_NONE);
    });
    EXPECT_FALSE(Resume_Game_Dialog());
}

TEST_F(SavedGamesTest, WithoutSavedGamesResumeSaysSoAndCloses) {
    EXPECT_FALSE(Resume_Game_Dialog());
    ASSERT_EQ(Test_Platform().messages.size(), 1u);
    EXPECT_EQ(Test_Platform().messages[0].title, "No games to resume");
    EXPECT_EQ(Test_Platform().messages[0].text,
              "There are no Football Brixo game files in the current directory.");
}

TEST_F(SavedGamesTest, ResumingLoadsTheGameAndForfeitsTheRating) {
    Set_Setting(SETTING_NEWS_PAGE, 40036);
    ASSERT_EQ(Save_Game_As("Season"), SAVE_OK);
    // The page and the warning are changed after saving, so the values read after the resume
    // cannot be leftovers in memory.
    Set_Setting(SETTING_NEWS_PAGE, 40030);
    Set_Setting(SETTING_RATING_WARNING, 1);
    Set_Game_In_Play(false);
    Test_Platform().Script_Dialog(IDD_RESUME_GAME, {User_Double_Click_Row(IDC_SAVED_GAMES, 0)});
    ASSERT_TRUE(Resume_Game_Dialog());
    EXPECT_TRUE(Game_In_Play());
    EXPECT_EQ(Get_Setting(SETTING_NEWS_PAGE), 40036) << "the page stored in the game";
    EXPECT_EQ(Get_Setting(SETTING_RATING_WARNING), 0);
    EXPECT_EQ(Test_Platform().windowTitle, "Football Brixo: 2002, Week 1");
}

TEST_F(SavedGamesTest, AFailedResumeLeavesTheGameInMemory) {
    Write_Junk("Broken.brx");
    // This nickname exists only in memory. If the failed read had overwritten the game, it would
    // be gone.
    Set_Team_String("Marker", 2, TS_NICKNAME);
    Test_Platform().Script_Dialog(IDD_RESUME_GAME, [](Headless_Dialog& d) {
        // No row is selected first, because the only ordinary save is already preselected.
        d.Click(ID_OK_BUTTON);
        EXPECT_FALSE(d.Ended()) << "the dialog stays for another choice";
    });
    EXPECT_FALSE(Resume_Game_Dialog());
    char nickname[TEAM_STRING_SIZE];
    Get_Team_String(nickname, 2, TS_NICKNAME);
    EXPECT_STREQ(nickname, "Marker");
    EXPECT_TRUE(Game_In_Play());
    ASSERT_FALSE(Test_Platform().messages.empty());
    EXPECT_EQ(Test_Platform().messages.back().title, "Read Error");
}

TEST_F(SavedGamesTest, DeletingAsksThenRefillsTheList) {
    Write_Junk("Old.brx");
    Write_Junk("Older.brx");
    // After No the selection is still on row 0, so the second click asks about the same file, and
    // Yes removes it.
    Test_Platform().Script_Answers({ID_NO, ID_YES});
    Test_Platform().Script_Dialog(IDD_RESUME_GAME, [](Headless_Dialog& d) {
        d.Select_Row(IDC_SAVED_GAMES, 0);
        d.Click(IDC_DELETE_GAME);
        EXPECT_EQ(d.List_Count(IDC_SAVED_GAMES), 2);
        d.Click(IDC_DELETE_GAME);
        ASSERT_EQ(d.List_Count(IDC_SAVED_GAMES), 1);
        EXPECT_EQ(d.List_Get_Text(IDC_SAVED_GAMES, 0), "Older");
    });
    Resume_Game_Dialog();
    EXPECT_FALSE(Exists("Old.brx"));
    EXPECT_TRUE(Exists("Older.brx"));
    ASSERT_GE(Test_Platform().messages.size(), 2u);
    EXPECT_EQ(Test_Platform().messages[0].title, "Confirm File Deletion");
    EXPECT_EQ(Test_Platform().messages[0].text, "Are you sure you want to delete 'Old.brx'?");
}

TEST_F(SavedGamesTest, LeavingAsksOnlyAboutRealChanges) {
    // Saving first gives the game a state to be compared with; the nickname set further down is
    // then a real change.
    ASSERT_EQ(Save_Game_As("Comets"), SAVE_OK);
    EXPECT_EQ(Confirm_Leave_Game(), 1);
    EXPECT_TRUE(Test_Platform().messages.empty()) << "an unchanged game is left without a question";

    Set_Team_String("Changed", 2, TS_NICKNAME);
    struct CASE {
        int answer;
        int expected;
    };
    for (const CASE& c : {CASE{ID_NO, 1}, CASE{ID_CANCEL, 0}}) {
        Test_Platform().Clear();
        Test_Platform().Script_Answers({c.answer});
        EXPECT_EQ(Confirm_Leave_Game(), c.expected);
        ASSERT_EQ(Test_Platform().messages.size(), 1u);
        EXPECT_EQ(Test_Platform().messages[0].title, "Game Not Saved");
        EXPECT_EQ(Test_Platform().messages[0].buttons, MB_YES_NO_CANCEL);
    }
    // Yes opens Save Game; leaving is allowed only once the game is saved.
    Test_Platform().Clear();
    // No script is queued for the save dialog, so it closes without saving and leaving is refused.
    Test_Platform().Script_Answers({ID_YES});
    EXPECT_EQ(Confirm_Leave_Game(), 0) << "the save dialog was cancelled";
    Test_Platform().Script_Answers({ID_YES});
    Test_Platform().Script_Dialog(IDD_SAVE_GAME, {User_Click(ID_OK_BUTTON)});
    // This answers the overwrite question: "Comets.brx" exists from the save at the start of the
    // test. The queue therefore runs Yes to saving, then OK to overwriting.
    Test_Platform().Script_Answers({ID_OK});
    EXPECT_EQ(Confirm_Leave_Game(), 1);

    // The rating warning comes first; No stays.
    Set_Setting(SETTING_RATING_WARNING, 1);
    Test_Platform().Clear();
    Test_Platform().Script_Answers({ID_NO});
    EXPECT_EQ(Confirm_Leave_Game(), 0);
    EXPECT_EQ(Test_Platform().messages[0].title, "Brixo Rating Warning");
}

TEST_F(SavedGamesTest, DescriptionNamesTheTeamOrCountsThePlayers) {
    char text[256];
    Describe_Game(text, sizeof text);
    EXPECT_STREQ(text, "Chicago Comets - Pat Quill (Coach)");
    // A second human team switches the text from naming the team and manager to counting teams and
    // players.
    Set_Team_Stat(5, TEAM_CONTROL, CONTROL_HUMAN);
    Describe_Game(text, sizeof text);
    EXPECT_STREQ(text, "8 teams - 2 players (Coach)");
}

} // namespace
