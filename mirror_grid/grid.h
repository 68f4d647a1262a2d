// What the five stream programs of the mirror-grid problem share: the table
// `grid`, the reader of GridInput, and the `orbit` model they count with, so
// each program's main shows only which orbits it counts.
// GridInput: the row count n, the column count m, then the n x m cells row by
// row, each a signed 32-bit integer, wherever the white space puts them.
// Nothing after the last cell is read. The caller switches the streams'
// settings before the first read.
// The helpers are inline so that a program that counts no orbits (the pair
// programs) compiles none of the orbit code and holds no `orbit` buffer.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iostream>

#include "program_support.h"

constexpr int32_t S = 1001;  // side of `grid`: n and m are at most S

// Cell (i, j) in row i, column j; cells outside the n x m corner stay 0.
inline int32_t grid[S][S];

// Reads the next integer into v; false when nothing but white space is left.
// A non-number or a number beyond 32 bits ends the run.
inline bool read_next(int32_t& v, const char* program) {
    if ((std::cin >> std::ws).eof()) return false;
    extract(std::cin, v, program);
    return true;
}

// Reads n and m, both required and within 0..S, then the cells into `grid`.
// When the input ends before the last cell, the cells not supplied stay 0.
inline void read_grid_input(int32_t& n, int32_t& m, const char* program) {
    extract(std::cin, n, program);
    if (n < 0 || n > S) input_error(program, "the row count must lie in 0..1001");
    extract(std::cin, m, program);
    if (m < 0 || m > S) input_error(program, "the column count must lie in 0..1001");
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = 0; j < m; ++j)
            if (!read_next(grid[i][j], program)) return;
}

// The four values of one four-cell orbit, sorted in place by orbit_cost.
inline int32_t orbit[4];

// 4 minus the longest run of equal neighbours in the sorted `orbit`: the
// changes that give the orbit one common value.
inline int32_t orbit_cost() {
    std::sort(orbit, orbit + 4);
    int32_t run = 1, longest = 1;
    for (int k = 1; k < 4; ++k) {
        run = orbit[k] == orbit[k - 1] ? run + 1 : 1;
        longest = std::max(longest, run);
    }
    return 4 - longest;
}

// The cost of every four-cell orbit (i, j), (n-1-i, j), (i, m-1-j),
// (n-1-i, m-1-j) with i < n-1-i and j < m-1-j, row by row; 0 when n or m is
// below 2.
inline int32_t four_cell_orbits_cost(int32_t n, int32_t m) {
    int32_t total = 0;
    for (int32_t i = 0; i < n - 1 - i; ++i)
        for (int32_t j = 0; j < m - 1 - j; ++j) {
            orbit[0] = grid[i][j];
            orbit[1] = grid[n - 1 - i][j];
            orbit[2] = grid[i][m - 1 - j];
            orbit[3] = grid[n - 1 - i][m - 1 - j];
            total += orbit_cost();
        }
    return total;
}

// For an odd n, the unequal pairs (n/2, k), (n/2, m-1-k) of the middle row;
// the centre cell is not compared. 0 for an even n.
inline int32_t middle_row_cost(int32_t n, int32_t m) {
    int32_t total = 0;
    if (n % 2 == 1) {
        int32_t r = n / 2;
        for (int32_t k = 0; k < m - 1 - k; ++k) total += grid[r][k] != grid[r][m - 1 - k];
    }
    return total;
}

// For an odd m, the unequal pairs (k, m/2), (n-1-k, m/2) of the middle
// column; the centre cell is not compared. 0 for an even m.
inline int32_t middle_column_cost(int32_t n, int32_t m) {
    int32_t total = 0;
    if (m % 2 == 1) {
        int32_t c = m / 2;
        for (int32_t k = 0; k < n - 1 - k; ++k) total += grid[k][c] != grid[n - 1 - k][c];
    }
    return total;
}
