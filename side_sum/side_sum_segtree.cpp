// side_sum_segtree: for each 1-based query position writes the smaller of the
// sum before it and the sum after it, then raises the value there by one.
// Values are 64-bit and kept in a segment tree of sums (node 0 covers [0, n),
// children 2i + 1 and 2i + 2); sums wrap in 64 bits. Unlike the scanning
// siblings, a raised value keeps growing in 64 bits.
// Positions k outside 1..n are served within the tables: k <= 0 sees
// everything on the right, k > n everything on the left, and the walk raises
// the nearest end; -2147483648 makes k - 1 wrap to 2147483647.
// Cost: O(n) to build, O(log n) per query; tables for n <= 100010.
#include <cstdint>
#include <iostream>

#include "program_support.h"

static const char* const PROGRAM = "side_sum_segtree";
constexpr int32_t MAX_N = 100010;

static int64_t values[MAX_N];
static int64_t sum_tree[4 * MAX_N];

static void build(int node, int32_t l, int32_t r) {
    if (r - l == 1) {
        sum_tree[node] = values[l];
        return;
    }
    int32_t mid = (l + r) / 2;
    build(2 * node + 1, l, mid);
    build(2 * node + 2, mid, r);
    sum_tree[node] = wrap::add(sum_tree[2 * node + 1], sum_tree[2 * node + 2]);
}

static int64_t range_sum(int node, int32_t l, int32_t r, int32_t ql, int32_t qr) {
    if (l >= qr || r <= ql) return 0;
    if (ql <= l && r <= qr) return sum_tree[node];
    int32_t mid = (l + r) / 2;
    return wrap::add(range_sum(2 * node + 1, l, mid, ql, qr), range_sum(2 * node + 2, mid, r, ql, qr));
}

// Adds 1 to every node on the path to the leaf of 0-based position p.
static void add_one(int node, int32_t l, int32_t r, int32_t p) {
    while (true) {
        sum_tree[node] = wrap::add(sum_tree[node], int64_t{1});
        if (r - l <= 1) return;
        int32_t mid = (l + r) / 2;
        if (p < mid) {
            node = 2 * node + 1;
            r = mid;
        } else {
            node = 2 * node + 2;
            l = mid;
        }
    }
}

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::cout.tie(nullptr);

    int32_t n;
    extract(std::cin, n, PROGRAM);
    if (n < 1 || n > MAX_N) input_error(PROGRAM, "the value count must lie in 1..100010");
    for (int32_t i = 0; i < n; ++i) extract(std::cin, values[i], PROGRAM);
    if (n == 1)
        sum_tree[0] = values[0];
    else
        build(0, 0, n);

    int32_t m;
    extract(std::cin, m, PROGRAM);
    for (int32_t i = 0; i < m; ++i) {
        int32_t query_position;
        extract(std::cin, query_position, PROGRAM);
        int32_t before = wrap::sub(query_position, int32_t{1});
        int64_t right_sum = range_sum(0, 0, n, query_position, n);
        int64_t left_sum = range_sum(0, 0, n, 0, before);
        std::cout << (left_sum < right_sum ? left_sum : right_sum) << " ";
        add_one(0, 0, n, before);
    }
    return finish_output(PROGRAM);
}
