// mirror_grid_column_middle: a partial mirror-grid count: the four-cell orbits
// and the pairs of the middle column, but not the pairs of the middle row;
// 0 for a matrix of at most one row.
// Four-cell orbits and middle-column pairs by the counts of grid.h, as in
// mirror_grid_full (4 minus the longest run of equal values in the sorted
// `orbit`); a pair (k, m/2), (n-1-k, m/2) of an odd m costs 1 when unequal.
// For n of 2 or more the answer is the complete one minus the unequal pairs
// of the middle row.
// Cost: O(n m) time; the fixed 1001 x 1001 table `grid`.
#include <cstdint>
#include <iostream>

#include "grid.h"

static const char* const PROGRAM = "mirror_grid_column_middle";

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::cout.tie(nullptr);

    int32_t n, m;
    read_grid_input(n, m, PROGRAM);

    if (n <= 1) {
        std::cout << 0 << std::endl;
        return finish_output(PROGRAM);
    }
    int32_t total = 0;
    total += four_cell_orbits_cost(n, m);
    total += middle_column_cost(n, m);
    std::cout << total << std::endl;
    return finish_output(PROGRAM);
}
