#include "game/league_hooks.h"

#include "database/league_structure.h"
#include "database/universe_file.h"
#include "finance/finance.h"
#include "game/new_game.h"
#include "game/random_players.h"
#include "lifecycle/college_draft.h"
#include "lifecycle/fantasy_draft.h"
#include "lifecycle/player_generation.h"
#include "lifecycle/retirement.h"
#include "managers/player_valuation.h"
#include "season/new_season.h"
#include "season/offseason.h"
#include "season/season_driver.h"

void Install_League_Hooks() {
    // After every load the existing teams are put at the lowest numbers in name order.
    Set_Team_Sort_Step(Sort_Teams_By_Name);
    // The overall rating, the depth score and bulk moves read the managers' judgement.
    Install_Valuation_Hooks();
    // A team left without a unit gets a created veteran.
    Install_Player_Creation_Hook();
    // A player dropped from the full free-agent pool may enter the hall of fame.
    Install_Career_End_Hook();
    // Pick values read the projected draft order; a new college class is sorted by CSS.
    Install_College_Draft_Hooks();
    // The end of the college draft, and a new game, start the regular season;
    // a new game can be played with fictional players.
    Install_New_Season_Hooks();
    Install_New_Game_Steps({Create_Random_Players, Start_First_Season});
    // Play after the championship runs the off-season, which starts the college draft.
    Set_New_Season_Step(Run_New_Season_Branch);
    // A game saved during a fantasy draft keeps the draft beside it.
    Install_Fantasy_Draft_Hooks();
    // The Play command's weekly steps of the computer managers.
    Connect_Computer_Managers();
}
