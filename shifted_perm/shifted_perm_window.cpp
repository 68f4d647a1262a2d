// shifted_perm_window: rearranges a permutation of 1..n into the
// lexicographically largest order in which every value ends at most two places
// from its input place.
// One pass: output place j takes the largest value not yet written among input
// places j-2..j+2, unless the value at input place j-2 is still unwritten; that
// value can go no later than place j, so it is written at once.
// Cost: linear time; static tables for n <= 100000.
#include <cstdint>
#include <iostream>

#include "program_support.h"

static const char* const PROGRAM = "shifted_perm_window";
constexpr int32_t MAX_N = 100000;

static int32_t perm[MAX_N + 7];          // input places from 1
static unsigned char placed[MAX_N + 1];  // placed[v] = 1 once v is written

int main() {
    int32_t n;
    extract(std::cin, n, PROGRAM);
    if (n <= 0) return finish_output(PROGRAM);
    if (n > MAX_N) input_error(PROGRAM, "the count must not exceed 100000");
    for (int32_t i = 1; i <= n; ++i) {
        extract(std::cin, perm[i], PROGRAM);
        // Every value indexes `placed`.
        if (perm[i] < 1 || perm[i] > n) input_error(PROGRAM, "a value lies outside 1..n");
    }

    for (int32_t j = 1; j <= n; ++j) {
        int32_t lo = j - 2 > 0 ? j - 2 : 1;
        int32_t hi = j + 2 <= n ? j + 2 : n;
        int32_t best = 0;
        for (int32_t k = lo; k <= hi; ++k) {
            int32_t v = perm[k];
            if (!placed[v] && v > best) best = v;
        }
        if (j > 2 && !placed[perm[j - 2]]) best = perm[j - 2];
        std::cout << best << " ";
        placed[best] = 1;
    }
    return finish_output(PROGRAM);
}
