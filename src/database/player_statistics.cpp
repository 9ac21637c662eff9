// Season statistics as read by the rest of the program: the stored counters
// with the Predicted caps, the derived statistics 100..143, the ratings
// 200..223 computed from the Predicted line, the overall rating, the season
// worth and the returner scores.
#include "base/arithmetic.h"
#include "database/player_lines.h"
#include "database/player_record.h"
#include "platform/error_log.h"

// clang-format off
constexpr int32_t RATING_NORMS[NUM_POSITIONS][SEASON_STATS] = {
    {14, 12, 420, 240, 14, 2400, 16, 25, 65, 1, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0}, // QB
    {14, 12, 0, 0, 0, 0, 0, 140, 455, 4, 20, 110, 2, 3, 0, 0, 0, 0, 0, 0},     // RB
    {14, 12, 0, 0, 0, 0, 0, 0, 0, 0, 30, 270, 3, 2, 0, 0, 0, 0, 0, 0},         // TE
    {14, 12, 0, 0, 0, 0, 0, 2, 10, 0, 50, 600, 5, 2, 30, 540, 0, 30, 250, 0},  // WR
    {14, 11, 0, 0, 9, 0, 0, 115, 550, 0, 10, 100, 0, 0, 0, 0, 0, 0, 0, 0},     // T
    {14, 11, 0, 0, 13, 0, 0, 310, 1200, 0, 10, 100, 0, 0, 0, 0, 0, 0, 0, 0},   // G
    {14, 11, 0, 0, 17, 0, 0, 195, 680, 0, 10, 100, 0, 0, 0, 0, 0, 0, 0, 0},    // C
    {14, 12, 25, 12, 7, 1, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},          // DE
    {14, 12, 45, 18, 5, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},          // DT
    {14, 12, 60, 20, 3, 1, 7, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},          // LB
    {14, 12, 35, 5, 0, 0, 12, 3, 1, 0, 0, 0, 0, 0, 15, 275, 0, 15, 120, 0},    // CB
    {14, 12, 50, 5, 1, 0, 7, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},           // S
    {14, 12, 0, 0, 0, 0, 0, 0, 50, 49, 10, 9, 10, 8, 6, 4, 4, 2, 53, 0},       // K
    {14, 12, 50, 2000, 12, 60, 6, 480, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},    // P
};

// Each row pairs by index with the same row of POSITION_RATING_WEIGHTS. A 0 fills out a row of
// four ratings; it would select stored counter 0, but the weight beside it is 0 as well, so
// Weighted_Rating skips it. Keep the two tables in step.
constexpr int32_t POSITION_RATINGS[NUM_POSITIONS][5] = {
    {RATING_ACCURACY, RATING_DISTANCE, RATING_CONTROL, RATING_RED_ZONE, RATING_MOBILITY}, // QB
    {RATING_RUSHING, RATING_RECEIVING, RATING_DURABILITY, RATING_BLOCKING, RATING_HANDS}, // RB
    {RATING_RUSHING, RATING_RECEIVING, RATING_DURABILITY, RATING_BLOCKING, RATING_HANDS}, // TE
    {RATING_RUSHING, RATING_RECEIVING, RATING_DURABILITY, RATING_BLOCKING, RATING_HANDS}, // WR
    {RATING_PASS_BLOCKING, RATING_RUSH_BLOCKING, RATING_DISCIPLINE, RATING_ENDURANCE, 0}, // T
    {RATING_PASS_BLOCKING, RATING_RUSH_BLOCKING, RATING_DISCIPLINE, RATING_ENDURANCE, 0}, // G
    {RATING_PASS_BLOCKING, RATING_RUSH_BLOCKING, RATING_DISCIPLINE, RATING_ENDURANCE, 0}, // C
    {RATING_RUN_DEFENSE, RATING_PASS_RUSH, RATING_PASS_COVERAGE, RATING_TURNOVERS, 0},    // DE
    {RATING_RUN_DEFENSE, RATING_PASS_RUSH, RATING_PASS_COVERAGE, RATING_TURNOVERS, 0},    // DT
    {RATING_RUN_DEFENSE, RATING_PASS_RUSH, RATING_PASS_COVERAGE, RATING_TURNOVERS, 0},    // LB
    {RATING_RUN_DEFENSE, RATING_PASS_RUSH, RATING_PASS_COVERAGE, RATING_TURNOVERS, 0},    // CB
    {RATING_RUN_DEFENSE, RATING_PASS_RUSH, RATING_PASS_COVERAGE, RATING_TURNOVERS, 0},    // S
    {RATING_FG_ACCURACY, RATING_FG_DISTANCE, RATING_RELIABILITY, RATING_PUNTING, 0},      // K
    {RATING_FG_ACCURACY, RATING_FG_DISTANCE, RATING_RELIABILITY, RATING_PUNTING, 0},      // P
};

