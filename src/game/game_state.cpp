#include "game/game_state.h"

#include "database/universe.h"
#include "managers/trades.h"
#include "platform/messages.h"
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
    // The offer left on the trade screens' table names roster slots of the
    // game it was made in: a game set up or resumed starts with an empty one.
    if (bInPlay) Clear_Trade_Offer(Current_Trade_Offer());
}

bool Simulation_Running() {
    return Get_Setting(SETTING_SIMULATING) != 0 || Play_Command_Running() || g_bDraftEnding;
}

void Set_Draft_Ending(bool bEnding) {
    g_bDraftEnding = bEnding;
}

int32_t Set_Commissioner_Mode(int32_t nValue) {
    Set_Setting(SETTING_COMMISSIONER, nValue);
    if (nValue != 0 && Get_Setting(SETTING_RATING_WARNING) != 0) {
        if (Ask_Question("Commissioner Mode", MB_YES_NO,
                         "This will invalidate your Brixo Rating. Continue?") == ID_YES) {
            Set_Setting(SETTING_RATING_WARNING, 0);
        } else {
            Set_Setting(SETTING_COMMISSIONER, 0);
        }
    }
    return Get_Setting(SETTING_COMMISSIONER);
}
