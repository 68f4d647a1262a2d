// gap_sum_prefix: the sum over all pairs of |a_i - b_j| * (i - j), places
// counted from 0, as a signed 64-bit integer reduced modulo 2^64.
// Sorts b once as (value, place) pairs with value, place and value * place
// prefix sums, as gap_sum_input.h reads and builds them; each a_i splits the
// sorted b at its lower bound and takes eight updates from the prefix
// entries. Everything wraps in 64 bits and nothing is checked: the steps of
// `gap_sum_guarded` without its overflow exit.
// Cost: O((n + m) log m) time, O(n + m) memory.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "gap_sum_input.h"

static const char* const PROGRAM = "gap_sum_prefix";

int main() {
    int32_t n = scanned<int32_t>(PROGRAM);
    std::vector<int32_t> a = read_values(n, PROGRAM);

    int32_t m = scanned<int32_t>(PROGRAM);
    std::vector<ValuePos> by_value = read_sorted_by_value(m, PROGRAM);
    auto [value_prefix, position_prefix, product_prefix] = place_prefixes(by_value, PROGRAM);

    int64_t gap_total = 0;
    for (int64_t i = 0; i < n; ++i) {
        int64_t x = a[i];
        // c: the number of b values below x; equal values count as not below.
        int32_t c = count_below(by_value, a[i]);
        int64_t ix = wrap::mul(i, x);
        // b values not below x: terms (b_j - x) * (i - j).
        gap_total = wrap::sub(gap_total, wrap::mul(ix, int64_t{m - c}));
        gap_total = wrap::add(gap_total, wrap::mul(wrap::sub(position_prefix[m], position_prefix[c]), x));
        gap_total = wrap::add(gap_total, wrap::mul(i, wrap::sub(value_prefix[m], value_prefix[c])));
        gap_total = wrap::sub(gap_total, wrap::sub(product_prefix[m], product_prefix[c]));
        // b values below x: terms (x - b_j) * (i - j).
        gap_total = wrap::add(gap_total, wrap::mul(ix, int64_t{c}));
        gap_total = wrap::sub(gap_total, wrap::mul(x, position_prefix[c]));
        gap_total = wrap::sub(gap_total, wrap::mul(i, value_prefix[c]));
        gap_total = wrap::add(gap_total, product_prefix[c]);
    }
    std::printf("%lld\n", static_cast<long long>(gap_total));
    return finish_output(PROGRAM);
}