// Weights in per cent. The rows need not add up to 100: QB comes to 94, DT to 110 and P to 85, so
// the weighted sum is comparable within a position rather than across positions.
constexpr int32_t POSITION_RATING_WEIGHTS[NUM_POSITIONS][5] = {
    {29, 20, 15, 15, 15}, // QB
    {34, 10, 25, 10, 5},  // RB
    {0, 25, 25, 35, 5},   // TE
    {5, 50, 30, 5, 5},    // WR
    {40, 25, 10, 10, 0},  // T
    {38, 40, 10, 10, 0},  // G
    {40, 40, 10, 10, 0},  // C
    {35, 40, 10, 20, 0},  // DE
    {40, 40, 10, 20, 0},  // DT
    {45, 20, 20, 20, 0},  // LB
    {20, 15, 45, 25, 0},  // CB
    {25, 20, 35, 25, 0},  // S
    {35, 35, 15, 0, 0},   // K
    {0, 0, 0, 85, 0},     // P
};
// clang-format on

namespace {

// Position factors of the overall rating, per cent.
constexpr int32_t OVERALL_FACTORS[NUM_POSITIONS] = {86,  100, 100, 107, 70,  75, 75,
                                                    105, 104, 100, 100, 100, 75, 75};

// Indexed by selector minus RATING_ACCURACY. The blank entries hold the places of selectors
// without a rating, so every group starts at a multiple of five.
constexpr const char* RATING_LABELS[25] = {
    "Accuracy",      "Distance",      "Control",       "Red Zone",  "Mobility",
    "Rushing",       "Receiving",     "Durability",    "Blocking",  "Hands",
    "Pass Blocking", "Rush Blocking", "Discipline",    "Endurance", "",
    "Run Defense",   "Pass Rush",     "Pass Coverage", "Turnovers", "",
    "FG Accuracy",   "FG Distance",   "Reliability",   "Punting",   "",
};

// What each stored counter counts, by four-class position group.
constexpr const char* SEASON_STAT_LABELS[4][SEASON_STATS] = {
    {"G",    "GS",      "Att",    "Cmp", "Int",  "Yards", "TD", "Rushes", "Rush Yds", "Rush TD",
     "Rcpt", "Rec Yds", "Rec TD", "Fum", "KRet", "Yds",   "TD", "PRet",   "Yds",      "TD"},
    {"G",         "GS",      "", "", "Sk/4", "", "", "Rushes", "Rush Yds", "",
     "Penalties", "Pen Yds", "", "", "",     "", "", "",       "",         ""},
    {"G",         "GS",      "Tk", "Ast", "Sk/2", "FF",  "KD", "Int",  "FR",  "TD",
     "Penalties", "Pen Yds", "",   "",    "KRet", "Yds", "TD", "PRet", "Yds", "TD"},
    {"G",      "",      "Punts",  "Yards", "Inside20", "Long",  "TB",     "RetYds", "PAT Att", "PAT",
     "FGA<30", "FG<30", "FGA<40", "FG<40", "FGA<50",   "FG<50", "FGA50+", "FG50+",  "Lg FG",   ""},
};

// The typical tight end, against whom blocking size is measured.
constexpr int32_t TYPICAL_HEIGHT = 74;
// The inner step gives 5476 * 37 / 1000 = 202.6, rounded to 203, and 110 per cent of that is
// 223.3, rounded to 223. The assertion therefore also pins down that Mul_Div rounds to nearest;
// truncation would give 222.
constexpr int32_t TYPICAL_WEIGHT = Mul_Div(Mul_Div(74 * 74, 37, 1000), 110, 100);
static_assert(TYPICAL_WEIGHT == 223);

// Besides being the lower clamp, this is what a rating returns for a player whose group it does
// not apply to.
constexpr int32_t RATING_MIN = 50;
constexpr int32_t RATING_MAX = 100;

// Both hooks stay null until their setters are called, and a null hook counts as a worth of 0.
Worth_Function g_pProjectedWorth = nullptr;
Season_Worth_Function g_pStatisticalWorth = nullptr;

// One read of a player's statistics of one season type; the derived
// selectors evaluate their operands through the same context.
struct STAT_CONTEXT {
    int nTeam;
    int nPlayer;
    PLAYER_RECORD& record;
    // A const context protects the pointer and not the counters behind it, which is how Blocking
    // can store its result during a read.
    int32_t* pLine; // the type's 20 counters; never null here
    int type;
    int position;
    int group;
};

// Position and group are taken once here, so a context must not be kept across a change of the
// player's position.
STAT_CONTEXT Make_Context(int nTeam, int nPlayer, PLAYER_RECORD& record, int32_t* pLine, int type) {
    int position = record.vital[VS_POSITION];
    return {nTeam, nPlayer, record, pLine, type, position, Group_Of(position)};
}

// Declared ahead because Blocking and Raw_Rating call back into it for their operands.
int32_t Evaluate(const STAT_CONTEXT& c, int selector);

int32_t Stored(const STAT_CONTEXT& c, int stat) {
    int32_t value = c.pLine[stat];
    if (c.type == PREDICTED && c.group == GROUP_DEFENCE) {
        // A defender's predicted line may exaggerate; reads are held to what
        // his predicted games allow.
        int32_t games = c.pLine[0];
        // Only the value read is capped; the stored counter keeps its size. With 10 predicted
        // games a stored 75 in counter 2 reads as 60, and every derived statistic or rating built
        // on it sees 60 too.
        if (stat == 2) return Min(value, 6 * games);
        if (stat == 3) return Min(value, 3 * games);
        if (stat == 4) return Min(value, 2 * games);
    }
    return value;
}

// The rating norm of the player's own position (only read for valid positions).
int32_t Norm(const STAT_CONTEXT& c, int stat) {
    return RATING_NORMS[c.position][stat];
}

int32_t Blocking(const STAT_CONTEXT& c) {
    // Stat 3 of backs, receivers, tight ends and linemen carries the Blocking
    // rating in the Predicted line; everywhere else it is a real counter.
    bool bCached = c.type == PREDICTED && Caches_Blocking(c.position);
    // 0 stands for "not computed yet". Any other value is returned as stored, even if the counters
    // behind it have changed since; putting 0 back makes the next read compute it afresh.
    if (bCached && c.pLine[3] != 0) return c.pLine[3];
    auto S = [&c](int k) { return Evaluate(c, k); };
    int32_t weight = c.record.vital[VS_WEIGHT];
    int32_t height = c.record.vital[VS_HEIGHT];
    // Weight above 270 earns nothing more, height above the typical costs points, and so does
    // skill with the ball. At weight 223 and height 74 with both ratings at 50, this is 0 + 0 - 33
    // + 125 = 92; at weight 270 the first term adds 16 and the sum is 108, which Evaluate clamps
    // to 100 on reading.
    int32_t r = Mul_Div(75, Min(weight, 270) - TYPICAL_WEIGHT, TYPICAL_WEIGHT) +
                Mul_Div(50, TYPICAL_HEIGHT - height, TYPICAL_HEIGHT) -
                (S(RATING_RUSHING) + S(RATING_RECEIVING)) / 3 + 125;
    if (bCached) c.pLine[3] = r;
    return r;
}

// A rating before the final clamp to 50..100.
int32_t Raw_Rating(const STAT_CONTEXT& c, int rating) {
    // Operands go through Evaluate, so the predicted caps apply to them and a rating used inside
    // another one arrives already clamped.
    auto S = [&c](int k) { return Evaluate(c, k); };
    auto T = [&c](int k) { return Norm(c, k); };
    // The passing ratings grow with the attempts (Q + 100 with Q the attempts
    // factor) and are held to a third of the attempts above 50.
    auto Attempts_Factor = [&S]() { return Square_Root(Mul_Div(S(2), 10000, 400)) + 100; };
    // 30 attempts allow at most 60, and a rating of 100 needs 150 attempts.
    auto Attempts_Cap = [&S]() { return S(2) / 3 + 50; };
    switch (rating) {
    case RATING_ACCURACY: {
        // With 240 completions in 400 attempts selector 102 is 1500; times 1.3 that is 1950, then
        // 25 * 1550 / 1000 rounds to 39 and the rating is 89.
        int32_t g = Mul_Div(S(102), Attempts_Factor(), 200);
        g = Mul_Div(g, 1300, 1000);
        g = Mul_Div(25, g - 400, 1000);
        return Min(g + 50, Attempts_Cap());
    }
    case RATING_DISTANCE: {
        // Measures yardage against completion rate, so a short passer who completes much scores
        // low. 2800 yards on the same 240 of 400 give 1000 / 1500 = 667 per mille, which becomes
        // 17 and a rating of 81.
        int32_t m = Mul_Div(1000, S(104), S(102));
        m = Mul_Div(m, Attempts_Factor(), 200);
        m = Mul_Div(25, m, 1000);
        return Min(m + 64, Attempts_Cap());
    }
    case RATING_CONTROL: {
        // 12 interceptions in 400 attempts leave selector 108 at 1625; times 1.5 gives 2438, then
        // (2438 - 950) * 25 / 1000 rounds to 37 and the rating is 87.
        int32_t o = Mul_Div(S(108), Attempts_Factor(), 200);
        o = Mul_Div(o, 1500, 1000);
        o = Mul_Div(o - 950, 25, 1000);
        return Min(o + 50, Attempts_Cap());
    }
    case RATING_RED_ZONE: {
        // 24 touchdowns in 400 attempts make selector 106 1200, which adds 30 for a rating of 85.
        int32_t u = Mul_Div(S(106), Attempts_Factor(), 200);
        u = Mul_Div(u, 25, 1000);
        return Min(u + 55, Attempts_Cap());
    }
    case RATING_MOBILITY:
        // The 100 under the root sets the level at 60 for one yard per rush. 300 yards on 50
        // rushes give the root of 1100, 33, and a rating of 83.
        return Square_Root((S(8) - S(7)) * 4 + 100) + 50;
    case RATING_RUSHING:
        if (c.group != GROUP_SKILL) return RATING_MIN;
        return Square_Root(S(8) + S(7)) + 55;
    case RATING_RECEIVING:
        if (c.group != GROUP_SKILL) return RATING_MIN;
        // Selector 113 is in tenths of a yard, so the limit of 1000 stops rewarding averages above
        // 20 yards a catch. 50 catches for 600 yards give the root of 600 + 600 + 100, 36, and a
        // rating of 86.
        return Square_Root(Min(1000, S(113) * 5) + S(11) + 100) + 50;
    case RATING_DURABILITY: {
        if (c.group != GROUP_SKILL) return RATING_MIN;
        // The workload: every touch counts 3 and every full 10 receiving yards 3 more. 200 touches
        // and 500 receiving yards give 750, the root of 1600 is 40 and the rating 90.
        int32_t a = (S(11) / 10) * 3 + S(111) * 3;
        return Square_Root(2 * a + 100) + 50;
    }
    case RATING_BLOCKING:
        return Blocking(c);
    case RATING_HANDS: {
        if (c.group != GROUP_SKILL) return RATING_MIN;
        // Catches and returns weigh three times as much as attempts and rushes, and the 10 keeps
        // the divisor above 0 for a player who never touched the ball. With n at 400 and 3
        // fumbles, h is 990 and the rating 660 - 567 = 93.
        int32_t n = S(2) + S(7) + 3 * S(10) + 3 * S(137) + 10;
        int32_t h = Mul_Div(1000, n - S(13) - 1, n);
        return Max(RATING_MIN, (2 * h) / 3 - 567);
    }
    case RATING_PASS_BLOCKING: {
        if (c.group != GROUP_LINE) return RATING_MIN;
        // Counter 4 per game and start, set against the same rate of the position's norm. Meeting
        // the norm exactly costs 25 points and gives 75; a counter of 0 gives 100.
        int32_t p = Mul_Div(1000, S(4), S(0) + S(1));
        int32_t t = Mul_Div(1000, T(4), T(0) + T(1));
        return 100 - Mul_Div(25, Mul_Div(1000, p, t), 1000);
    }
    case RATING_RUSH_BLOCKING: {
        if (c.group != GROUP_LINE) return RATING_MIN;
        int32_t p = Mul_Div(1000, Mul_Div(1000, S(8), S(7)), Mul_Div(1000, T(8), T(7)));
        // Yards per rush relative to the norm. Both branches give 1000 at the norm, but above it
        // the slope is four times as steep: 1100 becomes 1400, which adds 35 instead of 28. Guards
        // start five points higher.
        return Mul_Div(25, p <= 1000 ? p : 4 * p - 3000, 1000) + (c.position == POS_G ? 55 : 50);
    }
    case RATING_DISCIPLINE: {
        if (c.group != GROUP_LINE) return RATING_MIN;
        // Penalties and penalty yards are added together and compared like the pass blocking
        // counter, so the norm gives 75 here as well.
        int32_t p = Mul_Div(1000, S(10) + S(11), S(0) + S(1));
        int32_t t = Mul_Div(1000, T(10) + T(11), T(0) + T(1));
        return 100 - Mul_Div(25, Mul_Div(1000, p, t), 1000);
    }
    case RATING_ENDURANCE: {
        if (c.group != GROUP_LINE) return RATING_MIN;
        // 25 games and starts make 500 + 500 = 1000. Weight above 299 and age above 28 scale that
        // down, lower values scale it up; exactly at 299 and 28 the rating is 1000 / 40 + 50 = 75.
        int32_t e = Mul_Div(500, S(0) + S(1), 25);
        e = Mul_Div(e + 500, 299, c.record.vital[VS_WEIGHT]);
        e = Mul_Div(e, 28, c.record.vital[VS_AGE]);
        return Min(e / 40 + 50, 100);
    }
    case RATING_RUN_DEFENSE: {
        if (c.group != GROUP_DEFENCE) return RATING_MIN;
        int32_t n = S(2) + S(3);
        // The two lines meet at 100 tackles and assists with 90. Beyond that a point costs five
        // tackles instead of two, so 100 is reached at 150.
        return Min(100, Min(n / 2 + 40, n / 5 + 70));
    }
    case RATING_PASS_RUSH: {
        if (c.group != GROUP_DEFENCE) return RATING_MIN;
        int32_t n = S(4) + 2 * S(5) + S(6) / 10;
        // The steep line holds up to n = 21, where both give 92; the flat one then needs n = 36
        // for 100.
        return Min(100, Min(2 * n + 50, n / 2 + 82));
    }
    case RATING_PASS_COVERAGE: {
        if (c.group != GROUP_DEFENCE) return RATING_MIN;
        int32_t n = 2 * S(6) + S(7);
        // Both lines give 95 at n = 45. There is no upper limit here, as the clamp in Evaluate
        // supplies it.
        return Min(n + 50, n / 3 + 80);
    }
    case RATING_TURNOVERS: {
        if (c.group != GROUP_DEFENCE) return RATING_MIN;
        // Half the starts are subtracted, so a regular must produce turnovers to hold his level: 2
        // interceptions, 1 forced fumble and 12 starts give 8 + 4 - 6 = 6 and a rating of 78.
        int32_t n = 4 * S(7) + 4 * S(5) + 2 * S(8) + 2 * S(9) + S(1) / (-2);
        return Min(100, Min(n + 72, n / 5 + 90));
    }
    case RATING_FG_ACCURACY: {
        int32_t f = S(122) / 5 - 75;
        // 800 per mille gives f = 85, which stands. Above about 93 the flatter line takes over, so
        // a perfect 1000 gives exactly 100. Games played set a floor: 14 games guarantee 54.
        return Max(S(0) / 2 + 47, Min(100, Min(f, f / 5 + 75)));
    }
    case RATING_FG_DISTANCE: {
        // Makes from 40 yards up, those from 50 counting double, against all attempts; the 4 keeps
        // the divisor above 0. With the kicker norms this is 2000 * 8 / 34 = 471, and 75 * (667 +
        // 500 + 471) / 1750 gives 70.
        int32_t i = Clamp(0, 1000, Mul_Div(2000, S(15) + 2 * S(17), S(121) + 4));
        int32_t h = Mul_Div(75, S(125) + S(126) + i, 1750);
        return Max(S(0) / 3 + 50, Min(100, h));
    }
    case RATING_RELIABILITY: {
        int32_t j = Mul_Div(1000, 5 * S(9) + S(0) + S(120),
                            5 * S(8) + 2 * Get_League_Value(LV_GAMES_PER_SEASON) + S(121) / 2);
        // A ratio of 1000 gives 166 - 73 = 93. The floor rises a point with each game, so 14 games
        // guarantee 59.
        return Max(j / 6 - 73, S(0) + 45);
    }
    case RATING_PUNTING:
        // Selector 114 is in tenths of a yard: 2000 yards on 50 punts read 400, which gives 88 - 5
        // = 83.
        return Max(Mul_Div(S(114), 220, 1000) - 5, 50);
    default:
        return RATING_MIN;
    }
}

// 214 and 219 are the gaps between the groups. Left out here, they reach the default branch of
// Evaluate and are logged.
bool Is_Rating(int selector) {
    return selector >= RATING_ACCURACY && selector <= RATING_PUNTING && selector != 214 && selector != 219;
}

// The position-weighted sum of a player's five ratings, read from the Predicted line.
int32_t Weighted_Rating(PLAYER_RECORD& record, int nTeam, int nPlayer) {
    int position = record.vital[VS_POSITION];
    if (!Valid_Position(position)) {
        Log_Error("Invalid position in Get_Weighted_Rating(%d)", position);
        return 0;
    }
    // Whatever season type the caller asked about, ratings come from the Predicted line.
    // Evaluating them may fill the cached Blocking of the player, so this read can write to the
    // record.
    STAT_CONTEXT predicted = Make_Context(nTeam, nPlayer, record, record.season[PREDICTED], PREDICTED);
    int32_t sum = 0;
    for (int i = 0; i < 5; ++i) {
        int32_t weight = POSITION_RATING_WEIGHTS[position][i];
        // Each product is rounded on its own before it is added; the sum is not clamped.
        if (weight != 0) sum += Mul_Div(Evaluate(predicted, POSITION_RATINGS[position][i]), weight, 100);
    }
    return sum;
}

int32_t Overall_Rating(const STAT_CONTEXT& c) {
    if (!Valid_Position(c.position)) {
        Log_Error("Invalid position in the overall rating (%d)", c.position);
        return 0;
    }
    int32_t v = Square_Root(g_pProjectedWorth ? g_pProjectedWorth(c.nTeam, c.nPlayer) : 0);
    // A worth of 2500 gives 50, and with the 35 and a factor of 100 per cent v is 85.
    v = Mul_Div(v + 35, OVERALL_FACTORS[c.position], 100);
    int32_t w = Weighted_Rating(c.record, c.nTeam, c.nPlayer);
    int32_t k = (v + w) / 2;
    // Squeezes the top of the scale twice. A sum of 190 averages 95 and becomes 47 + 45 = 92; a
    // sum of 240 becomes 105 here and 52 + 47 = 99 in the next step.
    if (k > 90) k = (v + w) / 4 + 45;
    return Min(100, k < 95 ? k : k / 2 + 47);
}

int32_t Returner_Score(const STAT_CONTEXT& c, int stat) {
    // For kickers and punters counters 15 and 18 hold field goal figures, not return yards, so
    // they must not be scored.
    if (c.group == GROUP_KICKING) return 0;
    return c.record.season[PREDICTED][stat] + c.record.season[LAST_SEASON][stat] / 10;
}

// Stored counters, ratings and derived statistics share one numbering. Formulas call back into
// this function, so a new one must not lead back to itself; Blocking, for example, reads Rushing
// and Receiving, and neither reads Blocking.
int32_t Evaluate(const STAT_CONTEXT& c, int selector) {
    if (selector >= 0 && selector < SEASON_STATS) return Stored(c, selector);
    if (Is_Rating(selector)) return Clamp(RATING_MIN, RATING_MAX, Raw_Rating(c, selector));
    auto S = [&c](int k) { return Evaluate(c, k); };
    switch (selector) {
    // clang-format off
    case 100: return (S(102) + S(104) + S(106) + S(108)) / 6;
    case 101: return Mul_Div(1000, S(3), S(2));
    // Selectors 102, 104, 106 and 108 are the passer rating's four components in thousandths, each
    // held to 0..2.375. Selector 100 adds them up in tenths of a point: four full components give
    // 9500 / 6 = 1583, that is 158.3.
    case 102: return Clamp(0, 2375, S(101) * 5 - 1500);
    case 103: return Mul_Div(100, S(5), S(2));
    case 104: return Clamp(0, 2375, Mul_Div(S(103) - 300, 25, 10));
    case 105: return Mul_Div(1000, S(6), S(2));
    case 106: return Clamp(0, 2375, S(105) * 20);
    case 107: return Mul_Div(1000, S(4), S(2));
    case 108: return Clamp(0, 2375, 2375 - S(107) * 25);
    // A scale of 10 in these averages keeps one decimal in an integer: 125 means 12.5.
    case 109: return Mul_Div(10, S(5), S(3));
    case 110: return Mul_Div(1, S(5), S(0));
    case 111: return S(7) + S(10);
    case 112: return Mul_Div(10, S(8), S(7));
    case 113: return Mul_Div(10, S(11), S(10));
    case 114: return Mul_Div(10, S(3), S(2));
    case 117: return Mul_Div(10, S(15), S(14));
    case 118: return Mul_Div(10, S(18), S(17));
    case 119: return Mul_Div(1000, S(9), S(8));
    case 120: return S(11) + S(13) + S(15) + S(17);
    case 121: return S(10) + S(12) + S(14) + S(16);
    case 122: return Mul_Div(1000, S(120), S(121));
    case 123: return Mul_Div(1000, S(11), S(10));
    case 124: return Mul_Div(1000, S(13), S(12));
    case 125: return Mul_Div(1000, S(15), S(14));
    case 126: return Mul_Div(1000, S(17), S(16));
    case 127: return Mul_Div(1000, S(11) + S(13), S(10) + S(12));
    case 128: return Mul_Div(1000, S(15) + S(17), S(14) + S(16));
    case 129: return S(11) + S(8);
    case 130: return S(12) + S(9);
    case 134: return S(121) + S(2);
    case 135: return S(129) + S(5) + S(138);
    case 136:
        // The scoring counter differs by group: 9 and 12 for the ball carriers, 9 alone for
        // defenders. Return touchdowns are added for both, and thrown ones are not counted.
        if (c.group == GROUP_SKILL || c.group == GROUP_LINE) return S(130) + S(139);
        if (c.group == GROUP_DEFENCE) return S(9) + S(139);
        return 0;
    case 137: return S(14) + S(17);
    case 138: return S(15) + S(18);
    case 139: return S(16) + S(19);
    case 140: return S(4) * 5;
    case 141: return S(4) * 25;
    case 142: return Mul_Div(1, S(4) * 25, S(0));
    case 143: return Mul_Div(10, S(2), S(0));
    // clang-format on
    case RATING_OVERALL:
        return Overall_Rating(c);
    case STAT_SEASON_WORTH: {
        int32_t worth = g_pStatisticalWorth ? g_pStatisticalWorth(c.nTeam, c.nPlayer, c.type) : 0;
        // Takes off 2 for each return yard, also when no worth function is set.
        return worth - Mul_Div(S(138), 2000, 1000);
    }
    case STAT_KICK_RETURNER:
        return Returner_Score(c, 15);
    case STAT_PUNT_RETURNER:
        return Returner_Score(c, 18);
    default:
        Log_Error("Unrecognized SEASON_STAT: %d", selector);
        return 0;
    }
}

} // namespace

