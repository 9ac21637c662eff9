/*
 * Brings the game up, runs it and takes it down again. Run_Game calls Start_Up, which opens the
 * log, seeds the random numbers, creates the window, loads the universe and asks about team names,
 * in that order. Then come the welcome dialog, the message loop and the release of pictures, fonts
 * and brushes. A window or universe that cannot be had ends the run with exit code 1 before the
 * welcome dialog. Connect_Game_Window hands the draft, the season and the Play commands the
 * functions through which they reach the window.
 */
#include "shell/start_up.h"

#include "base/random.h"
#include "base/version.h"
#include "database/team_record.h"
#include "database/universe_file.h"
#include "franchise/franchise_screens.h"
#include "game/fame_file.h"
#include "game/game_state.h"
#include "game/new_game.h"
#include "game/saved_games.h"
#include "lifecycle/college_draft.h"
#include "lifecycle/player_templates.h"
#include "platform/error_log.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "resources/dialog_numbers.h"
#include "season/season_driver.h"
#include "shell/commands.h"
#include "shell/dialog_dispatcher.h"
#include "shell/game_window.h"
#include "shell/menus.h"
#include "tools/tools_screens.h"
#include "ui/back_buffer.h"
#include "ui/fonts.h"
#include "ui/pictures.h"
#include "ui/updater.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

namespace {

// Results of Do_Dialog_Simple that Welcome_Loop acts on; any other result counts as closing the
// dialog.
enum WELCOME_CHOICE : int { WELCOME_NEW_GAME = 1031, WELCOME_RESUME = 1034 };

// Also runs when the window could not be created, before Create_Background_Brushes was called, so
// each release here has to cope with something that was never made.
void Release_Shell_Resources() {
    Clear_Picture_Caches();
    Free_All_Fonts();
    Destroy_Back_Buffer();
    Free_Background_Brushes();
}

// The installation record (in the user's preferences).
void Record_Installation() {
    // An empty InstallDir marks the first recording. InitVer and InitType keep the values of that
    // run, while LastVer is overwritten at every start.
    if (Get_Preference("InstallDir").empty()) {
        Set_Preference("InstallDir", Game_Folder().string());
        Set_Preference_Int("InitVer", VERSION_NUMBER);
        Set_Preference("InitType", BUILD_TYPE);
    }
    Get_Preference_Int("LastVer", 0);
    Set_Preference_Int("LastVer", VERSION_NUMBER);
}

// Slots that hold no valid team count neither as teams nor as blank, so comparing the result with
// *pTeams tells whether every real team lacks a nickname.
int Count_Blank_Team_Names(int* pTeams) {
    int blank = 0;
    *pTeams = 0;
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (!Valid_Team(t)) continue;
        ++*pTeams;
        char nickname[TEAM_STRING_SIZE];
        Get_Team_String(nickname, t, TS_NICKNAME);
        if (nickname[0] == 0) ++blank;
    }
    return blank;
}

// The first run offers to edit the default team names; later runs insist
// when names are blank. Edited names are kept in the user's own database.
void Offer_Team_Names(bool bFirstRun) {
    if (bFirstRun) {
        if (Ask_Question(
                "Edit Default Team Names?", MB_YES_NO,
                "Would you like to change the default team names used by %s?\n\n(You can edit these names "
                "later by clicking 'Edit Default Team Names' in the Advanced Tools Dialog on the Tools "
                "Menu).",
                PRODUCT_NAME) != ID_YES) {
            return;
        }
    } else {
        int teams = 0;
        const int blank = Count_Blank_Team_Names(&teams);
        // This return also covers a league without valid teams, where blank and teams are both 0
        // and would otherwise compare as all blank.
        if (blank == 0) return;
        Show_Message(
            "Team Names", "%s",
            blank == teams
                ? "Your team and league names have not yet been initialized. Please take a few minutes to "
                  "enter team names."
                : "You have some blank team names. Please take a minute to complete your team names.");
    }
    Edit_Database_Team_Names();
}

