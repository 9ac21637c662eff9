#include "game/game_state.h"

#include "database/universe.h"
#include "season/season_driver.h"

namespace {
bool g_bGameInPlay = false;
bool g_bDraftEnding = false;
} // namespace

bool Game_In_Play() {
    return g_bGameInPlay;
}

void Set_Game_In_Play(bool bInPlay) {
    g_bGameInPlay = bInPlay;
}

bool Simulation_Running() {
    return Get_Setting(SETTING_SIMULATING) != 0 || Play_Command_Running() || g_bDraftEnding;
}

void Set_Draft_Ending(bool bEnding) {
    g_bDraftEnding = bEnding;
}
