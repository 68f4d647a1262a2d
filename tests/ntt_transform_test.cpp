// The length-2^17 transform modulo 786433 shared by tuple_sum_ntt_stream and
// tuple_sum_ntt: its tables, the forward transform, the inverse step and the
// two modular routines, against direct computation.
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ntt_transform.h"

namespace {

using Table = std::vector<int32_t>;

// Square-and-multiply: a is reduced first, so each product of two residues stays far below the
// int64 limit; e = 0 returns 1. For example, power_mod(25, 3) takes bit 1 (r = 25), squares a to
// 625, then takes the next bit (r = 15625).
int64_t power_mod(int64_t a, int64_t e) {
    int64_t r = 1;
    a %= MOD;
    for (; e > 0; e >>= 1, a = a * a % MOD)
        if (e & 1) r = r * a % MOD;
    return r;
}

// The forward transform's entry t computed directly.
int32_t dft_at(const Table& src, int64_t t) {
    // Sums src[j] * ROOT^(j t) by walking x through the powers of w = ROOT^t. Each entry is
    // reduced before the multiply so that unreduced counts up to INT32_MAX cannot overflow. One
    // entry costs NTT_LEN steps, so the tests compare only sampled entries this way.
    int64_t s = 0, w = power_mod(ROOT, t), x = 1;
    for (int32_t j = 0; j < NTT_LEN; ++j, x = x * w % MOD) s = (s + src[j] % MOD * x) % MOD;
    return static_cast<int32_t>(s);
}

// Cyclic product of x and y through two transforms and the inverse step.
Table cyclic_product(const Table& x, const Table& y) {
    // The last call is the forward ntt again: inverse_step must leave p so that a forward
    // transform of it yields the cyclic convolution of x and y modulo MOD.
    Table fx(NTT_LEN), fy(NTT_LEN), p(NTT_LEN), out(NTT_LEN);
    ntt(x.data(), fx.data());
    ntt(y.data(), fy.data());
    inverse_step(fx.data(), fy.data(), p.data());
    ntt(p.data(), out.data());
    return out;
}

TEST(NttTables, BitReversalAndRoots) {
    // The tables are read directly below, so ntt_init has to run before any lookup.
    ntt_init();
    EXPECT_EQ(rev[0], 0);
    // rev[1] = 65536 puts bit 0 at bit 16, so the reversal spans NTT_BITS = 17 bits; the loop
    // below checks every index.
    EXPECT_EQ(rev[1], 65536);
    EXPECT_EQ(rev[2], 32768);
    EXPECT_EQ(rev[3], 98304);
    EXPECT_EQ(rev[65536], 1);
    EXPECT_EQ(rev[131071], 131071);
    for (int32_t i = 0; i < NTT_LEN; ++i) {
        int32_t reversed = 0;
        for (int b = 0; b < NTT_BITS; ++b)
            if (i >> b & 1) reversed |= 1 << (NTT_BITS - 1 - b);
        ASSERT_EQ(rev[i], reversed) << "i = " << i;
    }

    // Level len holds at roots[len + j] the power 25^(j * 65536 / len). For example, len = 2 and j
    // = 1 gives 25^32768 = 100025 at roots[3]. Index 0 belongs to no level and holds 0.
    EXPECT_EQ(roots[0], 0);
    EXPECT_EQ(roots[65536], 1);
    EXPECT_EQ(roots[65537], 25);
    EXPECT_EQ(roots[65538], 625);
    EXPECT_EQ(roots[1], 1);
    EXPECT_EQ(roots[2], 1);
    EXPECT_EQ(roots[4], 1);
    EXPECT_EQ(roots[3], 100025);
    for (int32_t len = 1; len < NTT_LEN; len <<= 1)
        for (int32_t j = 0; j < len; ++j)
            ASSERT_EQ(roots[len + j], power_mod(25, int64_t{j} * 65536 / len)) << "len = " << len << ", j = " << j;
    // 25^65536 = -1, so 25^131072 = 1 and 25 has order NTT_LEN.
    EXPECT_EQ(power_mod(25, 65536), MOD - 1);  // 25 has order 2^17 exactly
}

TEST(NttForward, UnitVectorsAndDirectSums) {
    ntt_init();
    // dst starts at -1 so that any entry the transform fails to write shows up.
    Table src(NTT_LEN, 0), dst(NTT_LEN, -1);
    src[0] = 1;
    ntt(src.data(), dst.data());
    // A unit vector at 0 transforms to all ones.
    for (int32_t t = 0; t < NTT_LEN; ++t) ASSERT_EQ(dst[t], 1) << "t = " << t;

    src[0] = 0;
    src[1] = 1;
    ntt(src.data(), dst.data());
    // A unit at index 1 transforms to ROOT^t, which fixes ROOT at 25.
    EXPECT_EQ(dst[1], 25);
    EXPECT_EQ(dst[2], 625);
    EXPECT_EQ(dst[3], 15625);
    int64_t w = 1;
    for (int32_t t = 0; t < NTT_LEN; ++t, w = w * 25 % MOD) ASSERT_EQ(dst[t], w) << "t = " << t;

    // Random entries, unreduced ones up to the int limit included; the source
    // is left as it was.
    std::mt19937 gen(1031);
    std::uniform_int_distribution<int32_t> small(0, MOD - 1), any(0, INT32_MAX);
    // Every seventh entry may exceed MOD; entries 5 and 6 are set near the int limit.
    for (int32_t i = 0; i < NTT_LEN; ++i) src[i] = i % 7 == 0 ? any(gen) : small(gen);
    src[5] = INT32_MAX;
    src[6] = 2146697214;
    const Table before = src;
    ntt(src.data(), dst.data());
    EXPECT_EQ(src, before);
    const int64_t ts[] = {0, 1, 2, 3, 65535, 65536, 65537, 100000, 131070, 131071};
    for (int64_t t : ts) EXPECT_EQ(dst[t], dft_at(src, t)) << "t = " << t;
    for (int i = 0; i < 20; ++i) {
        int64_t t = std::uniform_int_distribution<int64_t>(0, NTT_LEN - 1)(gen);
        EXPECT_EQ(dst[t], dft_at(src, t)) << "t = " << t;
    }
    // Whatever the input size, each output entry must come out fully reduced into [0, MOD).
    for (int32_t t = 0; t < NTT_LEN; ++t) ASSERT_TRUE(dst[t] >= 0 && dst[t] < MOD) << "t = " << t;
}

TEST(NttForward, UnreducedEntriesActAsTheirResidues) {
    ntt_init();
    const int32_t entries[][2] = {
        {786433, 0}, {786434, 1}, {2146697214, 2146697214 % MOD}, {INT32_MAX, INT32_MAX % MOD}};
    for (const auto& e : entries) {
        Table raw(NTT_LEN, 0), reduced(NTT_LEN, 0), a(NTT_LEN), b(NTT_LEN);
        // raw and reduced differ only by multiples of MOD at the same three positions, so their
        // transforms must be equal; 786433 acts as 0.
        raw[0] = raw[77] = raw[131071] = e[0];
        reduced[0] = reduced[77] = reduced[131071] = e[1];
        ntt(raw.data(), a.data());
        ntt(reduced.data(), b.data());
        EXPECT_EQ(a, b) << "entry " << e[0];
    }
}

TEST(NttForward, LargestCountsAgainstDirectSums) {
    // Counts up to INT32_MAX, two of the largest at 3 and 65539, which meet in
    // one first-level butterfly, where the sum of the raw counts leaves the
    // int range. Few entries are non-zero, so every entry is checked against
    // the direct sum.
    ntt_init();
    const std::pair<int32_t, int32_t> entries[] = {{3, INT32_MAX},      {65539, INT32_MAX - 1},  {0, 2146697215},
                                                   {65536, 2000000000}, {77, 786433 * 2730 + 5}, {50099, 1234567890},
                                                   {100198, 786432},    {131071, 1500000001}};
    Table src(NTT_LEN, 0), dst(NTT_LEN, -1);
    for (auto [j, count] : entries) src[j] = count;
    const Table before = src;
    ntt(src.data(), dst.data());
    EXPECT_EQ(src, before);
    Table power(NTT_LEN);  // power[e] = ROOT^e
    power[0] = 1;
    // Precomputing powers keeps the direct check at eight products per entry instead of a power
    // per term.
    for (int32_t e = 1; e < NTT_LEN; ++e) power[e] = static_cast<int32_t>(int64_t{power[e - 1]} * ROOT % MOD);
    for (int32_t t = 0; t < NTT_LEN; ++t) {
        int64_t s = 0;
        // The exponent j * t is taken modulo NTT_LEN because ROOT^NTT_LEN = 1. For example, j = 3
        // and t = 50000 give 150000 - 131072 = 18928.
        for (auto [j, count] : entries) s = (s + count % MOD * int64_t{power[int64_t{j} * t % NTT_LEN]}) % MOD;
        ASSERT_EQ(dst[t], s) << "t = " << t;
    }
}

TEST(NttProduct, InverseStepGivesTheCyclicConvolution) {
    ntt_init();
    Table x(NTT_LEN, 0);
    x[0] = x[1] = 1;
    // (1 + x)^2 = 1 + 2x + x^2, with no wrap.
    Table sq = cyclic_product(x, x);
    Table expect(NTT_LEN, 0);
    expect[0] = 1;
    expect[1] = 2;
    expect[2] = 1;
    EXPECT_EQ(sq, expect);

    // Indices add modulo 2^17.
    Table y(NTT_LEN, 0), z(NTT_LEN, 0);
    y[131071] = 3;
    y[65536] = 1;
    z[1] = 5;
    z[65536] = 2;
    Table wrapped = cyclic_product(y, z);
    expect.assign(NTT_LEN, 0);
    expect[0] = 3 * 5 + 1 * 2;  // 131071 + 1 and 65536 + 65536
    expect[65535] = 3 * 2;      // 131071 + 65536
    expect[65537] = 1 * 5;
    EXPECT_EQ(wrapped, expect);

    // Random operands of up to 300 coefficients against the schoolbook product.
    std::mt19937 gen(7);
    for (int iter = 0; iter < 3; ++iter) {
        int la = std::uniform_int_distribution<int>(1, 300)(gen), lb = std::uniform_int_distribution<int>(1, 300)(gen);
        Table a(NTT_LEN, 0), b(NTT_LEN, 0);
        for (int i = 0; i < la; ++i) a[i] = std::uniform_int_distribution<int32_t>(0, MOD - 1)(gen);
        // On the first pass b uses only values 0 to 3, a case of tiny coefficients.
        for (int i = 0; i < lb; ++i) b[i] = std::uniform_int_distribution<int32_t>(0, iter == 0 ? 3 : MOD - 1)(gen);
        expect.assign(NTT_LEN, 0);
        // Indices stay below 600, so the cyclic product never wraps here and equals the schoolbook
        // product, reduced at each step.
        for (int i = 0; i < la; ++i)
            for (int j = 0; j < lb; ++j)
                expect[i + j] = static_cast<int32_t>((expect[i + j] + int64_t{a[i]} * b[j]) % MOD);
        EXPECT_EQ(cyclic_product(a, b), expect) << "lengths " << la << " and " << lb;
    }
}

TEST(NttProduct, InverseStepInPlace) {
    ntt_init();
    // x stands for 4 - x^3, since MOD - 1 acts as -1, and y for 10x^2 + 7x^50099. The product is
    // 40x^2 + 28x^50099 - 10x^5 - 7x^50102, with the negatives held as MOD - 10 and MOD - 7.
    Table x(NTT_LEN, 0), y(NTT_LEN, 0), fx(NTT_LEN), fy(NTT_LEN), p(NTT_LEN), out(NTT_LEN);
    x[0] = 4;
    x[3] = MOD - 1;
    y[2] = 10;
    y[50099] = 7;
    ntt(x.data(), fx.data());
    ntt(y.data(), fy.data());
    inverse_step(fx.data(), fy.data(), p.data());
    inverse_step(fx.data(), fy.data(), fx.data());  // the pointwise product written over f
    EXPECT_EQ(fx, p);
    ntt(fx.data(), out.data());
    Table expect(NTT_LEN, 0);
    expect[2] = 40;
    expect[50099] = 28;
    expect[5] = MOD - 10;
    expect[50102] = MOD - 7;
    EXPECT_EQ(out, expect);
}

TEST(NttModular, PowerAndInverse) {
    // 6 * 131072 = MOD - 1, so the inverse of NTT_LEN is -6, which is 786427.
    EXPECT_EQ(mod_inverse(131072), 786427);
    EXPECT_EQ(mod_pow(25, 65536), 786432);
    EXPECT_EQ(mod_pow(25, 131072), 1);
    EXPECT_EQ(mod_pow(5, 262144), 1);
    EXPECT_NE(mod_pow(5, 131072), 1);  // 5 has order 2^18
    EXPECT_EQ(mod_pow(7, 0), 1);
    EXPECT_EQ(mod_pow(0, 5), 0);
    // 3^13 = 1594323 exceeds MOD, so the result must come back reduced.
    EXPECT_EQ(mod_pow(3, 13), 1594323 % MOD);
    const int32_t as[] = {1, 2, 3, 25, 12345, 786432};
    for (int32_t a : as) EXPECT_EQ(int64_t{mod_inverse(a)} * a % MOD, 1) << "a = " << a;
    // MOD - 1 acts as -1, which is its own inverse.
    EXPECT_EQ(mod_inverse(786432), 786432);
}

}  // namespace
