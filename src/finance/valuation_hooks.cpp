// What the computer managers' judgement lends to the rest of the league: the
// player record's overall rating and depth score read their worth, and bulk
// player moves reorder the depth charts through them, and a full free-agent
// pool makes room by the market's trimming rule; computer teams set their
// prices through the finance model every sixth week, and every game's
// crowd comes from the model's attendance.
#include "base/arithmetic.h"
#include "database/bulk_moves.h"
#include "finance/finance.h"
#include "managers/depth_charts.h"
#include "managers/free_agency.h"
#include "managers/player_valuation.h"
#include "sim/game_driver.h"

namespace {

// The overall rating takes the square root of the magnitude of this worth: a
// negative worth counts as none, so that a worse player never rates higher.
int32_t Projected_Worth(int nTeam, int nPlayer) {
    return Max(0, Get_Blended_Worth(nTeam, nPlayer));
}

} // namespace

void Install_Valuation_Hooks() {
    Set_Projected_Worth_Function(Projected_Worth);
    Set_Statistical_Worth_Function(Get_Player_Stat_Worth);
    Set_Depth_Chart_Function(Order_All_Depth_Charts);
    Set_Free_Agent_Trim_Function(Choose_Free_Agent_To_Trim);
    Set_Computer_Price_Function(Set_Computer_Prices);
    Set_Attendance_Function(Compute_Attendance);
}
