#include "shell/commands.h"

#include "database/league_structure.h"
#include "franchise/franchise_screens.h"
#include "game/fame_file.h"
#include "game/game_state.h"
#include "game/manager_retirement.h"
#include "game/new_game.h"
#include "game/saved_games.h"
#include "game/transactions.h"
#include "lifecycle/college_draft.h"
#include "lifecycle/fantasy_draft.h"
#include "news/league_pages.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "resources/dialog_numbers.h"
#include "season/schedule_builder.h"
#include "season/season_driver.h"
#include "shell/dialog_dispatcher.h"
#include "shell/fantasy_draft_menus.h"
#include "shell/menus.h"
#include "shell/start_up.h"
#include "tools/tools_screens.h"
#include "ui/back_buffer.h"
#include "ui/help_pages.h"
#include "ui/updater.h"

namespace {

enum COMMAND : int32_t {
    CMD_SAVE_GAME = 40003,
    CMD_RESUME_GAME = 40004,
    CMD_EXIT = 40007,
    CMD_TRADES = 40008,
    CMD_CONTENTS = 40014,
    CMD_ABOUT = 40017,
    CMD_NEW_GAME = 40018,
    CMD_DEFENSE = 40020,
    CMD_CONCESSIONS = 40023,
    CMD_EXPENSES = 40024,
    CMD_FREE_AGENTS = 40038,
    CMD_TICKETS = 40039,
    CMD_OTHER_TEAM = 40040,
    CMD_BROADCAST = 40041,
    CMD_HALL_OF_FAME = 40042,
    CMD_RETIRE = 40043,
    CMD_STADIUM_EDITOR = 40055,
    CMD_FIND_PLAYERS = 40056,
    CMD_OPTIONS = 40061,
    CMD_INJURY_CONTINGENCY = 40077,
    CMD_CITY_EDITOR = 40078,
    CMD_LEAGUE_EDITOR = 40079,
    CMD_OFFENSE = 40083,
    CMD_SPECIAL_TEAMS = 40084,
    CMD_DATABASE_NOTES = 40087,
    CMD_TRADING_BLOCK = 40089,
    CMD_HISTORY = 40091,
    CMD_ADVANCED_TOOLS = 40094,
    CMD_CHECK_VERSION = 40095,
    CMD_ROSTER = 40096,
    CMD_ONLINE = 1221,
};

// Commands that only open a screen.
struct SCREEN_COMMAND {
    int32_t command;
    int32_t idDialog;
};
constexpr SCREEN_COMMAND SCREEN_COMMANDS[] = {
    {CMD_ABOUT, IDD_ABOUT},
    {CMD_DEFENSE, IDD_DEFENSE},
    {CMD_OFFENSE, IDD_OFFENSE},
    {CMD_SPECIAL_TEAMS, IDD_SPECIAL_TEAMS},
    {CMD_CONCESSIONS, IDD_CONCESSIONS},
    {CMD_EXPENSES, IDD_EXPENSES},
    {CMD_TICKETS, IDD_TICKETS},
    {CMD_BROADCAST, IDD_BROADCAST},
    {CMD_FREE_AGENTS, IDD_FREE_AGENTS},
    {CMD_OTHER_TEAM, IDD_OTHER_TEAM},
    {CMD_HALL_OF_FAME, IDD_HALL_OF_FAME},
    {CMD_STADIUM_EDITOR, IDD_STADIUM_EDITOR},
    {CMD_FIND_PLAYERS, IDD_FIND_PLAYERS},
    {CMD_OPTIONS, IDD_OPTIONS},
    {CMD_INJURY_CONTINGENCY, IDD_INJURY_CONTINGENCY},
    {CMD_CITY_EDITOR, IDD_EDIT_CITY},
    {CMD_DATABASE_NOTES, IDD_DATABASE_NOTES},
    {CMD_HISTORY, IDD_HISTORY},
    {CMD_ROSTER, IDD_ROSTER},
};

// A page's number is also its menu command, so one value serves for both. PAGE_CHAMPIONS is not
// listed: no command handled here leads to it, only a direct call of Show_Page.
constexpr int32_t NEWS_PAGES[] = {PAGE_STANDINGS,          PAGE_LEADERS,  PAGE_FINANCES, PAGE_CALENDAR,
                                  PAGE_BRIXO_HALL_OF_FAME, PAGE_PLAYOFFS, PAGE_DRAFT,    PAGE_GAMES};

// Weeks played by each Play command.
struct PLAY_COMMAND {
    int32_t command;
    int32_t nWeeks;
};
constexpr PLAY_COMMAND PLAY_COMMANDS[] = {
    {CMD_ONE_WEEK, 1}, {CMD_ONE_MONTH, 4}, {CMD_TWO_MONTHS, 8}, {CMD_ENTIRE_SEASON, 22}};

// Commands refused while games are simulated, with their message.
struct REFUSAL {
    int32_t command;
    const char* title;
    const char* text;
};
constexpr char AFTER_THIS_WEEK[] = "\n\nPlease try again once this week's games are completed.";
constexpr REFUSAL REFUSALS[] = {
    {CMD_SAVE_GAME, "Save Game", "You can't save while simulating games."},
    {CMD_RESUME_GAME, "Resume Game", "Can't load a file while simulating games."},
    {CMD_EXIT, "Exit Game", "Can't exit while simulations are in progress."},
    {CMD_NEW_GAME, "New Game", "Can't start a new game while simulating games."},
    {CMD_RETIRE, "Retiring", "Can't retire while simulations are in progress."},
    {CMD_END_DRAFT, "End Draft", "Can't end the draft while simulating games."},
    {CMD_LEAGUE_EDITOR, "League Editor", "Can't edit the league while simulating games."},
    {MENU_COLLEGE_DRAFT, "College Draft", "Can't draft players while simulating games."},
    {MENU_FANTASY_DRAFT, "Fantasy Draft", "Can't run a fantasy draft while simulating games."},
    {CMD_ADVANCED_TOOLS, "Advanced Tools", "Can't use the advanced tools while simulating games."},
};

// Gives nullptr for a command that may run at any time, such as CMD_TRADES or CMD_STOP.
const REFUSAL* Find_Refusal(int32_t command) {
    for (const REFUSAL& r : REFUSALS) {
        if (r.command == command) return &r;
    }
    return nullptr;
}

// True (after its message) when a command of REFUSALS must wait for the
// simulation to finish.
bool Refused_While_Simulating(const REFUSAL& refusal) {
    // Refusing has a side effect: the run is told to stop, so the user can repeat the command
    // soon. If Save Game is chosen in the third week of an eight-week run, the run ends after that
    // week instead of going on to the eighth.
    if (!Simulation_Running()) return false;
    Show_Message(refusal.title, "%s%s", refusal.text, AFTER_THIS_WEEK);
    Stop_Simulation();
    return true;
}

// The trade screens (Trades, Trading Block) open within the trading window.
void Open_Trade_Screen(int32_t idDialog) {
    if (Check_Trading_Deadline()) Do_Dialog_Simple(idDialog);
}

void New_Game() {
    const bool bInPlay = Game_In_Play();
    if (bInPlay && !Confirm_Leave_Game()) return;
    // The screen replaces the game with the league database: a Cancel returns
    // to the game the user was playing, or to the welcome dialog when none.
    if (bInPlay) Keep_Game_In_Play();
    if (New_Game_Dialog()) return;
    if (!bInPlay) {
        Welcome_Loop();
        return;
    }
    Return_To_Kept_Game();
    Show_Game(Get_Setting(SETTING_NEWS_PAGE));
}

void Resume_Game() {
    if (Game_In_Play() && !Confirm_Leave_Game()) return;
    Resume_Game_Dialog();
    // Tests the state and not the dialog's answer: cancelling while a game is in play simply
    // returns to that game, and the welcome loop runs only when there is none.
    if (!Game_In_Play()) Welcome_Loop();
}

void Exit_Game() {
    if (Close_Checks()) Platform().Quit(0);
}

void Retire_Command() {
    // Skips Close_Checks, so its question about leaving is not asked here and the placement has to
    // be stored before quitting. A running simulation was already refused in Main_Window_Command.
    if (Retire()) {
        Store_Window_Placement();
        Platform().Quit(0);
    }
}

void League_Editor() {
    Do_Dialog_Simple(IDD_LEAGUE_EDITOR);
    if (Get_Setting(SETTING_COMMISSIONER) == 0) return;
    // Teams may have come, gone or changed divisions: the standings follow
    // them whatever page is shown, and before the first week the schedule.
    Compute_Standings();
    if (Get_Week() == 0) Fill_NFL_Schedule();
    Redraw_Main_Window();
}

// The computer's picks and the season's set-up run progress windows that
// drain the message queue: meanwhile commands refuse as during a simulation.
// Once the draft is over the Play menu offers the new season's weeks.
void End_Draft() {
    Set_Draft_Ending(true);
    End_College_Draft();
    // Must follow the draft's end on every path, or commands would go on being refused as during a
    // simulation.
    Set_Draft_Ending(false);
    Rebuild_Play_Menu();
}

void Fantasy_Draft() {
    // The same command starts and ends the draft: while one is running it is ended at once, and in
    // any other phase the start dialog opens.
    if (Get_Fantasy_Draft_Phase() == FANTASY_RUNNING) {
        End_Fantasy_Draft();
        return;
    }
    Do_Dialog_Simple(IDD_START_FANTASY_DRAFT);
}

bool Open_Screen(int32_t command) {
    for (const SCREEN_COMMAND& s : SCREEN_COMMANDS) {
        if (s.command == command) {
            Do_Dialog_Simple(s.idDialog);
            return true;
        }
    }
    return false;
}

bool Switch_News_Page(int32_t command) {
    for (int32_t page : NEWS_PAGES) {
        if (page == command) {
            if (Get_Setting(SETTING_NEWS_PAGE) != page) Show_Page(page);
            return true;
        }
    }
    return false;
}

// Returns true for a Play command even when it is ignored, which keeps it from going on to the
// refusals and the switch.
bool Play(int32_t command) {
    for (const PLAY_COMMAND& p : PLAY_COMMANDS) {
        if (p.command == command) {
            // A Play command arriving through the message pump of a running
            // one does nothing: simulations never nest. Nor does one during
            // the college draft, whose Play menu holds only End Draft (the
            // accelerators stay): the draft's end sets the season up.
            if (!Simulation_Running() && !Draft_Is_Running()) Play_Weeks(p.nWeeks);
            return true;
        }
    }
    return false;
}

} // namespace

