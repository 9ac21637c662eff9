// Worth, potential, the age and salary discounts and the trade value of a
// player to his own team and to a team acquiring him.
#include "managers/player_valuation.h"

#include "base/arithmetic.h"
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/team_record.h"
#include "managers/valuation_support.h"
#include "platform/error_log.h"

#include <cstring>

namespace {

// Age discounts: index = age - 20, clamped to 0..24 (20 or younger .. 44 or older).
constexpr int AGE_STEPS = 25;
constexpr int32_t AGE_MULTIPLIER[AGE_STEPS] = {150, 145, 140, 135, 130, 125, 120, 115, 110, 105, 100, 95, 90,
                                               85,  80,  75,  70,  65,  60,  55,  50,  40,  30,  20,  10};
constexpr int32_t AGE_BONUS[AGE_STEPS] = {150, 150, 125, 100, 75, 50, 25};

// The weighted line ratings (4 x pass and rush blocking, discipline and
// endurance) above which a lineman's play earns worth.
constexpr int32_t LINE_RATING_OFFSET = 680;

// A season line's worth before scaling, in thousandths of worth points.
int32_t Season_Points(int nTeam, int nPlayer, int season) {
    auto S = [nTeam, nPlayer, season](int stat) { return Get_Season_Stat(nTeam, nPlayer, season, stat); };
    int position = Player_Record(nTeam, nPlayer).vital[VS_POSITION];
    if (!Known_Position(position)) return 0;
    switch (Group_Of_Position(position)) {
    case GROUP_SKILL: {
        int32_t f = ((S(100) - 500) * Square_Root(S(2)) + 4 * S(8)) * 625 + 2000 * S(11) + 1250 * S(138);
        // Backs, tight ends and receivers who block well earn extra.
        if (position != POS_QB) {
            int32_t blocking = S(RATING_BLOCKING);
            if (blocking > 75) f += 50000 * blocking - 3750000;
        }
        return f;
    }
    case GROUP_LINE: {
        // Only ratings above the offset earn worth, by games played and
        // started: a full-time starter at the norms is worth about his
        // position's weight, and playing never costs a weak lineman worth.
        int32_t excess = 4 * S(RATING_PASS_BLOCKING) + 4 * S(RATING_RUSH_BLOCKING) + S(RATING_DISCIPLINE) +
                         S(RATING_ENDURANCE) - LINE_RATING_OFFSET;
        return Mul_Div(Max(0, excess) * 20000, S(0) + S(1), 30);
    }
    case GROUP_DEFENCE:
        return 200000 * S(7) + 10000 * (S(2) + S(3)) + 100000 * S(4) + 75000 * S(6);
    default:
        break;
    }
    if (position == POS_K) {
        int32_t g = Mul_Div(1000000, S(122) - 700, 210);
        int32_t made = S(120);
        if (season == PREDICTED) made = Min(made, 25);
        return Mul_Div(g + 40000 * made, 1000 - Min(100 * S(8), 1000 - S(119)), 1000);
    }
    return 10000 * (S(114) - 300) + 6000 * S(2);
}

int32_t Age_Of(int nTeam, int nPlayer) {
    return Player_Record(nTeam, nPlayer).vital[VS_AGE];
}

int32_t Years_To_Peak(int nTeam, int nPlayer) {
    const PLAYER_RECORD& record = Player_Record(nTeam, nPlayer);
    return record.vital[VS_PEAK_AGE] - record.vital[VS_AGE];
}

int32_t Computed_Worth(int nTeam, int nPlayer) {
    // The predicted line counts for more the less experience there is to judge by.
    int32_t d = Max(50, 80 - 20 * Player_Record(nTeam, nPlayer).vital[VS_EXPERIENCE]);
    int32_t worth = Mul_Div(Get_Player_Stat_Worth(nTeam, nPlayer, PREDICTED), d, 100) +
                    Mul_Div(Get_Player_Stat_Worth(nTeam, nPlayer, LAST_SEASON), 100 - d, 100);
    int32_t age = Age_Of(nTeam, nPlayer);
    // The decline of age: nothing is left at 42 (never a negative factor).
    if (age > 30) worth = Mul_Div(worth, Max(0, 42 - age), 12);
    return worth;
}

// The managers read the same worth over and over (every team's needs, every
// candidate of a trade search). A worth depends on nothing but the player's
// vital statistics and his last-season and predicted lines, so each slot
// remembers those with the worth they gave, and a read whose inputs are
// unchanged gives the remembered worth. The inputs are taken after the
// computation, which may fill in the cached Blocking rating of the
// predicted line.
struct WORTH_MEMO {
    int32_t vital[VITAL_STATS];
    int32_t lastSeason[SEASON_STATS];
    int32_t predicted[SEASON_STATS];
    int32_t worth;
    bool bKnown;
};
WORTH_MEMO g_WorthMemo[TOTAL_NUMBER_OF_TEAMS][PLAYERS_PER_TEAM];

// Compares whole lines at once (no early exit), which the compiler turns
// into a few vector operations.
template <std::size_t N> bool Same_Line(const int32_t (&a)[N], const int32_t (&b)[N]) {
    int32_t difference = 0;
    for (std::size_t i = 0; i < N; ++i) difference |= a[i] ^ b[i];
    return difference == 0;
}

bool Same_Worth_Inputs(const WORTH_MEMO& memo, const PLAYER_RECORD& record) {
    return memo.bKnown && Same_Line(memo.vital, record.vital) &&
           Same_Line(memo.lastSeason, record.season[LAST_SEASON]) &&
           Same_Line(memo.predicted, record.season[PREDICTED]);
}

int32_t Worth_Of(int nTeam, int nPlayer) {
    WORTH_MEMO& memo = g_WorthMemo[nTeam][nPlayer];
    const PLAYER_RECORD& record = Player_Record(nTeam, nPlayer);
    if (Same_Worth_Inputs(memo, record)) return memo.worth;
    memo.worth = Computed_Worth(nTeam, nPlayer);
    std::memcpy(memo.vital, record.vital, sizeof memo.vital);
    std::memcpy(memo.lastSeason, record.season[LAST_SEASON], sizeof memo.lastSeason);
    std::memcpy(memo.predicted, record.season[PREDICTED], sizeof memo.predicted);
    memo.bKnown = true;
    return memo.worth;
}

int32_t Potential_Of(int nTeam, int nPlayer, int32_t worth) {
    int32_t years = Max(0, Years_To_Peak(nTeam, nPlayer));
    if (years == 0) return worth;
    int32_t g = Mul_Div(142 * years, 100, Player_Record(nTeam, nPlayer).vital[VS_DEVELOPMENT_2]);
    int32_t potential = Min(worth + Mul_Div(worth + 2000, g, 1000), 3 * worth);
    // A player still developing never projects below what he is worth now.
    return Max(potential, worth);
}

int32_t Blended_Of(int nTeam, int nPlayer, int32_t worth) {
    int32_t years = Years_To_Peak(nTeam, nPlayer);
    if (years <= 0) return worth;
    int32_t t = Clamp(1, 8, years);
    return Mul_Div(worth, 1000 - 100 * t, 1000) + Mul_Div(Potential_Of(nTeam, nPlayer, worth), 100 * t, 1000);
}

int32_t Age_Adjusted(int nTeam, int nPlayer, int32_t value) {
    int32_t i = Clamp(0, AGE_STEPS - 1, Age_Of(nTeam, nPlayer) - 20);
    return Mul_Div(value, AGE_MULTIPLIER[i], 100) + AGE_BONUS[i];
}

int32_t Burden_Of(int nTeam, int nPlayer) {
    int32_t years = Max(1, Get_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_YEARS));
    return Max(0, Get_Vital_Stat(nTeam, nPlayer, VS_SALARY) - 1000) * years / (years + 1);
}

