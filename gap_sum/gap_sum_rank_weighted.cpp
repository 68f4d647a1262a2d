// gap_sum_rank_weighted: the sum over all pairs of |a_i - s_t| * (i - t),
// where s_0 <= ... <= s_(m-1) is b sorted, modulo 2^64: each b value is
// weighted by its rank in sorted order instead of its place, which agrees
// with `gap_sum_prefix` whenever b is non-decreasing and in general does not.
// The steps of `gap_sum_prefix`, with `rank_prefix` (sums of ranks, 32-bit,
// wrapping from m = 65537 on) in place of the place prefix and value * rank
// products. Everything else wraps in 64 bits; nothing is checked. Reading and
// sorting b come from gap_sum_input.h; the rank prefix sums are this program's.
// Cost: O((n + m) log m) time, O(n + m) memory.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "gap_sum_input.h"

static const char* const PROGRAM = "gap_sum_rank_weighted";

int main() {
    int32_t n = scanned<int32_t>(PROGRAM);
    std::vector<int32_t> a = read_values(n, PROGRAM);

    int32_t m = scanned<int32_t>(PROGRAM);
    std::vector<ValuePos> by_value = read_sorted_by_value(m, PROGRAM);

    // Value, rank and value * rank sums over the sorted b: each value is
    // weighted by its rank t in sorted order, not by its place.
    std::vector<int64_t> value_prefix = zeros<int64_t>(int64_t{m} + 1, PROGRAM);
    std::vector<int32_t> rank_prefix = zeros<int32_t>(int64_t{m} + 1, PROGRAM);
    std::vector<int64_t> product_prefix = zeros<int64_t>(int64_t{m} + 1, PROGRAM);
    for (int32_t t = 0; t < m; ++t) {
        int64_t v = by_value[t].first;
        value_prefix[t + 1] = wrap::add(value_prefix[t], v);
        rank_prefix[t + 1] = wrap::add(rank_prefix[t], t);  // 32-bit on purpose
        product_prefix[t + 1] = wrap::add(product_prefix[t], v * int64_t{t});
    }

    int64_t gap_total = 0;
    for (int64_t i = 0; i < n; ++i) {
        int64_t x = a[i];
        // c: the number of b values below x; equal values count as not below.
        int32_t c = count_below(by_value, a[i]);
        int64_t ix = wrap::mul(i, x);
        // b values not below x: terms (s_t - x) * (i - t).
        gap_total = wrap::sub(gap_total, wrap::mul(ix, int64_t{m - c}));
        gap_total = wrap::add(gap_total, int64_t{wrap::sub(rank_prefix[m], rank_prefix[c])} * x);
        gap_total = wrap::add(gap_total, wrap::mul(i, wrap::sub(value_prefix[m], value_prefix[c])));
        gap_total = wrap::sub(gap_total, wrap::sub(product_prefix[m], product_prefix[c]));
        // b values below x: terms (x - s_t) * (i - t).
        gap_total = wrap::add(gap_total, wrap::mul(ix, int64_t{c}));
        gap_total = wrap::sub(gap_total, x * rank_prefix[c]);
        gap_total = wrap::sub(gap_total, wrap::mul(i, value_prefix[c]));
        gap_total = wrap::add(gap_total, product_prefix[c]);
    }
    std::printf("%lld\n", static_cast<long long>(gap_total));
    return finish_output(PROGRAM);
}