void Main_Window_Command(int32_t command) {
    if (Open_Screen(command) || Switch_News_Page(command) || Play(command)) return;
    const REFUSAL* pRefusal = Find_Refusal(command);
    if (pRefusal && Refused_While_Simulating(*pRefusal)) return;
    switch (command) {
    case CMD_SAVE_GAME:
        Save_Game_Dialog();
        break;
    case CMD_RESUME_GAME:
        Resume_Game();
        break;
    case CMD_EXIT:
        Exit_Game();
        break;
    case CMD_TRADES:
        Open_Trade_Screen(IDD_TRADES);
        break;
    case CMD_TRADING_BLOCK:
        Open_Trade_Screen(IDD_TRADING_BLOCK);
        break;
    case CMD_CONTENTS:
        Show_Help(0);
        break;
    case CMD_NEW_GAME:
        New_Game();
        break;
    case CMD_RETIRE:
        Retire_Command();
        break;
    case CMD_END_DRAFT:
        End_Draft();
        break;
    case CMD_HELP_ON_PAGE:
        Show_Help(Get_Setting(SETTING_NEWS_PAGE));
        break;
    case CMD_STOP:
        Stop_Simulation();
        break;
    case CMD_LEAGUE_EDITOR:
        League_Editor();
        break;
    case MENU_COLLEGE_DRAFT:
        Do_Dialog_Simple(Get_Fantasy_Draft_Phase() != FANTASY_NONE ? IDD_FANTASY_DRAFT_ORDER : IDD_DRAFT);
        break;
    case MENU_FANTASY_DRAFT:
        Fantasy_Draft();
        break;
    case CMD_ADVANCED_TOOLS:
        // A tool that put the league database in the place of the game
        // leaves the user to start or resume one.
        if (Advanced_Tools()) Welcome_Loop();
        break;
    case CMD_CHECK_VERSION:
        if (Get_Fame_Value(FAME_UPDATE_CHECKS) != UPDATE_CHECKS_OFF) Start_Updater(true);
        break;
    case CMD_ONLINE:
        Open_Web_Site();
        break;
    default:
        break;
    }
}

