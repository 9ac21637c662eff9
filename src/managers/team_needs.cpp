// How badly each team needs a starter, a backup and a young player at each
// position, measured against the league's mean need.
#include "base/arithmetic.h"
#include "database/team_record.h"
#include "managers/player_valuation.h"
#include "managers/valuation_support.h"
#include "platform/error_log.h"

#include <algorithm>
#include <iterator>

namespace {

// The most starters any position has, and with them its first reserve.
constexpr int MAX_STARTERS = 3;
constexpr int DEPTH_LOOKED_AT = MAX_STARTERS + 1;
static_assert(std::ranges::max(STARTERS_AT_POSITION) <= MAX_STARTERS);

// One pass over a roster: the worth of every occupied slot; the first players
// of each position in roster order; the worth of each player beyond the
// starters' number, and the blend of worth and potential of each player up
// to 30 years old, summed by position.
struct ROSTER_SCAN {
    int32_t worth[PLAYERS_PER_TEAM];
    int inOrder[NUM_POSITIONS][DEPTH_LOOKED_AT];
    int32_t backup[NUM_POSITIONS];
    int32_t youth[NUM_POSITIONS];
};

void Scan_Roster(int nTeam, ROSTER_SCAN& scan) {
    scan = {};
    for (auto& slots : scan.inOrder) std::fill(std::begin(slots), std::end(slots), NO_PLAYER);
    int seen[NUM_POSITIONS] = {};
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        const PLAYER_RECORD& player = Player_Record(nTeam, s);
        if (player.vital[VS_ID] == 0) continue;
        int32_t worth = Get_Player_Worth(nTeam, s);
        scan.worth[s] = worth;
        int position = player.vital[VS_POSITION];
        if (!Known_Position(position)) continue;
        int depth = seen[position]++;
        if (depth < DEPTH_LOOKED_AT) scan.inOrder[position][depth] = s;
        if (depth >= STARTERS_AT_POSITION[position]) scan.backup[position] += Max(0, worth);
        int32_t age = player.vital[VS_AGE];
        if (age > 30) continue;
        int32_t m = (Player_Potential_From_Worth(nTeam, s, worth) + worth) / 2 + 500;
        // Players in their late twenties count for less and less.
        if (age >= 26) m = Mul_Div(m, 31 - age, 9);
        scan.youth[position] += Max(m, 0);
    }
}

// The depth-th player of a position: read from the scan while the depth
// order is the roster order, else from the installed line-up lookup.
int Depth_Player(int nTeam, const ROSTER_SCAN& scan, int position, int depth) {
    if (Depth_Follows_Roster_Order()) return scan.inOrder[position][depth];
    return Get_Depth_Player(nTeam, position, depth);
}

int32_t Worth_Or_Zero(const ROSTER_SCAN& scan, int nPlayer) {
    return nPlayer == NO_PLAYER ? 0 : scan.worth[nPlayer];
}

int32_t Starter_Need(int nTeam, const ROSTER_SCAN& scan, int position, int32_t record) {
    int last = Depth_Player(nTeam, scan, position, STARTERS_AT_POSITION[position] - 1);
    int reserve = Depth_Player(nTeam, scan, position, STARTERS_AT_POSITION[position]);
    if (last == NO_PLAYER || reserve == NO_PLAYER) return 1200;
    int32_t weight = POSITION_WEIGHT[position];
    int32_t e = Max(0, Mul_Div(1000, Worth_Or_Zero(scan, last), weight));
    int32_t h = Max(0, Mul_Div(1000, Worth_Or_Zero(scan, reserve), weight));
    return Mul_Div(Max(2000 - e, 1200 - h / 3), 1000 - record, 1000);
}

int32_t Backup_Need(const ROSTER_SCAN& scan, int position) {
    int32_t depth = POSITION_WEIGHT[position] * (DEPTH_TARGET[position] - STARTERS_AT_POSITION[position]);
    return 1700 - Mul_Div(2000, scan.backup[position], depth);
}

