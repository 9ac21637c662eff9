// The one random generator of the program: MT19937 with the early seeding
// routine. Every random decision draws from it in a fixed order, so a game
// follows from the generator state.
#pragma once

#include <cstdint>

void Seed_Random(uint32_t x);
uint32_t Random_Int32();
// An integer in 0..n (n itself only for the raw value 4294967295). Callers
// that use the result as an index clamp it to n-1.
int32_t Random(int32_t n);
// a multiplied by count random factors, each uniform on 1000-b..1000+b per mille.
int32_t Random_Factor(int32_t a, int32_t b, int32_t count);
// Random(n) clamped to 0..n-1 (0 when n is 0), for draws used as an index.
int32_t Random_Index(int32_t n);

// Test seam: the generator state, to save and restore around a test.
struct RANDOM_STATE {
    uint32_t words[624];
    int32_t position;
};
RANDOM_STATE Get_Random_State();
void Set_Random_State(const RANDOM_STATE& state);
