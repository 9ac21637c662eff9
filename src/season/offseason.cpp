/*
 * Takes the league from the finished championship to the start of the college draft.
 * Run_New_Season_Branch can still turn back on the user's answer; past that point
 * Process_Offseason runs the reports, the yearly steps and the draft's preparation in a fixed
 * order. The statistics roll over, the season index rises and the week returns to 0 only in the
 * last stage, so the stages before it still run on the season just played.
 */
#include "season/offseason.h"

#include "database/player_record.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "finance/finance.h"
#include "lifecycle/college_draft.h"
#include "lifecycle/development.h"
#include "lifecycle/retirement.h"
#include "managers/depth_charts.h"
#include "platform/messages.h"
#include "platform/progress_window.h"
#include "season/season_reports.h"

namespace {

// The bar runs 1..100: one step when it opens, the other 99 over the
// computer teams.
constexpr int32_t OFFSEASON_PROGRESS = 100;
constexpr int32_t COMPUTER_TEAMS_PROGRESS = OFFSEASON_PROGRESS - 1;

bool Has_Expiring_Contracts(int nTeam) {
    for (int nPlayer = 0; nPlayer < PLAYERS_PER_TEAM; ++nPlayer) {
        // The existence test comes first, so the contract value of an empty roster slot is not
        // considered.
        if (Player_Exists(nTeam, nPlayer) && Get_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_YEARS) <= 1)
            return true;
    }
    return false;
}

bool Human_Teams_Have_Expiring_Contracts() {
    for (int nTeam = 0; nTeam < LEAGUE_TEAMS; ++nTeam) {
        if (Is_Human_Team(nTeam) && Has_Expiring_Contracts(nTeam)) return true;
    }
    return false;
}

// Every player's yearly step, then the season-end books.
void Close_Team_Season(int nTeam) {
    Process_Team_Year(nTeam);
    Archive_Season_Finances(nTeam);
    End_Season_Loyalty(nTeam);
    Clear_Previous_Financial_Stats(nTeam);
}

// Members only grow a year older; Process_Team_Year is not run on them.
void Age_Hall_Of_Fame() {
    for (int nPlayer = 0; nPlayer < PLAYERS_PER_TEAM; ++nPlayer) {
        if (Player_Exists(HALL_OF_FAME, nPlayer))
            Set_Vital_Stat(HALL_OF_FAME, nPlayer, VS_AGE, Get_Vital_Stat(HALL_OF_FAME, nPlayer, VS_AGE) + 1);
    }
}

// Last Season receives This Season, which starts again from 0 (the career
// totals and the history rows were kept up to date game by game).
void Roll_Season_Statistics() {
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; ++nTeam) {
        for (int nPlayer = 0; nPlayer < PLAYERS_PER_TEAM; ++nPlayer) {
            // The copy has to come first: cleared beforehand, This Season would hand zeros to Last
            // Season.
            Copy_Season_Stats(nTeam, nPlayer, LAST_SEASON, THIS_SEASON);
            Clear_Season_Stats(nTeam, nPlayer, THIS_SEASON);
        }
    }
}

} // namespace

int32_t Offseason_Progress_Step(int n, int k) {
    if (k <= 0) return 0;
    // The - 1 accounts for the single step each team has already taken, and the first 99 % k teams
    // share the remainder. With k = 30, teams 0 to 8 move 3 and the other 21 move 2; with the 30
    // single steps that is 27 + 42 + 30 = 99.
    return COMPUTER_TEAMS_PROGRESS / k - 1 + (n < COMPUTER_TEAMS_PROGRESS % k ? 1 : 0);
}

void Run_New_Season_Branch() {
    if (Human_Teams_Have_Expiring_Contracts() &&
        Ask_Question("Start New Season", MB_NO_YES,
                     "Your team(s) have players with expiring contracts. You should renegotiate these "
                     "contracts before starting a new season (especially if you are close to the salary "
                     "cap), or you may lose important players. Start a new season anyway?") != ID_YES)
        return;
    Process_Offseason();
}

void Process_Yearly_Steps() {
    int k = 0;
    for (int nTeam = 0; nTeam < LEAGUE_TEAMS; ++nTeam) k += Is_Computer_Team(nTeam) ? 1 : 0;

    Process_Team_Year(FREE_AGENTS);
    Age_Hall_Of_Fame();
    for (int nTeam = 0; nTeam < LEAGUE_TEAMS; ++nTeam) {
        if (Is_Human_Team(nTeam)) Close_Team_Season(nTeam);
    }

    Open_Progress("Processing Offseason...", PROGRESS_PERCENT, OFFSEASON_PROGRESS);
    Step_Progress(1);
    // n counts computer teams, not team numbers, so the human teams skipped here use up no share
    // of the bar.
    for (int nTeam = 0, n = 0; nTeam < LEAGUE_TEAMS; ++nTeam) {
        if (!Is_Computer_Team(nTeam)) continue;
        Close_Team_Season(nTeam);
        Step_Progress(1);
        // Ordered after the yearly step, so the chart reflects the roster as that step left it.
        Order_Team_Depth_Chart(nTeam);
        Step_Progress(Offseason_Progress_Step(n++, k));
    }
    Close_Progress();
}

void Start_Next_Season_Draft() {
    Roll_Season_Statistics();
    Apply_Team_Development();
    Set_Setting(SETTING_SEASON_INDEX, Get_Season_Index() + 1);
    // Is_Season_Over needs a week above 0, so it turns false here even while the bracket still
    // holds a champion.
    Set_Week(0);
    Start_College_Draft();
}

int Process_Offseason() {
    Write_Awards_Report();
    Write_Money_Report();
    Write_Standings_Report();
    Process_Yearly_Steps();
    Start_Next_Season_Draft();
    return 0;
}
