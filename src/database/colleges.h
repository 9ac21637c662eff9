// The colleges players come from, by college number (vital statistic 9).
#pragma once

#include <cstdint>

inline constexpr int NUM_COLLEGES = 75;
extern const char* const COLLEGES[NUM_COLLEGES];
// The name of a college number; numbers outside 0..74 are clamped.
const char* College_Name(int32_t index);
