// The worth of a stadium in dollars (stadium value 4), from its size, roof,
// surface and seating qualities and the people and income of its city.
#pragma once

#include <cstdint>

struct STADIUM_FACTS {
    int32_t capacity;
    int32_t structure; // 0 open, 1 domed, 2 convertible
    int32_t surface;   // 0 natural grass, 1 artificial turf
    int32_t convenience;
    int32_t comfort;
    int32_t sightLines;
    int32_t cityPopulation;
    int32_t income; // per head, dollars
};

// Rounded to the nearest million.
int32_t Compute_Stadium_Value(const STADIUM_FACTS& facts);
