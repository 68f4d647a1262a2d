// tuple_sum_karatsuba: counts, per range [l, r] of totals with l >= 1, the
// ordered k-tuples of items whose values add up to a total in the range,
// modulo 163841 (a smaller prime than its siblings').
// Raises the item-count polynomial to the |k|-th power by square-and-multiply
// from the identity, each product a recursive Karatsuba product of 16384
// coefficients in wrapping 64-bit arithmetic, scratch taken from three pools
// through cursors that move like a stack; only the kept totals 0..16383 are
// reduced. Total 0 never enters the prefix sums.
// Cost: 3^14 single multiplications per product; one square per significant
// bit of |k| and one more product per set bit. Values 0..32767 (16384 and up
// count towards nothing), 1 <= l <= 16384, 0 <= r <= 16383.
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <utility>
#include <vector>

#include "program_support.h"
#include "shared_helpers.h"

static const char* const PROGRAM = "tuple_sum_karatsuba";
constexpr int32_t MOD = 163841;
constexpr int32_t C = 16384;  // kept coefficients, the operand length
constexpr int32_t SZ2 = 65536;

static int64_t cnt[2 * C], res[2 * C], spare[2 * C];
static int64_t tmp[SZ2], tmpa[SZ2], tmpb[SZ2];
static int64_t* free_from = tmp;
static int64_t* free_tmpa = tmpa;
static int64_t* free_tmpb = tmpb;

// Adds a * b into r (2 * sz entries, all zero on entry when sz >= 2); sz, the
// length of a and b, is a power of two. Intermediate values wrap modulo 2^64.
static void karatsuba(const int64_t* a, const int64_t* a_end, const int64_t* b, const int64_t* /*b_end*/, int64_t* r,
                      int64_t* /*r_end*/) {
    const int64_t sz = a_end - a;
    if (sz == 1) {
        r[0] = wrap::add(r[0], wrap::mul(a[0], b[0]));
        return;
    }
    const int64_t h = sz / 2;
    karatsuba(a, a + h, b, b + h, r, r + sz);
    karatsuba(a + h, a + sz, b + h, b + sz, r + sz, r + 2 * sz);
    assert(free_from - tmp + sz <= SZ2 && free_tmpa - tmpa + sz / 2 <= SZ2 && free_tmpb - tmpb + sz / 2 <= SZ2);
    int64_t* A = free_tmpa;
    int64_t* B = free_tmpb;
    int64_t* T = free_from;
    for (int64_t i = 0; i < h; ++i) {
        A[i] = wrap::add(a[i], a[h + i]);
        B[i] = wrap::add(b[i], b[h + i]);
    }
    std::fill(T, T + sz, 0);
    free_from += sz;
    free_tmpa += h;
    free_tmpb += h;
    karatsuba(A, A + h, B, B + h, T, T + sz);
    free_from -= sz;
    free_tmpa -= h;
    free_tmpb -= h;
    for (int64_t i = 0; i < sz; ++i) T[i] = wrap::sub(T[i], wrap::add(r[i], r[sz + i]));
    for (int64_t i = 0; i < sz; ++i) r[h + i] = wrap::add(r[h + i], T[i]);
}

// out = a * b over the first C coefficients of each; only out[0..C-1] are
// reduced, the upper half keeps the raw products and is never read.
static void multiply(const int64_t* a, const int64_t* b, int64_t* out) {
    std::fill(out, out + 2 * C, 0);
    karatsuba(a, a + C, b, b + C, out, out + 2 * C);
    for (int32_t i = 0; i < C; ++i) out[i] %= MOD;
}

int main() {
    int32_t n, k, q;
    scan(n, PROGRAM);
    scan(k, PROGRAM);
    scan(q, PROGRAM);
    for (int32_t i = 0; i < n; ++i) {
        int32_t v;
        scan(v, PROGRAM);
        if (v < 0 || v >= 2 * C) input_error(PROGRAM, "an item value must lie in 0..32767");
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
    for (int32_t j = 1; j < C; ++j) pref.push_back(static_cast<int32_t>((pref.back() + r_table[j]) % MOD));

    for (int32_t j = 0; j < q; ++j) {
        int32_t l, r;
        scan(l, PROGRAM);
        scan(r, PROGRAM);
        if (l < 1 || l > C || r < 0 || r >= C)
            input_error(PROGRAM, "a range must have 1 <= l <= 16384 and 0 <= r <= 16383");
        int32_t d = pref[r] - pref[l - 1];
        d %= MOD;
        if (d < 0) d += MOD;
        std::cout << d << "\n";
    }
    return finish_output(PROGRAM);
}
