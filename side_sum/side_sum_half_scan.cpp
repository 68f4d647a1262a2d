// side_sum_half_scan: for each 1-based query position writes the smaller of
// the sum before it and the sum after it, then raises the value there by one.
// Scans only the side toward the nearer end (left when p < n / 2, with
// p = query_position - 1) and derives the other side from `running_total`, a
// 64-bit sum of all values.
// Values are 32-bit and a raise wraps in 32 bits, while `running_total` keeps
// counting in 64 bits, so past 2147483647 the derived side can differ from
// `side_sum_full_scan`, which always scans the wrapped value.
// Cost: O(min(p, n - p)) per query, no allocation; table for n <= 100000.
#include <cstdint>
#include <cstdio>
#include <iostream>

#include "program_support.h"

static const char* const PROGRAM = "side_sum_half_scan";
constexpr int32_t MAX_N = 100000;

static int32_t value_table[MAX_N];

int main() {
    int32_t n = scanned<int32_t>(PROGRAM);
    if (n > MAX_N) input_error(PROGRAM, "the value count exceeds 100000");
    int64_t running_total = 0;
    for (int32_t i = 0; i < n; ++i) {
        value_table[i] = scanned<int32_t>(PROGRAM);
        running_total += value_table[i];
    }

    int32_t m = scanned<int32_t>(PROGRAM);
    for (int32_t i = 0; i < m; ++i) {
        int32_t query_position = scanned<int32_t>(PROGRAM);
        if (query_position < 1 || query_position > n) input_error(PROGRAM, "a query position lies outside 1..n");
        int32_t p = query_position - 1;
        int64_t left_sum = 0, right_sum = 0;
        if (p < n / 2) {
            for (int32_t j = 0; j < p; ++j) left_sum += value_table[j];
            right_sum = running_total - value_table[p] - left_sum;
        } else {
            for (int32_t j = p + 1; j < n; ++j) right_sum += value_table[j];
            left_sum = running_total - value_table[p] - right_sum;
        }
        std::cout << (left_sum < right_sum ? left_sum : right_sum) << " ";
        value_table[p] = wrap::add(value_table[p], int32_t{1});
        ++running_total;
    }
    return finish_output(PROGRAM);
}
