// shifted_perm_counters: rearranges a permutation of 1..n into the
// lexicographically largest order in which every value ends at most two places
// from its input place.
// One left-to-right pass (swap_rotate.h): at each place the values stay, the
// value swaps with its right neighbour, or three values rotate so that the one
// two places on comes first. move_count travels with the values and counts
// every place each has moved (count_swap, count_rotation below); a value that
// has moved two places takes part in no further move.
// (shifted_perm_rotate_reset and shifted_perm_swap_uncounted each leave one
// kind of move uncounted.)
// Cost: linear time; static tables for n <= 100000.
#include <cstdint>
#include <iostream>

#include "swap_rotate.h"

static const char* const PROGRAM = "shifted_perm_counters";

// After a swap at place i: each counter travels with its value and counts the
// one place it moved.
static void count_swap(int32_t i, int32_t c0, int32_t c1) {
    move_count[i] = c1 + 1;
    move_count[i + 1] = c0 + 1;
}

// After a rotation at place i: the value now at i has moved two places, the
// two that went one place right carry their counters one further.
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
