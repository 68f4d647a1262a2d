// gap_sum_guarded: the sum over all pairs of |a_i - b_j| * (i - j), places
// counted from 0, as a signed 64-bit integer; exit status 1 and no output as
// soon as an update of the running total would leave the 64-bit range.
// Sorts b once as (value, place) pairs with value, place and value * place
// prefix sums; each a_i splits the sorted b at its lower bound and takes eight
// updates from the prefix entries. Only those eight additions into
// `gap_total` are checked (products and prefix differences wrap), so a partial
// total can give up on an input whose final sum fits. `gap_sum_prefix` is the
// same program with every update left to wrap.
// Cost: O((n + m) log m) time, O(n + m) memory.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#include "program_support.h"

static const char* const PROGRAM = "gap_sum_guarded";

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

// True when x + y leaves the signed 64-bit range. Carried alongside the
// checks below, which make the same test themselves.
[[maybe_unused]] static bool add_overflows(int64_t x, int64_t y) {
    return (x > 0 && y > 0 && x > INT64_MAX - y) || (x < 0 && y < 0 && x < INT64_MIN - y);
}

static void checked_add(int64_t& gap_total, int64_t v) {
    if ((gap_total > 0 && v > 0 && gap_total > INT64_MAX - v) || (gap_total < 0 && v < 0 && gap_total < INT64_MIN - v))
        std::exit(1);
    gap_total += v;
}

static void checked_sub(int64_t& gap_total, int64_t v) {
    if ((v > 0 && gap_total < INT64_MIN + v) || (v < 0 && gap_total > INT64_MAX + v)) std::exit(1);
    gap_total -= v;
}

int main() {
    int32_t n = read_int();
    std::vector<int32_t> a = read_entries<int32_t>(n, [](int32_t) { return read_int(); });

    int32_t m = read_int();
    std::vector<ValuePos> by_value = read_entries<ValuePos>(m, [](int32_t j) { return ValuePos{read_int(), j}; });
    std::sort(by_value.begin(), by_value.end());

    std::vector<int64_t> value_prefix = zeros<int64_t>(int64_t{m} + 1);
    std::vector<int64_t> position_prefix = zeros<int64_t>(int64_t{m} + 1);
    std::vector<int64_t> product_prefix = zeros<int64_t>(int64_t{m} + 1);
    for (int32_t t = 0; t < m; ++t) {
        int64_t v = by_value[t].first, p = by_value[t].second;
        value_prefix[t + 1] = wrap::add(value_prefix[t], v);
        position_prefix[t + 1] = wrap::add(position_prefix[t], p);
        product_prefix[t + 1] = wrap::add(product_prefix[t], v * p);
    }

    int64_t gap_total = 0;
    for (int64_t i = 0; i < n; ++i) {
        int64_t x = a[i];
        // c: the number of b values below x; equal values count as not below.
        int32_t c = static_cast<int32_t>(std::lower_bound(by_value.begin(), by_value.end(), ValuePos{a[i], -1}) -
                                         by_value.begin());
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
    return 0;
}
