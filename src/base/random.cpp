/*
 * Holds the generator's 624-word state and the routines that seed, refill, save and restore it.
 * Draws consume the words until the position reaches the end, then Refill rewrites them all in
 * place and restarts at 0.
 */
#include "base/random.h"

namespace {

constexpr int N = RANDOM_STATE_WORDS;
constexpr int M = 397;
constexpr uint32_t MATRIX_A = 0x9908B0DFu;
constexpr uint32_t UPPER_MASK = 0x80000000u;
constexpr uint32_t LOWER_MASK = 0x7FFFFFFFu;
constexpr uint32_t DEFAULT_SEED = 4357u;

} // namespace

RANDOM_STATE random_detail::g_State = {{}, N + 1};

void random_detail::Refill() {
    if (g_State.position == N + 1) Seed_Random(DEFAULT_SEED);
    uint32_t* mt = g_State.words;
    int k = 0;
    for (; k < N - M; ++k) {
        uint32_t y = (mt[k] & UPPER_MASK) | (mt[k + 1] & LOWER_MASK);
        mt[k] = mt[k + M] ^ (y >> 1) ^ ((y & 1u) ? MATRIX_A : 0u);
    }
    // From here the word M ahead wraps round to the start, which the first loop has already
    // renewed, so the loops must run in this order.
    for (; k < N - 1; ++k) {
        uint32_t y = (mt[k] & UPPER_MASK) | (mt[k + 1] & LOWER_MASK);
        mt[k] = mt[k + (M - N)] ^ (y >> 1) ^ ((y & 1u) ? MATRIX_A : 0u);
    }
    uint32_t y = (mt[N - 1] & UPPER_MASK) | (mt[0] & LOWER_MASK);
    mt[N - 1] = mt[M - 1] ^ (y >> 1) ^ ((y & 1u) ? MATRIX_A : 0u);
    g_State.position = 0;
}

void Seed_Random(uint32_t x) {
    RANDOM_STATE& state = random_detail::g_State;
    for (int i = 0; i < N; ++i) {
        uint32_t next = 69069u * x + 1u;
        state.words[i] = (x & 0xFFFF0000u) | (next >> 16);
        x = 69069u * next + 1u;
    }
    state.position = N;
}

int32_t Random_Factor(int32_t a, int32_t b, int32_t count) {
    int64_t c = 1000;
    for (int32_t i = 0; i < count; ++i) {
        int32_t r = random_detail::Scale_Draw(Random_Int32(), 2 * b);
        // With b = 50, r is 0..100 and f 950..1050. For a = 200 and one factor of 1050 the result
        // is 210.
        int64_t f = r - b + 1000;
        c = (f * c + 500) / 1000;
    }
    return static_cast<int32_t>((c * a + 500) / 1000);
}

RANDOM_STATE Get_Random_State() {
    return random_detail::g_State;
}
void Set_Random_State(const RANDOM_STATE& state) {
    random_detail::g_State = state;
}
