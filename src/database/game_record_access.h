// Typed access to the fields of a stored game record that the league
// database reads: the two teams, the scores, the week, the team game
// statistics, the elapsed game time and the team in possession. The record
// itself is the game simulation's GAME_RECORD.
#pragma once

#include "database/game_record.h"

#include <cstdint>

// Slots 0..287 hold the regular season, 288..299 the post-season.
inline constexpr int FIRST_POSTSEASON_GAME = 288;

inline bool Game_In_Range(int nGame) {
    return nGame >= 0 && nGame < NUM_GAME_RECORDS;
}

// Team bytes are read as signed team numbers, so that a byte 0x80 is NO_TEAM.
inline int Game_Team(const GAME_RECORD& g, int side) {
    return static_cast<int8_t>(g.teams[side]);
}
inline void Set_Game_Team(GAME_RECORD& g, int side, int nTeam) {
    g.teams[side] = static_cast<uint8_t>(nTeam);
}
inline int32_t Game_Score(const GAME_RECORD& g, int side) {
    return g.score[side];
}
inline void Set_Game_Score(GAME_RECORD& g, int side, int32_t score) {
    g.score[side] = score;
}
inline int32_t Game_Week(const GAME_RECORD& g) {
    return g.week;
}
inline void Set_Game_Week(GAME_RECORD& g, int32_t week) {
    g.week = week;
}
// Team game statistic 0..15 of one side.
inline int32_t Game_Team_Stat(const GAME_RECORD& g, int side, int stat) {
    return g.teamStats[side][stat];
}
inline void Set_Game_Team_Stat(GAME_RECORD& g, int side, int stat, int32_t value) {
    g.teamStats[side][stat] = static_cast<int16_t>(value);
}
inline int32_t Game_Elapsed_Seconds(const GAME_RECORD& g) {
    return Elapsed(g);
}
inline void Set_Game_Elapsed_Seconds(GAME_RECORD& g, int32_t seconds) {
    Set_Elapsed(g, seconds);
}
// A game counts as played once its clock has run.
inline bool Game_Played(const GAME_RECORD& g) {
    return Elapsed(g) >= 1;
}
inline int Game_Possession(const GAME_RECORD& g) {
    return static_cast<int8_t>(g.possession);
}
inline void Set_Game_Possession(GAME_RECORD& g, int nTeam) {
    g.possession = static_cast<uint8_t>(nTeam);
}
