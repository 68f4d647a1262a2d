// multiple_count_brute: counts the pairs (day t in 1..B, value x) whose day of
// an A-day cycle is a multiple of x, as (B div A) * cycle_hits + remainder_hits.
// Tests every day d of one cycle against every value by the truncating 64-bit
// remainder, so a negative value counts the multiples of its absolute value and
// a negative B (negative remainder span) adds no remainder hits, unlike the
// closed-form siblings. The final sum wraps in 64 bits.
// Cost: n * A divisibility tests; constant memory, values are not kept.
#include <cstdint>
#include <iostream>

#include "program_support.h"

static const char* const PROGRAM = "multiple_count_brute";

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::cout.tie(nullptr);

    int32_t n;
    int64_t A, B;
    extract(std::cin, n, PROGRAM);
    extract(std::cin, A, PROGRAM);
    extract(std::cin, B, PROGRAM);
    if (A <= 0) input_error(PROGRAM, "the cycle length must be at least 1");
    int64_t remainder_span = B % A;

    int64_t cycle_hits = 0, remainder_hits = 0;
    for (int32_t i = 0; i < n; ++i) {
        int64_t x;
        extract(std::cin, x, PROGRAM);
        if (x == 0) input_error(PROGRAM, "a value is 0 and would be divided by");
        for (int64_t d = 1; d <= A; ++d) {
            if (d % x == 0) {
                ++cycle_hits;
                if (d <= remainder_span) ++remainder_hits;
            }
        }
    }
    int64_t full_cycles = B / A;

    int64_t answer = wrap::add(wrap::mul(full_cycles, cycle_hits), remainder_hits);
    std::cout << answer << "\n" << std::flush;
    return finish_output(PROGRAM);
}
