#include "season/simulated_league.h"

#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "finance/finance.h"
#include "lifecycle/player_templates.h"
#include "season/new_season.h"

namespace {

constexpr int32_t DATABASE_KIND = 0;
constexpr int32_t GAME_KIND = 1;

void Start_Database_Season() {
    Initialize_Finances();
    Start_First_Season();
    Set_Setting(SETTING_DATABASE_KIND, GAME_KIND);
}

} // namespace

void Prepare_Simulated_League() {
    for (int nTeam = 0; nTeam < LEAGUE_TEAMS; ++nTeam) {
        if (Valid_Team(nTeam)) Set_Team_Stat(nTeam, TEAM_CONTROL, CONTROL_COMPUTER);
    }
    Set_Setting(SETTING_COMMISSIONER, 0);
    Set_Setting(SETTING_AUTO_SAVE, 0);
    Set_Setting(SETTING_INJURY_CONTINGENCY_WEEKS, 0);
    // The players the computer teams create to fill a position are copied
    // from the league's regular starters, as the program does at start-up.
    Build_Player_Templates();
    if (Get_Setting(SETTING_DATABASE_KIND) == DATABASE_KIND) Start_Database_Season();
}
