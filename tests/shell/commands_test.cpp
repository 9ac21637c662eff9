/*
 * Drives the main window through the test platform P(): keys, menu commands, mouse events and
 * closing go in, and the messages, dialogs, title, cursor and menu labels they cause are read
 * back. The tests first put the game into a state through its settings and week number, then give
 * the command. Answers and dialog scripts have to be set before the command that needs them, and a
 * dialog without a script counts as cancelled. Messages and dialogs pile up in lists, so loops
 * clear them before counting. Weeks are stored from 0 and shown from 1.
 */
#include "database/league_structure.h"
#include "database/team_record.h"
#include "database/universe_file.h"
#include "game/fame_file.h"
#include "game/game_state.h"
#include "game_folders.h"
#include "lifecycle/college_draft.h"
#include "lifecycle/fantasy_draft.h"
#include "main_window_test.h"
#include "resources/dialog_numbers.h"
#include "resources/menu_resources.h"
#include "season/season_driver.h"
#include "shell/commands.h"
#include "shell/dialog_dispatcher.h"
#include "shell/fantasy_draft_menus.h"
#include "shell/game_window.h"
#include "shell/menus.h"
#include "shell/start_up.h"
#include "test_support.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

using CommandsTest = Main_Window_Test;

// A refused command still has an effect: it lowers the stop target to the current week and clears
// the trade accumulator, so that the user can repeat the command once the week is done.
TEST_F(CommandsTest, CommandsThatWouldDisturbASimulationAreRefused) {
    struct CASE {
        // 0 for a case that is sent by its command number; the others go through the accelerator,
        // which tests the key assignment as well.
        int32_t key;
        uint8_t modifiers;
        int32_t command;
        const char* title;
        const char* text;
    };
    const CASE CASES[] = {
        {'S', MOD_CTRL, 40003, "Save Game", "You can't save while simulating games."},
        {0, 0, 40004, "Resume Game", "Can't load a file while simulating games."},
        {0, 0, 40007, "Exit Game", "Can't exit while simulations are in progress."},
        {'N', MOD_CTRL, 40018, "New Game", "Can't start a new game while simulating games."},
        {0, 0, 40043, "Retiring", "Can't retire while simulations are in progress."},
        {0, 0, 40050, "End Draft", "Can't end the draft while simulating games."},
        {0, 0, 40079, "League Editor", "Can't edit the league while simulating games."},
        {'P', MOD_CTRL, 40085, "College Draft", "Can't draft players while simulating games."},
        {0, 0, 40088, "Fantasy Draft", "Can't run a fantasy draft while simulating games."},
        {0, 0, 40094, "Advanced Tools", "Can't use the advanced tools while simulating games."},
    };
    for (const CASE& c : CASES) {
        P().messages.clear();
        P().dialogs.clear();
        // Set again for every case, because the refusal changes two of these values: the
        // accumulator goes from 9 to 0 and the target from 22 to 3.
        Set_Setting(SETTING_SIMULATING, 1);
        Set_Setting(SETTING_TRADE_ACCUMULATOR, 9);
        Set_Week(3);
        Set_Stop_Target(22);
        if (c.key != 0) {
            ASSERT_TRUE(P().Press_Accelerator(c.key, c.modifiers));
        } else {
            Main_Window_Command(c.command);
        }
        ASSERT_EQ(P().messages.size(), 1u) << c.command;
        EXPECT_EQ(P().messages[0].title, c.title);
        // The first sentence differs by command, the second is common to them all.
        EXPECT_EQ(P().messages[0].text,
                  std::string(c.text) + "\n\nPlease try again once this week's games are completed.");
        EXPECT_TRUE(P().dialogs.empty()) << c.command;
        EXPECT_EQ(Get_Stop_Target(), 3) << "the simulation stops after this week";
        EXPECT_EQ(Get_Setting(SETTING_TRADE_ACCUMULATOR), 0);
        EXPECT_TRUE(P().bWindowCreated) << "nothing closed the window";
    }
    // The simulation flag is still on from the last case, so this closes the window in the middle
    // of a simulation.
    P().Close_Window();
    EXPECT_TRUE(P().bWindowCreated) << "closing is refused too";
    Set_Setting(SETTING_SIMULATING, 0);
}

