// The one random generator of the program: MT19937 with the early seeding
// routine. Every random decision draws from it in a fixed order, so a game
// follows from the generator state.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int RANDOM_STATE_WORDS = 624;

// Test seam: the generator state, to save and restore around a test.
struct RANDOM_STATE {
    uint32_t words[RANDOM_STATE_WORDS];
    int32_t position; // the next word to temper; 625 before the first seeding
};
RANDOM_STATE Get_Random_State();
void Set_Random_State(const RANDOM_STATE& state);

void Seed_Random(uint32_t x);

// The draws are made many times per play, so the step that tempers the next
// word is inline and only the regeneration of the state is a call.
namespace random_detail {
extern RANDOM_STATE g_State;
// Regenerates the state (seeding it with 4357 first if it never was) and
// starts again at its first word.
void Refill();
// The double nearest to 1 / 4294967295.
inline constexpr double RANDOM_SCALE = 2.3283064370807974e-10;
// trunc(y x scale x n), the product formed in double precision in that order.
constexpr int32_t Scale_Draw(uint32_t y, int32_t n) {
    double scaled = static_cast<double>(y) * RANDOM_SCALE;
    return static_cast<int32_t>(scaled * static_cast<double>(n));
}
} // namespace random_detail

inline uint32_t Random_Int32() {
    RANDOM_STATE& state = random_detail::g_State;
    if (state.position >= RANDOM_STATE_WORDS) [[unlikely]]
        random_detail::Refill();
    uint32_t y = state.words[state.position++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

// An integer in 0..n (n itself only for the raw value 4294967295). Callers
// that use the result as an index clamp it to n-1.
inline int32_t Random(int32_t n) {
    return random_detail::Scale_Draw(Random_Int32(), n);
}

// The least raw value (Random_Int32) that Random(n) turns into k or more,
// 2^32 when none does. The scaling never falls as the raw value rises, so
// Random(n) >= k exactly when Random_Int32() >= Random_Threshold(n, k): a
// test against a fixed chance made many times a play compares the raw value
// with a threshold found at compile time.
constexpr uint64_t Random_Threshold(int32_t n, int32_t k) {
    uint64_t low = 0;
    uint64_t high = uint64_t{1} << 32;
    while (low < high) {
        uint64_t middle = (low + high) / 2;
        if (random_detail::Scale_Draw(static_cast<uint32_t>(middle), n) >= k)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

namespace random_detail {
// Random_Threshold(n, k) for k = 0..n.
template <int32_t N>
inline constexpr auto THRESHOLDS = [] {
    std::array<uint64_t, N + 1> thresholds{};
    for (int32_t k = 0; k <= N; ++k) thresholds[k] = Random_Threshold(N, k);
    return thresholds;
}();
} // namespace random_detail

// Random(N) for a small fixed N, the same value without the scaling: the
// count of the thresholds of 1..N that the raw value reaches.
template <int32_t N> inline int32_t Random_Of() {
    static_assert(N >= 1 && N <= 16, "for small ranges");
    uint64_t y = Random_Int32();
    int32_t r = 0;
    for (int32_t k = 1; k <= N; ++k) r += y >= random_detail::THRESHOLDS<N>[k] ? 1 : 0;
    return r;
}

// Random(N) < k for a fixed N, drawn and compared without the scaling.
template <int32_t N> inline bool Random_Below(int32_t k) {
    static_assert(N >= 1 && N <= 1000, "a threshold table per range");
    uint64_t y = Random_Int32();
    if (k <= 0) return false;
    if (k > N) return true;
    return y < random_detail::THRESHOLDS<N>[k];
}

// Random_Of<N>() clamped to 0..N-1, for draws used as an index.
template <int32_t N> inline int32_t Random_Index_Of() {
    int32_t r = Random_Of<N>();
    return r >= N ? N - 1 : r;
}

// Random(n) clamped to 0..n-1 (0 when n is 0), for draws used as an index.
inline int32_t Random_Index(int32_t n) {
    int32_t r = Random(n);
    return r >= n ? (n > 0 ? n - 1 : 0) : r;
}

// a multiplied by count random factors, each uniform on 1000-b..1000+b per mille.
int32_t Random_Factor(int32_t a, int32_t b, int32_t count);
