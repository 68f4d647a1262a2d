// Number-theoretic transform of fixed length 2^17 modulo 786433 over
// precomputed tables, shared by tuple_sum_ntt_stream and tuple_sum_ntt.
// 25 has order exactly 2^17 modulo 786433 (25^65536 = -1), so it is the root
// of every transform; a product of two operands of at most 50100 coefficients
// has degree below 2^17, so its cyclic product equals the ordinary one.
// Cost: one transform is 17 levels of 65536 butterflies; all storage is static.
#pragma once

#include <cstdint>

constexpr int32_t MOD = 786433;  // 3 * 2^18 + 1, prime
constexpr int32_t ROOT = 25;     // a primitive 2^17-th root of unity modulo MOD
constexpr int32_t NTT_BITS = 17;
constexpr int32_t NTT_LEN = 1 << NTT_BITS;

// rev[i]: i with its 17 low bits reversed. roots[len + j] for len = 2^m
// (m = 0..16) and j < len: ROOT^(j * 65536 / len), the j-th power of a
// primitive (2 len)-th root. roots[0] stays 0. Filled once by ntt_init.
extern int32_t rev[NTT_LEN];
extern int32_t roots[NTT_LEN];

// Fills rev and roots; called once, before any transform.
void ntt_init();

// dst[t] = sum over j of src[j] * ROOT^(j t) mod MOD, in natural order; src is
// left unchanged and must not be dst. Entries of src may be any int32_t >= 0
// (unreduced counts included: the bit-reversal copy reduces each one); the
// output lies in [0, MOD).
void ntt(const int32_t* src, int32_t* dst);

// The inverse step of a product: with f and g the transforms of x and y,
// p[i] = (f[i] g[i] mod MOD) * 2^-17 mod MOD, then entries 1..NTT_LEN-1 of p
// reversed; the forward transform of p is then the cyclic convolution of x and
// y. p may be f or g.
void inverse_step(const int32_t* f, const int32_t* g, int32_t* p);

// a^b mod MOD for b >= 0. Carried, not called.
int32_t mod_pow(int32_t a, int32_t b);
// a^(MOD - 2) mod MOD, the inverse of a when MOD does not divide it. Carried,
// not called.
int32_t mod_inverse(int32_t a);
