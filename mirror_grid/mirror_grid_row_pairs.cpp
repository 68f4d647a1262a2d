// mirror_grid_row_pairs: a partial mirror-grid count: the left-right mirror
// condition only, the number of unequal pairs (i, k), (i, m-1-k) in every row.
// Each pair is compared alone (no orbit, no sort), so a four-cell orbit adds
// its top and its bottom pair, 0 to 2, and columns are never compared; equal
// to the complete answer for a single row.
// Cost: O(n m) time; the fixed 1001 x 1001 table `grid`.
#include <cstdint>
#include <iostream>

#include "grid.h"

static const char* const PROGRAM = "mirror_grid_row_pairs";

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::cout.tie(nullptr);

    int32_t n, m;
    read_grid_input(n, m, PROGRAM);

    int32_t total = 0;
    for (int32_t i = 0; i < n; ++i) {
        if (m < 2) continue;
        for (int32_t k = 0, l = m - 1; k < l; ++k, --l) total += grid[i][k] != grid[i][l];
    }
    std::cout << total << std::endl;
    return finish_output(PROGRAM);
}
