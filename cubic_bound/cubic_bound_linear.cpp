// cubic_bound_linear: the largest h >= 0 with f(h) = h(h+1)(h+5)/6 - 1 <= N,
// or -1 when N < -1, with no line end after it.
// Counts i upwards keeping the i-th triangular and tetrahedral numbers as
// running sums, and stops at the first i with f(i) > N. Unlike
// cubic_bound_bisect it has no cap: exact for every 64-bit N.
// Cost: answer + 1 passes, at most 3810777, constant memory.
#include <cstdint>
#include <iostream>

#include "program_support.h"

static const char* const PROGRAM = "cubic_bound_linear";

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);

    int64_t N;
    extract(std::cin, N, PROGRAM);
    if (N < -1) {
        std::cout << -1;
        return finish_output(PROGRAM);
    }
    int64_t T = 0, S = 0;
    for (int64_t i = 1;; ++i) {
        T += i;
        S += T;
        int64_t half = ((i + 1) * i) >> 1;
        // f(i) = half + S - 1 > N, compared with half moved to the right:
        // f(3810777), reached for N >= f(3810776), lies beyond 64 bits, while
        // S - 1 and N - half stay inside.
        if (S - 1 > N - half) {
            std::cout << i - 1;
            return finish_output(PROGRAM);
        }
    }
}
