// shifted_perm_search: rearranges a permutation of 1..n into the
// lexicographically largest order in which every value ends at most two places
// from its input place.
// Exhaustive: tries the arrangements from the largest down and writes the
// first that obeys the rule. The candidate is kept negated in `cand`, so the
// standard next-permutation (ascending order) walks the arrangements in
// descending order; each test stops at the first place that breaks the rule.
// Unlike the linear siblings it has no table limit. On a list with repeated
// values no arrangement may pass: the candidates then wrap and nothing is
// written.
// Cost: factorial in n in the worst case; O(n) memory.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "program_support.h"

static const char* const PROGRAM = "shifted_perm_search";

int main() {
    std::ios::sync_with_stdio(false);

    int32_t n;
    extract(std::cin, n, PROGRAM);
    if (n < 0) input_error(PROGRAM, "the count must not be negative");
    // Grown as the values arrive, so a count beyond the input allocates
    // nothing for values that are not there.
    std::vector<int32_t> perm;
    for (int32_t i = 0; i < n; ++i) {
        int32_t v;
        extract(std::cin, v, PROGRAM);
        // Every value indexes `pos`.
        if (v < 0 || v > n) input_error(PROGRAM, "a value lies outside 0..n");
        perm.push_back(v);
    }
    std::vector<int32_t> pos(static_cast<size_t>(n) + 1);
    for (int32_t i = 0; i < n; ++i) pos[perm[i]] = i;
    std::vector<int32_t> cand(n);
    for (int32_t c = 0; c < n; ++c) cand[c] = c - n;

    while (true) {
        if (n <= 0) end_run(PROGRAM, 0);
        int32_t c = 0;
        while (c < n && std::abs(c - pos[-cand[c]]) <= 2) ++c;
        if (c == n) {
            for (int32_t k = 0; k < n; ++k) std::cout << -cand[k] << " ";
            end_run(PROGRAM, 0);
        }
        if (!std::next_permutation(cand.begin(), cand.end())) return finish_output(PROGRAM);
    }
}
