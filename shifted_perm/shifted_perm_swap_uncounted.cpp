// shifted_perm_swap_uncounted: rearranges a permutation of 1..n by the
// swap-and-rotate pass of shifted_perm_counters (swap_rotate.h), with one
// counter left out.
// At each place the values stay, the value swaps with its right neighbour, or
// three values rotate so that the one two places on comes first; move_count
// counts how far each value has moved and a value at 2 takes part in no
// further move. A swap does not count the move of the value that goes one
// place right, so that value can later move again and end three or more places
// from its input place: the answer then breaks the two-place rule and differs
// from shifted_perm_counters (1 4 3 2 gives 4 3 2 1).
// Cost: linear time; static tables for n <= 100000.
#include <cstdint>
#include <iostream>

#include "swap_rotate.h"

static const char* const PROGRAM = "shifted_perm_swap_uncounted";

// After a swap at place i: the counters travel with their values but neither
// counts its move (the one left at place i is never examined again).
static void count_swap(int32_t i, int32_t c0, int32_t c1) {
    move_count[i] = c1;
    move_count[i + 1] = c0;  // the move from place i is not counted
}

// After a rotation at place i, as in shifted_perm_counters: the value now at
// i has moved two places, the two that went one place right carry their
// counters one further.
static void count_rotation(int32_t i, int32_t c0, int32_t c1) {
    move_count[i] = 2;
    move_count[i + 1] = c0 + 1;
    move_count[i + 2] = c1 + 1;
}

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);

    read_perm(PROGRAM);
    swap_rotate_pass(count_swap, count_rotation);
    write_perm();
    return finish_output(PROGRAM);
}
