// mirror_grid_full: the fewest cell changes that make an n x m matrix read the
// same both ways along every row and every column.
// The cells forced to one value form orbits (i, j), (n-1-i, j), (i, m-1-j),
// (n-1-i, m-1-j): a four-cell orbit costs 4 minus its largest group of equal
// values, found by sorting the four values in `orbit` and taking the longest
// run; a pair of the middle row or of the middle column costs 1 when its two
// values differ; the centre costs nothing. The three counts live in grid.h;
// the partial siblings leave some of them out. mirror_grid_candidates gives
// the same answer by comparing values instead of sorting.
// Cost: O(n m) time; the fixed 1001 x 1001 table `grid`.
#include <cstdint>
#include <iostream>

#include "grid.h"

static const char* const PROGRAM = "mirror_grid_full";

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::cout.tie(nullptr);

    int32_t n, m;
    read_grid_input(n, m, PROGRAM);

    int32_t total = 0;
    total += four_cell_orbits_cost(n, m);
    total += middle_row_cost(n, m);
    total += middle_column_cost(n, m);
    std::cout << total << std::endl;
    return finish_output(PROGRAM);
}
