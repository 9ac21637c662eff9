#include "database/implode.h"

#include <array>
#include <cstring>

namespace {

// The three prefix codes of the format are fixed. Each is canonical: codes are
// numbered in order of length, then of symbol, and a code is sent from its most
// significant bit down with every bit inverted.
constexpr uint8_t LITERAL_CODE_LENGTHS[256] = {
    11, 12, 12, 12, 12, 12, 12, 12, 12, 8,  7,  12, 12, 7,  12, 12, // 0x00
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 13, 12, 12, 12, 12, 12, // 0x10
    4,  10, 8,  12, 10, 12, 10, 8,  7,  7,  8,  9,  7,  6,  7,  8,  // 0x20
    7,  6,  7,  7,  7,  7,  8,  7,  7,  8,  8,  12, 11, 7,  9,  11, // 0x30
    12, 6,  7,  6,  6,  5,  7,  8,  8,  6,  11, 9,  6,  7,  6,  6,  // 0x40
    7,  11, 6,  6,  6,  7,  9,  8,  9,  9,  11, 8,  11, 9,  12, 8,  // 0x50
    12, 5,  6,  6,  6,  5,  6,  6,  6,  5,  11, 7,  5,  6,  5,  5,  // 0x60
    6,  10, 5,  5,  5,  5,  8,  7,  8,  8,  10, 11, 11, 12, 12, 12, // 0x70
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, // 0x80
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, // 0x90
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, // 0xA0
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, // 0xB0
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, // 0xC0
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, // 0xD0
    13, 12, 13, 13, 13, 12, 13, 13, 13, 12, 13, 13, 13, 13, 12, 13, // 0xE0
    13, 13, 12, 12, 12, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, // 0xF0
};
constexpr uint8_t LENGTH_CODE_LENGTHS[16] = {2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 7, 7};
constexpr uint8_t DISTANCE_CODE_LENGTHS[64] = {
    2, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
    7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8,
};

// Match length of each length symbol before its extra bits, and the number of
// extra bits added to it.
constexpr uint16_t LENGTH_BASE[16] = {3, 2, 4, 5, 6, 7, 8, 9, 10, 12, 16, 24, 40, 72, 136, 264};
constexpr uint8_t LENGTH_EXTRA_BITS[16] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr uint32_t END_OF_STREAM_LENGTH = 519;
// A match of length 2 has 2 low distance bits, every other match as many as
// the dictionary size says.
constexpr int SHORT_MATCH_DISTANCE_BITS = 2;

constexpr int LITERAL_PEEK_BITS = 13;
constexpr int LENGTH_PEEK_BITS = 7;
constexpr int DISTANCE_PEEK_BITS = 8;
// Flag, length code and extra bits, distance code and low bits.
constexpr int LONGEST_SYMBOL_BITS = 1 + LENGTH_PEEK_BITS + 8 + DISTANCE_PEEK_BITS + 6;

// The lengths fill the code space exactly: every bit pattern starts one code,
// so decoding needs no check for invalid codes.
template <size_t N> constexpr bool Code_Is_Complete(const uint8_t (&lengths)[N], int peekBits) {
    uint32_t space = 0;
    for (uint8_t length : lengths) {
        if (length < 1 || length > peekBits) return false;
        space += 1u << (peekBits - length);
    }
    return space == 1u << peekBits;
}
static_assert(Code_Is_Complete(LITERAL_CODE_LENGTHS, LITERAL_PEEK_BITS));
static_assert(Code_Is_Complete(LENGTH_CODE_LENGTHS, LENGTH_PEEK_BITS));
static_assert(Code_Is_Complete(DISTANCE_CODE_LENGTHS, DISTANCE_PEEK_BITS));

// Lookup table indexed by the next PeekBits stream bits (first bit lowest):
// each entry holds the symbol whose code starts those bits (low byte) and the
// code length (high byte).
template <int PeekBits> using DECODE_TABLE = std::array<uint16_t, size_t{1} << PeekBits>;

template <int PeekBits, size_t N>
constexpr DECODE_TABLE<PeekBits> Build_Decode_Table(const uint8_t (&lengths)[N]) {
    DECODE_TABLE<PeekBits> table{};
    uint32_t code = 0;
    for (int length = 1; length <= PeekBits; ++length) {
        for (size_t symbol = 0; symbol < N; ++symbol) {
            if (lengths[symbol] != length) continue;
            uint32_t pattern = 0;
            for (int bit = 0; bit < length; ++bit)
                pattern |= (((code >> (length - 1 - bit)) & 1u) ^ 1u) << bit;
            for (uint32_t index = pattern; index < table.size(); index += 1u << length)
                table[index] = static_cast<uint16_t>(length << 8 | static_cast<int>(symbol));
            ++code;
        }
        code <<= 1;
    }
    return table;
}

constexpr DECODE_TABLE<LITERAL_PEEK_BITS> LITERAL_TABLE =
    Build_Decode_Table<LITERAL_PEEK_BITS>(LITERAL_CODE_LENGTHS);
constexpr DECODE_TABLE<LENGTH_PEEK_BITS> LENGTH_TABLE =
    Build_Decode_Table<LENGTH_PEEK_BITS>(LENGTH_CODE_LENGTHS);
constexpr DECODE_TABLE<DISTANCE_PEEK_BITS> DISTANCE_TABLE =
    Build_Decode_Table<DISTANCE_PEEK_BITS>(DISTANCE_CODE_LENGTHS);

// LSB-first bit reader over the input. Refill brings at least 56 bits while
// input lasts; past the end the buffer reads as zeros and count goes negative,
// which the decoder checks once per symbol before using it.
struct BIT_READER {
    const uint8_t* next;
    const uint8_t* end;
    uint64_t buffer;
    int count; // valid bits in buffer; negative when more bits were taken than the input held
};

inline uint64_t Load_Little_Endian_64(const uint8_t* p) {
    uint64_t value = 0;
    for (int i = 7; i >= 0; --i) value = value << 8 | p[i];
    return value;
}

inline void Refill(BIT_READER& reader) {
    if (reader.end - reader.next >= 8) {
        // Whole bytes that fit are consumed; the bits of a partly loaded byte
        // are loaded again on the next refill, to the same places.
        reader.buffer |= Load_Little_Endian_64(reader.next) << reader.count;
        reader.next += (63 - reader.count) >> 3;
        reader.count |= 56;
        return;
    }
    while (reader.count <= 56 && reader.next < reader.end) {
        reader.buffer |= static_cast<uint64_t>(*reader.next++) << reader.count;
        reader.count += 8;
    }
}

inline uint32_t Take_Bits(BIT_READER& reader, int bits) {
    uint32_t value = static_cast<uint32_t>(reader.buffer) & ((1u << bits) - 1u);
    reader.buffer >>= bits;
    reader.count -= bits;
    return value;
}

template <size_t Size>
inline uint32_t Take_Symbol(BIT_READER& reader, const std::array<uint16_t, Size>& table) {
    uint16_t entry = table[static_cast<size_t>(reader.buffer) & (Size - 1)];
    Take_Bits(reader, entry >> 8);
    return entry & 0xFFu;
}

// Copies length bytes from distance bytes back. Overlapping copies repeat the
// last distance bytes; the source stays put and the copied stretch doubles
// each round, so no single memcpy overlaps.
inline void Copy_Match(uint8_t* to, size_t distance, size_t length) {
    const uint8_t* from = to - distance;
    while (length > 0) {
        size_t step = static_cast<size_t>(to - from);
        if (step > length) step = length;
        std::memcpy(to, from, step);
        to += step;
        length -= step;
    }
}

} // namespace

