// A user's career for the hall-of-fame tests: a human team whose Brixo
// Rating is an exact number of tenths.
#pragma once

#include "database/financial_stats.h"
#include "database/team_record.h"
#include "database/universe.h"

#include <cstdint>

// Ten finished seasons of 12-4, each ending in a playoff loss, four of them
// after a playoff win (a share of 775 per mille: 2 x (120 + 4) / (2 x 160));
// the Brixo Rating bonus makes up the rest of the rating.
inline constexpr int CAREER_SEASONS = 10;
inline void Give_Career(int nTeam, int32_t rating, const char* manager = "Pat Quill") {
    constexpr int32_t SHARE = 775;
    Set_Team_Stat(nTeam, TEAM_CONTROL, CONTROL_HUMAN);
    Set_Team_String(manager, nTeam, TS_MANAGER);
    Set_Setting(SETTING_SEASON_INDEX, CAREER_SEASONS);
    for (int y = 0; y < CAREER_SEASONS; ++y) {
        Set_Team_Yearly_Stat(nTeam, y, SR_WINS, 12);
        Set_Team_Yearly_Stat(nTeam, y, SR_LOSSES, 4);
        Set_Team_Yearly_Stat(nTeam, y, SR_PLAYOFF_WINS, y < 4 ? 1 : 0);
        Set_Team_Yearly_Stat(nTeam, y, SR_PLAYOFF_LOSSES, 1);
    }
    Set_Team_Financial_Stat(nTeam, FS_RATING_BONUS, rating - SHARE);
}
