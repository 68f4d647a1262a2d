// parity_chain_even_first: how many of n integers can be taken in ascending
// order so that consecutive taken values differ in parity, the first taken
// value being even.
// Sorts, then makes the one greedy pass that starts with an even value
// (parity_chain_both also makes the odd-first pass and keeps the longer).
// Parity is the remainder mod 2 truncated toward zero, so negative odd values
// are never taken.
// The reading, the sort and greedy_pass are in parity_chain.h.
// Cost: O(n log n) for the sort, then one linear pass.
#include <cstdint>
#include <iostream>
#include <vector>

#include "parity_chain.h"

static const char* const PROGRAM = "parity_chain_even_first";

int main() {
    std::vector<int32_t> vals = read_sorted_values(PROGRAM);

    std::vector<int32_t> even_first_chain;
    greedy_pass(vals, 0, even_first_chain);
    std::cout << even_first_chain.size() << std::endl;
    return finish_output(PROGRAM);
}
