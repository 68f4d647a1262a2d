// shifted_perm_rotate_reset: rearranges a permutation of 1..n by the
// swap-and-rotate pass of shifted_perm_counters (swap_rotate.h), with one
// counter left out.
// At each place the values stay, the value swaps with its right neighbour, or
// three values rotate so that the one two places on comes first; move_count
// counts how far each value has moved and a value at 2 takes part in no
// further move. A rotation does not count the move of the value that goes one
// place right, so that value can later move again and end three or more places
// from its input place: the answer then breaks the two-place rule and differs
// from shifted_perm_counters (1 3 2 4 gives 3 4 2 1).
// Cost: linear time; static tables for n <= 100000.
#include <cstdint>
#include <iostream>

#include "swap_rotate.h"

static const char* const PROGRAM = "shifted_perm_rotate_reset";

// After a swap at place i: each counter travels with its value and counts the
// one place it moved, as in shifted_perm_counters.
static void count_swap(int32_t i, int32_t c0, int32_t c1) {
    move_count[i] = c1 + 1;
    move_count[i + 1] = c0 + 1;
}

// After a rotation at place i: place i, never examined again, is set to 0;
// the value that went from i to i+1 keeps its counter, the one that went from
// i+1 to i+2 counts its move.
static void count_rotation(int32_t i, int32_t c0, int32_t c1) {
    move_count[i] = 0;
    move_count[i + 1] = c0;  // the move from place i is not counted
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
