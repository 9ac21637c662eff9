/*
 * Hands out the words of one shared 624-word block, tempering each on the way, and rebuilds the
 * whole block when the position reaches its end. Seeding fills the block and marks it used up, so
 * the next draw regenerates first. The bounded draws all scale one such word, and every draw moves
 * the shared position, so the number and order of calls decide all later results.
 */
#include "database/random.h"

namespace {

constexpr int N = 624;
constexpr int M = 397;
constexpr uint32_t MATRIX_A = 0x9908B0DFu;
constexpr uint32_t UPPER_MASK = 0x80000000u;
constexpr uint32_t LOWER_MASK = 0x7FFFFFFFu;
// The double nearest to 1 / 4294967295.
constexpr double RANDOM_SCALE = 2.3283064370807974e-10;

// N + 1 means never seeded, as opposed to N, which means used up; the first draw then seeds with
// 4357.
RANDOM_STATE g_State = {{}, N + 1};

void Regenerate() {
    uint32_t* mt = g_State.words;
    int k = 0;
    for (; k < N - M; ++k) {
        uint32_t y = (mt[k] & UPPER_MASK) | (mt[k + 1] & LOWER_MASK);
        mt[k] = mt[k + M] ^ (y >> 1) ^ ((y & 1u) ? MATRIX_A : 0u);
    }
    for (; k < N - 1; ++k) {
        uint32_t y = (mt[k] & UPPER_MASK) | (mt[k + 1] & LOWER_MASK);
        // k + M would run past the end here, so the index wraps to words already renewed in this
        // pass. The update therefore has to run in ascending order.
        mt[k] = mt[k + (M - N)] ^ (y >> 1) ^ ((y & 1u) ? MATRIX_A : 0u);
    }
    uint32_t y = (mt[N - 1] & UPPER_MASK) | (mt[0] & LOWER_MASK);
    mt[N - 1] = mt[M - 1] ^ (y >> 1) ^ ((y & 1u) ? MATRIX_A : 0u);
    g_State.position = 0;
}

// trunc(y x scale x n), the product formed in double precision in that order.
int32_t Scale_Draw(uint32_t y, int32_t n) {
    double scaled = static_cast<double>(y) * RANDOM_SCALE;
    return static_cast<int32_t>(scaled * static_cast<double>(n));
}

} // namespace

void Seed_Random(uint32_t x) {
    for (int i = 0; i < N; ++i) {
        uint32_t next = 69069u * x + 1u;
        // Each word joins the upper halves of two successive generator steps.
        g_State.words[i] = (x & 0xFFFF0000u) | (next >> 16);
        x = 69069u * next + 1u;
    }
    g_State.position = N;
}

uint32_t Random_Int32() {
    if (g_State.position >= N) {
        if (g_State.position == N + 1) Seed_Random(4357u);
        Regenerate();
    }
    uint32_t y = g_State.words[g_State.position++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

int32_t Random(int32_t n) { return Scale_Draw(Random_Int32(), n); }

int32_t Random_Index(int32_t n) {
    int32_t r = Random(n);
    // With n = 10 the largest raw word scales to 10, which becomes 9.
    return r >= n ? (n > 0 ? n - 1 : 0) : r;
}

int32_t Random_Factor(int32_t a, int32_t b, int32_t count) {
    int64_t c = 1000;
    for (int32_t i = 0; i < count; ++i) {
        int32_t r = Scale_Draw(Random_Int32(), 2 * b);
        // With b = 100 a draw of 150 gives 1050. Adding 500 before each division rounds, so an a
        // of 200 becomes 210; a count of 0 returns a itself.
        int64_t f = r - b + 1000;
        c = (f * c + 500) / 1000;
    }
    return static_cast<int32_t>((c * a + 500) / 1000);
}

RANDOM_STATE Get_Random_State() { return g_State; }
void Set_Random_State(const RANDOM_STATE& state) { g_State = state; }
