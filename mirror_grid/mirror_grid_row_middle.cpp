// mirror_grid_row_middle: a partial mirror-grid count: the four-cell orbits
// and the pairs of the middle row, but not the pairs of the middle column.
// Four-cell orbits and middle-row pairs by the counts of grid.h, as in
// mirror_grid_full (4 minus the longest run of equal values in the sorted
// `orbit`); a pair (n/2, k), (n/2, m-1-k) of an odd n costs 1 when unequal.
// When m is odd and n at least 2 the answer is the complete one minus the
// unequal pairs of the middle column.
// Cost: O(n m) time; the fixed 1001 x 1001 table `grid`.
#include <cstdint>
#include <iostream>

#include "grid.h"

static const char* const PROGRAM = "mirror_grid_row_middle";

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::cout.tie(nullptr);

    int32_t n, m;
    read_grid_input(n, m, PROGRAM);

    int32_t total = 0;
    if (n >= 2) total += four_cell_orbits_cost(n, m);
    total += middle_row_cost(n, m);
    std::cout << total << std::endl;
    return finish_output(PROGRAM);
}
