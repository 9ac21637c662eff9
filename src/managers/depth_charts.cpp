// Automatic depth charts: unit grouping, starters in formation order, the
// returners and the reserves, for one team or for every league team.
#include "managers/depth_charts.h"

#include "base/arithmetic.h"
#include "database/team_record.h"
#include "managers/valuation_support.h"
#include "platform/error_log.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// Grouping keys beyond the three units: a player of no known position sorts
// after the special teams, an empty slot after every player.
constexpr int UNIT_UNKNOWN = 3;
constexpr int UNIT_EMPTY = 4;

// Kick and punt returner fields of the team record, with their scores.
constexpr int RETURNER_SCORES[2] = {STAT_KICK_RETURNER, STAT_PUNT_RETURNER};

// The depth scores of one team's slots, computed when first needed and moved
// along with the players, so that each player is scored once per ordering.
struct DEPTH_SCORES {
    int nTeam;
    int32_t score[PLAYERS_PER_TEAM];
    bool bKnown[PLAYERS_PER_TEAM];
};

DEPTH_SCORES Make_Scores(int nTeam) {
    DEPTH_SCORES scores{};
    scores.nTeam = nTeam;
    return scores;
}

int32_t Depth_Score(DEPTH_SCORES& scores, int nPlayer) {
    if (!scores.bKnown[nPlayer]) {
        scores.score[nPlayer] = Get_Season_Stat(scores.nTeam, nPlayer, PREDICTED, STAT_SEASON_WORTH);
        scores.bKnown[nPlayer] = true;
    }
    return scores.score[nPlayer];
}

void Swap_Slots(DEPTH_SCORES& scores, int a, int b) {
    Swap_Players(scores.nTeam, a, scores.nTeam, b);
    std::swap(scores.score[a], scores.score[b]);
    std::swap(scores.bKnown[a], scores.bKnown[b]);
}

int Position_Of(int nTeam, int nPlayer) {
    return Player_Record(nTeam, nPlayer).vital[VS_POSITION];
}

int Unit_Of(int nTeam, int nPlayer) {
    if (Player_Record(nTeam, nPlayer).vital[VS_ID] == 0) return UNIT_EMPTY;
    int position = Position_Of(nTeam, nPlayer);
    return Known_Position(position) ? Class_Of_Position(position) : UNIT_UNKNOWN;
}

void Group(DEPTH_SCORES& scores) {
    // The stable order by unit, empty slots last, so the roster stays
    // contiguous. It is the order that passes of neighbour swaps would reach,
    // but each swap here puts one player in his final slot.
    int wanted[PLAYERS_PER_TEAM]; // wanted[k]: the slot whose player belongs at k
    int unit[PLAYERS_PER_TEAM];
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        wanted[s] = s;
        unit[s] = Unit_Of(scores.nTeam, s);
    }
    std::stable_sort(std::begin(wanted), std::end(wanted),
                     [&unit](int a, int b) { return unit[a] < unit[b]; });
    int where[PLAYERS_PER_TEAM];  // where[s]: the slot now holding the player who started in s
    int holder[PLAYERS_PER_TEAM]; // holder[k]: the starting slot of the player now in k
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) where[s] = holder[s] = s;
    for (int k = 0; k < PLAYERS_PER_TEAM; ++k) {
        int from = where[wanted[k]];
        if (from == k) continue;
        Swap_Slots(scores, k, from);
        std::swap(holder[k], holder[from]);
        where[holder[k]] = k;
        where[holder[from]] = from;
    }
}

// The first slot of a unit. A unit without players gets one from the player
// creation routine (logged and NO_PLAYER when none can be made), and the
// roster is regrouped so that the new player joins his unit.
int Unit_First_Slot(DEPTH_SCORES& scores, int unit) {
    bool bCreating = Count_Players_In_Class(scores.nTeam, unit) == 0;
    int first = First_Slot_Of_Class(scores.nTeam, unit);
    if (!bCreating || first == NO_PLAYER) return first;
    Group(scores);
    return First_Slot_Of_Class(scores.nTeam, unit);
}

void Starters(DEPTH_SCORES& scores, int unit) {
    int nTeam = scores.nTeam;
    int first = Unit_First_Slot(scores, unit);
    if (first == NO_PLAYER) return;
    int last = Last_Slot_Of_Class(nTeam, unit);
    for (int i = 0; i < Starters_In_Class(unit); ++i) {
        int target = first + i;
        int best = NO_PLAYER;
        int32_t bestScore = 0;
        for (int s = target; s <= last; ++s) {
            if (Unit_Of(nTeam, s) != unit) continue;
            // A player at the slot's own position beats anyone playing out of
            // position unless the other is a hundred times better.
            int32_t score = Depth_Score(scores, s);
            if (Position_Of(nTeam, s) == FORMATION_POSITIONS[unit][i])
                score = Max(1000, score + 10000);
            else
                score /= 100;
            if (best == NO_PLAYER || score > bestScore) {
                best = s;
                bestScore = score;
            }
        }
        // A unit with fewer players than starter slots leaves the rest
        // unfilled rather than take players from the next unit.
        if (best == NO_PLAYER) break;
        if (best != target) Swap_Slots(scores, best, target);
    }
    // The best linebacker plays the middle (slot 5), the second best outside.
    if (unit == CLASS_DEFENCE && first + 5 <= last && Unit_Of(nTeam, first + 4) == unit &&
        Unit_Of(nTeam, first + 5) == unit)
        Swap_Slots(scores, first + 4, first + 5);
}

