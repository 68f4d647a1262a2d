// edge_graph_families: for n vertices and m edges writes "Possible" and the
// edge list of the first family with exactly m edges, tested in this order:
// the cycle (n edges, its closing edge 1-n first), the complete graph
// (((n - 1) * n) / 2 edges) and, for even n, the complete bipartite graph
// between 1..n/2 and n/2+1..n (((n / 2) * n) / 2 edges); else "Impossible".
// The edge counts are 32-bit and their products wrap, so a large n can match
// a negative m. Every line is ended with std::endl and so flushed at once.
// Loop counters are 64-bit so that they stop at n = 2147483647 too.
// Cost: one line per edge, up to n(n-1)/2 lines; no memory beyond n and m.
#include <cstdint>
#include <iostream>

#include "program_support.h"

static const char* const PROGRAM = "edge_graph_families";

// One line, flushed at once; a list can run to billions of lines, so the
// first line that cannot be written ends the run.
static void write_edge(int64_t i, int64_t j) {
    std::cout << i << " " << j << std::endl;
    if (std::cout.bad()) output_error(PROGRAM);
}

int main() {
    int32_t n, m;
    extract(std::cin, n, PROGRAM);
    extract(std::cin, m, PROGRAM);

    if (m == n) {
        std::cout << "Possible" << std::endl;
        write_edge(1, n);
        if (n > 1)
            for (int64_t i = 1; i <= n - 1; ++i) write_edge(i, i + 1);
        return finish_output(PROGRAM);
    }
    if (m == wrap::mul(wrap::sub(n, int32_t{1}), n) / 2) {
        std::cout << "Possible" << std::endl;
        for (int64_t i = 1; i <= n; ++i)
            for (int64_t j = i + 1; j <= n; ++j) write_edge(i, j);
        return finish_output(PROGRAM);
    }
    if ((n & 1) == 0 && m == wrap::mul(n / 2, n) / 2) {
        std::cout << "Possible" << std::endl;
        int32_t h = n / 2;
        if (h >= 1)
            for (int64_t i = 1; i <= h; ++i)
                for (int64_t j = int64_t{h} + 1; j <= n; ++j) write_edge(i, j);
        return finish_output(PROGRAM);
    }
    std::cout << "Impossible" << std::endl;
    return finish_output(PROGRAM);
}