TEST_F(CommandsTest, PlayCommandsNeverNestAndStopLowersTheTarget) {
    Set_Setting(SETTING_SIMULATING, 1);
    // The keys are accepted, hence the true result, but they start nothing and say nothing: the
    // week stays 0 and no message appears.
    for (int32_t key : {'1', '4', '8', '0'}) EXPECT_TRUE(P().Press_Accelerator(key, MOD_CTRL));
    EXPECT_TRUE(P().Press_Accelerator(KEY_F12, MOD_NONE));
    EXPECT_EQ(Get_Week(), 0) << "no command runs inside another";
    EXPECT_TRUE(P().messages.empty());
    EXPECT_FALSE(P().Choose_Menu_Command(CMD_STOP)) << "the menu is not the stop menu yet";
    // The simulation flag alone doesn't change the menu. The Stop item exists only after this
    // rebuild, which is why the same choice fails before it and works after it.
    Rebuild_Play_Menu();
    Set_Week(2);
    Set_Stop_Target(10);
    EXPECT_TRUE(P().Choose_Menu_Command(CMD_STOP));
    // Stop doesn't break off a week. It pulls the target down from 10 to the current week 2, and
    // the simulation ends there.
    EXPECT_EQ(Get_Stop_Target(), 2);
    Set_Week(0);

    // The weeks of each command (the test league has no games scheduled).
    Set_Setting(SETTING_SIMULATING, 0);
    struct CASE {
        int32_t key;
        uint8_t modifiers;
        int32_t week;
    };
    // The cases build on one another, so their order matters: from week 0, one week gives 1,
    // another 2, four more 6 and eight more 14. Ctrl+0 then plays the remaining three.
    constexpr CASE CASES[] = {{KEY_F12, MOD_NONE, 1},
                              {'1', MOD_CTRL, 2},
                              {'4', MOD_CTRL, 6},
                              {'8', MOD_CTRL, 14},
                              {'0', MOD_CTRL, 17}}; // the regular season ends at 17
    for (const CASE& c : CASES) {
        EXPECT_TRUE(P().Press_Accelerator(c.key, c.modifiers));
        EXPECT_EQ(Get_Week(), c.week) << c.key;
    }
    // Stored week 17 is shown as 18. The play commands have also rebuilt the menu, which now
    // offers the playoffs in place of months.
    EXPECT_EQ(P().windowTitle, "Football Brixo: 2002, Week 18");
    EXPECT_EQ(P().Submenu_Labels(PLAY_MENU_POSITION),
              (std::vector<std::string>{"One &Week\tCtrl+1 / F12", "&Through Playoffs\tCtrl+0"}));
}

TEST_F(CommandsTest, APlayedWeekDrawsTheShownPageAnew) {
    Show_Page(PAGE_STANDINGS);
    // The first painting fills the back buffer. Its recorded calls are then cleared, so that
    // whatever is found after the next painting was drawn by that painting.
    P().Paint_Window();
    ASSERT_NE(P().Back_Buffer(), nullptr);
    P().Back_Buffer()->Clear();
    P().Paint_Window();
    EXPECT_TRUE(P().Back_Buffer()->calls.empty()) << "an unchanged page is copied, not drawn";
    // Playing a week has to mark the page as out of date; without that the next painting would
    // copy the old standings again.
    ASSERT_TRUE(P().Press_Accelerator(KEY_F12, MOD_NONE));
    P().Paint_Window();
    EXPECT_FALSE(P().Back_Buffer()->calls.empty()) << "the week's results are drawn";
}

