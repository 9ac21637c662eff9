// The record of one game: at once the live state while it is played and, once
// it is over, the box score, the team statistics and the list of scoring plays.
// Its bytes are one game slot of the universe block and so part of the file
// format; the packed words are read and written only through the accessors.
#pragma once

#include "database/universe.h"

#include <cstddef>
#include <cstdint>
#include <new>

inline constexpr int GAME_SIDES = 2; // index 0 the visitor, 1 the home team
inline constexpr int VISITOR_SIDE = 0;
inline constexpr int HOME_SIDE = 1;
inline constexpr int PLAYERS_ON_FIELD = 11;
inline constexpr int TEAM_GAME_STATS = 16;
inline constexpr int BOX_SCORE_ROWS = 16;
inline constexpr int BOX_SCORE_COLUMNS = 5;
inline constexpr int MAX_SCORING_PLAYS = 32;
inline constexpr uint8_t EMPTY_PLACE = 0xFF; // a lineup place or used-list entry without a player

// Down flag values.
enum DOWN_FLAG : int {
    DOWN_FIRST = 0,
    DOWN_SECOND = 1,
    DOWN_THIRD = 2,
    DOWN_FOURTH = 3,
    DOWN_TURNOVER = 4, // exists only for an instant
    DOWN_KICKOFF = 8,
    DOWN_SAFETY_KICK = 9,
    DOWN_KICK_CHANGE = 10,
    DOWN_CONVERSION = 11,
};

// What a play was (nResult of the play record).
enum PLAY_RESULT : int {
    RESULT_INCOMPLETE = 0,
    RESULT_COMPLETE = 1,
    RESULT_INTERCEPTED = 2,
    RESULT_SACKED = 3,
    RESULT_KNOCKED_DOWN = 4,
    RESULT_TD_PASS = 5,
    RESULT_INTERCEPTION_TD = 6,
    RESULT_SAFETY = 7,
    RESULT_RUN_LEFT = 8,
    RESULT_RUN_MIDDLE = 9,
    RESULT_RUN_RIGHT = 10,
    RESULT_TD_RUN = 11,
    RESULT_FUMBLE = 12,
    RESULT_FUMBLE_TD = 13,
    RESULT_FIELD_GOAL = 14,
    RESULT_FIELD_GOAL_MISSED = 15,
    RESULT_PUNT = 16,
    RESULT_PUNT_TOUCHBACK = 17,
    RESULT_PUNT_RETURN_TD = 18,
    RESULT_PUNT_FUMBLE = 19,
    RESULT_KICKOFF = 20,
    RESULT_KICKOFF_TOUCHBACK = 21,
    RESULT_KICKOFF_RETURN_TD = 22,
    RESULT_KICKOFF_FUMBLE = 23,
    RESULT_EXTRA_POINT = 24,
    RESULT_EXTRA_POINT_MISSED = 25,
    RESULT_CONVERSION_GOOD = 26,
    RESULT_CONVERSION_FAILED = 27,
    RESULT_PENALTY = 28,
    RESULT_NO_PLAY = 29,
};

// Formation codes (one per team for the play in progress).
enum FORMATION : int {
    LAST_SCRIMMAGE_FORMATION = 3,  // 0..3 offensive scrimmage formations
    LAST_DEFENSIVE_FORMATION = 10, // 4..10 defensive fronts
    FORMATION_KICKOFF = 11,
    FORMATION_PUNT = 12,
    FORMATION_FIELD_GOAL = 13,
    FORMATION_EXTRA_POINT = 14,
    FORMATION_KICKOFF_RETURN = 15,
    FORMATION_PUNT_RETURN = 16,
    FORMATION_FIELD_GOAL_BLOCK = 17,
    NUM_FORMATIONS = 18,
};

// Team game statistics, 16 per team.
enum TEAM_GAME_STAT : int {
    TGS_FIRST_DOWNS = 0,
    TGS_RUSHES = 1,
    TGS_RUSHING_YARDS = 2,
    TGS_PASS_ATTEMPTS = 3,
    TGS_COMPLETIONS = 4,
    TGS_PASSING_YARDS = 5,
    TGS_TURNOVERS = 6,
    TGS_SACKS = 7,
    TGS_PENALTIES = 8,
    TGS_PENALTY_YARDS = 9,
    TGS_THIRD_DOWN_ATTEMPTS = 10,
    TGS_THIRD_DOWN_CONVERSIONS = 11,
    TGS_FOURTH_DOWN_ATTEMPTS = 12,
    TGS_FOURTH_DOWN_CONVERSIONS = 13,
    TGS_TIME_OF_POSSESSION = 14,
};

struct PLAY_RECORD {
    int16_t elapsed; // game seconds when recorded as a scoring play
    uint8_t unused2[2];
    int32_t player1; // -1 none; 0 or unknown shows the team
    int32_t player2;
    uint32_t info; // yards, second value, side and result (accessors below)
};
static_assert(sizeof(PLAY_RECORD) == 16);
static_assert(offsetof(PLAY_RECORD, elapsed) == 0);
static_assert(offsetof(PLAY_RECORD, player1) == 4);
static_assert(offsetof(PLAY_RECORD, player2) == 8);
static_assert(offsetof(PLAY_RECORD, info) == 12);

