// parity_chain_odd_first: how many of n integers can be taken in ascending
// order so that consecutive taken values differ in parity, the first taken
// value being odd.
// Sorts, then makes the one greedy pass that starts with an odd value
// (parity_chain_both also makes the even-first pass and keeps the longer).
// Parity is the remainder mod 2 truncated toward zero, so negative odd values
// are never taken.
// Cost: O(n log n) for the sort, then one linear pass.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <vector>

#include "program_support.h"

static const char* const PROGRAM = "parity_chain_odd_first";

// Takes, in ascending order, each value whose remainder mod 2 is the one
// wanted next, starting with `start`. The remainder truncates toward zero, so
// a negative odd value (remainder -1) is never taken.
static void greedy_pass(const std::vector<int32_t>& vals, int32_t start, std::vector<int32_t>& chain) {
    int32_t want = start;
    for (int32_t x : vals) {
        if (x % 2 == want) {
            chain.push_back(x);
            want = 1 - want;
        }
    }
}

int main() {
    int32_t n;
    require_input(static_cast<bool>(std::cin >> n), PROGRAM);
    if (n < 0) input_error(PROGRAM, "the count must not be negative");
    // Grown as the values arrive, so a count beyond the input allocates
    // nothing for values that are not there.
    std::vector<int32_t> vals;
    for (int32_t i = 0; i < n; ++i) {
        int32_t x;
        require_input(static_cast<bool>(std::cin >> x), PROGRAM);
        vals.push_back(x);
    }
    std::sort(vals.begin(), vals.end());

    std::vector<int32_t> odd_first_chain;
    greedy_pass(vals, 1, odd_first_chain);
    std::cout << odd_first_chain.size() << std::endl;
    return 0;
}
