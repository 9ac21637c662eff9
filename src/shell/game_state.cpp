/*
 * Holds the flag for a game in play and the installed season driver.
 */
#include "shell/game_state.h"

#include "database/universe.h"
#include "shell/season_link.h"

namespace {
bool g_bGameInPlay = false;
SEASON_DRIVER g_SeasonDriver;
} // namespace

bool Game_In_Play() {
    return g_bGameInPlay;
}

void Set_Game_In_Play(bool bInPlay) {
    g_bGameInPlay = bInPlay;
}

bool Simulation_Running() {
    // Either source is enough. The pointer is tested first because it is null until a driver is
    // installed.
    return Get_Setting(SETTING_SIMULATING) != 0 ||
           (g_SeasonDriver.pIs_Playing && g_SeasonDriver.pIs_Playing());
}

void Install_Season_Driver(const SEASON_DRIVER& driver) {
    g_SeasonDriver = driver;
}

const SEASON_DRIVER& Season_Driver() {
    return g_SeasonDriver;
}
