// gap_sum_brute_guarded: the sum over all pairs of |a_i - b_j| * (i - j),
// places counted from 0, by visiting every pair in order (i, then j); exit
// status 1 and no output as soon as an addition into the running total would
// leave the signed 64-bit range. The distance is formed in 32 bits, so a
// difference beyond that range wraps and |-2^31| stays -2^31. Its partial
// totals are not those of `gap_sum_guarded`, so the two give up on different
// inputs. `gap_sum_brute` is the same loop without the check.
// Reads a and b as gap_sum_input.h does for every scanf program here.
// Cost: n * m pair visits, O(n + m) memory.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "gap_sum_input.h"

static const char* const PROGRAM = "gap_sum_brute_guarded";

// True when x + y leaves the signed 64-bit range. Carried alongside the loop
// in main, which makes the same test itself.
[[maybe_unused]] static bool add_overflows(int64_t x, int64_t y) {
    return (x > 0 && y > 0 && x > INT64_MAX - y) || (x < 0 && y < 0 && x < INT64_MIN - y);
}

int main() {
    int32_t n = scanned<int32_t>(PROGRAM);
    std::vector<int32_t> a = read_values(n, PROGRAM);
    int32_t m = scanned<int32_t>(PROGRAM);
    std::vector<int32_t> b = read_values(m, PROGRAM);

    int64_t gap_total = 0;
    for (int64_t i = 0; i < n; ++i) {
        for (int64_t j = 0; j < m; ++j) {
            int32_t d = wrap::sub(a[i], b[j]);
            if (d < 0) d = wrap::neg(d);  // -2^31 stays -2^31
            int64_t t = wrap::mul(int64_t{d}, i - j);
            if ((t > 0 && gap_total > 0 && gap_total > INT64_MAX - t) ||
                (t < 0 && gap_total < 0 && gap_total < INT64_MIN - t))
                end_run(PROGRAM, 1);
            gap_total += t;
        }
    }
    std::printf("%lld\n", static_cast<long long>(gap_total));
    return finish_output(PROGRAM);
}