int32_t Trade_Value_Of(int nTeam, int nPlayer, int32_t burden) {
    int32_t blended = Blended_Of(nTeam, nPlayer, Worth_Of(nTeam, nPlayer));
    return Age_Adjusted(nTeam, nPlayer, blended - burden);
}

int Default_Depth_Player(int nTeam, int position, int depth) {
    int seen = 0;
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        const PLAYER_RECORD& record = Player_Record(nTeam, s);
        if (record.vital[VS_ID] == 0 || record.vital[VS_POSITION] != position) continue;
        if (seen++ == depth) return s;
    }
    return NO_PLAYER;
}

Depth_Player_Function g_pDepthPlayer = nullptr;

} // namespace

bool Valued_Player(int nTeam, int nPlayer, const char* function) {
    if (!Team_In_Range(nTeam) || !Slot_In_Range(nPlayer)) {
        Log_Error("Invalid player in %s(%d,%d)", function, nTeam, nPlayer);
        return false;
    }
    return Player_Record(nTeam, nPlayer).vital[VS_ID] != 0;
}

int32_t Get_Player_Stat_Worth(int nTeam, int nPlayer, int season) {
    if (!Valued_Player(nTeam, nPlayer, "Get_Player_Stat_Worth")) return 0;
    return Season_Points(nTeam, nPlayer, season) / 1000 - 750;
}

int32_t Get_Player_Worth(int nTeam, int nPlayer) {
    if (!Valued_Player(nTeam, nPlayer, "Get_Player_Worth")) return 0;
    return Worth_Of(nTeam, nPlayer);
}

int32_t Get_Player_Potential(int nTeam, int nPlayer) {
    if (!Valued_Player(nTeam, nPlayer, "Get_Player_Potential")) return 0;
    return Potential_Of(nTeam, nPlayer, Worth_Of(nTeam, nPlayer));
}

