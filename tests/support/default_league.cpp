/*
 * Builds the default league from its sources on first use and gives later starts a copy of that
 * result. The starts are layers: the season start runs the database start, and the cycle start
 * runs the season start, each adding its own hooks. A single end function takes the hooks out
 * again, so a hook added to any start needs a matching line there.
 */
#include "default_league.h"

#include "database/bulk_moves.h"
#include "database/league_builder.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/universe.h"
#include "finance/finance.h"
#include "lifecycle/college_draft.h"
#include "lifecycle/player_generation.h"
#include "lifecycle/player_templates.h"
#include "lifecycle/retirement.h"
#include "managers/player_valuation.h"
#include "platform/platform.h"
#include "season/new_season.h"
#include "season/offseason.h"
#include "season/season_driver.h"
#include "season/simulated_league.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// The seed the installed database is made with.
constexpr uint32_t DATABASE_SEED = 2003;

// The league as built once, kept for every later start.
const UNIVERSE& Built_League() {
    static std::unique_ptr<UNIVERSE> pLeague;
    if (pLeague) return *pLeague;
    std::filesystem::path folder = Data_Folder();
    Set_Data_Folder(BRIXO_DATA_SOURCES);
    LEAGUE_SOURCES sources;
    std::string error;
    bool bRead = Read_League_Sources(sources, error);
    // Restored before the error is thrown, so a failed read doesn't leave later tests pointed at
    // the source folder.
    Set_Data_Folder(folder);
    if (!bRead) throw std::runtime_error("league sources: " + error);
    pLeague = std::make_unique<UNIVERSE>();
    // Makes the new block the active one while it is built, so the caller's block stays untouched
    // until the copy.
    Universe_Scope scope(*pLeague);
    Build_League(sources, DATABASE_SEED);
    Sort_Teams_By_Name();
    return *pLeague;
}

} // namespace

void Copy_Default_League() {
    // Copies the whole block by value, so a test can change its league without altering the kept
    // one.
    Universe() = Built_League();
}

void Start_Default_League_Database() {
    Copy_Default_League();
    Set_Team_Count_Cache(false);
    // The index must be rebuilt because the copy has just replaced the players it was made from.
    Rebuild_Player_Index();
    Install_Valuation_Hooks();
    Install_Player_Creation_Hook();
}

void Start_Default_League_Season(bool bComputerManagers) {
    Start_Default_League_Database();
    Install_Career_End_Hook();
    if (bComputerManagers) Connect_Computer_Managers();
    Prepare_Simulated_League();
}

void Start_Default_League_Cycle(bool bComputerManagers) {
    Start_Default_League_Season(bComputerManagers);
    Build_Player_Templates();
    Install_College_Draft_Hooks();
    Install_New_Season_Hooks();
    Set_New_Season_Step(Run_New_Season_Branch);
}

void End_Default_League_Season() {
    // Clearing a hook that was not installed does no harm, so this one function serves after any
    // of the starts.
    Set_New_Season_Step(nullptr);
    Set_New_Season_Function(nullptr);
    Set_Draft_Position_Function(nullptr);
    Set_College_Pool_Sort_Function(nullptr);
    Clear_Player_Templates();
    Set_Projected_Worth_Function(nullptr);
    Set_Statistical_Worth_Function(nullptr);
    Set_Depth_Chart_Function(nullptr);
    Set_Player_Creation_Function(nullptr);
    Set_Career_End_Function(nullptr);
    Set_Computer_Rosters_Step(nullptr);
    Set_Computer_Trade_Step(nullptr);
    Set_User_Trade_Offers_Step(nullptr);
}
