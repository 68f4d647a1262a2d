// The helpers carried by several programs: gcd's signs, the four squares,
// random_in_range and the engine's seeding.
#include <cstdint>
#include <random>
#include <type_traits>

#include <gtest/gtest.h>

#include "shared_helpers.h"

namespace {

// The engine as static initialisation left it, before any test draws from it.
const std::mt19937 engine_at_start = rng;

// The expected values trace Euclid's loop with truncating remainders, which gives the result the
// sign of the last nonzero remainder: gcd(4, -6) steps (4, -6) to (-6, 4) to (4, -2) to (-2, 0),
// giving -2.
TEST(SharedHelpers, GcdFollowsTheSignsOfTheRemainders) {
    struct Case {
        int64_t a, b, g;
    };
    const Case cases[] = {
        {12, 18, 6},
        {18, 12, 6},
        {5, 0, 5},
        {0, 5, 5},
        {0, 0, 0},
        {-4, 6, 2},
        {4, -6, -2},
        {-12, -18, -6},
        {-7, 0, -7},
        {7, 13, 1},
        {-6, 4, -2},
        {6, -4, 2},
        {1, -1, -1},
        {INT64_MAX, 1, 1},
        {INT64_MIN, 0, INT64_MIN},
        {INT64_MIN, INT64_MAX, -1},
        {INT64_MAX, INT64_MIN, -1},
        {INT64_MIN, -2, -2},
        {INT64_MIN, -1, -1},
        {1LL << 40, 1LL << 20, 1LL << 20},
    };
    for (const auto& c : cases) EXPECT_EQ(gcd(c.a, c.b), c.g) << "gcd(" << c.a << ", " << c.b << ")";
}

TEST(SharedHelpers, SquaresWrapOnlyIn64Bits) {
    EXPECT_EQ(sqr(int64_t{3037000499}), 9223372030926249001);
    EXPECT_EQ(sqr(int64_t{-3037000499}), 9223372030926249001);
    EXPECT_EQ(sqr(int64_t{3037000500}), -9223372036709301616);  // 3037000500^2 - 2^64
    EXPECT_EQ(sqr(int64_t{4000000000}), -2446744073709551616);
    // Squares wrap modulo 2^64: INT64_MIN squared is 2^126, which is 0 mod 2^64, and (2^63 - 1)^2
    // = 2^126 - 2^64 + 1, which leaves 1.
    EXPECT_EQ(sqr(INT64_MIN), 0);
    EXPECT_EQ(sqr(INT64_MAX), 1);

    // The 32-bit square is widened before the product.
    EXPECT_EQ(sqr(int32_t{-2147483648}), 4611686018427387904);
    EXPECT_EQ(sqr(int32_t{2147483647}), 4611686014132420609);
    // 46341^2 is just above 2147483647, so a 32-bit product would overflow here.
    EXPECT_EQ(sqr(int32_t{46341}), 2147488281);
    EXPECT_EQ(sqr(int32_t{-3}), 9);
    static_assert(std::is_same_v<decltype(sqr(int32_t{1})), int64_t>);

    EXPECT_EQ(sqr(1.5), 2.25);
    static_assert(std::is_same_v<decltype(sqr(1.5)), double>);
    // Extended precision keeps what a double square would round away.
    long double x = 1.0L + 1.0L / (1LL << 30);
    // x^2 = 1 + 2^-29 + 2^-60, and the 2^-60 term lies beyond a double's 53-bit significand.
    EXPECT_EQ(sqr(x), x * x);
    EXPECT_NE(sqr(x), static_cast<long double>(sqr(static_cast<double>(x))));
    static_assert(std::is_same_v<decltype(sqr(1.5L)), long double>);
}

// engine_at_start is a namespace-scope copy, so it is taken before any test runs, whatever the
// test order.
TEST(SharedHelpers, EngineIsSeededAtStartUp) { EXPECT_TRUE(engine_at_start == std::mt19937(960172)); }

TEST(SharedHelpers, RandomInRange) {
    // The extremes check that l..l returns l even where the range's ends sit at the int64_t
    // limits.
    const int64_t points[] = {0, 1, -1, 42, -987654321, INT64_MAX, INT64_MIN, INT64_MAX - 1, INT64_MIN + 1};
    for (int round = 0; round < 3; ++round)
        for (int64_t l : points) EXPECT_EQ(random_in_range(l, l), l) << "l = " << l;

    bool seen_low = false, seen_high = false;
    for (int i = 0; i < 2000; ++i) {
        int64_t v = random_in_range(-3, 4);
        ASSERT_TRUE(v >= -3 && v <= 4) << v;
        seen_low |= v == -3;
        seen_high |= v == 4;
    }
    EXPECT_TRUE(seen_low && seen_high);
    // Near each limit, only the bound facing away from it can be broken; the other cannot be
    // passed in int64_t.
    for (int i = 0; i < 200; ++i) {
        int64_t v = random_in_range(INT64_MAX - 5, INT64_MAX);
        ASSERT_GE(v, INT64_MAX - 5);
        v = random_in_range(INT64_MIN, INT64_MIN + 9);
        ASSERT_LE(v, INT64_MIN + 9);
    }
}

}  // namespace
