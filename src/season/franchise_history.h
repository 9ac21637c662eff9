// A franchise's past season by season: the completed seasons' records as
// the History screen lists them, and their yearly averages.
#pragma once

#include "base/text_format.h"

#include <cstddef>

// The seasons completed so far (the rows 0..n-1 of the season records).
int Completed_Seasons();

// One completed season: the calendar year, the home attendance, the profit,
// "%d-%d-%d" wins, losses and ties, the league rank as an ordinal and the
// finish ("2nd (%s)" with the division, "%s Wild Card" with the conference,
// "World Champion"...), separated by tabs.
void History_Row(int nTeam, int nYear, char* dst, std::size_t capacity);
// The finish of a season result code, "" for a code outside 0..8.
void Season_Finish_Text(int nTeam, int32_t code, char* dst, std::size_t capacity);

// The four lines of the yearly averages over the completed seasons:
// "Attendance: %s", "Profit: $%s", "Record: %d-%d", "Rank: %s"; each reads
// "n/a" before the first completed season.
struct HISTORY_AVERAGES {
    char attendance[TEXT_HELPER_SIZE];
    char profit[TEXT_HELPER_SIZE];
    char record[TEXT_HELPER_SIZE];
    char rank[TEXT_HELPER_SIZE];
};
HISTORY_AVERAGES History_Averages(int nTeam);