void Set_Projected_Worth_Function(Worth_Function pFunction) {
    g_pProjectedWorth = pFunction;
}
void Set_Statistical_Worth_Function(Season_Worth_Function pFunction) {
    g_pStatisticalWorth = pFunction;
}

const char* Rating_Label(int rating) {
    // 224 is let through because the label table has a blank last entry for it.
    if (rating < RATING_ACCURACY || rating > 224) return "";
    return RATING_LABELS[rating - RATING_ACCURACY];
}

const char* Season_Stat_Label(int positionGroup, int stat) {
    if (positionGroup < GROUP_SKILL || positionGroup > GROUP_KICKING || stat < 0 || stat >= SEASON_STATS)
        return "";
    return SEASON_STAT_LABELS[positionGroup][stat];
}

// Not a pure read: asking for the Predicted Blocking, directly or through the overall rating, can
// fill counter 3 of that line.
int32_t Get_Season_Stat(int nTeam, int nPlayer, int type, int stat) {
    PLAYER_RECORD* pRecord = Checked_Player(nTeam, nPlayer, "Get_Season_Stat");
    if (!pRecord) return 0;
    // A history type without a row reads 0 for every selector.
    int32_t* pLine = Season_Line(*pRecord, type, "Get_Season_Stat");
    if (!pLine) return 0;
    return Evaluate(Make_Context(nTeam, nPlayer, *pRecord, pLine, type), stat);
}

