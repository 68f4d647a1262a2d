// mirror_grid_row_middle: a partial mirror-grid count: the four-cell orbits
// and the pairs of the middle row, but not the pairs of the middle column.
// Four-cell orbits as in mirror_grid_full (4 minus the longest run of equal
// values in the sorted `orbit`); a pair (n/2, k), (n/2, m-1-k) of an odd n
// costs 1 when unequal. When m is odd and n at least 2 the answer is the
// complete one minus the unequal pairs of the middle column.
// Cost: O(n m) time; the fixed 1001 x 1001 table `grid`.
#include <algorithm>
#include <cstdint>
#include <iostream>

#include "grid_input.h"

static const char* const PROGRAM = "mirror_grid_row_middle";

static int32_t orbit[4];

// 4 minus the longest run of equal neighbours in the sorted `orbit`.
static int32_t orbit_cost() {
    std::sort(orbit, orbit + 4);
    int32_t run = 1, longest = 1;
    for (int k = 1; k < 4; ++k) {
        run = orbit[k] == orbit[k - 1] ? run + 1 : 1;
        longest = std::max(longest, run);
    }
    return 4 - longest;
}

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::cout.tie(nullptr);

    int32_t n, m;
    read_grid_input(n, m, PROGRAM);

    int32_t total = 0;
    if (n >= 2)
        for (int32_t i = 0; i < n - 1 - i; ++i)
            for (int32_t j = 0; j < m - 1 - j; ++j) {
                orbit[0] = grid[i][j];
                orbit[1] = grid[n - 1 - i][j];
                orbit[2] = grid[i][m - 1 - j];
                orbit[3] = grid[n - 1 - i][m - 1 - j];
                total += orbit_cost();
            }
    if (n % 2 == 1) {
        int32_t r = n / 2;
        for (int32_t k = 0; k < m - 1 - k; ++k) total += grid[r][k] != grid[r][m - 1 - k];
    }
    std::cout << total << std::endl;
    return 0;
}
