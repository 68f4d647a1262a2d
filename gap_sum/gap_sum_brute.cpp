// gap_sum_brute: the sum over all pairs of |a_i - b_j| * (i - j), places
// counted from 0, by visiting every pair in order (i, then j); the total wraps
// in 64 bits and is never checked, unlike `gap_sum_brute_guarded`. The
// distance is formed in 32 bits, so a difference beyond that range wraps and
// |-2^31| stays -2^31.
// Cost: n * m pair visits, O(n + m) memory.
#include <cstdint>
#include <cstdio>
#include <new>
#include <vector>

#include "program_support.h"

static const char* const PROGRAM = "gap_sum_brute";

// One "%d" number; a number outside the 32-bit range is refused.
static int32_t read_int() {
    long long v;
    require_input(std::scanf("%lld", &v) == 1, PROGRAM);
    if (v < INT32_MIN || v > INT32_MAX) input_error(PROGRAM, "a number lies outside the signed 32-bit range");
    return static_cast<int32_t>(v);
}

// Reads `count` values into an array that grows as they arrive: the count
// alone never sizes memory, so a huge count on a short input is refused where
// the input ends, not after gigabytes have been zero-filled. A negative count,
// or more values than memory holds, is refused.
static std::vector<int32_t> read_values(int32_t count) {
    if (count < 0) input_error(PROGRAM, "a count is negative");
    std::vector<int32_t> values;
    try {
        for (int32_t i = 0; i < count; ++i) values.push_back(read_int());
    } catch (const std::bad_alloc&) {
        input_error(PROGRAM, "not enough memory for the counts");
    }
    return values;
}

int main() {
    int32_t n = read_int();
    std::vector<int32_t> a = read_values(n);
    int32_t m = read_int();
    std::vector<int32_t> b = read_values(m);

    int64_t gap_total = 0;
    for (int64_t i = 0; i < n; ++i) {
        for (int64_t j = 0; j < m; ++j) {
            int32_t d = wrap::sub(a[i], b[j]);
            if (d < 0) d = wrap::neg(d);  // -2^31 stays -2^31
            gap_total = wrap::add(gap_total, wrap::mul(int64_t{d}, i - j));
        }
    }
    std::printf("%lld\n", static_cast<long long>(gap_total));
    return 0;
}
