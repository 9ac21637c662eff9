// Helpers shared by the player-record sources: checked access to a record,
// to its history list and to the counters of a season type.
#pragma once

#include "database/player_record.h"

#include <cstdint>

// The record at (nTeam, nPlayer); nullptr, after logging
// "Invalid player position in <op>(team,slot)", when either is out of range.
PLAYER_RECORD* Checked_Player(int nTeam, int nPlayer, const char* op);

// A slot is occupied exactly when its player ID is not 0.
inline bool Occupied(const PLAYER_RECORD& record) {
    return record.vital[VS_ID] != 0;
}

inline bool History_Row_In_Range(int32_t row) {
    return row >= 0 && row < HISTORY_ROWS;
}

// An empty slot owns no history rows: a zeroed record's list reads as row 0,
// which belongs to somebody else.
//
// The row at a list position, or NO_HISTORY_ROW for an empty slot, a free
// entry, a position outside the list or an entry out of range (logged).
int32_t Listed_History_Row(const PLAYER_RECORD& record, int position);
// The player's current row, or NO_HISTORY_ROW (an out-of-range field is logged).
int32_t Current_History_Row(const PLAYER_RECORD& record);

// The 20 counters of a season type: the record's own line for 0..3, the
// listed history row for 4 and up; nullptr when the type has no row or is
// negative (logged).
int32_t* Season_Line(PLAYER_RECORD& record, int type, const char* op);

// Zeroes a history row, which frees it.
void Clear_History_Row(int32_t row);

constexpr bool Valid_Position(int position) {
    return position >= 0 && position < NUM_POSITIONS;
}

// The four-class group and the three-class class of a position, NO_GROUP
// (not logged) outside 0..13.
constexpr int Group_Of(int position) {
    if (!Valid_Position(position)) return NO_GROUP;
    if (position <= POS_WR) return GROUP_SKILL;
    if (position <= POS_C) return GROUP_LINE;
    if (position <= POS_S) return GROUP_DEFENCE;
    return GROUP_KICKING;
}
constexpr int Class_Of(int position) {
    if (!Valid_Position(position)) return NO_GROUP;
    if (position <= POS_C) return CLASS_OFFENCE;
    if (position <= POS_S) return CLASS_DEFENCE;
    return CLASS_KICKING;
}

// Positions whose Predicted statistic 3 is no real counter but the cached
// Blocking rating: backs, receivers, tight ends and linemen.
constexpr bool Caches_Blocking(int position) {
    return position >= POS_RB && position <= POS_C;
}
