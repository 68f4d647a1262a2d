// parity_chain_both: how many of n integers can be taken in ascending order so
// that consecutive taken values differ in parity.
// Sorts, then makes two greedy passes, one starting with an even value and one
// with an odd value, and writes the longer chain's length. Parity is the
// remainder mod 2 truncated toward zero, so negative odd values are never
// taken (unlike parity_chain_from_min, which sees -1 as a third class).
// Cost: O(n log n) for the sort, then two linear passes.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <vector>

#include "program_support.h"

static const char* const PROGRAM = "parity_chain_both";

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

    std::vector<int32_t> even_first_chain, odd_first_chain;
    greedy_pass(vals, 0, even_first_chain);
    greedy_pass(vals, 1, odd_first_chain);
    std::cout << std::max(even_first_chain.size(), odd_first_chain.size()) << std::endl;
    return 0;
}
