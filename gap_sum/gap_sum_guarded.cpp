// gap_sum_guarded: the sum over all pairs of |a_i - b_j| * (i - j), places
// counted from 0, as a signed 64-bit integer; exit status 1 and no output as
// soon as an update of the running total would leave the 64-bit range.
// Sorts b once as (value, place) pairs with value, place and value * place
// prefix sums, as gap_sum_input.h reads and builds them; each a_i splits the
// sorted b at its lower bound and takes eight updates from the prefix
// entries. Only those eight additions into `gap_total` are checked (products
// and prefix differences wrap), so a partial total can give up on an input
// whose final sum fits. `gap_sum_prefix` is the same program with every
// update left to wrap.
// Cost: O((n + m) log m) time, O(n + m) memory.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "gap_sum_input.h"

static const char* const PROGRAM = "gap_sum_guarded";

// True when x + y leaves the signed 64-bit range. Carried alongside the
// checks below, which make the same test themselves.
[[maybe_unused]] static bool add_overflows(int64_t x, int64_t y) {
    return (x > 0 && y > 0 && x > INT64_MAX - y) || (x < 0 && y < 0 && x < INT64_MIN - y);
}

static void checked_add(int64_t& gap_total, int64_t v) {
    if ((gap_total > 0 && v > 0 && gap_total > INT64_MAX - v) || (gap_total < 0 && v < 0 && gap_total < INT64_MIN - v))
        end_run(PROGRAM, 1);
    gap_total += v;
}

static void checked_sub(int64_t& gap_total, int64_t v) {
    if ((v > 0 && gap_total < INT64_MIN + v) || (v < 0 && gap_total > INT64_MAX + v)) end_run(PROGRAM, 1);
    gap_total -= v;
}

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
        checked_sub(gap_total, wrap::mul(ix, int64_t{m - c}));
        checked_add(gap_total, wrap::mul(wrap::sub(position_prefix[m], position_prefix[c]), x));
        checked_add(gap_total, wrap::mul(i, wrap::sub(value_prefix[m], value_prefix[c])));
        checked_sub(gap_total, wrap::sub(product_prefix[m], product_prefix[c]));
        // b values below x: terms (x - b_j) * (i - j).
        checked_add(gap_total, wrap::mul(ix, int64_t{c}));
        checked_sub(gap_total, wrap::mul(x, position_prefix[c]));
        checked_sub(gap_total, wrap::mul(i, value_prefix[c]));
        checked_add(gap_total, product_prefix[c]);
    }
    std::printf("%lld\n", static_cast<long long>(gap_total));
    return finish_output(PROGRAM);
}
