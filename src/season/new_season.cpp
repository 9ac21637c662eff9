/*
 * Prepares the league for a season's first week in one run of calls, from clearing the bracket to
 * setting the stop target. Start_Regular_Season puts random development in front of that run, and
 * the installed hook makes it the new-season function.
 */
#include "season/new_season.h"

#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/universe.h"
#include "lifecycle/college_draft.h"
#include "lifecycle/development.h"
#include "lifecycle/player_generation.h"
#include "season/playoffs.h"
#include "season/schedule_builder.h"
#include "season/season_driver.h"

namespace {

// The pool is refilled to this many free agents at every new season.
constexpr int FREE_AGENT_POOL_SIZE = 65;

} // namespace

void Start_First_Season() {
    Clear_Playoff_Bracket();
    // A pool of 60 gets players 60 to 64; one already at 65 or more is left alone, and a failed
    // creation ends the refill early.
    for (int nPlayer = Count_Players(FREE_AGENTS); nPlayer < FREE_AGENT_POOL_SIZE; ++nPlayer) {
        if (!Create_Free_Agent(FREE_AGENTS, nPlayer)) break;
    }
    Sort_Free_Agents();
    Fill_NFL_Schedule();
    Compute_Standings();
    Switch_Season_Page(PAGE_STANDINGS);
    Refresh_Season_Title();
    Collect_History_Rows();
    for (int nTeam = 0; nTeam < LEAGUE_TEAMS; ++nTeam) {
        for (int nPlayer = 0; nPlayer < Count_Players(nTeam); ++nPlayer)
            Open_History_Row(nTeam, nPlayer, true);
    }
    Set_Stop_Target(Get_Week());
}

void Start_Regular_Season() {
    if (Get_League_Value(LV_SIMULATION_MODE) == 0) Apply_Random_Development();
    Start_First_Season();
}

void Install_New_Season_Hooks() {
    Set_New_Season_Function(Start_Regular_Season);
}
