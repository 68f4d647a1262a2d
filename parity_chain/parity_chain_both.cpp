// parity_chain_both: how many of n integers can be taken in ascending order so
// that consecutive taken values differ in parity.
// Sorts, then makes two greedy passes, one starting with an even value and one
// with an odd value, and writes the longer chain's length. Parity is the
// remainder mod 2 truncated toward zero, so negative odd values are never
// taken (unlike parity_chain_from_min, which sees -1 as a third class).
// The reading, the sort and greedy_pass are in parity_chain.h.
// Cost: O(n log n) for the sort, then two linear passes.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <vector>

#include "parity_chain.h"

static const char* const PROGRAM = "parity_chain_both";

int main() {
    std::vector<int32_t> vals = read_sorted_values(PROGRAM);

    std::vector<int32_t> even_first_chain, odd_first_chain;
    greedy_pass(vals, 0, even_first_chain);
    greedy_pass(vals, 1, odd_first_chain);
    std::cout << std::max(even_first_chain.size(), odd_first_chain.size()) << std::endl;
    return finish_output(PROGRAM);
}
