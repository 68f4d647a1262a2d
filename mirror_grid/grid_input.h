// GridInput as the five stream programs of the mirror-grid problem read it:
// the row count n, the column count m, then the n x m cells row by row, each
// a signed 32-bit integer, wherever the white space puts them. Nothing after
// the last cell is read.
// The caller switches the streams' settings before the first read.
#pragma once

#include <cstdint>
#include <iostream>

#include "program_support.h"

constexpr int32_t S = 1001;  // side of `grid`: n and m are at most S

// Cell (i, j) in row i, column j; cells outside the n x m corner stay 0.
static int32_t grid[S][S];

// Reads the next integer into v; false when nothing but white space is left.
// A non-number or a number beyond 32 bits ends the run.
static bool read_next(int32_t& v, const char* program) {
    if ((std::cin >> std::ws).eof()) return false;
    if (!(std::cin >> v)) input_error(program, "a value is not a signed 32-bit integer");
    return true;
}

// Reads n and m, both required and within 0..S, then the cells into `grid`.
// When the input ends before the last cell, the cells not supplied stay 0.
static void read_grid_input(int32_t& n, int32_t& m, const char* program) {
    require_input(read_next(n, program), program);
    if (n < 0 || n > S) input_error(program, "the row count must lie in 0..1001");
    require_input(read_next(m, program), program);
    if (m < 0 || m > S) input_error(program, "the column count must lie in 0..1001");
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = 0; j < m; ++j)
            if (!read_next(grid[i][j], program)) return;
}
