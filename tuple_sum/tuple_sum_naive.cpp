// tuple_sum_naive: counts, per range [l, r] of totals, the ordered k-tuples of
// items whose values add up to a total in the range, modulo 998244353.
// Raises the item-count polynomial to the k-th power by square-and-multiply
// over schoolbook products of 50100 coefficients (totals 0..50099). Unlike its
// siblings it reduces a coefficient only once its whole sum is formed, and that
// 64-bit sum wraps: where the reduced coefficients are large, coefficients turn
// negative and some answers are negative, written with their sign. A range
// counts totals l..r, total 0 included when l = 0.
// Cost: 50100 * 50101 / 2 multiply-adds per product, one square per significant
// bit of k and one more product per set bit. Values 0..50099, 0 <= l <= 50100,
// -1 <= r <= 50099, k >= 0.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "program_support.h"

static const char* const PROGRAM = "tuple_sum_naive";
constexpr int32_t MOD = 998244353;
constexpr int32_t SZ = 50100;

// The inner sum has no reduction and no branch, so that it runs as vector
// multiply-adds of 32-bit operands into 64-bit sums; the sum wraps modulo 2^64,
// so the order in which partial sums are combined does not matter.
static std::vector<int32_t> multiply(std::vector<int32_t> a, std::vector<int32_t> b) {
    std::vector<int64_t> acc(SZ, 0);
    for (int32_t i = 0; i < SZ; ++i) {
        int64_t sum = 0;
        for (int32_t m = 0; m <= i; ++m) sum = wrap::add(sum, int64_t{a[m]} * b[i - m]);
        acc[i] = sum;
    }
    // A wrapped, negative sum leaves a negative coefficient (truncating remainder).
    std::vector<int32_t> result(SZ);
    for (int32_t i = 0; i < SZ; ++i) result[i] = static_cast<int32_t>(acc[i] % MOD);
    return result;
}

static std::vector<int32_t> power(std::vector<int32_t> base, int32_t k) {
    std::vector<int32_t> res(SZ, 0);
    res[0] = 1;
    while (k != 0) {
        if (k & 1) res = multiply(res, base);
        base = multiply(base, base);
        k >>= 1;
    }
    return res;
}

int main() {
    int32_t n, k, q;
    scan(n, PROGRAM);
    scan(k, PROGRAM);
    scan(q, PROGRAM);
    // The shift never brings a negative k to 0.
    if (k < 0) input_error(PROGRAM, "the tuple length k must not be negative");

    std::vector<int32_t> cnt(SZ, 0);
    for (int32_t i = 0; i < n; ++i) {
        int32_t v;
        scan(v, PROGRAM);
        if (v < 0 || v >= SZ) input_error(PROGRAM, "an item value must lie in 0..50099");
        ++cnt[v];
    }

    std::vector<int32_t> res = power(cnt, k);

    // Entries may be negative; |pref[i - 1] + res[i - 1]| < 2 * MOD fits 32 bits.
    std::vector<int32_t> pref(SZ + 1, 0);
    for (int32_t i = 1; i <= SZ; ++i) pref[i] = (pref[i - 1] + res[i - 1]) % MOD;

    for (int32_t j = 0; j < q; ++j) {
        int32_t l, r;
        scan(l, PROGRAM);
        scan(r, PROGRAM);
        if (l < 0 || l > SZ || r < -1 || r >= SZ)
            input_error(PROGRAM, "a range must have 0 <= l <= 50100 and -1 <= r <= 50099");
        // With negative prefix sums the 32-bit difference plus MOD can wrap.
        int32_t x = wrap::add(wrap::sub(pref[r + 1], pref[l]), MOD) % MOD;
        printf("%d\n", x);
    }
    return finish_output(PROGRAM);
}