TEST_F(CommandsTest, ThePlayMenuFollowsTheSeason) {
    using LABELS = std::vector<std::string>;
    // Round 7 stands for no draft in progress. The cases sit on both sides of the changes, 16 and
    // 17, 22 and 23, and the last two show that a draft and a running simulation come before the
    // week.
    struct CASE {
        int32_t week;
        int32_t draftRound;
        int32_t simulating;
        LABELS labels;
    };
    // Regular season weeks 0..16, the playoffs from week 17, the all-star game 1-based week 22.
    const CASE CASES[] = {
        {0,
         7,
         0,
         {"One &Week\tCtrl+1 / F12", "One &Month\tCtrl+4", "&Two Months\tCtrl+8", "&Entire Season\tCtrl+0"}},
        {16,
         7,
         0,
         {"One &Week\tCtrl+1 / F12", "One &Month\tCtrl+4", "&Two Months\tCtrl+8", "&Entire Season\tCtrl+0"}},
        {17, 7, 0, {"One &Week\tCtrl+1 / F12", "&Through Playoffs\tCtrl+0"}},
        {22, 7, 0, {"One &Week\tCtrl+1 / F12", "&Through Playoffs\tCtrl+0"}},
        {23, 7, 0, {"&Start Next Season"}},
        {0, 3, 0, {"&End Draft"}},
        {5, 7, 1, {"&Stop"}},
    };
    for (const CASE& c : CASES) {
        Set_Week(c.week);
        Set_Setting(SETTING_DRAFT_ROUND, c.draftRound);
        Set_Setting(SETTING_SIMULATING, c.simulating);
        // The labels are worked out here from the three values, so it has to follow all the
        // setters.
        Rebuild_Play_Menu();
        EXPECT_EQ(P().Submenu_Labels(PLAY_MENU_POSITION), c.labels) << c.week << " " << c.draftRound;
    }
    Set_Setting(SETTING_SIMULATING, 0);
    Set_Setting(SETTING_DRAFT_ROUND, 7);
    Set_Week(23);
    // Shows Stop without the simulation flag. Passing false brings back the menu that belongs to
    // the week, at 23 the single item for the next season.
    Set_Play_Menu_Stop(true);
    EXPECT_EQ(P().Submenu_Labels(PLAY_MENU_POSITION), LABELS{"&Stop"});
    Set_Play_Menu_Stop(false);
    EXPECT_EQ(P().Submenu_Labels(PLAY_MENU_POSITION).size(), 1u) << "week 23: the next season";
}

TEST_F(CommandsTest, FantasyDraftLabelsAndTheTitle) {
    // The menu labels and the title are refreshed by separate calls, so changing the state needs
    // both. While the fantasy draft runs, its round and pick take the place of year and week in
    // the title; both are stored from 0.
    Set_League_Value(LV_FANTASY_DRAFT_STATE, FANTASY_RUNNING);
    Update_Game_Menus();
    EXPECT_EQ(P().Menu_Label(MENU_FANTASY_DRAFT), "&End Fantasy Draft");
    EXPECT_EQ(P().Menu_Label(MENU_COLLEGE_DRAFT), "&Draft Picks...\tCtrl+P");
    Update_Title();
    const FANTASY_DRAFT_STATE& draft = Get_Fantasy_Draft_State();
    EXPECT_EQ(P().windowTitle, "Fantasy Draft: Round " + std::to_string(draft.round + 1) + ", Pick " +
                                   std::to_string(draft.pick + 1));
    Set_League_Value(LV_FANTASY_DRAFT_STATE, FANTASY_NONE);
    Update_Game_Menus();
    EXPECT_EQ(P().Menu_Label(MENU_FANTASY_DRAFT), "&Fantasy Draft...");
    EXPECT_EQ(P().Menu_Label(MENU_COLLEGE_DRAFT), "College &Draft...\tCtrl+C");

    // The test league starts in 2002, so index 1 makes it 2003, and stored week 4 is shown as Week
    // 5.
    Set_Setting(SETTING_SEASON_INDEX, 1);
    Set_Week(4); // the week handler is the title's only when start-up installs it
    Update_Title();
    EXPECT_EQ(P().windowTitle, "Football Brixo: 2003, Week 5");
    Set_Setting(SETTING_SIMULATING, 1);
    Update_Title();
    EXPECT_EQ(P().windowTitle, "Football Brixo: 2003, Week 5  (Playing...)");
    Set_Setting(SETTING_SIMULATING, 0);
    // Without a game in play the title is the bare program name, even though year and week still
    // hold values.
    Set_Game_In_Play(false);
    Update_Title();
    EXPECT_EQ(P().windowTitle, "Football Brixo");
}

TEST_F(CommandsTest, NewsPagesAndTheirHelpItem) {
    ASSERT_TRUE(P().Press_Accelerator(KEY_F6, MOD_NONE));
    EXPECT_EQ(Get_Setting(SETTING_NEWS_PAGE), PAGE_CALENDAR);
    EXPECT_EQ(P().Menu_Label(CMD_HELP_ON_PAGE), "&Help on Calendar Page");
    // Any number but 0 would do: it lets the test see that opening the Games page sets the line
    // back.
    Set_Setting(20, 5);
    ASSERT_TRUE(P().Press_Accelerator(KEY_F5, MOD_NONE));
    EXPECT_EQ(P().Menu_Label(CMD_HELP_ON_PAGE), "&Help on Games Page");
    EXPECT_EQ(Get_Setting(20), 0) << "the Games page starts at its first line";
    P().Press_Accelerator(KEY_F3, MOD_NONE);
    EXPECT_EQ(P().Menu_Label(CMD_HELP_ON_PAGE), "&Help on Financial Page");
    // Help looks for the page's file. The single message also shows that the page keys before it
    // raised none.
    P().Press_Accelerator(KEY_F1, MOD_NONE);
    ASSERT_EQ(P().messages.size(), 1u) << "no help page in the test's data folder";
    EXPECT_EQ(P().messages[0].title, "Help");
    EXPECT_NE(P().messages[0].text.find("contents.htm"), std::string::npos);
}

