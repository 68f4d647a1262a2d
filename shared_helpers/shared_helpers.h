// Helpers carried by several programs: Euclid's gcd, squares in four widths,
// a bounded random draw and the engine behind it. No program calls them or
// draws from the engine; the engine is still seeded during start-up, before
// main runs, in every program that includes this header.
#pragma once

#include <cstdint>
#include <random>

#include "program_support.h"

// Euclid with the truncating remainder. No absolute value is taken, so the
// sign follows the remainders: gcd(4, -6) = -2, gcd(-7, 0) = -7.
inline int64_t gcd(int64_t a, int64_t b) {
    while (b != 0) {
        int64_t t = b == -1 ? 0 : a % b;  // INT64_MIN % -1 would trap
        a = b;
        b = t;
    }
    return a;
}

inline int64_t sqr(int64_t x) { return wrap::mul(x, x); }              // wraps modulo 2^64
inline int64_t sqr(int32_t x) { return static_cast<int64_t>(x) * x; }  // exact
inline double sqr(double x) { return x * x; }
inline long double sqr(long double x) { return x * x; }

inline std::mt19937 rng(960172);

// l + v % (r - l + 1) for one uniform draw v in [0, 2^63 - 1]; the remainder is
// taken without rejection. r - l + 1 must not be 0.
inline int64_t random_in_range(int64_t l, int64_t r) {
    static std::uniform_int_distribution<int64_t> dist(0, INT64_MAX);
    int64_t v = dist(rng);
    return wrap::add(l, v % wrap::add(wrap::sub(r, l), int64_t{1}));
}