int32_t Youth_Need(const ROSTER_SCAN& scan, int position, int32_t record) {
    int32_t depth = (2 * DEPTH_TARGET[position] - 1) * POSITION_WEIGHT[position];
    return Mul_Div(2000 - Mul_Div(2500, scan.youth[position], depth), 1000 + record, 1000);
}

// The 42 raw needs of one team.
void Raw_Needs(int nTeam, int32_t raw[TEAM_NEEDS_SIZE]) {
    ROSTER_SCAN scan;
    Scan_Roster(nTeam, scan);
    // Winning teams look for starters now, losing teams build for later.
    int32_t record = 50 * (Get_Team_Record_Stat(nTeam, SR_LOSSES) - Get_Team_Record_Stat(nTeam, SR_WINS));
    for (int p = 0; p < NUM_POSITIONS; ++p) {
        raw[Need_Index(p, NEED_STARTER)] = Starter_Need(nTeam, scan, p, record);
        raw[Need_Index(p, NEED_BACKUP)] = Backup_Need(scan, p);
        raw[Need_Index(p, NEED_YOUNG)] = Youth_Need(scan, p, record);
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

// The raw needs kept while a Team_Needs_Cache is open.
struct NEEDS_CACHE {
    int openCount = 0;
    bool bKnown[LEAGUE_TEAMS] = {};
    int32_t raw[LEAGUE_TEAMS][TEAM_NEEDS_SIZE] = {};
};
NEEDS_CACHE g_Cache;

void Team_Raw_Needs(int nTeam, int32_t raw[TEAM_NEEDS_SIZE]) {
    if (g_Cache.openCount == 0) {
        Raw_Needs(nTeam, raw);
        return;
    }
    if (!g_Cache.bKnown[nTeam]) {
        Raw_Needs(nTeam, g_Cache.raw[nTeam]);
        g_Cache.bKnown[nTeam] = true;
    }
    std::copy(std::begin(g_Cache.raw[nTeam]), std::end(g_Cache.raw[nTeam]), raw);
}

// The raw needs of every league team and the league's totals of them.
struct LEAGUE_RAW_NEEDS {
    int teams;
    int32_t raw[LEAGUE_TEAMS][TEAM_NEEDS_SIZE];
    int32_t total[TEAM_NEEDS_SIZE];
};

void League_Raw_Needs(LEAGUE_RAW_NEEDS& league) {
    league.teams = Count_Teams();
    std::fill(std::begin(league.total), std::end(league.total), 0);
    for (int t = 0; t < league.teams; ++t) {
        Team_Raw_Needs(t, league.raw[t]);
        for (int i = 0; i < TEAM_NEEDS_SIZE; ++i) league.total[i] += league.raw[t][i];
    }
}

void Relative_Needs(const LEAGUE_RAW_NEEDS& league, int nTeam, TEAM_NEEDS& needs) {
    for (int i = 0; i < TEAM_NEEDS_SIZE; ++i)
        needs.need[i] = Relative_Need(league.raw[nTeam][i], league.total[i], league.teams, i % NUM_POSITIONS);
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
    LEAGUE_RAW_NEEDS league;
    League_Raw_Needs(league);
    Relative_Needs(league, nTeam, needs);
}

void Get_League_Needs(TEAM_NEEDS (&needs)[LEAGUE_TEAMS]) {
    LEAGUE_RAW_NEEDS league;
    League_Raw_Needs(league);
    for (int t = 0; t < league.teams; ++t) Relative_Needs(league, t, needs[t]);
}

Team_Needs_Cache::Team_Needs_Cache() {
    if (g_Cache.openCount++ == 0) std::fill(std::begin(g_Cache.bKnown), std::end(g_Cache.bKnown), false);
}

Team_Needs_Cache::~Team_Needs_Cache() {
    --g_Cache.openCount;
}

void Forget_Team_Needs(int nTeam) {
    if (nTeam >= 0 && nTeam < LEAGUE_TEAMS) g_Cache.bKnown[nTeam] = false;
}