void Open_News_Page(int32_t page) {
    Set_Setting(SETTING_NEWS_PAGE, page);
    if (page == PAGE_GAMES) Set_Setting(20, 0);
    if (page == PAGE_DRAFT) Prepare_Draft_Page();
}

void Show_News_Page(int32_t page) {
    Open_News_Page(page);
    Platform().Set_Menu_Item_Label(CMD_HELP_ON_PAGE, Help_Item_Title(page));
    if (page == PAGE_CHAMPIONS) Play_Champions_Sound();
    Redraw_Main_Window();
}

int32_t Shown_Page() {
    return Game_In_Play() ? Get_Setting(SETTING_NEWS_PAGE) : PAGE_NONE;
}

// The index is used twice: as the value stored in setting 44 and as the number of the setting
// being changed. With index 12, setting 44 becomes 12 and setting 12 holds the temporary value.
// After OK, setting 12 keeps what it holds when the dialog closes; otherwise its old value
// returns. Setting 44 stays 12 either way.
void Choose_Heading(int index, int32_t temporary, int32_t idDialog) {
    Set_Setting(SETTING_STANDINGS_COLUMN, index);
    const int32_t remembered = Get_Setting(index);
    Set_Setting(index, temporary);
    Redraw_Main_Window();
    if (Do_Dialog_Simple(idDialog) != ID_OK_BUTTON) Set_Setting(index, remembered);
    // The dialog's own closing redraw is requested before the old value is put back, so another
    // one is needed to show it.
    Redraw_Main_Window();
}

void Stop_Simulation() {
    Stop_Play_Command();
    Set_Setting(SETTING_TRADE_ACCUMULATOR, 0);
}

bool Close_Checks() {
    // The close button may come here without passing Main_Window_Command, hence a check of its
    // own. The result of Find_Refusal is used without a null test, so the CMD_EXIT row must stay
    // in REFUSALS. Refusal comes before the question, and the placement is stored only once
    // closing is certain.
    if (Refused_While_Simulating(*Find_Refusal(CMD_EXIT))) return false;
    if (Game_In_Play() && !Confirm_Leave_Game()) return false;
    Store_Window_Placement();
    return true;
}

void Store_Window_Placement() {
    const WINDOW_PLACEMENT placement = Platform().Main_Window_Placement();
    // Returning early keeps the rectangle stored before.
    if (placement.state == WINDOW_MINIMISED) return;
    Set_Fame_Window_Rect(placement.state == WINDOW_MAXIMISED ? Rect{} : placement.normal);
}
