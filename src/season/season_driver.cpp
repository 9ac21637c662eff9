/*
 * Plays the season forward in one blocking loop. Play_Weeks works out a stop week, keeps it in
 * g_StopTarget and repeats the weekly sequence until the week counter reaches it. An early end
 * just changes that target, so a week already begun is finished. Messages are let in between
 * games, so another command can arrive in mid-loop, and g_bRunning turns a second Play_Weeks away.
 * Work owned elsewhere comes in through function pointers, which are skipped while null.
 */
#include "season/season_driver.h"

#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "database/universe_file.h"
#include "finance/finance.h"
#include "managers/depth_charts.h"
#include "managers/free_agency.h"
#include "managers/trades.h"
#include "platform/messages.h"
#include "platform/page.h"
#include "platform/platform.h"
#include "season/playoffs.h"
#include "season/season_end.h"
#include "sim/game_driver.h"
#include "sim/game_statistics.h"
#include "sim/injuries.h"

#include <array>

namespace {

// Weeks after which the auto-save comes round again.
constexpr int32_t AUTO_SAVE_PERIOD = 4;
constexpr int COMPUTER_TRADE_TRIES = 3;

bool g_bRunning = false;
int32_t g_StopTarget = 0;
int64_t g_LastMilliseconds = 0;

Season_Step g_pComputerRosters = nullptr;
Season_Step g_pComputerTrade = nullptr;
Season_Step g_pUserTradeOffers = nullptr;
Season_Step g_pNewSeason = nullptr;
Season_Step g_pWeekPlayed = nullptr;
PLAY_COMMAND_WINDOW g_Window;

void Run_Step(Season_Step pStep) {
    if (pStep) pStep();
}

void Redraw_Page() {
    if (g_Window.pRedraw_Page) {
        g_Window.pRedraw_Page();
        return;
    }
    Invalidate_Client();
}

void Set_Menu_Stop(bool bPlaying) {
    if (g_Window.pSet_Play_Menu_Stop) g_Window.pSet_Play_Menu_Stop(bPlaying);
}

// Saves when the command starts less than n weeks after a multiple of four: a one-week command
// saves in week 8 but not in week 9, one of four weeks or more whatever the week. A failed save is
// reported and play goes on.
void Auto_Save(int n) {
    if (Get_Setting(SETTING_AUTO_SAVE) == 0 || Get_Week() % AUTO_SAVE_PERIOD >= n) return;
    if (Save_Universe(AUTO_SAVE_FILE) != SAVE_OK)
        Show_Message("Auto Save", "%s could not auto-save the game file!", PRODUCT_NAME);
}

// The first of the 300 game records that has not been played, -1 when all are used.
int First_Free_Game_Record() {
    for (int slot = 0; slot < NUM_GAME_RECORDS; ++slot) {
        if (Elapsed(Game_Record(slot)) < 1) return slot;
    }
    return -1;
}

void Link_Game_Record(int nHome, int nVisitor, int32_t week, int32_t slot) {
    Set_Schedule_Value(nHome, week, SCHED_GAME_RECORD, slot);
    Set_Schedule_Value(nVisitor, week, SCHED_GAME_RECORD, slot);
}

void Play_Scheduled_Game(int nHome, int nVisitor, int32_t week) {
    int slot = First_Free_Game_Record();
    if (slot < 0) return;
    Link_Game_Record(nHome, nVisitor, week, slot);
    Set_Setting(SETTING_CURRENT_GAME, slot);
    GAME_RECORD& g = Game_Record(slot);
    // A game that did not take place must not leave the schedules pointing at a record, so the
    // link made above is undone.
    if (!Play_Game(nHome, nVisitor, week, &g)) {
        Link_Game_Record(nHome, nVisitor, week, NO_GAME_RECORD);
        return;
    }
    Sort_Box_Score(g);
    Settle_Game_Finances(g);
    // Record_Playoff_Result takes the visitor first, the other way round from Play_Game.
    if (Is_Playoff_Week(week))
        Record_Playoff_Result(nVisitor, nHome, g.score[VISITOR_SIDE], g.score[HOME_SIDE]);
}

// The standings after a day of games; before the playoffs also the bracket
// they would give ("If the season ended today...").
void Update_Standings() {
    Compute_Standings();
    if (!Is_Playoff_Week(Get_Week())) Seed_Playoffs();
}

// One week of the command and the weekly steps that follow it.
void Play_Week_And_Weekly_Steps() {
    Play_Week();
    Heal_Injuries();
    Run_Step(g_pComputerRosters);
    // Get_Week still gives the week just played, so trades are tried after weeks 0 to 11. The
    // accumulator grows by the tries, not by the trades made: 3 a week, 12 over four weeks.
    if (Get_Week() < TRADING_DEADLINE_WEEK) {
        for (int i = 0; i < COMPUTER_TRADE_TRIES; ++i) Run_Step(g_pComputerTrade);
        Set_Setting(SETTING_TRADE_ACCUMULATOR, Get_Setting(SETTING_TRADE_ACCUMULATOR) + COMPUTER_TRADE_TRIES);
    }
    const int32_t weekPlayed = Get_Week();
    int32_t week = weekPlayed + 1;
    Set_Week(week);
    if (Is_Playoff_Week(week)) {
        // Weeks count from 0, so after week 16 of a 17-week season the counter becomes 17. The
        // final seeding has to come before the first round is scheduled.
        bool bFirstPlayoffWeek = week == Get_Regular_Season_Weeks();
        if (bFirstPlayoffWeek) Seed_Playoffs();
        Schedule_Playoff_Round();
        if (bFirstPlayoffWeek && Get_Setting(SETTING_NEWS_PAGE) == PAGE_STANDINGS)
            Switch_Season_Page(PAGE_PLAYOFFS);
    }
    Redraw_Page();
    // Comes after the seeding, because Seasons_Ended looks up who has a bracket slot, and takes
    // the week played, since the counter has moved on.
    Tell_Season_Ends(weekPlayed);
    Run_Step(g_pWeekPlayed);
}

// The week the command stops at: n weeks on, but no further than the end of
// the regular season when it starts there, nor past the week after the
// all-star week.
int32_t Stop_Week(int32_t week, int n) {
    // The sum is 64 bits wide so that a large n cannot overflow. With 17 regular weeks, week 15
    // plus 4 gives 19 and is cut to 17; a command starting in week 17 or later meets just the
    // second limit.
    int64_t target = static_cast<int64_t>(week) + n;
    int32_t firstPlayoffWeek = Get_Regular_Season_Weeks();
    if (target > firstPlayoffWeek && week < firstPlayoffWeek) target = firstPlayoffWeek;
    int64_t last = static_cast<int64_t>(Get_Phase_Week(5)) + 1;
    return static_cast<int32_t>(target < last ? target : last);
}

// An id of 0 means nobody is waiting. The setting is cleared even when the player is not found or
// has no team, so the same entry is not reported twice.
void Report_Waiting_Injury() {
    int32_t id = Get_Setting(SETTING_INJURY_CONTINGENCY_PLAYER);
    if (id == 0) return;
    int8_t place[2];
    if (Find_Player_ID(place, id) && place[0] != NO_TEAM) Report_Injury(place[0], place[1]);
    Set_Setting(SETTING_INJURY_CONTINGENCY_PLAYER, 0);
}

} // namespace

