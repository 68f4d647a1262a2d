// side_sum_full_scan: for each 1-based query position writes the smaller of
// the sum before it and the sum after it, then raises the value there by one.
// Makes one pass over the whole sequence per query, summing the entries before
// and after the position into fresh 64-bit sums. Values are 32-bit and a raise
// wraps in 32 bits; the scan then sees the wrapped value, where
// `side_sum_half_scan` may derive a side from its 64-bit running total.
// Cost: O(n) per query; one array of n values, grown as they are read.
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <new>
#include <vector>

#include "program_support.h"

static const char* const PROGRAM = "side_sum_full_scan";

int main() {
    int32_t n = scanned<int32_t>(PROGRAM);
    if (n < 0) input_error(PROGRAM, "the value count is negative");
    // The array grows as the values arrive instead of taking its size from n
    // up front: a huge n on a short input then ends where the input does,
    // not after gigabytes have been zero-filled.
    std::vector<int32_t> value_list;
    try {
        for (int32_t i = 0; i < n; ++i) value_list.push_back(scanned<int32_t>(PROGRAM));
    } catch (const std::bad_alloc&) {
        input_error(PROGRAM, "not enough memory for the values");
    }

    int32_t m = scanned<int32_t>(PROGRAM);
    for (int32_t i = 0; i < m; ++i) {
        int32_t query_position = scanned<int32_t>(PROGRAM);
        if (query_position < 1 || query_position > n) input_error(PROGRAM, "a query position lies outside 1..n");
        int32_t p = query_position - 1;
        int64_t left_sum = 0, right_sum = 0;
        for (int32_t j = 0; j < n; ++j) {
            if (j < p)
                left_sum += value_list[j];
            else if (j > p)
                right_sum += value_list[j];
        }
        std::cout << (left_sum < right_sum ? left_sum : right_sum) << " ";
        value_list[p] = wrap::add(value_list[p], int32_t{1});
    }
    return finish_output(PROGRAM);
}