// Opening a page without drawing it (the screenshot of a page) leaves the
// state that showing it would: the Draft page shows this season's draft.
TEST_F(CommandsTest, OpeningAPageSetsItsStateWithoutDrawing) {
    // An older year than the current one, so that the test can tell whether opening the Draft page
    // changed it.
    Set_Setting(39, Get_Season_Year() - 3); // the draft year last shown
    Set_Setting(20, 5);
    // Redraw requests are added to this list, so an unchanged length at the end proves that
    // opening the two pages asked for none.
    const std::size_t redraws = P().invalidated.size();
    Open_News_Page(PAGE_DRAFT);
    EXPECT_EQ(Get_Setting(SETTING_NEWS_PAGE), PAGE_DRAFT);
    EXPECT_EQ(Get_Setting(39), Get_Season_Year());
    Open_News_Page(PAGE_GAMES);
    EXPECT_EQ(Get_Setting(20), 0);
    EXPECT_EQ(P().invalidated.size(), redraws);
}

TEST_F(CommandsTest, ThePagesHotSpotsAnswerTheMouse) {
    Show_Page(PAGE_STANDINGS);
    // Sound is switched on so that the click can be counted: one sound for the click, none for the
    // two moves before it.
    Set_Setting(SETTING_SOUND, 1);
    P().Mouse(MOUSE_MOVE, 400, 80); // the second heading column
    EXPECT_EQ(P().cursor, CURSOR_130);
    // The cursor is kept in a setting as well as given to the platform, and the two have to agree.
    EXPECT_EQ(Get_Setting(SETTING_CURSOR_KIND), CURSOR_130);
    P().Mouse(MOUSE_MOVE, 200, 300);
    EXPECT_EQ(P().cursor, CURSOR_ARROW);
    // Setting 1 holds the heading of the second column, counted from 0. The dialog has no script
    // and is cancelled, so the 7 must survive the click.
    Set_Setting(1, 7);
    P().Mouse(MOUSE_LEFT_CLICK, 400, 80);
    ASSERT_EQ(P().dialogs.size(), 1u);
    EXPECT_EQ(P().dialogs[0]->Dialog_Id(), IDD_STANDINGS_HEADING);
    EXPECT_EQ(Get_Setting(1), 7) << "cancelled: the column keeps its heading";
    EXPECT_EQ(P().soundsPlayed.size(), 1u);

    // The calendar's other-team spot, and nothing while games are played.
    Show_Page(PAGE_CALENDAR);
    P().Mouse(MOUSE_LEFT_CLICK, 500, 20);
    EXPECT_EQ(P().dialogs.back()->Dialog_Id(), IDD_OTHER_TEAM);
    // During a simulation the hourglass replaces the hot-spot cursor, and clicks open nothing. The
    // number of dialogs is taken before the click because the earlier ones are still in the list.
    Set_Setting(SETTING_SIMULATING, 1);
    P().Mouse(MOUSE_MOVE, 400, 80);
    EXPECT_EQ(P().cursor, CURSOR_HOURGLASS);
    const std::size_t dialogs = P().dialogs.size();
    P().Mouse(MOUSE_LEFT_CLICK, 400, 60);
    EXPECT_EQ(P().dialogs.size(), dialogs);
    Set_Setting(SETTING_SIMULATING, 0);
    Set_Setting(SETTING_SOUND, 0);
}

TEST_F(CommandsTest, NewGameAsksAboutUnsavedChangesInAnyWeek) {
    // Even a game in which no week has been played yet counts as worth asking about. The answer is
    // set before the key is pressed, because the question comes up during that call.
    ASSERT_EQ(Get_Week(), 0);
    P().Script_Answers({ID_CANCEL});
    ASSERT_TRUE(P().Press_Accelerator('N', MOD_CTRL));
    ASSERT_EQ(P().messages.size(), 1u);
    EXPECT_EQ(P().messages[0].title, "Game Not Saved");
    EXPECT_TRUE(P().dialogs.empty()) << "Cancel keeps the game";
    EXPECT_TRUE(Game_In_Play());
}