int32_t Player_Potential_From_Worth(int nTeam, int nPlayer, int32_t worth) {
    return Potential_Of(nTeam, nPlayer, worth);
}

int32_t Get_Blended_Worth(int nTeam, int nPlayer) {
    if (!Valued_Player(nTeam, nPlayer, "Get_Blended_Worth")) return 0;
    return Blended_Of(nTeam, nPlayer, Worth_Of(nTeam, nPlayer));
}

int32_t Get_Age_Adjusted_Value(int nTeam, int nPlayer, int32_t value) {
    if (!Valued_Player(nTeam, nPlayer, "Get_Age_Adjusted_Value")) return 0;
    return Age_Adjusted(nTeam, nPlayer, value);
}

int32_t Get_Salary_Burden(int nTeam, int nPlayer) {
    if (!Valued_Player(nTeam, nPlayer, "Get_Salary_Burden")) return 0;
    return Burden_Of(nTeam, nPlayer);
}

int32_t Get_Player_Trade_Value(int nTeam, int nPlayer) {
    if (!Valued_Player(nTeam, nPlayer, "Get_Player_Trade_Value")) return 0;
    return Trade_Value_Of(nTeam, nPlayer, Burden_Of(nTeam, nPlayer));
}

int32_t Get_Received_Player_Value(int nTeamReceiving, int nTeam, int nPlayer) {
    if (!Valued_Player(nTeam, nPlayer, "Get_Received_Player_Value")) return 0;
    if (!Team_In_Range(nTeamReceiving)) {
        Log_Error("Invalid team in Get_Received_Player_Value(%d,%d,%d)", nTeamReceiving, nTeam, nPlayer);
        return 0;
    }
    // A human team's expiring contract is worth nothing once the season is over.
    if (Is_Human_Team(nTeam) && Contract_Expiring(nTeam, nPlayer)) return 0;
    // A rich buyer feels the salary less, a poor one more; without cash the
    // salary is not weighed at all.
    int32_t burden = Burden_Of(nTeam, nPlayer);
    burden = Mul_Div(burden, 1000, Get_Team_Financial_Stat(nTeamReceiving, FS_CASH_INDEX));
    burden = Mul_Div(burden, Get_Team_Financial_Stat(nTeamReceiving, FS_PAYROLL_INDEX) + 1000, 2000);
    burden = Mul_Div(burden, 3000, Get_Team_Financial_Stat(nTeamReceiving, FS_VALUE_INDEX) + 2000);
    if (nTeamReceiving == nTeam) burden = Mul_Div(burden, 1000, 400 * Get_Difficulty() + 1800);
    return Trade_Value_Of(nTeam, nPlayer, burden);
}

void Set_Depth_Player_Function(Depth_Player_Function pFunction) {
    g_pDepthPlayer = pFunction;
}

bool Depth_Follows_Roster_Order() {
    return g_pDepthPlayer == nullptr;
}

int Get_Depth_Player(int nTeam, int position, int depth) {
    if (!Team_In_Range(nTeam) || !Known_Position(position) || depth < 0) {
        Log_Error("Invalid argument in Get_Depth_Player(%d,%d,%d)", nTeam, position, depth);
        return NO_PLAYER;
    }
    int slot = g_pDepthPlayer ? g_pDepthPlayer(nTeam, position, depth)
                              : Default_Depth_Player(nTeam, position, depth);
    return Slot_In_Range(slot) && Player_Record(nTeam, slot).vital[VS_ID] != 0 ? slot : NO_PLAYER;
}

PLAYER_CATEGORY Get_Player_Category(int nTeamRef, int nTeam, int nPlayer) {
    if (!Valued_Player(nTeam, nPlayer, "Get_Player_Category")) return NEED_BACKUP;
    int position = Player_Record(nTeam, nPlayer).vital[VS_POSITION];
    if (!Known_Position(position) || !Team_In_Range(nTeamRef)) {
        Log_Error("Invalid argument in Get_Player_Category(%d,%d,%d)", nTeamRef, nTeam, nPlayer);
        return NEED_BACKUP;
    }
    int last = Get_Depth_Player(nTeamRef, position, STARTERS_AT_POSITION[position] - 1);
    int32_t reference = last == NO_PLAYER ? 0 : Worth_Of(nTeamRef, last);
    if (Worth_Of(nTeam, nPlayer) >= reference) return NEED_STARTER;
    return Years_To_Peak(nTeam, nPlayer) > 0 ? NEED_YOUNG : NEED_BACKUP;
}

int32_t Get_Roster_Value(int nTeam) {
    if (!Team_In_Range(nTeam)) {
        Log_Error("Invalid team in Get_Roster_Value(%d)", nTeam);
        return 0;
    }
    int32_t sum = 0;
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        if (Player_Record(nTeam, s).vital[VS_ID] != 0) sum += Trade_Value_Of(nTeam, s, Burden_Of(nTeam, s));
    }
    return 1000 * sum;
}