// The college draft waits at a human team's pick: the user makes it in the
// Draft screen (Players, College Draft) or leaves the rest of the draft to
// the computer (Play, End Draft).
int Wait_For_Users_Pick(int) {
    return 0;
}

// The computer teams' picks go by on the draft page, each one painted.
void Show_Draft_Page() {
    Show_News_Page(PAGE_DRAFT);
    Platform().Drain_Messages();
}

int Start_Up() {
    Restart_Log();
    Write_Log_Header();
    Set_Game_In_Play(false);
    Set_Setting(SETTING_NEWS_PAGE, PAGE_NONE);
    Set_Page_Last_Drawn(NO_PAGE);
    // Mixing the clock with the running time gives different seeds to most starts that fall within
    // the same second.
    Seed_Random(
        static_cast<uint32_t>(Platform().Seconds_Since_1970() ^ Platform().Milliseconds_Since_Start()));
    Init_Picture_Caches();
    // The answer is taken here but used only at the end, where it decides whether Offer_Team_Names
    // asks or insists.
    const bool bFirstRun = Create_Fame_File_If_Missing() != 0;
    Record_Installation();
    if (!Create_Game_Window()) {
        Release_Shell_Resources();
        return 1;
    }
    Connect_Game_Window();
    Create_Background_Brushes();
    if (!Load_Universe(Database_File())) {
        Release_Shell_Resources();
        return 1;
    }
    // Set again after the load, so that the redraw starts without a news page whatever the load
    // left in the settings.
    Set_Setting(SETTING_NEWS_PAGE, PAGE_NONE);
    Redraw_Main_Window();
    Build_Player_Templates();
    Check_For_Update_On_Start();
    Offer_Team_Names(bFirstRun);
    return 0;
}

} // namespace

void Write_Log_Header() {
    const std::time_t now = static_cast<std::time_t>(Platform().Seconds_Since_1970());
    char when[64] = "";
    // ctime may return null; the time then stays an empty string and the header is still written.
    if (const char* pText = std::ctime(&now)) std::snprintf(when, sizeof when, "%s", pText);
    // ctime's text ends with the line break the log adds itself.
    when[std::strcspn(when, "\n")] = 0;
    char line[160];
    std::snprintf(line, sizeof line, "%ld %s 2003 (V%d.%03d%s) started at: %s", static_cast<long>(now),
                  PRODUCT_NAME, VERSION_MAJOR, VERSION_MINOR, BUILD_TYPE, when);
    Append_Log_Line(Log_File_Path(), line);
}

void Welcome_Loop() {
    for (;;) {
        switch (Do_Dialog_Simple(IDD_WELCOME)) {
        case WELCOME_NEW_GAME:
            // The break after a false result leaves only the switch, so a cancelled New Game or
            // Resume Game brings the welcome dialog back.
            if (New_Game_Dialog()) return;
            break;
        case WELCOME_RESUME:
            if (Resume_Game_Dialog()) return;
            break;
        default:
            // Quit does not end Run_Game by itself: control returns there and still passes through
            // the message loop and the release.
            Platform().Quit(0);
            return;
        }
    }
}

void Connect_Game_Window() {
    Set_Human_Draft_Pick_Function(Wait_For_Users_Pick);
    Set_Draft_Page_Function(Show_Draft_Page);
    Set_Week_Changed_Handler(Update_Title);
    Set_Menu_Update_Step(Update_Game_Menus);
    Install_Play_Command_Window({Set_Play_Menu_Stop, Update_Title, Show_Page, Redraw_Main_Window});
}

int Run_Game() {
    const int failure = Start_Up();
    if (failure != 0) return failure;
    Welcome_Loop();
    const int exitCode = Platform().Run_Main_Loop();
    Release_Shell_Resources();
    return exitCode;
}
