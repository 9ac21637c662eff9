// Typed access to the fields of a stored game record that the league
// database reads: the two teams, the scores, the week, the team game
// statistics, the elapsed game time and the team in possession. The bytes are
// little-endian at fixed offsets (the file format); every access copies, so
// no alignment or aliasing rule is involved.
#pragma once

#include "database/universe.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// Side 0 is the visiting team, side 1 the home team.
inline constexpr int VISITOR_SIDE = 0;
inline constexpr int HOME_SIDE = 1;
inline constexpr int TEAM_GAME_STATS = 16;
// Slots 0..287 hold the regular season, 288..299 the post-season.
inline constexpr int FIRST_POSTSEASON_GAME = 288;

inline constexpr std::size_t GR_TEAMS = 0;         // u8 [2]: visitor, home
inline constexpr std::size_t GR_SCORES = 4;        // i32 [2]
inline constexpr std::size_t GR_WEEK = 32;         // i32, 0-based
inline constexpr std::size_t GR_TEAM_STATS = 52;   // i16 [2][16]
inline constexpr std::size_t GR_BOX_IDS = 116;     // i32 [2][16]
inline constexpr std::size_t GR_CLOCK = 1092;      // i32: bits 16..31 elapsed seconds (signed)
inline constexpr std::size_t GR_SITUATION = 1096;  // i32
inline constexpr std::size_t GR_POSSESSION = 1100; // u8

static_assert(GR_SCORES + 2 * 4 == 12);
static_assert(GR_TEAM_STATS + 2 * TEAM_GAME_STATS * 2 == GR_BOX_IDS);
static_assert(GR_CLOCK + 4 == GR_SITUATION && GR_SITUATION + 4 == GR_POSSESSION);
static_assert(GR_POSSESSION + 1 + 22 + 1 == GAME_RECORD_SIZE);

inline GAME_RECORD_BYTES& Game_Record(int nGame) {
    return Universe().games[nGame];
}
inline bool Game_In_Range(int nGame) {
    return nGame >= 0 && nGame < NUM_GAME_RECORDS;
}

template <typename T> inline T Read_Game_Field(const GAME_RECORD_BYTES& g, std::size_t offset) {
    T v;
    std::memcpy(&v, g.bytes + offset, sizeof v);
    return v;
}
template <typename T> inline void Write_Game_Field(GAME_RECORD_BYTES& g, std::size_t offset, T v) {
    std::memcpy(g.bytes + offset, &v, sizeof v);
}

// Team bytes are read as signed team numbers, so that a byte 0x80 is NO_TEAM.
inline int Game_Team(const GAME_RECORD_BYTES& g, int side) {
    return static_cast<int8_t>(g.bytes[GR_TEAMS + side]);
}
inline void Set_Game_Team(GAME_RECORD_BYTES& g, int side, int nTeam) {
    g.bytes[GR_TEAMS + side] = static_cast<uint8_t>(nTeam);
}
inline int32_t Game_Score(const GAME_RECORD_BYTES& g, int side) {
    return Read_Game_Field<int32_t>(g, GR_SCORES + 4 * static_cast<std::size_t>(side));
}
inline void Set_Game_Score(GAME_RECORD_BYTES& g, int side, int32_t score) {
    Write_Game_Field<int32_t>(g, GR_SCORES + 4 * static_cast<std::size_t>(side), score);
}
inline int32_t Game_Week(const GAME_RECORD_BYTES& g) {
    return Read_Game_Field<int32_t>(g, GR_WEEK);
}
inline void Set_Game_Week(GAME_RECORD_BYTES& g, int32_t week) {
    Write_Game_Field<int32_t>(g, GR_WEEK, week);
}
// Team game statistic 0..15 of one side.
inline int32_t Game_Team_Stat(const GAME_RECORD_BYTES& g, int side, int stat) {
    return Read_Game_Field<int16_t>(g, GR_TEAM_STATS +
                                           2 * static_cast<std::size_t>(side * TEAM_GAME_STATS + stat));
}
inline void Set_Game_Team_Stat(GAME_RECORD_BYTES& g, int side, int stat, int32_t value) {
    Write_Game_Field<int16_t>(g, GR_TEAM_STATS + 2 * static_cast<std::size_t>(side * TEAM_GAME_STATS + stat),
                              static_cast<int16_t>(value));
}
inline int32_t Game_Elapsed_Seconds(const GAME_RECORD_BYTES& g) {
    return static_cast<int16_t>(Read_Game_Field<uint32_t>(g, GR_CLOCK) >> 16);
}
inline void Set_Game_Elapsed_Seconds(GAME_RECORD_BYTES& g, int32_t seconds) {
    uint32_t clock = Read_Game_Field<uint32_t>(g, GR_CLOCK);
    clock = (clock & 0xFFFFu) | (static_cast<uint32_t>(static_cast<uint16_t>(seconds)) << 16);
    Write_Game_Field<uint32_t>(g, GR_CLOCK, clock);
}
// A game counts as played once its clock has run.
inline bool Game_Played(const GAME_RECORD_BYTES& g) {
    return Game_Elapsed_Seconds(g) >= 1;
}
inline int Game_Possession(const GAME_RECORD_BYTES& g) {
    return static_cast<int8_t>(g.bytes[GR_POSSESSION]);
}
inline void Set_Game_Possession(GAME_RECORD_BYTES& g, int nTeam) {
    g.bytes[GR_POSSESSION] = static_cast<uint8_t>(nTeam);
}
