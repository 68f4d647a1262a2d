// parity_chain_from_min: how many of n integers can be taken in ascending
// order so that consecutive taken values differ in parity.
// Sorts, starts the chain with the smallest value and appends every later
// value whose remainder mod 2 differs from the last taken one's. The remainder
// truncates toward zero, so -1, 0 and 1 are three classes here: a negative odd
// value is taken, and a positive odd value may follow it (the greedy siblings
// never take it). An empty list gives the empty chain, 0.
// The reading and the sort are in parity_chain.h.
// Cost: O(n log n) for the sort, then one linear pass.
#include <cstdint>
#include <iostream>
#include <vector>

#include "parity_chain.h"

static const char* const PROGRAM = "parity_chain_from_min";

int main() {
    std::vector<int32_t> vals = read_sorted_values(PROGRAM);

    std::vector<int32_t> chain;
    if (!vals.empty()) chain.push_back(vals[0]);
    for (size_t i = 1; i < vals.size(); ++i) {
        if (vals[i] % 2 != chain.back() % 2) chain.push_back(vals[i]);
    }
    std::cout << chain.size() << std::endl;
    return finish_output(PROGRAM);
}
