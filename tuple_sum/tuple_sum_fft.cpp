// tuple_sum_fft: counts ordered k-tuples of items whose value total lies in
// [l, r], modulo 786433, for totals up to 50004.
// Multiplies count polynomials with a recursive radix-2 complex FFT in
// extended precision (twiddle advanced by multiplication, halving at every
// inverse level) and rounds each product coefficient before reducing it, so
// once coefficients grow large (residues near the prime over tens of
// thousands of terms) the rounding no longer recovers the exact product and
// the answers drift from the exact counts. Unlike the NTT siblings it starts
// the powering from cnt with the exponent k - 1 (wrapping in 32 bits), so
// k <= 1 answers as k = 1 and k = -2147483648 as the power 2^31, and a query
// with l <= 0 subtracts nothing.
// Cost: at most 31 passes of at most two products of three transforms of at
// most 2^17 points (the first product's length follows the largest value);
// every transform level allocates afresh. n <= 100499, item values >= 0
// (bounded by memory), queries 0 <= r <= 50004 and l <= 50005.
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <new>
#include <vector>

#include "program_support.h"

static const char* const PROGRAM = "tuple_sum_fft";
constexpr int32_t MOD = 786433;
constexpr int32_t KEPT = 50005;        // coefficients kept: totals 0..50004
constexpr int32_t MAX_ITEMS = 100500;  // items at places 1..100499
constexpr double TWO_PI = 6.283185307179586;

using cplx = std::complex<long double>;

static int32_t items[MAX_ITEMS];
static int32_t pref[KEPT];  // pref[i] = res[0] + ... + res[i], kept in [0, MOD) by one subtraction

static void fft(std::vector<cplx>& a, bool invert) {
    size_t n = a.size();
    if (n == 1) return;
    std::vector<cplx> even(n / 2), odd(n / 2);
    for (size_t i = 0; i < n / 2; ++i) {
        even[i] = a[2 * i];
        odd[i] = a[2 * i + 1];
    }
    fft(even, invert);
    fft(odd, invert);
    long double angle = TWO_PI / static_cast<long double>(n);
    if (invert) angle *= -1;
    cplx w(1), wn(cosl(angle), sinl(angle));
    for (size_t i = 0; i < n / 2; ++i) {
        cplx t = odd[i] * w;
        a[i] = even[i] + t;
        a[i + n / 2] = even[i] - t;
        if (invert) {
            a[i] *= 0.5L;
            a[i + n / 2] *= 0.5L;
        }
        w = w * wn;
    }
}

// out = the first min(L, KEPT) coefficients of a * b modulo MOD, L being the
// transform length; out may be a or b.
static void multiply(const std::vector<int32_t>& a, const std::vector<int32_t>& b, std::vector<int32_t>& out) {
    size_t m = a.size() > b.size() ? a.size() : b.size();
    size_t p = 1;
    while (p < m) p <<= 1;
    size_t len = 2 * p;
    // fa and fb are created at their full length before anything is copied,
    // so the largest request comes first and one beyond memory fails at once.
    std::vector<cplx> fa(len), fb(len);
    for (size_t i = 0; i < a.size(); ++i) fa[i] = cplx(a[i], 0);
    for (size_t i = 0; i < b.size(); ++i) fb[i] = cplx(b[i], 0);
    fft(fa, false);
    fft(fb, false);
    for (size_t i = 0; i < len; ++i) fa[i] *= fb[i];
    fft(fa, true);
    out.resize(len < KEPT ? len : KEPT);
    for (size_t i = 0; i < out.size(); ++i) {
        int64_t x = static_cast<int64_t>(fa[i].real() + 0.5L);
        out[i] = static_cast<int32_t>(x % MOD);
    }
}

// A huge item value makes cnt or the first product's transforms too large for
// memory: that ends the run as refused input.
int main() try {
    int32_t n, k, q;
    scan(n, PROGRAM);
    scan(k, PROGRAM);
    scan(q, PROGRAM);
    if (n >= MAX_ITEMS) input_error(PROGRAM, "the item count must not exceed 100499");

    int32_t largest = 0;
    for (int32_t i = 1; i <= n; ++i) {
        scan(items[i], PROGRAM);
        if (items[i] < 0) input_error(PROGRAM, "an item value must not be negative");
        if (items[i] > largest) largest = items[i];
    }
    std::vector<int32_t> cnt(static_cast<size_t>(largest) + 5, 0);
    for (int32_t i = 1; i <= n; ++i) ++cnt[items[i]];
    std::vector<int32_t> res = cnt;

    int32_t e = wrap::sub(k, int32_t{1});
    while (e > 0) {
        if (e & 1) multiply(res, cnt, res);
        multiply(cnt, cnt, cnt);
        e >>= 1;
    }
    if (res.size() < KEPT) res.resize(KEPT, 0);

    pref[0] = res[0];
    for (int32_t i = 1; i < KEPT; ++i) {
        int32_t s = pref[i - 1] + res[i];
        if (s > MOD - 1) s -= MOD;
        pref[i] = s;
    }

    // The count is tested before each decrement, so a negative q keeps
    // reading queries until the count wraps round to 0.
    uint32_t left = static_cast<uint32_t>(q);
    while (left-- != 0) {
        int32_t l, r;
        scan(l, PROGRAM);
        scan(r, PROGRAM);
        if (r < 0 || r >= KEPT || l > KEPT) input_error(PROGRAM, "a query needs 0 <= r <= 50004 and l <= 50005");
        int32_t ans = pref[r];
        if (l >= 1) ans -= pref[l - 1];
        if (ans < 0) {
            while (ans < 0) ans += MOD;
        } else {
            while (ans > MOD - 1) ans -= MOD;
        }
        printf("%d\n", ans);
    }
    return finish_output(PROGRAM);
} catch (const std::bad_alloc&) {
    input_error(PROGRAM, "an item value too large for the memory available");
}