struct GAME_RECORD {
    uint8_t teams[GAME_SIDES]; // visitor, home
    uint8_t unused2[2];
    int32_t score[GAME_SIDES];
    int32_t timeouts[GAME_SIDES]; // left in the current half
    int32_t formation[GAME_SIDES];
    int32_t year;
    int32_t week;
    int32_t kickoffTime; // 700 or more is an evening game
    int32_t temperature;
    int32_t weather;
    int32_t attendance;
    int16_t teamStats[GAME_SIDES][TEAM_GAME_STATS];
    int32_t boxIds[GAME_SIDES][BOX_SCORE_ROWS];
    int16_t box[GAME_SIDES][BOX_SCORE_ROWS][BOX_SCORE_COLUMNS];
    PLAY_RECORD play; // the current play
    PLAY_RECORD scoring[MAX_SCORING_PLAYS];
    uint32_t clock;     // scoring-play count, runoff, elapsed seconds (accessors below)
    uint32_t situation; // yards gained, ball position, to go, down and flags (accessors below)
    uint8_t possession; // team number of the offense
    uint8_t lineup[GAME_SIDES][PLAYERS_ON_FIELD];
    uint8_t unused1123;
};
static_assert(sizeof(GAME_RECORD) == GAME_RECORD_SIZE);
static_assert(offsetof(GAME_RECORD, teams) == 0);
static_assert(offsetof(GAME_RECORD, unused2) == 2);
static_assert(offsetof(GAME_RECORD, score) == 4);
static_assert(offsetof(GAME_RECORD, timeouts) == 12);
static_assert(offsetof(GAME_RECORD, formation) == 20);
static_assert(offsetof(GAME_RECORD, year) == 28);
static_assert(offsetof(GAME_RECORD, week) == 32);
static_assert(offsetof(GAME_RECORD, kickoffTime) == 36);
static_assert(offsetof(GAME_RECORD, temperature) == 40);
static_assert(offsetof(GAME_RECORD, weather) == 44);
static_assert(offsetof(GAME_RECORD, attendance) == 48);
static_assert(offsetof(GAME_RECORD, teamStats) == 52);
static_assert(offsetof(GAME_RECORD, boxIds) == 116);
static_assert(offsetof(GAME_RECORD, box) == 244);
static_assert(offsetof(GAME_RECORD, play) == 564);
static_assert(offsetof(GAME_RECORD, scoring) == 580);
static_assert(offsetof(GAME_RECORD, clock) == 1092);
static_assert(offsetof(GAME_RECORD, situation) == 1096);
static_assert(offsetof(GAME_RECORD, possession) == 1100);
static_assert(offsetof(GAME_RECORD, lineup) == 1101);
static_assert(offsetof(GAME_RECORD, unused1123) == 1123);
static_assert(alignof(GAME_RECORD) <= alignof(GAME_RECORD_BYTES));

// Game slot n (0..299) of the block seen as a game record; the caller checks n.
inline GAME_RECORD& Game_Record(int n) {
    return *std::launder(reinterpret_cast<GAME_RECORD*>(Universe().games[n].bytes));
}

// Packed fields: an unsigned field of `width` bits at `shift`, or a signed one
// read with sign extension. Values are stored modulo the field width.
namespace game_record_detail {
inline constexpr uint32_t Field(uint32_t word, int shift, int width) {
    return (word >> shift) & ((1u << width) - 1u);
}
inline constexpr int32_t Signed_Field(uint32_t word, int shift, int width) {
    uint32_t v = Field(word, shift, width);
    uint32_t sign = 1u << (width - 1);
    return static_cast<int32_t>(v ^ sign) - static_cast<int32_t>(sign);
}
inline constexpr uint32_t With_Field(uint32_t word, int shift, int width, int32_t value) {
    uint32_t mask = ((1u << width) - 1u) << shift;
    return (word & ~mask) | ((static_cast<uint32_t>(value) << shift) & mask);
}
} // namespace game_record_detail

// Clock word: bits 0-7 scoring plays recorded, 8-15 this play's runoff
// (signed), 16-31 elapsed game seconds (signed).
inline int Scoring_Count(const GAME_RECORD& g) {
    return static_cast<int>(game_record_detail::Field(g.clock, 0, 8));
}
inline void Set_Scoring_Count(GAME_RECORD& g, int n) {
    g.clock = game_record_detail::With_Field(g.clock, 0, 8, n);
}
inline int Runoff(const GAME_RECORD& g) {
    return game_record_detail::Signed_Field(g.clock, 8, 8);
}
inline void Set_Runoff(GAME_RECORD& g, int n) {
    g.clock = game_record_detail::With_Field(g.clock, 8, 8, n);
}
inline int Elapsed(const GAME_RECORD& g) {
    return game_record_detail::Signed_Field(g.clock, 16, 16);
}
inline void Set_Elapsed(GAME_RECORD& g, int n) {
    g.clock = game_record_detail::With_Field(g.clock, 16, 16, n);
}

