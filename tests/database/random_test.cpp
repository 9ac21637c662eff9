/*
 * Checks the random-number generator against a stored reference sequence, the scaled draws against
 * their ranges and thresholds, and the rounding of the integer helpers. The generator keeps one
 * shared state, so tests that compare two kinds of draw save it, draw, set it back and draw again
 * from the same raw value. The templated draws are judged this way against those that take the
 * range as an argument. The threshold checks feed raw values straight into the scaling instead.
 */
#include "base/arithmetic.h"
#include "base/random.h"

#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>

namespace {

// The generator state is shared by the whole process, so each test puts back what it found;
// otherwise a seed set here would change the draws of tests that run later.
class RandomTest : public ::testing::Test {
  protected:
    void SetUp() override { m_Saved = Get_Random_State(); }
    void TearDown() override { Set_Random_State(m_Saved); }
    RANDOM_STATE m_Saved;
};

TEST_F(RandomTest, SeedMatchesReferenceSequence) {
    std::ifstream in(BRIXO_FIXTURES "/mt19937_seed4357.txt");
    ASSERT_TRUE(in);
    Seed_Random(4357);
    for (int i = 0; i < 1000; ++i) {
        uint32_t expected = 0;
        ASSERT_TRUE(in >> expected);
        ASSERT_EQ(Random_Int32(), expected) << "output " << i;
    }
}

TEST_F(RandomTest, UnseededGeneratorSeedsItselfWith4357) {
    // MT19937 has 624 state words; the index 625, past their end, marks a state that was never
    // seeded.
    RANDOM_STATE fresh = {{}, 625};
    Set_Random_State(fresh);
    uint32_t first = Random_Int32();
    Seed_Random(4357);
    EXPECT_EQ(first, Random_Int32());
}

TEST_F(RandomTest, RangeScaling) {
    // Random(1) is 0 for every raw value but the largest, which gives 1.
    RANDOM_STATE s = Get_Random_State();
    Seed_Random(99);
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(Random(1), 0);
        EXPECT_EQ(Random(0), 0);
        int32_t r = Random(10);
        EXPECT_GE(r, 0);
        EXPECT_LE(r, 10);
        int32_t k = Random_Index(10);
        EXPECT_GE(k, 0);
        EXPECT_LT(k, 10);
    }
    Set_Random_State(s);
}

TEST(RandomThreshold, SplitsTheRawValuesWhereTheScaledDrawReachesK) {
    struct CASE {
        int32_t n;
        int32_t k;
    };
    // Fixed chances, the edges of the range, none and every raw value.
    constexpr CASE CASES[] = {{1000, 1},    {1000, 2},  {1000, 7}, {1000, 20}, {1000, 999},
                              {1000, 1000}, {2000, 3},  {100, 50}, {7, 4},     {1, 1},
                              {1000, 0},    {1000, -5}, {0, 1},    {5, 6},     {INT32_MAX, INT32_MAX / 3}};
    for (const CASE& c : CASES) {
        // The threshold counts the raw values that scale to less than k. It needs 64 bits because
        // it is 2^32 when no raw value reaches k, as for n = 5 and k = 6. For k = 0 it is 0, and
        // then there is no value below it to test.
        uint64_t threshold = Random_Threshold(c.n, c.k);
        // Through a volatile so the scaling is done at run time as the draws do it.
        volatile int32_t n = c.n;
        auto scaled = [&](uint64_t y) { return random_detail::Scale_Draw(static_cast<uint32_t>(y), n); };
        if (threshold > 0) {
            EXPECT_LT(scaled(threshold - 1), c.k) << c.n << " " << c.k;
        }
        if (threshold <= UINT32_MAX) {
            EXPECT_GE(scaled(threshold), c.k) << c.n << " " << c.k;
        }
    }
    EXPECT_EQ(Random_Threshold(1000, 0), 0u);
    EXPECT_EQ(Random_Threshold(5, 6), uint64_t{1} << 32);
    EXPECT_EQ(Random_Threshold(1, 1), UINT32_MAX);
}

