#include "database/implode.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

using BYTES = std::vector<uint8_t>;

BYTES Read_Fixture(const std::string& name) {
    std::ifstream in(BRIXO_FIXTURES "/implode/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return BYTES(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Decodes into a buffer of exactly `capacity` bytes, so that the sanitizers
// catch any write past it; src is likewise a buffer of its exact size.
struct DECODED {
    EXPLODE_RESULT result;
    size_t produced;
    BYTES output;
};

DECODED Explode(const BYTES& src, size_t capacity) {
    DECODED d{EXPLODE_OK, 0, BYTES(capacity)};
    d.result = Explode_Buffer(src.data(), src.size(), d.output.data(), capacity, &d.produced);
    d.output.resize(d.produced);
    return d;
}

// Pairs made by an independent encoder (see fixtures/implode/README.md).
const char* const FIXTURES[] = {
    "empty_binary_small", "empty_ascii_large",   "repeat_binary_medium",
    "repeat_ascii_small", "random_binary_small", "random_ascii_medium",
    "text_ascii_large",   "text_binary_large",   "block_binary_large",
};

TEST(ExplodeTest, FixturesDecodeToTheirOriginals) {
    for (const char* name : FIXTURES) {
        SCOPED_TRACE(name);
        BYTES original = Read_Fixture(std::string(name) + ".bin");
        BYTES imploded = Read_Fixture(std::string(name) + ".imp");
        DECODED exact = Explode(imploded, original.size());
        EXPECT_EQ(exact.result, EXPLODE_OK);
        EXPECT_EQ(exact.output, original);
        // Spare room changes nothing: the produced count is the decoded size.
        DECODED roomy = Explode(imploded, 66974);
        EXPECT_EQ(roomy.result, EXPLODE_OK);
        EXPECT_EQ(roomy.output, original);
    }
}

TEST(ExplodeTest, PublishedExampleStream) {
    // The format's classic example: two literals and one overlapping match.
    const BYTES src = {0x00, 0x04, 0x82, 0x24, 0x25, 0x8f, 0x80, 0x7f};
    DECODED d = Explode(src, 100);
    EXPECT_EQ(d.result, EXPLODE_OK);
    EXPECT_EQ(std::string(d.output.begin(), d.output.end()), "AIAIAIAIAIAIA");
}

TEST(ExplodeTest, EveryTruncationFailsCleanly) {
    for (const char* name : {"text_ascii_large", "random_binary_small", "repeat_binary_medium"}) {
        SCOPED_TRACE(name);
        BYTES original = Read_Fixture(std::string(name) + ".bin");
        BYTES imploded = Read_Fixture(std::string(name) + ".imp");
        for (size_t length = 0; length < imploded.size(); ++length) {
            BYTES prefix(imploded.begin(), imploded.begin() + static_cast<std::ptrdiff_t>(length));
            DECODED d = Explode(prefix, original.size());
            ASSERT_EQ(d.result, EXPLODE_TRUNCATED) << "prefix " << length;
            // What was written before the input ran out is correct output.
            ASSERT_LE(d.produced, original.size());
            ASSERT_TRUE(std::equal(d.output.begin(), d.output.end(), original.begin()))
                << "prefix " << length;
        }
    }
}

TEST(ExplodeTest, OutputOneByteTooSmallOverflows) {
    for (const char* name : FIXTURES) {
        BYTES original = Read_Fixture(std::string(name) + ".bin");
        if (original.empty()) continue;
        SCOPED_TRACE(name);
        DECODED d = Explode(Read_Fixture(std::string(name) + ".imp"), original.size() - 1);
        EXPECT_TRUE(d.result == EXPLODE_OUTPUT_FULL || d.result == EXPLODE_OUTPUT_OVERFLOW) << d.result;
        EXPECT_TRUE(std::equal(d.output.begin(), d.output.end(), original.begin()));
    }
}

TEST(ExplodeTest, OverflowTellsFullFromShortOfRoom) {
    // The example stream: literals 'A', 'I', then a match of 11 bytes.
    const BYTES src = {0x00, 0x04, 0x82, 0x24, 0x25, 0x8f, 0x80, 0x7f};
    struct CASE {
        size_t capacity;
        EXPLODE_RESULT result;
        size_t produced;
    };
    const CASE cases[] = {
        {0, EXPLODE_OUTPUT_FULL, 0},      // the first literal finds no room
        {1, EXPLODE_OUTPUT_FULL, 1},      // the second literal finds no room
        {2, EXPLODE_OUTPUT_FULL, 2},      // the match finds no room
        {5, EXPLODE_OUTPUT_OVERFLOW, 2},  // the match finds 3 of its 11 bytes: none is written
        {12, EXPLODE_OUTPUT_OVERFLOW, 2}, // one byte short
        {13, EXPLODE_OK, 13},
    };
    for (const CASE& c : cases) {
        DECODED d = Explode(src, c.capacity);
        EXPECT_EQ(d.result, c.result) << "capacity " << c.capacity;
        EXPECT_EQ(d.produced, c.produced) << "capacity " << c.capacity;
    }
}

TEST(ExplodeTest, RejectsBadHeaderBytes) {
    const BYTES good = Read_Fixture("text_ascii_large.imp");
    struct CASE {
        size_t offset;
        uint8_t value;
        EXPLODE_RESULT result;
    };
    const CASE cases[] = {
        {0, 2, EXPLODE_BAD_LITERAL_MODE},    {0, 0xFF, EXPLODE_BAD_LITERAL_MODE},
        {1, 0, EXPLODE_BAD_DICTIONARY_SIZE}, {1, 3, EXPLODE_BAD_DICTIONARY_SIZE},
        {1, 7, EXPLODE_BAD_DICTIONARY_SIZE}, {1, 0xFF, EXPLODE_BAD_DICTIONARY_SIZE},
    };
    for (const CASE& c : cases) {
        BYTES bad = good;
        bad[c.offset] = c.value;
        DECODED d = Explode(bad, 66974);
        EXPECT_EQ(d.result, c.result) << "byte " << c.offset << " = " << int{c.value};
        EXPECT_EQ(d.produced, 0u);
    }
}

TEST(ExplodeTest, RejectsDistanceBeforeStartOfOutput) {
    // Binary literals, dictionary 1,024. Bits from the lowest: 1 (match),
    // 11 (length 3), 11 (distance code 0), 0000 (low distance bits: distance
    // 1), then the end code 1, 0000000, 11111111.
    const BYTES src = {0x00, 0x04, 0x1F, 0x02, 0xFE, 0x01};
    DECODED d = Explode(src, 100);
    EXPECT_EQ(d.result, EXPLODE_BAD_DISTANCE);
    EXPECT_EQ(d.produced, 0u);
    // The same distance after one literal byte is fine: "zzzz". Bits: 0,
    // 01011110 ('z'), then the match and end code as above.
    const BYTES later = {0x00, 0x04, 0xF4, 0x3E, 0x04, 0xFC, 0x03};
    d = Explode(later, 100);
    EXPECT_EQ(d.result, EXPLODE_OK);
    EXPECT_EQ(std::string(d.output.begin(), d.output.end()), "zzzz");
}

} // namespace