int32_t Get_Weighted_Rating(int nTeam, int nPlayer) {
    PLAYER_RECORD* pRecord = Checked_Player(nTeam, nPlayer, "Get_Weighted_Rating");
    return pRecord ? Weighted_Rating(*pRecord, nTeam, nPlayer) : 0;
}

// Returns the rating as it reads afterwards, which can differ from the value asked for.
int32_t Set_Rating(int nTeam, int nPlayer, int rating, int32_t value) {
    PLAYER_RECORD* pRecord = Checked_Player(nTeam, nPlayer, "Set_Rating");
    if (!pRecord) return 0;
    int position = pRecord->vital[VS_POSITION];
    int32_t* pPredicted = pRecord->season[PREDICTED];
    // Ratings are set by moving the Predicted counters they derive from; a
    // rating that has no such counter for the player's position stays as it is.
    if (rating == RATING_BLOCKING && Caches_Blocking(position)) {
        // Stored unclamped, though reads hold it to 50..100. A value of 0 empties the cache, so
        // the read at the end computes the rating again.
        pPredicted[3] = value;
    } else if ((rating == RATING_PASS_BLOCKING || rating == RATING_RUSH_BLOCKING) &&
               Group_Of(position) == GROUP_LINE) {
        // Brings games and starts up to the linemen's norm, which also keeps the divisor of the
        // pass blocking rate above 0.
        pPredicted[0] = Max(pPredicted[0], 14);
        pPredicted[1] = Max(pPredicted[1], 11);
        // Tries rising counters until the rating passes the target. For a tackle with 14 games and
        // 11 starts and a target of 75, counter 4 at 8 still gives 78 and at 9 gives 75, so it
        // stops there. A target outside 50..100 on the far side is never met, and the counter then
        // keeps the last step tried.
        for (int32_t step = 0; step < 1000; ++step) {
            if (rating == RATING_PASS_BLOCKING) {
                pPredicted[4] = step;
                if (Get_Season_Stat(nTeam, nPlayer, PREDICTED, rating) <= value) break;
            } else {
                pPredicted[8] = step * 5;
                if (Get_Season_Stat(nTeam, nPlayer, PREDICTED, rating) >= value) break;
            }
        }
    }
    return Get_Season_Stat(nTeam, nPlayer, PREDICTED, rating);
}
