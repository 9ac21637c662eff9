/*
 * Holds the two fixed season patterns as constant tables and hands them out by league size or one
 * entry at a time. The games name template positions, not teams; the schedule builder first lays
 * teams on the positions, then swaps whole blocks of them, and only then reads the weeks. Week
 * tables, division sizes, first-season positions and block starts of a pattern all use the same
 * position numbering, so they have to change together. Well_Formed tests much of that agreement at
 * compile time, which lets the builder index by these values directly.
 */
#include "season/schedule_templates.h"

#include "platform/error_log.h"

namespace {

// Pads a week to the full row width. Both sides are NO_POSITION because the builder tests only the
// home side before it skips a slot.
constexpr TEMPLATE_GAME BYE = {NO_POSITION, NO_POSITION};

// Visitor-home pairs per week.
// clang-format off
constexpr TEMPLATE_WEEK WEEKS_2002[TEMPLATE_WEEKS] = {
    {{{29, 18}, { 2,  3}, {26, 24}, {15, 11}, {14, 10}, {22, 25}, {16,  4}, {27,  1},  // week 0
      {31, 17}, { 9, 23}, { 5,  6}, {21, 20}, {30, 12}, {28, 13}, {19,  7}, { 8,  0}}},
    {{{24, 22}, {11, 10}, { 4, 19}, { 1,  5}, { 6, 14}, {25, 21}, { 0,  2}, {27, 23},  // week 1
      {20,  9}, {31, 30}, {18, 28}, { 3, 26}, { 7, 15}, {13, 29}, {12,  8}, {16, 17}}},
    {{{10,  4}, { 2,  1}, {23, 26}, {14,  0}, {21, 24}, {19, 16}, { 5,  7}, {15, 31},  // week 2
      { 3, 13}, {25, 27}, {17, 29}, {30, 18}, {11, 22}, {28, 20}, BYE, BYE}},
    {{{21, 27}, {23, 25}, { 1, 14}, {24,  3}, {19, 28}, { 7, 16}, {10,  8}, { 2,  6},  // week 3
      {18, 31}, {20, 11}, { 4, 12}, { 0, 15}, {26, 30}, {13,  9}, BYE, BYE}},
    {{{20, 22}, {12,  3}, {18, 19}, {17,  4}, {11,  5}, { 0,  1}, { 8, 21}, {31, 23},  // week 4
      {14,  2}, {15, 13}, {28, 29}, {16,  6}, { 9, 10}, {25, 24}, BYE, BYE}},
    {{{ 8, 11}, {23, 19}, { 6,  4}, { 9,  5}, {27, 26}, {25,  0}, {22, 18}, {21, 17},  // week 5
      { 3,  7}, {14, 15}, {10, 20}, {12, 28}, { 1, 13}, {29, 30}, BYE, BYE}},
    {{{23, 22}, {24, 27}, {30, 28}, { 3,  1}, {29, 21}, {26,  2}, {20, 16}, {13, 14},  // week 6
      { 6,  9}, {15, 12}, { 7, 10}, {17, 25}, {19, 31}, { 5,  8}, BYE, BYE}},
    {{{27,  3}, { 4, 11}, {30, 19}, {12, 14}, {24, 26}, {22, 21}, {10,  2}, {20, 23},  // week 7
      { 8,  9}, {31, 29}, {13,  0}, { 7,  6}, { 5, 17}, {18, 16}, BYE, BYE}},
    {{{ 9, 22}, { 0,  3}, {16, 24}, { 8, 10}, {19, 27}, { 4,  5}, {26, 20}, {11,  7},  // week 8
      { 2, 15}, {17, 30}, {28, 31}, {29, 12}, { 6, 18}, { 1, 25}, BYE, BYE}},
    {{{27, 25}, { 7,  4}, {15, 28}, {18, 26}, { 5, 16}, {22,  8}, {21, 23}, {11,  9},  // week 9
      {17,  6}, {30, 31}, {14, 29}, { 0, 24}, { 1,  2}, {12, 13}, BYE, BYE}},
    {{{ 8,  4}, {19,  5}, { 3, 14}, { 9,  1}, {25, 26}, {17, 18}, {31, 16}, {21, 22},  // week 10
      {10, 11}, {23, 20}, {29, 15}, {13, 30}, { 6,  7}, { 2, 27}, { 0, 12}, {24, 28}}},
    {{{15,  1}, {26,  0}, {10, 21}, { 3,  2}, {27, 24}, { 6, 19}, {11,  8}, {22, 23},  // week 11
      { 4,  9}, {25, 20}, {14, 30}, {12, 31}, {28, 17}, {18,  7}, { 5, 13}, {16, 29}}},
    {{{ 0, 27}, {17, 19}, { 8,  6}, { 1,  3}, { 9, 11}, {23, 10}, {24, 25}, {31, 14},  // week 12
      {22, 26}, { 4, 18}, { 7,  5}, {13, 15}, {30, 29}, {28, 16}, {20, 21}, { 2, 12}}},
    {{{ 5,  4}, {28, 14}, { 3,  0}, {29, 19}, { 7,  8}, {22, 20}, {18, 17}, {11, 23},  // week 13
      {10,  6}, {21,  9}, {27, 31}, {16, 30}, {12, 15}, {13,  2}, {26, 25}, {24,  1}}},
    {{{30, 22}, {15,  3}, { 2, 24}, { 6, 11}, { 5, 10}, {20, 27}, {12,  1}, {26, 21},  // week 14
      {17, 16}, {23,  8}, { 9,  7}, {14, 13}, {19, 18}, {25, 29}, {31, 28}, { 0,  4}}},
    {{{ 1, 26}, {29, 31}, {16, 19}, { 7, 17}, {24, 23}, { 4,  6}, {27, 22}, {21, 11},  // week 15
      { 3, 25}, {18,  5}, {15, 14}, {28, 30}, {10,  9}, {13, 12}, { 2,  0}, { 8, 20}}},
    {{{16, 18}, {14, 12}, { 9,  8}, {19, 17}, { 4,  7}, {11,  3}, {22, 10}, {26, 27},  // week 16
      { 1,  0}, {23, 21}, { 6,  5}, {25,  2}, {31, 13}, {30, 15}, {20, 24}, {29, 28}}},
};

// With 31 teams at most 15 games fit into a week, so every row ends in at least one BYE. Rows with
// two have 14 games and leave three teams off.
constexpr TEMPLATE_WEEK WEEKS_2001[TEMPLATE_WEEKS] = {
    {{{26,  3}, { 4,  9}, {14, 10}, {22, 19}, {24, 23}, {11, 13}, {28, 21}, { 1,  2},  // week 0
      { 7,  8}, {25,  6}, {27, 17}, {18, 15}, {30, 29}, { 0,  5}, {16, 12}, BYE}},
    {{{19, 24}, { 9,  5}, {12,  1}, { 3,  0}, {29, 26}, {23, 16}, {17, 22}, {20, 18},  // week 1
      { 4, 28}, {30, 27}, { 2, 11}, { 8, 25}, {13, 14}, {10,  7}, {21,  6}, BYE}},
    {{{28, 30}, {21, 25}, { 6,  9}, {24, 10}, {15, 19}, { 3,  1}, {16, 13}, {11,  0},  // week 2
      { 5,  8}, { 2,  4}, {27, 29}, {17, 14}, {12, 20}, {18, 23}, BYE, BYE}},
    {{{ 7,  3}, { 0, 27}, {22, 21}, { 1,  4}, {26, 16}, {13, 18}, {23, 28}, {30, 20},  // week 3
      { 9, 15}, {10,  8}, {14, 11}, { 6, 12}, {19, 17}, {29,  2}, BYE, BYE}},
    {{{25, 30}, {15, 10}, { 4,  0}, {21, 26}, {18, 16}, {20, 17}, { 9,  7}, { 5,  6},  // week 4
      { 8, 14}, {13, 12}, { 2,  3}, {23, 22}, {28, 29}, {27, 24}, BYE, BYE}},
    {{{29, 30}, {20, 25}, {10,  9}, { 6, 23}, {22,  5}, { 7, 13}, {16, 27}, {24, 21},  // week 5
      {15,  4}, {26, 28}, { 0,  2}, {12, 14}, {11,  1}, {18, 19}, BYE, BYE}},
    {{{ 3,  8}, {25,  9}, { 6, 10}, { 5, 24}, { 4,  1}, {30, 26}, {27,  2}, { 7, 22},  // week 6
      {28, 18}, {12, 15}, {13, 20}, {23, 21}, {19, 11}, {17, 16}, BYE, BYE}},
    {{{29, 25}, { 9, 24}, { 1, 13}, {26, 27}, {21, 22}, { 2, 28}, { 8,  6}, {20, 19},  // week 7
      { 4, 12}, {11, 17}, { 3, 15}, { 0, 14}, {16, 18}, { 5,  7}, BYE, BYE}},
    {{{ 4, 30}, {10, 25}, {22, 23}, { 8,  5}, {28,  0}, {19, 16}, { 6,  7}, {17, 20},  // week 8
      {24, 29}, {13, 15}, {14, 18}, { 1,  3}, { 2, 26}, {12, 11}, BYE, BYE}},
    {{{19, 30}, {23, 25}, { 7, 10}, {22, 24}, { 0,  1}, {28, 27}, { 3,  4}, {13,  2},  // week 9
      { 9,  8}, {15, 12}, {21, 17}, {16, 20}, {26, 29}, {11, 14}, { 6,  5}, BYE}},
    {{{25, 22}, {29, 28}, {10,  6}, {14,  3}, { 5,  9}, {17, 19}, {30, 23}, { 2,  0},  // week 10
      { 1, 26}, {15, 11}, { 8,  7}, {24, 20}, {18, 12}, {27,  4}, {16, 21}, BYE}},
    {{{23, 24}, {12, 19}, { 0,  3}, { 9, 10}, { 7,  5}, {29,  1}, {14, 13}, {18, 17},  // week 11
      {30, 28}, { 6,  8}, {20, 15}, {26,  4}, {11, 16}, {25, 21}, {22, 27}, BYE}},
    {{{17, 13}, {27, 30}, {24, 25}, {22,  9}, { 5, 10}, {12,  0}, {28, 26}, { 4,  2},  // week 12
      {21,  7}, { 1,  6}, {15, 14}, {19, 18}, {20, 11}, { 3, 29}, {23,  8}, BYE}},
    {{{26, 30}, {28,  3}, { 8,  9}, {16, 19}, {25, 23}, {29, 27}, { 5, 21}, {10,  4},  // week 13
      {15, 17}, {24, 22}, {18, 20}, { 2,  7}, {13, 11}, {14, 12}, { 1,  0}, BYE}},
    {{{20, 16}, {11, 15}, { 4,  3}, {22, 25}, { 8, 10}, {21, 24}, {30,  1}, {12, 13},  // week 14
      { 9,  2}, {17, 18}, { 0, 29}, {19, 14}, {23,  5}, { 7,  6}, {27, 26}, BYE}},
    {{{ 0,  4}, {17, 29}, { 5, 11}, { 3, 30}, {10, 23}, {15, 13}, {14, 16}, {24,  7},  // week 15
      {26, 22}, {25, 18}, {27, 28}, { 9,  6}, {19, 20}, { 8, 21}, { 2,  1}, BYE}},
    {{{ 6, 22}, { 7,  9}, {29, 19}, {25, 24}, {21, 23}, {10,  5}, { 1, 27}, {30,  0},  // week 16
      { 3,  2}, {20, 28}, {13,  8}, {16, 17}, {14, 15}, {11, 12}, {18, 26}, BYE}},
};
// clang-format on

constexpr int8_t FIRST_SEASON_2002[32] = {31, 22, 9, 3,  23, 24, 11, 10, 19, 13, 27, 25, 7,  5,  6, 14,
                                          1,  26, 0, 21, 18, 2,  12, 16, 8,  15, 29, 30, 28, 20, 4, 17};
// Indexed by team number, giving the position: team 0 goes to position 20, team 1 to position 30.
// Each position must occur exactly once, since a repeated one would overwrite a team and leave
// another position empty.
constexpr int8_t FIRST_SEASON_2001[31] = {20, 30, 6,  3,  28, 25, 9,  10, 19, 12, 24, 23, 1,  8, 13, 0,
                                          21, 4,  26, 16, 2,  11, 17, 7,  15, 29, 14, 27, 22, 5, 18};

// The divisions of four (2002) or the two divisions of five of the first
// conference and the three of the second (2001).
constexpr std::array<int8_t, MAX_BLOCK_CHOICES> BLOCKS_2002[TEMPLATE_CONFERENCES] = {
    {{0, 4, 8, 12, 0, 4, 8, 12}},
    {{16, 20, 24, 28, 16, 20, 24, 28}},
};
// The first conference has only two starts because its middle division, positions 5 to 10, has six
// teams and cannot trade places with a block of five. Starts are repeated equally often, so each
// is equally likely to be drawn: 0 and 11 three times each, the others twice. Entries beyond the
// sixth are zero-filled and must stay outside the range of the draw.
constexpr std::array<int8_t, MAX_BLOCK_CHOICES> BLOCKS_2001[TEMPLATE_CONFERENCES] = {
    {{0, 11, 0, 11, 0, 11}},
    {{16, 21, 26, 16, 21, 26}},
};

// The eight division sizes add up to 32 positions, and each run of four begins at one of the
// starts in BLOCKS_2002. The 8 before the block table is the number of starts a draw chooses from,
// each division appearing twice in its conference's row.
constexpr SCHEDULE_TEMPLATE TEMPLATE_2002 = {
    32, 16, WEEKS_2002, 8, {{4, 4, 4, 4, 4, 4, 4, 4}}, FIRST_SEASON_2002, 4, 4, 8, BLOCKS_2002};
// The sizes place the divisions at 0, 5, 11, 16, 21 and 26. The blocks are five positions long,
// and draws are limited to the six filled entries of a row.
constexpr SCHEDULE_TEMPLATE TEMPLATE_2001 = {
    31, 15, WEEKS_2001, 6, {{5, 6, 5, 5, 5, 5}}, FIRST_SEASON_2001, 5, 3, 6, BLOCKS_2001};

// Every position of a game slot is a position of the pattern or, in the empty
// slots at the end of a week, NO_POSITION on both sides; so a lookup never
// gives anything else and the builder needs no check of its own.
constexpr bool Well_Formed(const SCHEDULE_TEMPLATE& t) {
    for (int w = 0; w < TEMPLATE_WEEKS; ++w) {
        // Reset for each week; once an empty slot has been met, a later game in the same week is
        // an error.
        bool bEmptySeen = false;
        for (int g = 0; g < TEMPLATE_GAME_SLOTS; ++g) {
            const TEMPLATE_GAME& game = t.weeks[w][g];
            // Only a slot empty on both sides counts as a bye. A slot with one side missing falls
            // through to the range test and fails there.
            if (game.visitor == NO_POSITION && game.home == NO_POSITION) {
                bEmptySeen = true;
                continue;
            }
            // The loop runs over the full row width, beyond gameSlots, because the builder stops
            // at gameSlots: a game in the sixteenth slot of a 2001 week would otherwise be dropped
            // unnoticed.
            if (bEmptySeen || g >= t.gameSlots) return false;
            if (game.visitor < 0 || game.visitor >= t.teams || game.home < 0 || game.home >= t.teams)
                return false;
        }
    }
    int positions = 0;
    for (int d = 0; d < t.divisions; ++d) positions += t.divisionSizes[d];
    // The builder walks the positions division by division using these sizes, so a larger sum
    // would take it past the last team and a smaller one would leave positions unexamined.
    if (positions != t.teams) return false;
    for (int c = 0; c < TEMPLATE_CONFERENCES; ++c) {
        for (int i = 0; i < t.blockChoices; ++i) {
            // A whole block must fit behind its start: 26 + 5 = 31 just fits the 2001 pattern.
            // Only the first blockChoices entries are tested, as the others are not drawn.
            if (t.blockStarts[c][i] < 0 || t.blockStarts[c][i] + t.blockSize > t.teams) return false;
        }
    }
    return true;
}
// A table edit that breaks one of these rules stops the build instead of producing a faulty
// season.
static_assert(Well_Formed(TEMPLATE_2002));
static_assert(Well_Formed(TEMPLATE_2001));

// Gives a template position, not a team number; for week 0, game 0 of the 2002 pattern that is 29
// for the visitor and 18 for the home side. The name is that of the public function, so the log
// shows which pattern was asked.
int Template_Lookup(const SCHEDULE_TEMPLATE& t, int week, int game, int side, const char* name) {
    // The game limit is the pattern's own, so game 15 is valid for 2002 but refused for 2001,
    // although the row has room for it.
    if (week < 0 || week >= TEMPLATE_WEEKS || game < 0 || game >= t.gameSlots || side < TEMPLATE_VISITOR ||
        side > TEMPLATE_HOME) {
        Log_Error("Invalid argument in %s(%d,%d,%d)", name, week, game, side);
        // An empty slot within range gives the same value without a log entry, so callers cannot
        // tell the two cases apart by the result.
        return NO_POSITION;
    }
    const TEMPLATE_GAME& g = t.weeks[week][game];
    return side == TEMPLATE_VISITOR ? g.visitor : g.home;
}

} // namespace

