// What every program here needs: two's-complement wrapping arithmetic, the
// checked reading of one number, the one exit taken on input a program cannot
// handle, and the check that what it wrote reached standard output.
#pragma once

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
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

// ---- Output ---------------------------------------------------------------

// Flushes both standard-output layers (the C++ stream and C stdio) and tells
// whether everything written so far reached standard output. errno is kept
// from the failing write where there was one.
inline bool flush_output() {
    int earlier = errno;
    errno = 0;
    std::cout.flush();
    std::fflush(stdout);
    bool ok = !std::cout.bad() && !std::ferror(stdout);
    if (ok || errno == 0) errno = earlier;
    return ok;
}

// The line for output that did not reach standard output.
inline void report_output_error(const char* program) {
    int e = errno;
    std::fprintf(stderr, "%s: cannot write the output: %s\n", program, e != 0 ? std::strerror(e) : "write error");
}

// Ends the run on output that cannot be written: the line above and exit
// status 2.
[[noreturn]] inline void output_error(const char* program) {
    report_output_error(program);
    std::exit(2);
}

// Flushes standard output now (a turn of a dialogue, say); output that did
// not reach it ends the run through output_error.
inline void require_output(const char* program) {
    if (!flush_output()) output_error(program);
}

// Ends the run with `status` once all output has reached standard output.
[[noreturn]] inline void end_run(const char* program, int status) {
    require_output(program);
    std::exit(status);
}

// main's last step: 0 once all output has reached standard output.
inline int finish_output(const char* program) {
    require_output(program);
    return 0;
}

// ---- Input ----------------------------------------------------------------

// Ends the run on input the program cannot handle: one line
// "<program>: <what>" on standard error and exit status 2. What was already
// written to standard output stays there; nothing more is added (a second
// line reports output that did not reach standard output).
[[noreturn]] inline void input_error(const char* program, const char* what) {
    bool written = flush_output();
    std::fprintf(stderr, "%s: %s\n", program, what);
    if (!written) report_output_error(program);
    std::exit(2);
}

// The outcome of reading one number.
enum class Read { ok, end, non_number, out_of_range };

// One decimal number, optionally signed, after white space, through scanf,
// into a 32- or 64-bit T. The conversion is made as "%lld", which consumes
// exactly what "%d" does; a number beyond T (or beyond 64 bits, the library's
// range error) is out_of_range. v is set only when the read succeeds.
template <class T>
Read scan_number(T& v) {
    static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>, "32- or 64-bit numbers");
    long long x = 0;
    int saved = errno;
    errno = 0;
    int got = std::scanf("%lld", &x);
    bool range_error = errno == ERANGE;
    errno = saved;
    if (got == EOF) return Read::end;
    if (got != 1) return Read::non_number;
    if (range_error || x < std::numeric_limits<T>::min() || x > std::numeric_limits<T>::max())
        return Read::out_of_range;
    v = static_cast<T>(x);
    return Read::ok;
}

// The same through an input stream, whatever its settings. A failed
// extraction leaves the nearest bound on a range error and 0 on a
// non-number; at the end of the input it leaves the target alone.
template <class T>
Read extract_number(std::istream& in, T& v) {
    static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>, "32- or 64-bit numbers");
    T x = 0;
    if (in >> x) {
        v = x;
        return Read::ok;
    }
    if (x == std::numeric_limits<T>::max() || x == std::numeric_limits<T>::min()) return Read::out_of_range;
    return in.eof() ? Read::end : Read::non_number;
}

// Refuses every outcome but ok, each with its own message.
template <class T>
void require_number(Read r, const char* program) {
    switch (r) {
        case Read::ok:
            return;
        case Read::end:
            input_error(program, "input ends early");
        case Read::non_number:
            input_error(program, "input holds a non-number where a number is due");
        case Read::out_of_range:
            input_error(program, sizeof(T) == 4 ? "a number lies outside the signed 32-bit range"
                                                : "a number lies outside the signed 64-bit range");
    }
}

// Reads a number that must be there: through scanf (scan) or a stream (extract).
template <class T>
void scan(T& v, const char* program) {
    require_number<T>(scan_number(v), program);
}
template <class T>
void extract(std::istream& in, T& v, const char* program) {
    require_number<T>(extract_number(in, v), program);
}

// scan, giving the number: int32_t n = scanned<int32_t>(PROGRAM);
template <class T>
T scanned(const char* program) {
    T v = 0;
    scan(v, program);
    return v;
}
