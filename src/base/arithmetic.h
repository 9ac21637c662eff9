// Integer helpers behind almost every scaled value of the league.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>

// a x b / c rounded: the half of c is added before the truncating division,
// everything in 64 bits; 0 when c is 0.
inline constexpr int32_t Mul_Div(int32_t a, int32_t b, int32_t c) {
    if (c == 0) return 0;
    return static_cast<int32_t>((static_cast<int64_t>(a) * b + c / 2) / c);
}

inline constexpr int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
inline constexpr int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
// Max(lo, Min(x, hi)): when lo > hi the result is lo.
inline constexpr int32_t Clamp(int32_t lo, int32_t hi, int32_t x) { return Max(lo, Min(x, hi)); }

// a rounded to the nearest multiple of b, halves upwards; a itself when b is 0.
inline constexpr int32_t Round_To_Multiple(int32_t a, int32_t b) {
    if (b == 0) return a;
    int32_t s = a + b / 2;
    return s - s % b;
}

// The square root of the magnitude, rounded to the nearest integer.
inline int32_t Square_Root(int32_t x) {
    double m = std::fabs(static_cast<double>(x));
    return static_cast<int32_t>(std::sqrt(m) + 0.5);
}

inline void Swap_Ints(int32_t* p, int32_t* q) {
    int32_t t = *p;
    *p = *q;
    *q = t;
}

// Slider scales of the editors: 650..1250 in 13 steps of 50, 800..1200 in 5 of 100.
inline constexpr int32_t Scale_Index_50(int32_t v) { return Clamp(0, 12, (v + 25) / 50 - 13); }
inline constexpr int32_t Scale_Value_50(int32_t i) { return i * 50 + 650; }
inline constexpr int32_t Scale_Index_100(int32_t v) { return Clamp(0, 4, (v + 50) / 100 - 8); }
inline constexpr int32_t Scale_Value_100(int32_t i) { return i * 100 + 800; }
