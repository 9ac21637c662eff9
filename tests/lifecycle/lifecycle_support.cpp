/*
 * Walks every slot of every team, collecting the player IDs and counting how many players list
 * each history row, then walks the history rows and compares those counts with the rows in use.
 * The first fault ends the check.
 */
#include "lifecycle_support.h"

#include "database/player_record.h"

#include <set>
#include <vector>

std::string Check_Block_Invariants() {
    std::set<int32_t> ids;
    std::vector<int> owners(HISTORY_ROWS, 0);
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        int count = Count_Players(t);
        // Goes through all slots, not just the first count, because a player at slot count or
        // later is the sign of a gap.
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            const PLAYER_RECORD& p = Player_Record(t, s);
            if (p.vital[VS_ID] == 0) continue;
            if (s >= count)
                return "team " + std::to_string(t) + " has a gap before slot " + std::to_string(s);
            if (p.vital[VS_ID] < 0 || !ids.insert(p.vital[VS_ID]).second)
                return "player ID " + std::to_string(p.vital[VS_ID]) + " is negative or repeated";
            // A set, because the current row may also stand in the history list and must count
            // once per player.
            std::set<int32_t> rows(std::begin(p.history), std::end(p.history));
            rows.insert(p.currentHistory);
            rows.erase(NO_HISTORY_ROW);
            for (int32_t row : rows) {
                if (row < 0 || row >= HISTORY_ROWS) return "history row out of range";
                if (Universe().historyRows[row].year == 0)
                    return "player " + std::to_string(p.vital[VS_ID]) + " lists a free history row";
                ++owners[row];
            }
        }
    }
    for (int32_t row = 0; row < HISTORY_ROWS; ++row) {
        bool bUsed = Universe().historyRows[row].year != 0;
        if (owners[row] > 1) return "history row " + std::to_string(row) + " is shared";
        if (bUsed && owners[row] == 0) return "history row " + std::to_string(row) + " belongs to nobody";
    }
    return "";
}
