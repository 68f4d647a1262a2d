// multiple_count_int: counts the pairs (day t in 1..B, value x) whose day of an
// A-day cycle is a multiple of x, as cycle_hits * (B div A) + remainder_hits,
// with cycle_hits the sum of A div x and remainder_hits that of (B mod A) div x.
// Reads 32-bit numbers with the streams in their default state; the quotients
// are taken in 64 bits and, like multiple_count_closed, a negative value or
// B adds negative truncated quotients. The final sum wraps in 64 bits.
// Cost: two divisions per value; constant memory.
#include <cstdint>
#include <iostream>

#include "program_support.h"

static const char* const PROGRAM = "multiple_count_int";

int main() {
    int32_t n, A, B;
    extract(std::cin, n, PROGRAM);
    extract(std::cin, A, PROGRAM);
    extract(std::cin, B, PROGRAM);
    if (A <= 0) input_error(PROGRAM, "the cycle length must be at least 1");
    int32_t remainder_span = B % A;

    // At most 2^31 values of quotients at most 2^31 each: the sums fit.
    int64_t cycle_hits = 0, remainder_hits = 0;
    for (int32_t i = 0; i < n; ++i) {
        int32_t x;
        extract(std::cin, x, PROGRAM);
        if (x == 0) input_error(PROGRAM, "a value is 0 and would be divided by");
        cycle_hits += int64_t{A} / int64_t{x};
        remainder_hits += int64_t{remainder_span} / int64_t{x};
    }
    int32_t full_cycles = B / A;

    int64_t answer = wrap::add(wrap::mul(cycle_hits, int64_t{full_cycles}), remainder_hits);
    std::cout << answer << "\n" << std::flush;
    return finish_output(PROGRAM);
}
