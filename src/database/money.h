// Dollar arithmetic of the finance model. Every sum and product of money is
// formed in 64 bits and saturated into the 32-bit field that receives it, so an
// extreme price, population or cash figure from a file or an editor can never
// wrap a total around to the opposite sign.
#pragma once

#include <cstdint>
#include <limits>

inline constexpr int32_t Saturate(int64_t v) {
    constexpr int64_t LO = std::numeric_limits<int32_t>::min();
    constexpr int64_t HI = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v < LO ? LO : (v > HI ? HI : v));
}

// Mul_Div (a x b plus the half of c, truncated by c; 0 when c is 0) with the
// result saturated instead of cut to 32 bits.
inline constexpr int32_t Mul_Div_Saturated(int32_t a, int32_t b, int32_t c) {
    if (c == 0) return 0;
    return Saturate((static_cast<int64_t>(a) * b + c / 2) / c);
}

// v cut down to a multiple of m by truncating division (towards zero).
inline constexpr int32_t Cut_To_Multiple(int32_t v, int32_t m) {
    return v / m * m;
}

inline constexpr int32_t Add_Saturated(int32_t a, int64_t b) {
    return Saturate(a + b);
}

// The league norms: the market of a city of 1,000,000 plus a region of
// 2,500,000 without rivals, the income per head, a team's cash and the
// franchise value of a reference city.
inline constexpr int32_t REFERENCE_MARKET = 112260;
inline constexpr int32_t REFERENCE_INCOME = 25000;
inline constexpr int32_t REFERENCE_CASH = 15000000;
inline constexpr int32_t REFERENCE_FRANCHISE_VALUE = 200000000;
inline constexpr int32_t REFERENCE_TICKET = 3000; // cents at the reference income
inline constexpr int32_t LOYALTY_FLOOR = 700;
inline constexpr int32_t LOYALTY_CEILING = 1300;
