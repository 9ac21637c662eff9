// The user's retirement: his career, scored by the Brixo Rating of his best
// team, enters the Brixo Hall Of Fame of the difficulty level he plays when
// it beats the level's tenth entry.
#pragma once

#include "game/fame_file.h"

#include <cstdint>

// The human-controlled team with the highest Brixo Rating, the later team on
// equal ratings; team 0 when no team is human-controlled.
int Best_Human_Team();

// Asks whether the user retires: true when he does (the program then ends).
// A qualifying career is entered and the file written first; when it cannot
// be written the user goes on playing.
bool Retire();

// Enters the career of Best_Human_Team into the list of the level played,
// below every entry rated at least as high; valid (setting 49) tells whether
// the rating was earned without help. The place (0 best), or -1 when the
// career does not qualify and the list is left alone.
int Enter_Hall_Of_Fame(FAME_FILE& file, int32_t valid);

// The code shown for the #1 place at the Brixo level: a checksum of the
// manager's name, upper-cased.
int32_t Fame_Secret_Code(const char* name);
