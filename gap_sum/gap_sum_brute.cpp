// gap_sum_brute: the sum over all pairs of |a_i - b_j| * (i - j), places
// counted from 0, by visiting every pair in order (i, then j); the total wraps
// in 64 bits and is never checked, unlike `gap_sum_brute_guarded`. The
// distance is formed in 32 bits, so a difference beyond that range wraps and
// |-2^31| stays -2^31.
// Reads a and b as gap_sum_input.h does for every scanf program here.
// Cost: n * m pair visits, O(n + m) memory.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "gap_sum_input.h"

static const char* const PROGRAM = "gap_sum_brute";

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
            gap_total = wrap::add(gap_total, wrap::mul(int64_t{d}, i - j));
        }
    }
    std::printf("%lld\n", static_cast<long long>(gap_total));
    return finish_output(PROGRAM);
}