EXPLODE_RESULT Explode_Buffer(const uint8_t* src, size_t srcLen, uint8_t* dst, size_t dstCapacity,
                              size_t* pProduced) {
    size_t produced = 0;
    *pProduced = 0;
    if (srcLen < 2) return EXPLODE_TRUNCATED;
    const uint8_t literalMode = src[0];
    const uint8_t dictionaryBits = src[1];
    if (literalMode > 1) return EXPLODE_BAD_LITERAL_MODE;
    if (dictionaryBits < 4 || dictionaryBits > 6) return EXPLODE_BAD_DICTIONARY_SIZE;

    BIT_READER reader{src + 2, src + srcLen, 0, 0};
    EXPLODE_RESULT result = EXPLODE_OK;
    for (;;) {
        if (reader.count < LONGEST_SYMBOL_BITS) Refill(reader);
        if (Take_Bits(reader, 1) == 0) {
            uint32_t literal = literalMode == 1 ? Take_Symbol(reader, LITERAL_TABLE) : Take_Bits(reader, 8);
            if (reader.count < 0) {
                result = EXPLODE_TRUNCATED;
                break;
            }
            if (produced >= dstCapacity) {
                result = EXPLODE_OUTPUT_FULL;
                break;
            }
            dst[produced++] = static_cast<uint8_t>(literal);
            continue;
        }

        uint32_t lengthSymbol = Take_Symbol(reader, LENGTH_TABLE);
        uint32_t length = LENGTH_BASE[lengthSymbol] + Take_Bits(reader, LENGTH_EXTRA_BITS[lengthSymbol]);
        if (length != END_OF_STREAM_LENGTH) {
            int lowBits = length == 2 ? SHORT_MATCH_DISTANCE_BITS : dictionaryBits;
            uint32_t high = Take_Symbol(reader, DISTANCE_TABLE);
            size_t distance = (high << lowBits | Take_Bits(reader, lowBits)) + 1u;
            if (reader.count < 0) {
                result = EXPLODE_TRUNCATED;
                break;
            }
            if (distance > produced) {
                result = EXPLODE_BAD_DISTANCE;
                break;
            }
            if (produced >= dstCapacity) {
                result = EXPLODE_OUTPUT_FULL;
                break;
            }
            if (dstCapacity - produced < length) {
                result = EXPLODE_OUTPUT_OVERFLOW;
                break;
            }
            Copy_Match(dst + produced, distance, length);
            produced += length;
            continue;
        }
        if (reader.count < 0) result = EXPLODE_TRUNCATED;
        break;
    }
    *pProduced = produced;
    return result;
}
