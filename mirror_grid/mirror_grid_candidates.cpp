// mirror_grid_candidates: the fewest cell changes that make an n x m matrix
// read the same both ways along every row and every column.
// Visits the orbit of each cell (k, j) of the top-left quarter, k < (n+1)/2,
// j < (m+1)/2: a pair of the middle row or column costs 1 when unequal, the
// centre nothing, and a four-cell orbit the fewest of its values that differ
// from one of them taken as candidate. Same answer as mirror_grid_full, which
// sorts the four values instead; this one reads with scanf into a larger
// table, and a count missing from the input stays 0.
// Cost: O(n m) time; the fixed 1111 x 1111 table `grid`.
#include <cstdint>
#include <cstdio>

#include "program_support.h"

static const char* const PROGRAM = "mirror_grid_candidates";
constexpr int32_t S = 1111;  // side of `grid`: n and m are at most S

static int32_t n, m;
static int32_t grid[S][S];

// Reads the next integer into v; false when nothing but white space is left.
// A non-number or a number beyond 32 bits ends the run.
static bool read_value(int32_t& v) {
    Read got = scan_number(v);
    if (got == Read::end) return false;
    require_number<int32_t>(got, PROGRAM);
    return true;
}

// Reads the cells row by row; those the input ends before stay 0.
static void read_cells() {
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = 0; j < m; ++j)
            if (!read_value(grid[i][j])) return;
}

int main() {
    if (read_value(n)) {
        if (n < 0 || n > S) input_error(PROGRAM, "the row count must lie in 0..1111");
        if (read_value(m) && (m < 0 || m > S)) input_error(PROGRAM, "the column count must lie in 0..1111");
    }
    read_cells();

    int32_t total = 0;
    int32_t H = (n + 1) / 2, W = (m + 1) / 2;
    for (int32_t k = 0; k < H; ++k)
        for (int32_t j = 0; j < W; ++j) {
            if (2 * k + 1 == n) {
                if (2 * j + 1 != m) total += grid[k][j] != grid[k][m - 1 - j];
            } else if (2 * j + 1 == m) {
                total += grid[k][j] != grid[n - 1 - k][j];
            } else {
                const int32_t v[4] = {grid[k][j], grid[n - 1 - k][j], grid[k][m - 1 - j], grid[n - 1 - k][m - 1 - j]};
                int32_t best = 3;
                for (int32_t candidate : v) {
                    int32_t differ = 0;
                    for (int32_t x : v) differ += x != candidate;
                    if (differ < best) best = differ;
                }
                total += best;
            }
        }
    std::printf("%d\n", total);
    return finish_output(PROGRAM);
}
