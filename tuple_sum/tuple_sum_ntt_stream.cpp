// tuple_sum_ntt_stream: counts ordered k-tuples of items whose value total
// lies in [l, r], modulo 786433, for totals up to 50004.
// Raises the item-count polynomial to the k-th power by binary powering, each
// product a cyclic convolution by the shared length-2^17 transform, squaring
// on every pass, the last included. Unlike tuple_sum_ntt it keeps 50005
// coefficients in Poly records that are moved, never copied, clears the
// operand tails before every product, reads and writes through the standard
// streams (synchronisation off, input still tied to output) and carries the
// shared helpers, which it never calls.
// Cost: at most 31 passes of at most two products of three transforms each;
// static operand tables of 2^17 entries. Item values 0..50004, k >= 0,
// queries 0 <= l <= 50005 and -1 <= r <= 50004.
#include <cstdint>
#include <iostream>
#include <vector>

#include "ntt_transform.h"
#include "program_support.h"
#include "shared_helpers.h"

static const char* const PROGRAM = "tuple_sum_ntt_stream";
constexpr int32_t KEPT = 50005;  // coefficients kept: totals 0..50004

static int32_t buf_a[NTT_LEN], buf_b[NTT_LEN], freq_a[NTT_LEN], freq_b[NTT_LEN], buf_c[NTT_LEN];

// A polynomial of exactly KEPT coefficients; entry t belongs to total t.
struct Poly {
    std::vector<int32_t> c;
    Poly() : c(KEPT, 0) {}
    Poly(const Poly&) = delete;
    Poly& operator=(const Poly&) = delete;
    Poly(Poly&&) = default;
    Poly& operator=(Poly&&) = default;
    int32_t& operator[](int32_t i) { return c[i]; }
    int32_t operator[](int32_t i) const { return c[i]; }
};

// buf_c = cyclic product of buf_a and buf_b. A non-zero flag says buf_b
// equals buf_a, so the first transform serves both. buf_a is used up.
static void convolve(int32_t flag) {
    ntt(buf_a, freq_a);
    if (flag != 0) {
        for (int32_t i = 0; i < NTT_LEN; ++i) freq_b[i] = freq_a[i];
    } else {
        ntt(buf_b, freq_b);
    }
    inverse_step(freq_a, freq_b, buf_a);
    ntt(buf_a, buf_c);
}

// convolve after clearing the operands from la and lb on.
[[maybe_unused]] static void convolve_lengths(int32_t la, int32_t lb, int32_t flag) {
    if (la >= 0 && la < NTT_LEN)
        for (int32_t i = la; i < NTT_LEN; ++i) buf_a[i] = 0;
    if (lb >= 0 && lb < NTT_LEN)
        for (int32_t i = lb; i < NTT_LEN; ++i) buf_b[i] = 0;
    convolve(flag);
}

// The first KEPT coefficients of a * b; a and b may be the same Poly.
static Poly multiply(const Poly& a, const Poly& b) {
    for (int32_t i = 0; i < KEPT; ++i) {
        buf_a[i] = a[i];
        buf_b[i] = b[i];
    }
    for (int32_t i = KEPT; i < NTT_LEN; ++i) buf_a[i] = buf_b[i] = 0;
    convolve(0);
    Poly out;
    for (int32_t i = 0; i < KEPT; ++i) out[i] = buf_c[i];
    return out;
}

int main() {
    std::ios::sync_with_stdio(false);
    ntt_init();

    int32_t n, k, q;
    extract(std::cin, n, PROGRAM);
    extract(std::cin, k, PROGRAM);
    extract(std::cin, q, PROGRAM);
    if (k < 0) input_error(PROGRAM, "the tuple length k must not be negative");

    Poly cnt;
    for (int32_t i = 0; i < n; ++i) {
        int32_t v;
        extract(std::cin, v, PROGRAM);
        if (v < 0 || v >= KEPT) input_error(PROGRAM, "an item value must lie in 0..50004");
        ++cnt[v];
    }

    Poly res;
    res[0] = 1;
    while (k != 0) {
        if (k & 1) res = multiply(res, cnt);
        cnt = multiply(cnt, cnt);
        k >>= 1;
    }

    std::vector<int32_t> pref(1, 0);
    for (int32_t i = 0; i < KEPT; ++i) pref.push_back((pref.back() + res[i]) % MOD);

    // A negative q answers nothing.
    while (q > 0) {
        --q;
        int32_t l, r;
        extract(std::cin, l, PROGRAM);
        extract(std::cin, r, PROGRAM);
        if (l < 0 || l > KEPT || r < -1 || r >= KEPT)
            input_error(PROGRAM, "a query needs 0 <= l <= 50005 and -1 <= r <= 50004");
        std::cout << (pref[r + 1] - pref[l] + MOD) % MOD << "\n";
    }
    return finish_output(PROGRAM);
}
