// What every program here needs: two's-complement wrapping arithmetic and the
// one exit taken on input a program cannot handle.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <type_traits>

// Wrapping arithmetic on signed integers: the operation is done in the
// unsigned type of the same width, so it wraps modulo 2^bits instead of being
// undefined, and the result is read back as two's complement.
namespace wrap {
template <class T>
using U = std::make_unsigned_t<T>;
template <class T>
constexpr T add(T a, T b) {
    return static_cast<T>(static_cast<U<T>>(a) + static_cast<U<T>>(b));
}
template <class T>
constexpr T sub(T a, T b) {
    return static_cast<T>(static_cast<U<T>>(a) - static_cast<U<T>>(b));
}
template <class T>
constexpr T mul(T a, T b) {
    return static_cast<T>(static_cast<U<T>>(a) * static_cast<U<T>>(b));
}
template <class T>
constexpr T neg(T a) {
    return static_cast<T>(U<T>(0) - static_cast<U<T>>(a));
}
}  // namespace wrap

// Ends the run on input the program cannot handle: one line
// "<program>: <what>" on standard error and exit status 2. What was already
// written to standard output stays there; nothing more is added.
[[noreturn]] inline void input_error(const char* program, const char* what) {
    std::cout.flush();
    std::fflush(stdout);
    std::fprintf(stderr, "%s: %s\n", program, what);
    std::exit(2);
}

// The usual reason: the input ended early or held a non-number (`ok` is the
// result of the read).
inline void require_input(bool ok, const char* program) {
    if (!ok) input_error(program, "input ends early or holds a non-number");
}
