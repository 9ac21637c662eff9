/*
 * Shifts every statistic of one stored season line by a share of a typical season for the player's
 * position, with the leftover fraction settled by a random draw.
 */
#include "sim/predicted_stats.h"

#include "base/arithmetic.h"
#include "base/random.h"
#include "platform/error_log.h"

namespace {

// The stored counter, without the caps that reading the Predicted line applies.
int32_t Stored_Stat(int nTeam, int nPlayer, int season, int stat) {
    if (season >= THIS_SEASON && season <= PREDICTED)
        return Player_Record(nTeam, nPlayer).season[season][stat];
    return Get_Season_Stat(nTeam, nPlayer, season, stat);
}

} // namespace

void Modify_Predicted_Player_Stats(int nTeam, int nPlayer, int season, int32_t modifier, int kind) {
    if (modifier > MAXIMUM_MODIFIER || modifier < -MAXIMUM_MODIFIER)
        Log_Warning("Modifier too large in Modify_Predicted_Player_Stats()");
    // A missing player, an unknown kind or a position outside the tables leaves the line
    // untouched.
    if (!Player_Exists(nTeam, nPlayer) || kind < 0 || kind >= MODIFY_KINDS) return;
    int position = Get_Vital_Stat(nTeam, nPlayer, VS_POSITION);
    if (position < 0 || position >= NUM_POSITIONS) return;
    int developmentClass = DEVELOPMENT_CLASS[position];

    for (int i = 0; i < SEASON_STATS; ++i) {
        int32_t v = Mul_Div(modifier, DEVELOPMENT_WEIGHTS[developmentClass][i][kind], 100);
        int64_t m = static_cast<int64_t>(TYPICAL_STATS[position][i]) * v;
        int32_t delta = static_cast<int32_t>(m / 1000);
        // With v at 50 and a typical value of 30, m is 1500: delta is 1, and about half the time
        // 2. Fractions thus count on average instead of being lost.
        int32_t remainder = static_cast<int32_t>((m < 0 ? -m : m) % 1000);
        if (Random(1000) < remainder) delta += m > 0 ? 1 : -1;
        int32_t value = Stored_Stat(nTeam, nPlayer, season, i) + delta;
        // A large downward move stops at zero.
        Set_Season_Stat(nTeam, nPlayer, season, i, Max(0, value));
    }
}
