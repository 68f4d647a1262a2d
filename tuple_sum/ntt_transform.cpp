// Number-theoretic transform of length 2^17 modulo 786433 over the tables rev
// and roots; see ntt_transform.h.
#include "ntt_transform.h"

#include <utility>

int32_t rev[NTT_LEN];
int32_t roots[NTT_LEN];

void ntt_init() {
    for (int32_t i = 0; i < NTT_LEN; ++i) rev[i] = (rev[i >> 1] >> 1) + ((i & 1) << (NTT_BITS - 1));
    int32_t w = 1;
    for (int32_t j = 0; j < NTT_LEN / 2; ++j) {
        roots[NTT_LEN / 2 + j] = w;
        w = static_cast<int32_t>(int64_t{w} * ROOT % MOD);
    }
    for (int32_t i = NTT_LEN / 2 - 1; i >= 1; --i) roots[i] = roots[2 * i];
}

void ntt(const int32_t* src, int32_t* dst) {
    // The copy reduces each entry once, so unreduced counts up to INT32_MAX
    // enter the levels as residues. From there every operand lies in
    // [0, MOD): the root product fits 64 bits, u + d and u - d + MOD stay
    // below 2 MOD, and every level runs in 32 bits but for the root product.
    // The remainders are taken on the unsigned representation: for
    // non-negative values that is the truncating remainder, without the sign
    // correction a signed remainder costs.
    for (int32_t i = 0; i < NTT_LEN; ++i) dst[i] = src[rev[i]] % MOD;
    for (int32_t len = 1; len < NTT_LEN; len <<= 1)
        for (int32_t s = 0; s < NTT_LEN; s += 2 * len)
            for (int32_t j = 0; j < len; ++j) {
                uint32_t u = static_cast<uint32_t>(dst[s + j]);
                uint64_t root = static_cast<uint32_t>(roots[len + j]);
                uint32_t d = static_cast<uint32_t>(root * static_cast<uint32_t>(dst[s + len + j]) % MOD);
                dst[s + len + j] = static_cast<int32_t>((u - d + MOD) % MOD);
                dst[s + j] = static_cast<int32_t>((u + d) % MOD);
            }
}

void inverse_step(const int32_t* f, const int32_t* g, int32_t* p) {
    // 2^-17 = 131072^(MOD - 2), by the 20 bits of MOD - 2.
    int32_t inv = 1, a = NTT_LEN, e = MOD - 2;
    for (int it = 0; it < 20; ++it) {
        if (e & 1) inv = static_cast<int32_t>(int64_t{a} * inv % MOD);
        a = static_cast<int32_t>(int64_t{a} * a % MOD);
        e >>= 1;
    }
    for (int32_t i = 0; i < NTT_LEN; ++i) p[i] = static_cast<int32_t>(int64_t{g[i]} * f[i] % MOD * inv % MOD);
    for (int32_t i = 1; i < NTT_LEN / 2; ++i) std::swap(p[i], p[NTT_LEN - i]);
}

int32_t mod_pow(int32_t a, int32_t b) {
    int32_t r = 1;
    while (b != 0) {
        if (b & 1) r = static_cast<int32_t>(int64_t{a} * r % MOD);
        a = static_cast<int32_t>(int64_t{a} * a % MOD);
        b >>= 1;
    }
    return r;
}

int32_t mod_inverse(int32_t a) {
    int32_t r = 1, e = MOD - 2;
    for (int it = 0; it < 20; ++it) {
        if (e & 1) r = static_cast<int32_t>(int64_t{a} * r % MOD);
        a = static_cast<int32_t>(int64_t{a} * a % MOD);
        e >>= 1;
    }
    return r;
}
