// Decoder ("explode") for the PKWARE Data Compression Library implode format,
// in which saved games of format versions 2.000 to 2.170 (and the older
// layout before them) store each chunk of the universe block.
//
// Stream layout: byte 0 is the literal mode (0 literals stored as plain
// bytes, 1 literals coded with the library's fixed literal code), byte 1 the
// dictionary size as log2(size) - 6 (4, 5 or 6 for 1,024, 2,048 or 4,096
// bytes). Then an LSB-first bit stream of symbols, each introduced by one
// bit: 0 a literal, 1 a length/distance match copying earlier output. The
// length 519 ends the stream; bytes after the end code are ignored.
#pragma once

#include <cstddef>
#include <cstdint>

enum EXPLODE_RESULT : int {
    EXPLODE_OK = 0,
    EXPLODE_BAD_LITERAL_MODE = 1,    // byte 0 is neither 0 nor 1
    EXPLODE_BAD_DICTIONARY_SIZE = 2, // byte 1 is not 4, 5 or 6
    EXPLODE_TRUNCATED = 3,           // the input ends before the end code (also: shorter than the header)
    EXPLODE_BAD_DISTANCE = 4,        // a match reaches back before the start of the output
    EXPLODE_OUTPUT_FULL = 5,         // output bytes arrive when the output is already full
    EXPLODE_OUTPUT_OVERFLOW = 6,     // a match is longer than the room left in the output
};

// Decodes one complete imploded stream src[0..srcLen) into dst[0..dstCapacity).
// Never reads past srcLen nor writes past dstCapacity: output that does not fit
// is an error, not a truncation. A symbol that fails is not written at all, so
// on every result *pProduced (required) holds the number of bytes written to
// dst, all of them correct output; on EXPLODE_OK it is the exact decoded size.
// The two overflow results tell where the output stood when a symbol did not
// fit: EXPLODE_OUTPUT_FULL when no room was left at all, EXPLODE_OUTPUT_OVERFLOW
// when some room was left but less than the match needed.
EXPLODE_RESULT Explode_Buffer(const uint8_t* src, size_t srcLen, uint8_t* dst, size_t dstCapacity,
                              size_t* pProduced);