// The draws without the scaling give what Random gives from the same state.
template <int32_t N> void Expect_Same_Draws() {
    Seed_Random(2024 + N);
    for (int i = 0; i < 5000; ++i) {
        RANDOM_STATE before = Get_Random_State();
        int32_t expected = Random(N);
        Set_Random_State(before);
        ASSERT_EQ(Random_Of<N>(), expected) << "N " << N << " draw " << i;
        Set_Random_State(before);
        int32_t index = Random_Index(N);
        Set_Random_State(before);
        // No state is set back after this draw, so the next round starts from a new raw value.
        ASSERT_EQ(Random_Index_Of<N>(), index) << "N " << N << " draw " << i;
    }
}

template <int32_t N> void Expect_Same_Chances(std::initializer_list<int32_t> chances) {
    Seed_Random(7 * N);
    // Chances at or below 0 never hit and those above N hit on every draw; k = N misses for the
    // largest raw value alone.
    for (int32_t k : chances) {
        for (int i = 0; i < 2000; ++i) {
            RANDOM_STATE before = Get_Random_State();
            bool expected = Random(N) < k;
            Set_Random_State(before);
            ASSERT_EQ(Random_Below<N>(k), expected) << "N " << N << " k " << k << " draw " << i;
        }
    }
}

TEST_F(RandomTest, UnscaledDrawsMatchRandom) {
    Expect_Same_Draws<1>();
    Expect_Same_Draws<2>();
    Expect_Same_Draws<3>();
    Expect_Same_Draws<11>();
    Expect_Same_Draws<16>();
    Expect_Same_Chances<7>({-1, 0, 4, 7, 8});
    Expect_Same_Chances<100>({0, 1, 25, 50, 75, 99, 100, 101});
    Expect_Same_Chances<1000>({-4, 1, 7, 10, 20, 500, 1000, 5000});

    // Only the largest raw value reaches N itself.
    EXPECT_EQ(random_detail::Scale_Draw(UINT32_MAX, 3), 3);
    EXPECT_EQ(Random_Threshold(3, 3), UINT32_MAX);
}

TEST_F(RandomTest, RandomFactor) {
    EXPECT_EQ(Random_Factor(1000, 0, 3), 1000);
    EXPECT_EQ(Random_Factor(777, 50, 0), 777);
    Seed_Random(5);
    for (int i = 0; i < 500; ++i) {
        int32_t v = Random_Factor(1000, 100, 1);
        EXPECT_GE(v, 900);
        EXPECT_LE(v, 1100);
    }
}

TEST(Arithmetic, Table) {
    // Halves round upwards: 3.5 gives 4 and -3.5 gives -3. A zero divisor gives 0, and 2000000000
    // x 3 needs an intermediate wider than 32 bits.
    EXPECT_EQ(Mul_Div(7, 1, 2), 4);
    EXPECT_EQ(Mul_Div(-7, 1, 2), -3);
    EXPECT_EQ(Mul_Div(12, 34, 0), 0);
    EXPECT_EQ(Mul_Div(2000000000, 3, 4), 1500000000);
    EXPECT_EQ(Clamp(50, 100, 120), 100);
    EXPECT_EQ(Clamp(50, 100, 10), 50);
    // With the limits crossed the first one wins: 7 is raised to 10.
    EXPECT_EQ(Clamp(10, 5, 7), 10);
    EXPECT_EQ(Round_To_Multiple(7, 5), 5);
    EXPECT_EQ(Round_To_Multiple(8, 5), 10);
    EXPECT_EQ(Round_To_Multiple(8, 0), 8);
    // The sign is dropped and the root goes to the nearest integer: 1.41 gives 1, 1.73 gives 2.
    EXPECT_EQ(Square_Root(-16), 4);
    EXPECT_EQ(Square_Root(2), 1);
    EXPECT_EQ(Square_Root(3), 2);
    EXPECT_EQ(Scale_Index_50(1000), 7);
    EXPECT_EQ(Scale_Value_50(7), 1000);
    EXPECT_EQ(Scale_Index_50(100), 0);
    EXPECT_EQ(Scale_Index_100(1200), 4);
    EXPECT_EQ(Scale_Value_100(2), 1000);
    int32_t a = 1, b = 2;
    Swap_Ints(&a, &b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

} // namespace