void Switch_Season_Page(int32_t page) {
    if (g_Window.pShow_Page) {
        g_Window.pShow_Page(page);
        return;
    }
    Set_Setting(SETTING_NEWS_PAGE, page);
    Invalidate_Client();
}

void Refresh_Season_Title() {
    Run_Step(g_Window.pUpdate_Title);
}

void Play_Weeks(int n) {
    if (g_bRunning) return;
    g_bRunning = true;
    int64_t start = Platform().Milliseconds_Since_Start();
    // An injury long enough for the injury contingency ends the command after
    // the week in progress.
    Set_Injury_Stop_Handler(Stop_Play_Command);
    Set_Setting(SETTING_TRADE_ACCUMULATOR, 0);
    if (Get_Setting(SETTING_COMMISSIONER) != 0 &&
        Ask_Question("Commissioner Mode", MB_YES_NO,
                     "Would you like to turn commissioner mode off before proceeding to play games?") ==
            ID_YES)
        Set_Setting(SETTING_COMMISSIONER, 0);
    g_StopTarget = Stop_Week(Get_Week(), n);
    Set_Menu_Stop(true);
    Auto_Save(n);
    Order_Computer_Depth_Charts();

    if (Is_Season_Over()) {
        Run_Step(g_pNewSeason);
    } else {
        Set_Setting(SETTING_SIMULATING, 1);
        Refresh_Season_Title();
        while (Get_Week() < g_StopTarget) Play_Week_And_Weekly_Steps();
        Set_Setting(SETTING_SIMULATING, 0);
        Refresh_Season_Title();
    }

    Order_Computer_Depth_Charts();
    Report_Waiting_Injury();
    Set_Menu_Stop(false);
    if (Is_Season_Over() && Best_Human_Finish() != NO_TEAM) Switch_Season_Page(PAGE_CHAMPIONS);
    Redraw_Page();
    if (Get_Week() < TRADING_DEADLINE_WEEK) Run_Step(g_pUserTradeOffers);
    // The time includes any wait for an answer to the questions above, as the clock starts before
    // them.
    g_LastMilliseconds = Platform().Milliseconds_Since_Start() - start;
    Platform().Flash_If_Background();
    g_bRunning = false;
}