const SCHEDULE_TEMPLATE& Schedule_Template_2002() {
    return TEMPLATE_2002;
}
const SCHEDULE_TEMPLATE& Schedule_Template_2001() {
    return TEMPLATE_2001;
}

// The size must match exactly; for any other number the null result sends the builder to its
// random schedules. The pointer refers to a constant that lasts for the whole program, so the
// caller never frees it.
const SCHEDULE_TEMPLATE* Schedule_Template_For_Teams(int nTeams) {
    if (nTeams == TEMPLATE_2002.teams) return &TEMPLATE_2002;
    if (nTeams == TEMPLATE_2001.teams) return &TEMPLATE_2001;
    return nullptr;
}

// The week and game count from 0, and the side must be TEMPLATE_VISITOR or TEMPLATE_HOME.
int Get_2002_NFL_Schedule_Opponent(int week, int game, int side) {
    return Template_Lookup(TEMPLATE_2002, week, game, side, "Get_2002_NFL_Schedule_Opponent");
}

// Valid games run from 0 to 14 here, one fewer than in the 2002 pattern.
int Get_2001_NFL_Schedule_Opponent(int week, int game, int side) {
    return Template_Lookup(TEMPLATE_2001, week, game, side, "Get_2001_NFL_Schedule_Opponent");
}
