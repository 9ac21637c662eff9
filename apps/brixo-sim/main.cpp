// brixo-sim: the headless league program. Builds, plays, saves and reports on
// leagues from the command line.
#include "database/league_structure.h"
#include "database/universe_file.h"
#include "lifecycle/college_draft.h"
#include "lifecycle/fantasy_draft.h"
#include "lifecycle/player_generation.h"
#include "managers/player_valuation.h"
#include "platform/headless/headless_platform.h"
#include "season/new_season.h"
#include "season/season_driver.h"
#include "sim_commands.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"Football Brixo 2003 headless simulator"};
    app.require_subcommand(1);
    Headless_Platform platform;
    platform.Set_Echo(true);
    Set_Platform(&platform);
    // After every load the existing teams are put at the lowest numbers in name order.
    Set_Team_Sort_Step(Sort_Teams_By_Name);
    // The overall rating, the depth score and bulk moves read the managers' judgement.
    Install_Valuation_Hooks();
    // A team left without a unit gets a created veteran.
    Install_Player_Creation_Hook();
    // Pick values read the projected draft order; a new college class is sorted by CSS.
    Install_College_Draft_Hooks();
    Install_New_Season_Hooks();
    // A game saved during a fantasy draft keeps the draft beside it.
    Install_Fantasy_Draft_Hooks();
    // The Play command's weekly steps of the computer managers.
    Connect_Computer_Managers();
    Register_Sim_Commands(app);
    CLI11_PARSE(app, argc, argv);
    return Sim_Exit_Code();
}