// The New Game screen shows the league database in place of the game: a
// Cancel there brings back the game the user was playing, unchanged.
TEST_F(CommandsTest, CancellingNewGameReturnsToTheGameAsItWas) {
    // Written while the week is still 0. The game then moves on to week 5, so the week seen inside
    // the New Game screen tells which of the two is loaded.
    Write_Database();
    Set_Week(5);
    Set_Team_Stat(3, TEAM_CONTROL, CONTROL_HUMAN);
    Set_Setting(SETTING_NEWS_PAGE, PAGE_LEADERS);
    Rebuild_Player_Index();
    // Static because a whole UNIVERSE would be large for the stack. The comparison at the end is
    // by bytes, so a field that is not put back fails the test even if nothing else here looks at
    // it.
    static UNIVERSE s_Before;
    std::memcpy(&s_Before, &Live_Universe(), sizeof(UNIVERSE));
    // No goes on without saving, which leads to the New Game screen; Cancel would have ended the
    // command at the question.
    P().Script_Answers({ID_NO});
    // The script runs while the screen is open, the one moment at which the database stands in
    // place of the game.
    P().Script_Dialog(IDD_NEW_GAME, [](Headless_Dialog& d) {
        EXPECT_EQ(Get_Week(), 0) << "the screen shows the database";
        d.Cancel();
    });
    ASSERT_TRUE(P().Press_Accelerator('N', MOD_CTRL));
    ASSERT_EQ(P().messages.size(), 1u);
    EXPECT_EQ(P().messages[0].title, "Game Not Saved");
    ASSERT_EQ(P().dialogs.size(), 1u) << "no welcome dialog";
    EXPECT_EQ(P().dialogs[0]->Dialog_Id(), IDD_NEW_GAME);
    EXPECT_TRUE(Game_In_Play());
    EXPECT_EQ(std::memcmp(&s_Before, &Live_Universe(), sizeof(UNIVERSE)), 0);
    EXPECT_EQ(Get_Week(), 5);
    EXPECT_EQ(Get_Team_Stat(3, TEAM_CONTROL), CONTROL_HUMAN);
    EXPECT_EQ(Get_Setting(SETTING_NEWS_PAGE), PAGE_LEADERS);
    // The title has to be refreshed after the return too, or it would still show the week of the
    // database.
    EXPECT_NE(P().windowTitle.find("Week 6"), std::string::npos) << P().windowTitle;
}

TEST_F(CommandsTest, TradesCloseAtTheDeadlineUntilTheSeasonIsOver) {
    // Empty playoff slots mean that no champion is known, so the season is not over and the
    // deadline holds.
    for (int slot = 0; slot < PLAYOFF_SLOTS; ++slot) Set_Playoff_Team(slot, NO_TEAM);
    // The lowest stored week that is past the deadline: 12 is shown as week 13, and trades end
    // after week 12.
    Set_Week(12);
    // Trades, and the Trading Block whose offers open in Trades.
    for (int32_t command : {40008, 40089}) {
        P().messages.clear();
        Main_Window_Command(command);
        ASSERT_EQ(P().messages.size(), 1u) << command;
        EXPECT_EQ(P().messages[0].title, "Trading Deadline");
        EXPECT_EQ(P().messages[0].text, "No trades are allowed after week 12 of the season.");
        EXPECT_TRUE(P().dialogs.empty());
    }
    // After the championship (two leagues: slot 30) the screens open.
    P().messages.clear();
    // Also past week 12, so the week number alone would keep the screens closed. Team 3 in slot 30
    // makes the season count as over.
    Set_Week(21);
    Set_Playoff_Team(30, 3);
    const struct {
        int32_t command;
        int32_t idDialog;
    } SCREENS[] = {{40008, IDD_TRADES}, {40089, IDD_TRADING_BLOCK}};
    for (const auto& screen : SCREENS) {
        Main_Window_Command(screen.command);
        // Earlier dialogs stay in the list, so the newest one is looked at, and its existence is
        // checked before it is used.
        ASSERT_NE(P().Last_Dialog(), nullptr);
        EXPECT_EQ(P().Last_Dialog()->Dialog_Id(), screen.idDialog);
    }
    EXPECT_TRUE(P().messages.empty());
}