// Situation word: bits 0-7 yards gained on the play, 8-15 ball position (yards
// to the goal the offense attacks), 16-23 yards to go (all signed), 24-28 down
// flag (signed), 29 clock stopped, 30 possession changes after the play, 31
// coin-toss result.
inline int Yards_Gained(const GAME_RECORD& g) {
    return game_record_detail::Signed_Field(g.situation, 0, 8);
}
inline void Set_Yards_Gained(GAME_RECORD& g, int n) {
    g.situation = game_record_detail::With_Field(g.situation, 0, 8, n);
}
inline int Ball_Position(const GAME_RECORD& g) {
    return game_record_detail::Signed_Field(g.situation, 8, 8);
}
inline void Set_Ball_Position(GAME_RECORD& g, int n) {
    g.situation = game_record_detail::With_Field(g.situation, 8, 8, n);
}
inline int Yards_To_Go(const GAME_RECORD& g) {
    return game_record_detail::Signed_Field(g.situation, 16, 8);
}
inline void Set_Yards_To_Go(GAME_RECORD& g, int n) {
    g.situation = game_record_detail::With_Field(g.situation, 16, 8, n);
}
inline int Down_Flag(const GAME_RECORD& g) {
    return game_record_detail::Signed_Field(g.situation, 24, 5);
}
inline void Set_Down_Flag(GAME_RECORD& g, int n) {
    g.situation = game_record_detail::With_Field(g.situation, 24, 5, n);
}
inline bool Clock_Stopped(const GAME_RECORD& g) {
    return game_record_detail::Field(g.situation, 29, 1) != 0;
}
inline void Set_Clock_Stopped(GAME_RECORD& g, bool b) {
    g.situation = game_record_detail::With_Field(g.situation, 29, 1, b ? 1 : 0);
}
inline bool Possession_Changes(const GAME_RECORD& g) {
    return game_record_detail::Field(g.situation, 30, 1) != 0;
}
inline void Set_Possession_Changes(GAME_RECORD& g, bool b) {
    g.situation = game_record_detail::With_Field(g.situation, 30, 1, b ? 1 : 0);
}
inline int Coin_Toss(const GAME_RECORD& g) {
    return static_cast<int>(game_record_detail::Field(g.situation, 31, 1));
}
inline void Set_Coin_Toss(GAME_RECORD& g, int c) {
    g.situation = game_record_detail::With_Field(g.situation, 31, 1, c);
}

// Play record information word: bits 0-7 yards (signed), 8-15 second value
// (signed: return yards, penalty number or kickoff spot), 16 side, 17-23 result.
inline int Play_Yards(const PLAY_RECORD& p) {
    return game_record_detail::Signed_Field(p.info, 0, 8);
}
inline void Set_Play_Yards(PLAY_RECORD& p, int n) {
    p.info = game_record_detail::With_Field(p.info, 0, 8, n);
}
inline int Play_Second_Value(const PLAY_RECORD& p) {
    return game_record_detail::Signed_Field(p.info, 8, 8);
}
inline void Set_Play_Second_Value(PLAY_RECORD& p, int n) {
    p.info = game_record_detail::With_Field(p.info, 8, 8, n);
}
inline int Play_Side(const PLAY_RECORD& p) {
    return static_cast<int>(game_record_detail::Field(p.info, 16, 1));
}
inline void Set_Play_Side(PLAY_RECORD& p, int side) {
    p.info = game_record_detail::With_Field(p.info, 16, 1, side);
}
inline int Play_Result(const PLAY_RECORD& p) {
    return static_cast<int>(game_record_detail::Field(p.info, 17, 7));
}
inline void Set_Play_Result(PLAY_RECORD& p, int result) {
    p.info = game_record_detail::With_Field(p.info, 17, 7, result);
}

// The teams of a game and who has the ball.
inline int Side_Team(const GAME_RECORD& g, int side) {
    return g.teams[side];
}
inline int Offense_Side(const GAME_RECORD& g) {
    return g.possession == g.teams[HOME_SIDE] ? HOME_SIDE : VISITOR_SIDE;
}
inline int Defense_Side(const GAME_RECORD& g) {
    return 1 - Offense_Side(g);
}
inline int Offense_Team(const GAME_RECORD& g) {
    return g.possession;
}
inline int Defense_Team(const GAME_RECORD& g) {
    return g.teams[Defense_Side(g)];
}
inline int Side_Of_Team(const GAME_RECORD& g, int nTeam) {
    return nTeam == g.teams[HOME_SIDE] ? HOME_SIDE : VISITOR_SIDE;
}
inline void Give_Ball_To_Side(GAME_RECORD& g, int side) {
    g.possession = g.teams[side];
}
// Offense score minus defense score.
inline int Offense_Lead(const GAME_RECORD& g) {
    return g.score[Offense_Side(g)] - g.score[Defense_Side(g)];
}
// The roster slot at lineup place k of a side, or NO_PLAYER for an empty place.
inline int On_Field(const GAME_RECORD& g, int side, int k) {
    uint8_t slot = g.lineup[side][k];
    return slot == EMPTY_PLACE ? NO_PLAYER : slot;
}
