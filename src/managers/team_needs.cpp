// How badly each team needs a starter, a backup and a young player at each
// position, measured against the league's mean need.
#include "database/arithmetic.h"
#include "database/team_record.h"
#include "managers/player_valuation.h"
#include "managers/valuation_support.h"
#include "shell/error_log.h"

namespace {

// The worth and potential of every occupied slot of one team, computed once.
struct ROSTER_WORTH {
    int32_t worth[PLAYERS_PER_TEAM];
};

int32_t Worth_Or_Zero(const ROSTER_WORTH& roster, int nPlayer) {
    return nPlayer == NO_PLAYER ? 0 : roster.worth[nPlayer];
}

int32_t Starter_Need(int nTeam, const ROSTER_WORTH& roster, int position, int32_t record) {
    int last = Get_Depth_Player(nTeam, position, STARTERS_AT_POSITION[position] - 1);
    int reserve = Get_Depth_Player(nTeam, position, STARTERS_AT_POSITION[position]);
    if (last == NO_PLAYER || reserve == NO_PLAYER) return 1200;
    int32_t weight = POSITION_WEIGHT[position];
    int32_t e = Max(0, Mul_Div(1000, Worth_Or_Zero(roster, last), weight));
    int32_t h = Max(0, Mul_Div(1000, Worth_Or_Zero(roster, reserve), weight));
    return Mul_Div(Max(2000 - e, 1200 - h / 3), 1000 - record, 1000);
}

int32_t Backup_Need(int nTeam, const ROSTER_WORTH& roster, int position) {
    int32_t sum = 0;
    int seen = 0;
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        const PLAYER_RECORD& player = Player_Record(nTeam, s);
        if (player.vital[VS_ID] == 0 || player.vital[VS_POSITION] != position) continue;
        if (seen++ >= STARTERS_AT_POSITION[position]) sum += Max(0, roster.worth[s]);
    }
    int32_t depth = POSITION_WEIGHT[position] * (DEPTH_TARGET[position] - STARTERS_AT_POSITION[position]);
    return 1700 - Mul_Div(2000, sum, depth);
}

int32_t Youth_Need(int nTeam, const ROSTER_WORTH& roster, int position, int32_t record) {
    int32_t sum = 0;
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        const PLAYER_RECORD& player = Player_Record(nTeam, s);
        if (player.vital[VS_ID] == 0 || player.vital[VS_POSITION] != position) continue;
        int32_t age = player.vital[VS_AGE];
        if (age > 30) continue;
        int32_t worth = roster.worth[s];
        int32_t m = (Player_Potential_From_Worth(nTeam, s, worth) + worth) / 2 + 500;
        // Players in their late twenties count for less and less.
        if (age >= 26) m = Mul_Div(m, 31 - age, 9);
        sum += Max(m, 0);
    }
    int32_t depth = (2 * DEPTH_TARGET[position] - 1) * POSITION_WEIGHT[position];
    return Mul_Div(2000 - Mul_Div(2500, sum, depth), 1000 + record, 1000);
}

// The 42 raw needs of one team.
void Raw_Needs(int nTeam, int32_t raw[TEAM_NEEDS_SIZE]) {
    ROSTER_WORTH roster{};
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) roster.worth[s] = Get_Player_Worth(nTeam, s);
    // Winning teams look for starters now, losing teams build for later.
    int32_t record = 50 * (Get_Team_Record_Stat(nTeam, SR_LOSSES) - Get_Team_Record_Stat(nTeam, SR_WINS));
    for (int p = 0; p < NUM_POSITIONS; ++p) {
        raw[Need_Index(p, NEED_STARTER)] = Starter_Need(nTeam, roster, p, record);
        raw[Need_Index(p, NEED_BACKUP)] = Backup_Need(nTeam, roster, p);
        raw[Need_Index(p, NEED_YOUNG)] = Youth_Need(nTeam, roster, p, record);
    }
}

// A raw need against the league's total of that need, mapped onto 600..2000.
int32_t Relative_Need(int32_t raw, int32_t leagueTotal, int teams, int position) {
    // A league total that is not positive gives no mean to measure against:
    // the need is the lowest.
    int32_t g = leagueTotal > 0 ? Mul_Div(1000 * teams, raw, leagueTotal) : 0;
    if (g < 1200)
        g = Max(g / 2 + 600, 600);
    else if (g > 1400)
        g = Min((g - 1400) / 2 + 1400, 2000);
    return position >= POS_K ? Mul_Div(g, 3, 4) : g;
}

} // namespace

void Get_Team_Needs(int nTeam, TEAM_NEEDS& needs) {
    int teams = Count_Teams();
    if (nTeam < 0 || nTeam >= teams) {
        Log_Error("Invalid team in Get_Team_Needs(%d)", nTeam);
        // The needs of a team exactly at the league's mean.
        for (int i = 0; i < TEAM_NEEDS_SIZE; ++i) needs.need[i] = Relative_Need(1, 1, 1, i % NUM_POSITIONS);
        return;
    }
    int32_t total[TEAM_NEEDS_SIZE] = {};
    int32_t own[TEAM_NEEDS_SIZE] = {};
    int32_t raw[TEAM_NEEDS_SIZE];
    for (int t = 0; t < teams; ++t) {
        Raw_Needs(t, raw);
        for (int i = 0; i < TEAM_NEEDS_SIZE; ++i) {
            total[i] += raw[i];
            if (t == nTeam) own[i] = raw[i];
        }
    }
    for (int i = 0; i < TEAM_NEEDS_SIZE; ++i)
        needs.need[i] = Relative_Need(own[i], total[i], teams, i % NUM_POSITIONS);
}