// The menus lead to screens only: the last of them are the commissioner's
// editors and the player search.
TEST_F(CommandsTest, TheMenusOpenTheirScreensAndAnUnknownNumberIsTheDevelopersMessage) {
    struct CASE {
        int32_t command;
        int32_t idDialog;
    };
    for (const CASE& c :
         {CASE{40056, IDD_FIND_PLAYERS}, CASE{40055, IDD_STADIUM_EDITOR}, CASE{40078, IDD_EDIT_CITY}}) {
        P().messages.clear();
        P().dialogs.clear();
        Main_Window_Command(c.command);
        EXPECT_TRUE(P().messages.empty()) << c.command;
        ASSERT_EQ(P().dialogs.size(), 1u) << c.command;
        EXPECT_EQ(P().dialogs[0]->Dialog_Id(), c.idDialog);
    }
    P().messages.clear();
    // An unknown number returns 0 and raises one message with the function's own name as its
    // title, so a menu entry without a screen shows up at once.
    EXPECT_EQ(Do_Dialog(999, 0), 0);
    ASSERT_EQ(P().messages.size(), 1u);
    EXPECT_EQ(P().messages[0].title, "Do_Dialog()")
        << "a number no screen has is still the developer's message";
}

TEST_F(CommandsTest, ClosingStoresTheWindowPlacement) {
    struct CASE {
        WINDOW_SHOW_STATE state;
        // Empty for a window that was maximised, which has no rectangle to come back to.
        std::optional<Rect> stored;
    };
    // A start value that differs from the window's own rectangle, so that the minimised case can
    // show that closing left it alone. That case has to run first, because the next one overwrites
    // the value.
    Set_Fame_Window_Rect({1, 2, 700, 500});
    // Closing asks about saving when the stored checksum differs from the present one. Making them
    // equal keeps that question from holding up the close.
    Set_Setting(SETTING_CHANGE_CHECKSUM, static_cast<int32_t>(Compute_Change_Checksum())); // nothing to save
    const CASE CASES[] = {
        {WINDOW_MINIMISED, Rect{1, 2, 700, 500}}, // nothing stored
        {WINDOW_NORMAL, Rect{40, 30, 1000, 740}},
        {WINDOW_MAXIMISED, std::nullopt}, // stored as 0, 0, 0, 0: the next start opens maximised
    };
    for (const CASE& c : CASES) {
        // Closing destroys the window, so every case needs a new one. State and rectangle are set
        // after creation, as the values the close will read.
        ASSERT_TRUE(Create_Game_Window());
        P().windowState = c.state;
        P().windowRect = {40, 30, 1000, 740};
        P().Close_Window();
        EXPECT_FALSE(P().bWindowCreated);
        EXPECT_EQ(Get_Fame_Window_Rect(), c.stored) << c.state;
    }
    // Starts from what the last case stored, the maximised window, so creation must pass no
    // placement on.
    ASSERT_TRUE(Create_Game_Window());
    ASSERT_FALSE(P().placement.has_value()) << "a maximised window reopens maximised";
}

TEST_F(CommandsTest, CancellingAHeadingDialogKeepsTheColumn) {
    // The first call has no script and is therefore cancelled. Choose_Heading sets the column to
    // the blank value 27 while the dialog is open and has to put the 7 back afterwards.
    Set_Setting(2, 7);
    Choose_Heading(2, 27, IDD_STANDINGS_HEADING);
    EXPECT_EQ(Get_Setting(2), 7);
    P().Script_Dialog(IDD_STANDINGS_HEADING, [](Headless_Dialog& d) {
        EXPECT_EQ(Get_Setting(2), 27) << "the column is blank while it is being chosen";
        // The buttons are numbered from 1242 in the order of the headings, so 1242 + 25 stores
        // heading 25.
        EXPECT_EQ(d.Get_Text(1242 + 25), "Third Down");
        d.Click(1242 + 25);
    });
    Choose_Heading(2, 27, IDD_STANDINGS_HEADING);
    EXPECT_EQ(Get_Setting(2), 25);
    // The dialog serves several columns, and this setting tells which one was being chosen.
    EXPECT_EQ(Get_Setting(SETTING_STANDINGS_COLUMN), 2);

    // The same steps with other numbers: setting 17, blank value 16, and button 1242 + 15, which
    // stores 15.
    P().Script_Dialog(IDD_SCHEDULE_STAT, {User_Click(1242 + 15)});
    Choose_Heading(17, 16, IDD_SCHEDULE_STAT);
    EXPECT_EQ(Get_Setting(17), 15);
    // The simple form of the call treats an unknown number in the same way, with 0 and the
    // developer's message.
    EXPECT_EQ(Do_Dialog_Simple(999), 0);
    EXPECT_EQ(P().messages.back().title, "Do_Dialog()");
}

} // namespace
