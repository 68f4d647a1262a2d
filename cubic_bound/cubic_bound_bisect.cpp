// cubic_bound_bisect: the largest h >= 0 with f(h) = h(h+1)(h+5)/6 - 1 <= N,
// or -1 when N < -1, followed by a line end.
// Bisects over [-1, min(N, 2000000) + 5), so unlike cubic_bound_linear it never
// answers above 2000004: exact up to N = 1333347333380000048, 2000004 above.
// Cost: at most 21 evaluations of f, each exact in 64 bits for h <= 2000004.
#include <cstdint>
#include <iostream>

#include "program_support.h"

static const char* const PROGRAM = "cubic_bound_bisect";
constexpr int64_t CAP = 2000000;

// f(h) as triangular(h) + tetrahedral(h) - 1, every division exact.
static int64_t f(int64_t mid) {
    int64_t P = mid * (mid + 1);
    int64_t T = P / 2;
    int64_t Q = mid * mid;
    int64_t S = Q * (mid + 1);
    int64_t U = S / 2;
    int64_t V = U + (T - 1);
    int64_t W = P - 2 * mid;
    int64_t X = W * (mid + 1);
    return V + X / (-3);
}

int main() {
    int64_t N;
    extract(std::cin, N, PROGRAM);

    int64_t hi = N <= CAP ? N : CAP;
    int64_t R = hi + 5, L = -1;
    while (L < R - 1) {
        int64_t mid = (L + R) / 2;
        if (f(mid) <= N)
            L = mid;
        else
            R = mid;
    }
    std::cout << L << std::endl;
    return finish_output(PROGRAM);
}
