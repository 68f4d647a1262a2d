// multiple_count_closed: counts the pairs (day t in 1..B, value x) whose day of
// an A-day cycle is a multiple of x, adding (A div x)(B div A) + (B mod A) div x
// per value in 64-bit truncating arithmetic that wraps.
// Unlike multiple_count_brute, a negative value or a negative B adds negative
// truncated quotients; unlike multiple_count_int, A, B and the values are 64-bit,
// and with n <= 0 nothing is divided at all.
// Cost: a constant number of divisions per value; constant memory.
#include <cstdint>
#include <iostream>

#include "program_support.h"

static const char* const PROGRAM = "multiple_count_closed";

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::cout.tie(nullptr);

    int32_t n;
    int64_t A, B;
    extract(std::cin, n, PROGRAM);
    extract(std::cin, A, PROGRAM);
    extract(std::cin, B, PROGRAM);
    if (n >= 1 && A <= 0) input_error(PROGRAM, "the cycle length must be at least 1");

    int64_t answer = 0;
    for (int32_t i = 0; i < n; ++i) {
        int64_t x;
        extract(std::cin, x, PROGRAM);
        if (x == 0) input_error(PROGRAM, "a value is 0 and would be divided by");
        int64_t per_cycle = A / x;
        int64_t full_cycles = B / A;
        int64_t product = wrap::mul(per_cycle, full_cycles);
        int64_t remainder_span = B % A;
        answer = wrap::add(answer, wrap::add(product, remainder_span / x));
    }
    std::cout << answer << "\n" << std::flush;
    return finish_output(PROGRAM);
}
