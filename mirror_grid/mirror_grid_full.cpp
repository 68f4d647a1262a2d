// mirror_grid_full: the fewest cell changes that make an n x m matrix read the
// same both ways along every row and every column.
// The cells forced to one value form orbits (i, j), (n-1-i, j), (i, m-1-j),
// (n-1-i, m-1-j): a four-cell orbit costs 4 minus its largest group of equal
// values, found by sorting the four values in `orbit` and taking the longest
// run; a pair of the middle row or of the middle column costs 1 when its two
// values differ; the centre costs nothing. mirror_grid_candidates gives the
// same answer by comparing values instead of sorting; the partial siblings
// leave out steps.
// Cost: O(n m) time; the fixed 1001 x 1001 table `grid`.
#include <algorithm>
#include <cstdint>
#include <iostream>

#include "grid_input.h"

static const char* const PROGRAM = "mirror_grid_full";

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
    if (m % 2 == 1) {
        int32_t c = m / 2;
        for (int32_t k = 0; k < n - 1 - k; ++k) total += grid[k][c] != grid[n - 1 - k][c];
    }
    std::cout << total << std::endl;
    return 0;
}
