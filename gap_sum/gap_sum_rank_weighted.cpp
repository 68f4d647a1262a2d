// gap_sum_rank_weighted: the sum over all pairs of |a_i - s_t| * (i - t),
// where s_0 <= ... <= s_(m-1) is b sorted, modulo 2^64: each b value is
// weighted by its rank in sorted order instead of its place, which agrees
// with `gap_sum_prefix` whenever b is non-decreasing and in general does not.
// The steps of `gap_sum_prefix`, with `rank_prefix` (sums of ranks, 32-bit,
// wrapping from m = 65537 on) in place of the place prefix and value * rank
// products. Everything else wraps in 64 bits; nothing is checked.
// Cost: O((n + m) log m) time, O(n + m) memory.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <new>
#include <utility>
#include <vector>

#include "program_support.h"

static const char* const PROGRAM = "gap_sum_rank_weighted";

using ValuePos = std::pair<int32_t, int32_t>;

// One "%d" number; a number outside the 32-bit range is refused.
static int32_t read_int() {
    long long v;
    require_input(std::scanf("%lld", &v) == 1, PROGRAM);
    if (v < INT32_MIN || v > INT32_MAX) input_error(PROGRAM, "a number lies outside the signed 32-bit range");
    return static_cast<int32_t>(v);
}

// Reads `count` entries, each made by `next(index)`, into an array that grows
// as they arrive: the count alone never sizes memory, so a huge count on a
// short input is refused where the input ends, not after gigabytes have been
// zero-filled. A negative count, or more entries than memory holds, is
// refused.
template <class T, class Next>
static std::vector<T> read_entries(int32_t count, Next next) {
    if (count < 0) input_error(PROGRAM, "a count is negative");
    std::vector<T> entries;
    try {
        for (int32_t i = 0; i < count; ++i) entries.push_back(next(i));
    } catch (const std::bad_alloc&) {
        input_error(PROGRAM, "not enough memory for the counts");
    }
    return entries;
}

// A zero-filled array of `count` entries; a negative count or one too large
// for memory is refused.
template <class T>
static std::vector<T> zeros(int64_t count) {
    if (count < 0) input_error(PROGRAM, "a count is negative");
    try {
        return std::vector<T>(static_cast<size_t>(count));
    } catch (const std::bad_alloc&) {
        input_error(PROGRAM, "not enough memory for the counts");
    }
}

int main() {
    int32_t n = read_int();
    std::vector<int32_t> a = read_entries<int32_t>(n, [](int32_t) { return read_int(); });

    int32_t m = read_int();
    std::vector<ValuePos> by_value = read_entries<ValuePos>(m, [](int32_t j) { return ValuePos{read_int(), j}; });
    std::sort(by_value.begin(), by_value.end());

    std::vector<int64_t> value_prefix = zeros<int64_t>(int64_t{m} + 1);
    std::vector<int32_t> rank_prefix = zeros<int32_t>(int64_t{m} + 1);
    std::vector<int64_t> product_prefix = zeros<int64_t>(int64_t{m} + 1);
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
        int32_t c = static_cast<int32_t>(std::lower_bound(by_value.begin(), by_value.end(), ValuePos{a[i], -1}) -
                                         by_value.begin());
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
    return 0;
}
