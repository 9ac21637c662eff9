// The block of the versions before 2.000: smaller team blocks with shorter
// player records, no history table and no reserved tail. It is converted field
// by field into a current block.
#pragma once

#include "database/universe.h"

#include <cstddef>
#include <cstdint>

inline constexpr std::size_t LEGACY_UNIVERSE_SIZE = 2275848;

// Converts an old block into block (through the accessors, which act on block
// meanwhile): the fields are copied to their current places, every player's
// history starts with his last and this season, and his college name is set
// from his college number. The division names are left as the files of
// 2.000..2.019 hold them (six 16-byte fields), for the division fix-up.
void Convert_Legacy_Block(const uint8_t* old, UNIVERSE& block);
