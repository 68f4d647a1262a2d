// The reading, the sort and the greedy pass of the parity-chain programs:
// parity_chain_both, parity_chain_odd_first, parity_chain_even_first and
// parity_chain_from_min all take the values sorted ascending; the first three
// then make greedy passes that differ only in the parity they start with.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <vector>

#include "program_support.h"

// Reads n, which must not be negative, then the n values, and returns them
// sorted ascending.
inline std::vector<int32_t> read_sorted_values(const char* program) {
    int32_t n;
    extract(std::cin, n, program);
    if (n < 0) input_error(program, "the count must not be negative");
    // Grown as the values arrive, so a count beyond the input allocates
    // nothing for values that are not there.
    std::vector<int32_t> vals;
    for (int32_t i = 0; i < n; ++i) {
        int32_t x;
        extract(std::cin, x, program);
        vals.push_back(x);
    }
    std::sort(vals.begin(), vals.end());
    return vals;
}

// Takes, in ascending order, each value whose remainder mod 2 is the one
// wanted next, starting with `start`. The remainder truncates toward zero, so
// a negative odd value (remainder -1) is never taken.
inline void greedy_pass(const std::vector<int32_t>& vals, int32_t start, std::vector<int32_t>& chain) {
    int32_t want = start;
    for (int32_t x : vals) {
        if (x % 2 == want) {
            chain.push_back(x);
            want = 1 - want;
        }
    }
}
