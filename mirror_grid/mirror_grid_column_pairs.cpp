// mirror_grid_column_pairs: a partial mirror-grid count: the top-bottom mirror
// condition only, the number of unequal pairs (i, j), (n-1-i, j) in every
// column.
// Each pair is compared alone (no orbit, no sort), so a four-cell orbit adds
// its left and its right pair, 0 to 2, and rows are never compared; equal to
// the complete answer for a single column.
// Cost: O(n m) time; the fixed 1001 x 1001 table `grid`.
#include <cstdint>
#include <iostream>

#include "grid.h"

static const char* const PROGRAM = "mirror_grid_column_pairs";

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::cout.tie(nullptr);

    int32_t n, m;
    read_grid_input(n, m, PROGRAM);

    int32_t total = 0;
    for (int32_t i = 0; i < n - 1 - i; ++i)
        for (int32_t j = 0; j < m; ++j) total += grid[i][j] != grid[n - 1 - i][j];
    std::cout << total << std::endl;
    return finish_output(PROGRAM);
}
