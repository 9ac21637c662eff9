// Results counted from the game records: head to head, within the division
// and the league, points, streaks, recent form and the last game.
#include "database/game_record_access.h"
#include "database/league_structure.h"
#include "platform/error_log.h"

#include <cstdio>

namespace {

// The side the team played on, -1 when the game does not involve it.
int Team_Side(const GAME_RECORD& g, int nTeam) {
    if (Game_Team(g, VISITOR_SIDE) == nTeam) return VISITOR_SIDE;
    if (Game_Team(g, HOME_SIDE) == nTeam) return HOME_SIDE;
    return -1;
}

// Even a record that was never played gets a result here, so callers test Game_Played or
// Game_Scored first.
int Result_Of_Side(const GAME_RECORD& g, int side) {
    int32_t own = Game_Score(g, side);
    int32_t other = Game_Score(g, 1 - side);
    return own > other ? RESULT_WIN : (own < other ? RESULT_LOSS : RESULT_TIE);
}

// Looks at the score where Game_Played looks at the clock: a finished 0-0 game is a tie for
// Count_Results but is passed over by Recent_Record_Text and Last_Game_Slot.
bool Game_Scored(const GAME_RECORD& g) {
    return Game_Score(g, VISITOR_SIDE) != 0 || Game_Score(g, HOME_SIDE) != 0;
}

// A game between two different league teams.
bool League_Game(const GAME_RECORD& g) {
    int a = Game_Team(g, VISITOR_SIDE);
    int b = Game_Team(g, HOME_SIDE);
    return League_Team_Number(a) && League_Team_Number(b) && a != b;
}

// A team whose own group number is out of range matches nobody, so two teams without a group do
// not count as sharing one.
bool Same_Group(int nTeam, int opponent, int (*pGroup)(int), int groups) {
    if (!League_Team_Number(opponent) || !Valid_Team(opponent)) return false;
    int group = pGroup(nTeam);
    return group >= 0 && group < groups && pGroup(opponent) == group;
}

// Walks the slots downward, taking higher slots as later games. Slots without a result for the
// team are skipped, while any other result ends the run, a tie included: win, win, loss counted
// back gives a winning streak of 2 and a losing streak of 0.
int Streak(int nTeam, int result) {
    int n = 0;
    for (int slot = FIRST_POSTSEASON_GAME; slot >= 0; --slot) {
        if (!League_Game(Game_Record(slot))) continue;
        int r = Game_Result_For_Team(slot, nTeam, nullptr);
        if (r == RESULT_NONE) continue;
        if (r != result) break;
        ++n;
    }
    return n;
}

} // namespace

// pOpponent may be null and is written only when a result is returned, so Count_Results presets
// it. A game still in progress already counts, with its current score.
int Game_Result_For_Team(int nGame, int nTeam, int* pOpponent) {
    if (!Game_In_Range(nGame)) {
        Log_Error("Invalid game record in Game_Result_For_Team(%d)", nGame);
        return RESULT_NONE;
    }
    const GAME_RECORD& g = Game_Record(nGame);
    int side = Team_Side(g, nTeam);
    if (side < 0 || !Game_Played(g)) return RESULT_NONE;
    if (pOpponent) *pOpponent = Game_Team(g, 1 - side);
    return Result_Of_Side(g, side);
}

int Count_Results(int nTeam, int result, int opponent) {
    if (result < RESULT_WIN || result > RESULT_TIE) {
        Log_Error("Invalid result in Count_Results(%d)", result);
        return 0;
    }
    int n = 0;
    for (int slot = 0; slot < NUM_GAME_RECORDS; ++slot) {
        int other = NO_TEAM;
        if (Game_Result_For_Team(slot, nTeam, &other) != result) continue;
        bool counts = false;
        // The two ANY values are markers passed in place of a team number, so they are tested
        // before the plain comparison.
        if (opponent == ANY_DIVISION_OPPONENT) {
            counts = Same_Group(nTeam, other, Get_Team_Division, NUM_DIVISIONS);
        } else if (opponent == ANY_LEAGUE_OPPONENT) {
            counts = Same_Group(nTeam, other, Get_Team_League, NUM_LEAGUES);
        } else {
            counts = other == opponent;
        }
        if (counts) ++n;
    }
    return n;
}

int32_t Sum_Points(int nTeam, bool bScored) {
    int64_t sum = 0; // a loaded file may hold any score
    for (int slot = 0; slot < NUM_GAME_RECORDS; ++slot) {
        const GAME_RECORD& g = Game_Record(slot);
        int side = Team_Side(g, nTeam);
        // For a team that lost 17-24, bScored true adds 17 and false adds 24.
        if (side >= 0 && Game_Played(g)) sum += Game_Score(g, bScored ? side : 1 - side);
    }
    return static_cast<int32_t>(sum < INT32_MIN ? INT32_MIN : (sum > INT32_MAX ? INT32_MAX : sum));
}

int32_t Sum_Game_Stat(int nTeam, int stat) {
    if (stat < 0 || stat >= TEAM_GAME_STATS) {
        Log_Error("Invalid stat in Sum_Game_Stat(%d)", stat);
        return 0;
    }
    // 32 bits suffice here: 300 slots of 16-bit values cannot exceed 9830400 in size.
    int32_t sum = 0;
    for (int slot = 0; slot < NUM_GAME_RECORDS; ++slot) {
        const GAME_RECORD& g = Game_Record(slot);
        int side = Team_Side(g, nTeam);
        if (side >= 0 && Game_Played(g)) sum += Game_Team_Stat(g, side, stat);
    }
    return sum;
}

int Winning_Streak(int nTeam) {
    return Streak(nTeam, RESULT_WIN);
}
int Losing_Streak(int nTeam) {
    return Streak(nTeam, RESULT_LOSS);
}

void Recent_Record_Text(char* dst, int nTeam, int n, std::size_t capacity) {
    // Indexed directly by result, so the win, loss and tie values must stay within 0 to 2.
    int counts[3] = {};
    int games = 0;
    for (int slot = FIRST_POSTSEASON_GAME; slot >= 0 && games < n; --slot) {
        const GAME_RECORD& g = Game_Record(slot);
        int side = Team_Side(g, nTeam);
        if (side < 0 || !Game_Scored(g)) continue;
        ++counts[Result_Of_Side(g, side)];
        ++games;
    }
    if (counts[RESULT_TIE] > 0) {
        std::snprintf(dst, capacity, "%d-%d-%d", counts[RESULT_WIN], counts[RESULT_LOSS], counts[RESULT_TIE]);
    } else {
        std::snprintf(dst, capacity, "%d-%d", counts[RESULT_WIN], counts[RESULT_LOSS]);
    }
}

// Returns the first scored slot with the team, going down; failing that, the first scored slot of
// other teams, or -1 if there is none. A slot of 0 or more therefore does not prove that the team
// played in it.
int Last_Game_Slot(int nTeam) {
    int anyTeam = -1;
    for (int slot = FIRST_POSTSEASON_GAME; slot >= 0; --slot) {
        const GAME_RECORD& g = Game_Record(slot);
        if (!Game_Scored(g)) continue;
        if (Team_Side(g, nTeam) >= 0) return slot;
        if (anyTeam < 0) anyTeam = slot;
    }
    return anyTeam;
}
