// gap_sum_two_sorted: the sum over all pairs of |a_i - b_j| * (i - j) as a
// signed 64-bit integer, by sorting both sequences: every element of a adds
// its 1-based place times its summed distance to all of b, and every element
// of b subtracts its 1-based place times its summed distance to all of a.
// The summed distances come from 32-bit prefix sums of the sorted values and
// an upper bound in the other sorted sequence. The prefix sums wrap in 32 bits
// (so the answer differs from the exact sum once a prefix or suffix sum leaves
// that range); the total wraps in 64 bits and is not checked.
// Cost: four sorts and O((n + m) log(n + m)) time; fixed tables for
// n, m <= 100004, no allocation.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <utility>

#include "program_support.h"

static const char* const PROGRAM = "gap_sum_two_sorted";
constexpr int32_t TABLE_SIZE = 100005;

using ValuePos = std::pair<int32_t, int32_t>;

static int32_t values_a[TABLE_SIZE];
static int32_t values_b[TABLE_SIZE];
static ValuePos by_value_a[TABLE_SIZE];
static ValuePos by_value_b[TABLE_SIZE];
static int32_t value_prefix_a[TABLE_SIZE];
static int32_t value_prefix_b[TABLE_SIZE];

// Reads a count and its values into `values` and `by_value` (places from 1),
// then sorts both.
static int32_t read_sequence(int32_t* values, ValuePos* by_value) {
    int32_t count;
    extract(std::cin, count, PROGRAM);
    if (count < 0 || count > TABLE_SIZE - 1) input_error(PROGRAM, "a count lies outside 0..100004");
    for (int32_t i = 0; i < count; ++i) {
        extract(std::cin, values[i], PROGRAM);
        by_value[i] = {values[i], i + 1};
    }
    std::sort(values, values + count);
    std::sort(by_value, by_value + count);
    return count;
}

int main() {
    int32_t n = read_sequence(values_a, by_value_a);
    int32_t m = read_sequence(values_b, by_value_b);
    for (int32_t k = 0; k < n; ++k) value_prefix_a[k + 1] = wrap::add(value_prefix_a[k], values_a[k]);
    for (int32_t k = 0; k < m; ++k) value_prefix_b[k + 1] = wrap::add(value_prefix_b[k], values_b[k]);

    int64_t gap_total = 0;
    if (n > 0 && m > 0) {
        for (int32_t k = 0; k < n; ++k) {
            int64_t x = values_a[k], w = by_value_a[k].second;
            if (x >= values_b[0]) {
                int64_t h = std::upper_bound(values_b, values_b + m, values_a[k]) - values_b;
                gap_total = wrap::add(gap_total, wrap::mul(x * h - value_prefix_b[h], w));
            }
            if (x < values_b[m - 1]) {
                int64_t h = std::upper_bound(values_b, values_b + m, values_a[k]) - values_b;
                int64_t above = wrap::sub(value_prefix_b[m], value_prefix_b[h]);  // 32-bit on purpose
                gap_total = wrap::add(gap_total, wrap::mul(above + (m - h) * -x, w));
            }
        }
        for (int32_t k = 0; k < m; ++k) {
            int64_t y = values_b[k], w = by_value_b[k].second;
            if (y >= values_a[0]) {
                int64_t h = std::upper_bound(values_a, values_a + n, values_b[k]) - values_a;
                gap_total = wrap::sub(gap_total, wrap::mul(y * h - value_prefix_a[h], w));
            }
            if (y < values_a[n - 1]) {
                int64_t h = std::upper_bound(values_a, values_a + n, values_b[k]) - values_a;
                int64_t above = wrap::sub(value_prefix_a[n], value_prefix_a[h]);  // 32-bit on purpose
                gap_total = wrap::sub(gap_total, wrap::mul(above + (n - h) * -y, w));
            }
        }
    }
    std::cout << gap_total << std::endl;
    return finish_output(PROGRAM);
}
