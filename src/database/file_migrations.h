// The fix-ups that bring a block read from an older file up to date, run in a
// fixed order after decoding, on the block the accessors act on.
#pragma once

#include "database/player_record.h"
#include "database/universe.h"

enum FILE_MIGRATION : int {
    MIGRATION_VERSION_1000 = 0, // rating norms for the lines of the very first version
    MIGRATION_DIVISIONS,        // three divisions per conference become four
    MIGRATION_DEVELOPMENT,      // development rates and ages
    MIGRATION_QUARTERBACKS,     // quarterbacks with too few predicted attempts
};
inline constexpr int MAX_FILE_MIGRATIONS = 4;

// The fix-ups a file of this version needs, in the order they run; returns their number.
int Plan_File_Migrations(int version, FILE_MIGRATION (&steps)[MAX_FILE_MIGRATIONS]);
void Apply_File_Migration(FILE_MIGRATION step);
// Plans and applies the fix-ups of a version.
void Migrate_Universe(int version);

// Calls f(nTeam, nPlayer) for every occupied slot of teams 0..40, in order.
template <class F> void For_Each_Occupied_Slot(F f) {
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        for (int p = 0; p < PLAYERS_PER_TEAM; ++p) {
            if (Player_Record(t, p).vital[VS_ID] != 0) f(t, p);
        }
    }
}