void Reserves(DEPTH_SCORES& scores, int unit) {
    int nTeam = scores.nTeam;
    if (Count_Players_In_Class(nTeam, unit) == 0) return;
    int first = First_Slot_Of_Class(nTeam, unit);
    int last = Last_Slot_Of_Class(nTeam, unit);
    if (first == NO_PLAYER || last == NO_PLAYER) return;
    // Reserves by position (QB first), each position by depth score.
    for (int i = first + Starters_In_Class(unit); i <= last; ++i) {
        int choice = i;
        int32_t bestKey = 0;
        for (int s = i; s <= last; ++s) {
            if (Unit_Of(nTeam, s) != unit) continue;
            int32_t key = (NUM_POSITIONS - Position_Of(nTeam, s)) * 100000 + Depth_Score(scores, s);
            if (key > bestKey) {
                choice = s;
                bestKey = key;
            }
        }
        if (choice != i) Swap_Slots(scores, choice, i);
    }
}

void Starters_And_Returners(DEPTH_SCORES& scores) {
    for (int unit = 0; unit < DEPTH_UNITS; ++unit) Starters(scores, unit);
    Choose_Returners(scores.nTeam);
}

bool League_Team_Argument(int nTeam, const char* function) {
    if (nTeam >= 0 && nTeam < LEAGUE_TEAMS) return true;
    Log_Error("Invalid team in %s(%d)", function, nTeam);
    return false;
}

bool Unit_Arguments(int nTeam, int unit, const char* function) {
    if (nTeam >= 0 && nTeam < LEAGUE_TEAMS && unit >= 0 && unit < DEPTH_UNITS) return true;
    Log_Error("Invalid argument in %s(%d,%d)", function, nTeam, unit);
    return false;
}

} // namespace

void Group_Roster_By_Unit(int nTeam) {
    if (!Team_In_Range(nTeam)) {
        Log_Error("Invalid team in Group_Roster_By_Unit(%d)", nTeam);
        return;
    }
    DEPTH_SCORES scores = Make_Scores(nTeam);
    Group(scores);
}

void Order_Unit_Starters(int nTeam, int unit) {
    if (!Unit_Arguments(nTeam, unit, "Order_Unit_Starters")) return;
    DEPTH_SCORES scores = Make_Scores(nTeam);
    Starters(scores, unit);
}

void Choose_Returners(int nTeam) {
    if (!League_Team_Argument(nTeam, "Choose_Returners")) return;
    for (int which = 0; which < 2; ++which) {
        int best = 0;
        int32_t bestScore = -2147483647;
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            if (Player_Record(nTeam, s).vital[VS_ID] == 0) continue;
            int32_t score = Get_Season_Stat(nTeam, s, PREDICTED, RETURNER_SCORES[which]);
            if (score > bestScore) {
                best = s;
                bestScore = score;
            }
        }
        Set_Returner_Slot(nTeam, which, best);
    }
}

void Order_Unit_Reserves(int nTeam, int unit) {
    if (!Unit_Arguments(nTeam, unit, "Order_Unit_Reserves")) return;
    DEPTH_SCORES scores = Make_Scores(nTeam);
    Reserves(scores, unit);
}

void Order_Reserves(int nTeam) {
    if (!League_Team_Argument(nTeam, "Order_Reserves")) return;
    DEPTH_SCORES scores = Make_Scores(nTeam);
    for (int unit = 0; unit < DEPTH_UNITS; ++unit) Reserves(scores, unit);
}

void Order_Starters_And_Returners(int nTeam) {
    if (!League_Team_Argument(nTeam, "Order_Starters_And_Returners")) return;
    DEPTH_SCORES scores = Make_Scores(nTeam);
    Starters_And_Returners(scores);
}

void Order_Team_Depth_Chart(int nTeam) {
    if (nTeam < 0) {
        Log_Error("Invalid team in Order_Team_Depth_Chart(%d)", nTeam);
        return;
    }
    if (nTeam >= LEAGUE_TEAMS || !Valid_Team(nTeam)) return;
    DEPTH_SCORES scores = Make_Scores(nTeam);
    Group(scores);
    Starters_And_Returners(scores);
    for (int unit = 0; unit < DEPTH_UNITS; ++unit) Reserves(scores, unit);
    Compact_Roster(nTeam);
}

void Order_Computer_Depth_Charts() {
    if (Get_Setting(SETTING_COMMISSIONER) != 0) return;
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (Is_Computer_Team(t)) Order_Team_Depth_Chart(t);
    }
    for (int t = FREE_AGENTS; t < TOTAL_NUMBER_OF_TEAMS; ++t) Compact_Roster(t);
}

void Order_All_Depth_Charts() {
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (Valid_Team(t)) Order_Team_Depth_Chart(t);
    }
}
