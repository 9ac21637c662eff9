// The Play command: week after week it plays every game of the week, settles
// each game's money, heals injuries, lets the computer managers work, moves
// the week on and, from the first playoff week, seeds the bracket and
// schedules each round. After the championship the command starts the next
// season instead. Window messages are let through between games.
#pragma once

#include <cstdint>

// Schedule word 3 of a game that has no game record.
inline constexpr int32_t NO_GAME_RECORD = -1;
// The computer managers trade only before this week.
inline constexpr int32_t TRADING_DEADLINE_WEEK = 12;

// Plays n weeks (1, 4, 8 or 22). A command started in the regular season
// stops at its end; none runs past the all-star week. Does nothing while a
// Play command is running already.
void Play_Weeks(int n);
// Plays every game of the current week and updates the standings (in the
// regular season also the projected bracket).
void Play_Week();

// Whether a Play command is running (kept in memory only): no second one can
// start, and the commands that would disturb it refuse.
bool Play_Command_Running();
// The week at which the running command stops.
int32_t Get_Stop_Target();
void Set_Stop_Target(int32_t week);
// The Stop command and every refusal during a command: the command ends once
// the week in progress is done.
void Stop_Play_Command();
// How long the last Play command took, in milliseconds.
int64_t Last_Play_Milliseconds();

// The steps of the Play command that belong to other parts of the program,
// each installed by its owner; a step that is not installed does nothing.
using Season_Step = void (*)();
// Manage_Computer_Rosters: after every week, the computer teams fill their
// rosters and sign free agents.
void Set_Computer_Rosters_Step(Season_Step pStep);
// Try_Computer_Trade: three times a week before the trading deadline.
void Set_Computer_Trade_Step(Season_Step pStep);
// Offer_Computer_Trades_To_User: after a command that ends before the
// trading deadline.
void Set_User_Trade_Offers_Step(Season_Step pStep);
// The new-season branch (expiring-contract warning and Process_Offseason):
// taken instead of the weeks when the command starts after the championship.
void Set_New_Season_Step(Season_Step pStep);
// Installs the computer managers' steps (Manage_Computer_Rosters,
// Try_Computer_Trade, Offer_Computer_Trades_To_User); the programs call it at
// start-up.
void Connect_Computer_Managers();
// Called after each week has been played and the week counter moved on
// (progress displays).
void Set_Week_Played_Observer(Season_Step pObserver);

// The main window's part in a Play command, installed by the main window.
// Without it (the command line) the menu and title stay as they are, and a
// page switch only stores the page in setting 26 and asks for a repaint.
struct PLAY_COMMAND_WINDOW {
    // The Play menu holds only "&Stop" while a command runs (true) and is
    // rebuilt for the season phase when it ends (false).
    void (*pSet_Play_Menu_Stop)(bool bPlaying) = nullptr;
    // The title bar: the date, and whether games are being played.
    void (*pUpdate_Title)() = nullptr;
    // Shows a news page (Show_Page).
    void (*pShow_Page)(int32_t page) = nullptr;
    // Draws the shown page anew with the latest results (a plain repaint
    // would copy the page already drawn into the back buffer).
    void (*pRedraw_Page)() = nullptr;
};
void Install_Play_Command_Window(const PLAY_COMMAND_WINDOW& window);
// Shows a news page through the installed window (or stores it in setting 26
// and asks for a repaint), and refreshes the title.
void Switch_Season_Page(int32_t page);
void Refresh_Season_Title();
