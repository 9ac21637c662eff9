/*
 * Maps characters between Windows-1252 and Unicode; the two differ only within bytes 0x80 to 0x9F,
 * so one 32-entry table serves both directions.
 */
#include "platform/text_encoding.h"

namespace {

// 0x80..0x9F; the five bytes without a character keep their own code point.
constexpr char16_t HIGH_CONTROLS[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

char16_t Windows_1252_To_Unicode(uint8_t c) {
    return (c >= 0x80 && c <= 0x9F) ? HIGH_CONTROLS[c - 0x80] : static_cast<char16_t>(c);
}

uint8_t Unicode_To_Windows_1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<uint8_t>(c);
    // The index found gives the byte: 0x20AC is entry 0, hence 0x80. A code point absent from the
    // table, such as 0x85, becomes '?'.
    for (int i = 0; i < 32; ++i) {
        if (HIGH_CONTROLS[i] == c) return static_cast<uint8_t>(0x80 + i);
    }
    return '?';
}