// Each game is looked up from its home team, so it is found once. The played flags keep a team
// from a second game if the schedule names it twice; they are set before the game, so one that
// cannot be played still uses up both teams' week.
void Play_Week() {
    int32_t week = Get_Week();
    std::array<bool, LEAGUE_TEAMS> played{};
    for (int nHome = 0; nHome < LEAGUE_TEAMS; ++nHome) {
        if (!Valid_Team(nHome) || Get_Game_Site(nHome, week) != SITE_HOME) continue;
        int nVisitor = Get_Opponent(nHome, week);
        if (nVisitor == NO_TEAM || nVisitor == nHome) continue;
        if (played[nHome] || played[nVisitor]) continue;
        played[nHome] = played[nVisitor] = true;
        Play_Scheduled_Game(nHome, nVisitor, week);
        // A Stop command can get through here; the rest of the week's games are still played.
        Platform().Drain_Messages();
    }
    Update_Standings();
}

bool Play_Command_Running() {
    return g_bRunning;
}
int32_t Get_Stop_Target() {
    return g_StopTarget;
}
void Set_Stop_Target(int32_t week) {
    g_StopTarget = week;
}
// The loop compares after the counter has moved on: stopped in week 6, the target becomes 6, the
// week is finished, and 7 < 6 fails, which ends the command.
void Stop_Play_Command() {
    g_StopTarget = Get_Week();
}
int64_t Last_Play_Milliseconds() {
    return g_LastMilliseconds;
}

void Set_Computer_Rosters_Step(Season_Step pStep) {
    g_pComputerRosters = pStep;
}
void Set_Computer_Trade_Step(Season_Step pStep) {
    g_pComputerTrade = pStep;
}
void Set_User_Trade_Offers_Step(Season_Step pStep) {
    g_pUserTradeOffers = pStep;
}
void Set_New_Season_Step(Season_Step pStep) {
    g_pNewSeason = pStep;
}
void Connect_Computer_Managers() {
    Set_Computer_Rosters_Step(Manage_Computer_Rosters);
    Set_Computer_Trade_Step(Try_Computer_Trade);
    Set_User_Trade_Offers_Step(Offer_Computer_Trades_To_User);
}
void Set_Week_Played_Observer(Season_Step pObserver) {
    g_pWeekPlayed = pObserver;
}
// Replaces the whole set with a copy, so a callback left null in window is switched off.
void Install_Play_Command_Window(const PLAY_COMMAND_WINDOW& window) {
    g_Window = window;
}
