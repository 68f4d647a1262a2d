// shifted_perm_rotate_reset: rearranges a permutation of 1..n by the
// swap-and-rotate pass of shifted_perm_counters, with one counter left out.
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

#include "program_support.h"

static const char* const PROGRAM = "shifted_perm_rotate_reset";
constexpr int32_t MAX_N = 100000;

// Place n is never read into and holds 0: it is the third value of the last
// step, which it never outranks for a permutation of 1..n (non-positive values
// let it be rotated into the output).
static int32_t n;
static int32_t perm[MAX_N + 1];
static int32_t move_count[MAX_N + 1];  // how far the value at each place has moved

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);

    require_input(static_cast<bool>(std::cin >> n), PROGRAM);
    if (n <= 0) {
        std::cout << "\n";
        return 0;
    }
    if (n > MAX_N) input_error(PROGRAM, "the count must not exceed 100000");
    for (int32_t k = 0; k < n; ++k) require_input(static_cast<bool>(std::cin >> perm[k]), PROGRAM);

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
            move_count[i] = c1 + 1;
            move_count[i + 1] = c0 + 1;
        } else if (rotate) {
            perm[i] = p2;
            perm[i + 1] = p0;
            perm[i + 2] = p1;
            move_count[i] = 0;
            move_count[i + 1] = c0;  // the move of p0 is not counted
            move_count[i + 2] = c1 + 1;
        }
    }

    for (int32_t k = 0; k < n; ++k) std::cout << perm[k] << " ";
    std::cout << "\n";
    return 0;
}
