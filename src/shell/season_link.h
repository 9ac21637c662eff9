// The season driver as the main window sees it: the Play commands, the Stop
// command and the busy state. The season driver installs its entry points;
// until it does, the Play commands do nothing.
#pragma once

#include <cstdint>

struct SEASON_DRIVER {
    // Plays n weeks (1, 4, 8 or 22; 22 is the rest of the season, or the next
    // season once this one is over).
    void (*pPlay_Weeks)(int32_t nWeeks) = nullptr;
    // Ends a running Play command once the week in progress is finished.
    void (*pStop_At_Current_Week)() = nullptr;
    // A Play command is running.
    bool (*pIs_Playing)() = nullptr;
};
void Install_Season_Driver(const SEASON_DRIVER& driver);
const SEASON_DRIVER& Season_Driver();
