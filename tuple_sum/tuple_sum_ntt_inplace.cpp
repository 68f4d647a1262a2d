// tuple_sum_ntt_inplace: counts, per range [l, r] of totals with l >= 1, the
// ordered k-tuples of items whose values add up to a total in the range,
// modulo 786433.
// Raises the item-count polynomial to the |k|-th power by square-and-multiply;
// each product is an in-place number-theoretic transform of length 2^17 on
// 64-bit entries, each level's root found by a power loop, and keeps totals
// 0..65535. The products are cyclic: item values 65536..131071 fit the count
// table and, from k = 2 on, fold their totals of 131072 and more onto lower
// ones. Three static tables rotate as result, base and free table. Total 0
// never enters the prefix sums.
// Cost: three transforms of 17 * 65536 butterflies per product; one square per
// significant bit of |k| and one more product per set bit. Values 0..131071,
// 1 <= l <= 131072, 0 <= r <= 131071.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <vector>

#include "program_support.h"
#include "shared_helpers.h"

static const char* const PROGRAM = "tuple_sum_ntt_inplace";
constexpr int32_t MOD = 786433;
constexpr int32_t LEN = 131072;  // transform length 2^17
constexpr int32_t KEPT = 65536;  // products keep totals below this
constexpr int64_t ROOT = 25;     // of order 2^17 modulo MOD

static int32_t rev[LEN];
static int64_t cnt[LEN], res[LEN], spare[LEN];
static int64_t freq_a[LEN], freq_b[LEN];

static void ntt(int64_t* x) {
    for (int32_t i = 0; i < LEN; ++i)
        if (i < rev[i]) std::swap(x[i], x[rev[i]]);
    for (int32_t half = 1; half < LEN; half *= 2) {
        int64_t root = 1, base = ROOT;
        for (int64_t e = LEN / (2 * half); e > 0; e /= 2) {  // ROOT^(65536 / half)
            if (e & 1) root = root * base % MOD;
            base = base * base % MOD;
        }
        for (int32_t s = 0; s < LEN; s += 2 * half) {
            int64_t w = 1;
            for (int32_t j = 0; j < half; ++j) {
                int64_t u = x[s + j];
                int64_t t = w * x[s + j + half] % MOD;
                x[s + j] = (u + t) % MOD;
                x[s + j + half] = (u - t + MOD) % MOD;
                w = w * root % MOD;
            }
        }
    }
}

// a and b may be the same table; out must be neither.
static void multiply(const int64_t* a, const int64_t* b, int64_t* out) {
    std::copy(a, a + LEN, freq_a);
    std::copy(b, b + LEN, freq_b);
    ntt(freq_a);
    ntt(freq_b);
    for (int32_t i = 0; i < LEN; ++i) out[i] = freq_a[i] * freq_b[i] % MOD;
    ntt(out);
    int64_t inv = 1, base = LEN;
    for (int64_t e = MOD - 2; e > 0; e /= 2) {
        if (e & 1) inv = inv * base % MOD;
        base = base * base % MOD;
    }
    for (int32_t i = 0; i < LEN; ++i) out[i] = out[i] * inv % MOD;
    std::reverse(out + 1, out + LEN);
    std::fill(out + KEPT, out + LEN, 0);
}

// b^e modulo MOD; a negative e acts as |e|. Not called: the transform and the
// product carry their own power loops.
[[maybe_unused]] static int64_t mod_pow(int64_t b, int64_t e) {
    int64_t r = 1;
    for (; e != 0; e /= 2) {
        if (e & 1) r = r * b % MOD;
        b = b * b % MOD;
    }
    return r;
}

int main() {
    for (int32_t i = 0; i < LEN; ++i) rev[i] = (rev[i >> 1] >> 1) | ((i & 1) << 16);

    int32_t n, k, q;
    scan(n, PROGRAM);
    scan(k, PROGRAM);
    scan(q, PROGRAM);
    for (int32_t i = 0; i < n; ++i) {
        int32_t v;
        scan(v, PROGRAM);
        if (v < 0 || v >= LEN) input_error(PROGRAM, "an item value must lie in 0..131071");
        ++cnt[v];
    }
    res[0] = 1;

    // The lowest bit of k is that of |k|, and halving truncates toward zero,
    // so a negative k walks the bits of |k|.
    int64_t* r_table = res;
    int64_t* b_table = cnt;
    int64_t* free_table = spare;
    while (k != 0) {
        if (k & 1) {
            multiply(r_table, b_table, free_table);
            std::swap(r_table, free_table);
        }
        multiply(b_table, b_table, free_table);
        std::swap(b_table, free_table);
        k /= 2;
    }

    std::vector<int32_t> pref{0};
    for (int32_t i = 1; i < LEN; ++i) pref.push_back(static_cast<int32_t>((pref.back() + r_table[i]) % MOD));

    for (int32_t j = 0; j < q; ++j) {
        int32_t l, r;
        scan(l, PROGRAM);
        scan(r, PROGRAM);
        if (l < 1 || l > LEN || r < 0 || r >= LEN)
            input_error(PROGRAM, "a range must have 1 <= l <= 131072 and 0 <= r <= 131071");
        int32_t x = (pref[r] - pref[l - 1]) % MOD;
        if (x < 0) x += MOD;
        std::cout << x << "\n";
    }
    return finish_output(PROGRAM);
}
