// lis_blocks_cubic: for every k = 1..n, the largest total length of strictly
// increasing subsequences of length at least k, one from each of some
// pairwise disjoint contiguous blocks of the sequence.
// lis_end[i][j] is the longest strictly increasing subsequence of a_i..a_j
// ending at a_j; block_cover[k][x] the best total within a_1..a_x for bound k,
// built by ending a block at x or leaving a_x out.
// Cost: about 2n^3/3 steps; fixed 333 x 333 tables, so n is at most 332.
#include <cstdint>
#include <cstdio>

#include "program_support.h"

static const char* const PROGRAM = "lis_blocks_cubic";
constexpr int32_t MAX_N = 332;

static int32_t n;
static int32_t a[MAX_N + 1];
static int32_t lis_end[MAX_N + 1][MAX_N + 1];
static int32_t block_cover[MAX_N + 1][MAX_N + 1];
static int32_t answer[MAX_N + 1];

// Reads the next number into v, or 0 when none can be read (the input ended
// or holds a non-number); a number that is read but does not fit 32 bits is
// refused.
static void read_or_zero(int32_t& v) {
    Read got = scan_number(v);
    if (got == Read::out_of_range) require_number<int32_t>(got, PROGRAM);
    if (got != Read::ok) v = 0;
}

int main() {
    // A count that cannot be read leaves n at 0, and values that cannot be
    // read stay 0.
    read_or_zero(n);
    if (n <= 0) return finish_output(PROGRAM);
    if (n > MAX_N) input_error(PROGRAM, "the count must be at most 332");
    for (int32_t i = 1; i <= n; ++i) read_or_zero(a[i]);

    for (int32_t i = 1; i <= n; ++i) {
        for (int32_t j = 0; j < i; ++j) lis_end[i][j] = 0;
        lis_end[i][i] = 1;
        for (int32_t j = i + 1; j <= n; ++j) {
            lis_end[i][j] = 1;
            for (int32_t t = i; t < j; ++t)
                if (a[t] < a[j] && lis_end[i][t] + 1 > lis_end[i][j]) lis_end[i][j] = lis_end[i][t] + 1;
        }
    }

    // The pass for s reads block_cover[k][s - 1], final once the pass for
    // s - 1 is done.
    for (int32_t k = 1; k <= n; ++k) {
        for (int32_t s = 1; s <= n; ++s) {
            for (int32_t x = s; x <= n; ++x) {
                if (block_cover[k][x - 1] > block_cover[k][x]) block_cover[k][x] = block_cover[k][x - 1];
                if (lis_end[s][x] >= k && block_cover[k][s - 1] + lis_end[s][x] > block_cover[k][x])
                    block_cover[k][x] = block_cover[k][s - 1] + lis_end[s][x];
            }
        }
        answer[k] = block_cover[k][n];
    }

    for (int32_t k = 1; k <= n; ++k) {
        std::printf("%d", answer[k]);
        if (k < n)
            std::putchar(' ');
        else
            std::puts("");
    }
    return finish_output(PROGRAM);
}
