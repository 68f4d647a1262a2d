// The swap-and-rotate pass of shifted_perm_counters, shifted_perm_rotate_reset
// and shifted_perm_swap_uncounted, with their tables, reading and output.
// The three programs choose and make the same moves and differ only in how
// they update move_count after a move, so each passes its own two update
// functions to swap_rotate_pass.
// The caller switches the streams' settings before the first read.
#pragma once

#include <cstdint>
#include <iostream>

#include "program_support.h"

constexpr int32_t MAX_N = 100000;

// Place n is never read into and holds 0: it is the third value of the last
// step, which it never outranks for a permutation of 1..n (non-positive values
// let it be rotated into the output).
static int32_t n;
static int32_t perm[MAX_N + 1];
static int32_t move_count[MAX_N + 1];  // how far the value at each place has moved

// Reads n, then, when n is positive, the n values into perm[0..n-1].
inline void read_perm(const char* program) {
    extract(std::cin, n, program);
    if (n <= 0) return;
    if (n > MAX_N) input_error(program, "the count must not exceed 100000");
    for (int32_t k = 0; k < n; ++k) extract(std::cin, perm[k], program);
}

// Updates move_count after a move at place i; c0 and c1 are the counters of
// places i and i+1 before the move.
using CountUpdate = void (*)(int32_t i, int32_t c0, int32_t c1);

// One left-to-right pass over places 0..n-2. At each place whose value has not
// yet moved two places: the values stay, the value swaps with its right
// neighbour (perm[i], perm[i+1] exchange), or three values rotate so that the
// one two places on comes first (p0 p1 p2 become p2 p0 p1). A rotation is
// chosen only when the value two places on has not moved and outranks both
// others; no move is made when the value at i+1 has moved two places. After a
// swap count_swap is called, after a rotation count_rotation.
inline void swap_rotate_pass(CountUpdate count_swap, CountUpdate count_rotation) {
    for (int32_t i = 0; i + 2 <= n; ++i) {
        int32_t c0 = move_count[i], c1 = move_count[i + 1];
        if (c0 == 2) continue;
        int32_t p0 = perm[i], p1 = perm[i + 1], p2 = perm[i + 2];
        bool swap = false, rotate = false;
        if (move_count[i + 2] != 0 || p2 <= p0)
            swap = p1 > p0;
        else if (p2 <= p1)
            swap = true;
        else
            rotate = true;
        if (c1 > 1) continue;
        if (swap) {
            perm[i] = p1;
            perm[i + 1] = p0;
            count_swap(i, c0, c1);
        } else if (rotate) {
            perm[i] = p2;
            perm[i + 1] = p0;
            perm[i + 2] = p1;
            count_rotation(i, c0, c1);
        }
    }
}

// Writes perm[0..n-1], each followed by a space (none when n <= 0), then "\n".
inline void write_perm() {
    for (int32_t k = 0; k < n; ++k) std::cout << perm[k] << " ";
    std::cout << "\n";
}
