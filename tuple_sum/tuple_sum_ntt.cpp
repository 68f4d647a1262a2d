// tuple_sum_ntt: counts ordered k-tuples of items whose value total lies in
// [l, r], modulo 786433, for totals up to 50099.
// Raises the item-count polynomial to the k-th power by binary powering, each
// product a cyclic convolution by the shared length-2^17 transform. Unlike
// tuple_sum_ntt_stream it keeps 50100 coefficients in plain arrays passed by
// value, puts the pointwise product into freq_a, never clears the operand
// tables' tails (only entries below 50100 are ever written), and uses
// formatted input and output.
// Cost: at most 31 passes of at most two products of three transforms each;
// static operand tables of 2^17 entries. Item values 0..50099, k >= 0,
// queries 0 <= l <= 50100 and -1 <= r <= 50099.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "ntt_transform.h"
#include "program_support.h"

static const char* const PROGRAM = "tuple_sum_ntt";
constexpr int32_t KEPT = 50100;  // coefficients kept: totals 0..50099

static int32_t buf_a[NTT_LEN], buf_b[NTT_LEN], freq_a[NTT_LEN], freq_b[NTT_LEN], buf_c[NTT_LEN];

// The first KEPT coefficients of a * b.
static std::vector<int32_t> multiply(std::vector<int32_t> a, std::vector<int32_t> b) {
    for (int32_t i = 0; i < KEPT; ++i) {
        buf_a[i] = a[i];
        buf_b[i] = b[i];
    }
    ntt(buf_a, freq_a);
    ntt(buf_b, freq_b);
    inverse_step(freq_a, freq_b, freq_a);
    ntt(freq_a, buf_c);
    std::vector<int32_t> out(KEPT, 0);
    for (int32_t i = 0; i < KEPT; ++i) out[i] = buf_c[i];
    return out;
}

// The first KEPT coefficients of base^k, for k >= 0.
static std::vector<int32_t> power(std::vector<int32_t> base, int32_t k) {
    std::vector<int32_t> result(KEPT, 0);
    result[0] = 1;
    while (k != 0) {
        if (k & 1) result = multiply(result, base);
        base = multiply(base, base);
        k >>= 1;
    }
    return result;
}

int main() {
    ntt_init();

    int32_t n, k, q;
    scan(n, PROGRAM);
    scan(k, PROGRAM);
    scan(q, PROGRAM);
    if (k < 0) input_error(PROGRAM, "the tuple length k must not be negative");

    std::vector<int32_t> cnt(KEPT, 0);
    for (int32_t i = 0; i < n; ++i) {
        int32_t v;
        scan(v, PROGRAM);
        if (v < 0 || v >= KEPT) input_error(PROGRAM, "an item value must lie in 0..50099");
        ++cnt[v];
    }

    std::vector<int32_t> res = power(cnt, k);
    cnt = std::vector<int32_t>();

    std::vector<int32_t> pref(KEPT + 1, 0);
    for (int32_t i = 1; i <= KEPT; ++i) pref[i] = (res[i - 1] + pref[i - 1]) % MOD;

    for (int32_t j = 0; j < q; ++j) {
        int32_t l, r;
        scan(l, PROGRAM);
        scan(r, PROGRAM);
        if (l < 0 || l > KEPT || r < -1 || r >= KEPT)
            input_error(PROGRAM, "a query needs 0 <= l <= 50100 and -1 <= r <= 50099");
        printf("%d\n", (pref[r + 1] - pref[l] + MOD) % MOD);
    }
    return finish_output(PROGRAM);
}
