// Parity chain: the two-start greedy, the two single-start greedies and the
// chain from the smallest value, run as built programs.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "black_box.h"

using black_box::run;

namespace {

const char* const PROGRAMS[] = {"parity_chain_both", "parity_chain_odd_first", "parity_chain_even_first",
                                "parity_chain_from_min"};

struct Row {
    std::string input;
    std::string out[4];  // both, odd_first, even_first, from_min
};

TEST(ParityChain, Examples) {
    const Row rows[] = {
        {"0\n", {"0\n", "0\n", "0\n", "0\n"}},
        {"1\n5\n", {"1\n", "1\n", "0\n", "1\n"}},
        {"3\n3 1 2\n", {"3\n", "3\n", "2\n", "3\n"}},
        {"3\n2 2 2\n", {"1\n", "0\n", "1\n", "1\n"}},
        {"5\n5 5 6 8 9\n", {"3\n", "3\n", "2\n", "3\n"}},
        {"6\n9 4 7 2 0 1\n", {"4\n", "3\n", "4\n", "4\n"}},
        // The remainder truncates toward zero: a negative odd value has
        // remainder -1, never taken by a greedy pass, a class of its own for
        // the chain from the smallest value.
        {"2\n-3 1\n", {"1\n", "1\n", "0\n", "2\n"}},
        {"2\n-3 -1\n", {"0\n", "0\n", "0\n", "1\n"}},
        {"4\n-2 -1 0 1\n", {"2\n", "1\n", "2\n", "4\n"}},
        {"2\n2147483647 -2147483648\n", {"2\n", "1\n", "2\n", "2\n"}},
        // Numbers after the list are never read.
        {"2 1 2 junk", {"2\n", "2\n", "1\n", "2\n"}},
    };
    for (const auto& row : rows) {
        for (int k = 0; k < 4; ++k) {
            auto r = run(PROGRAMS[k], row.input);
            EXPECT_EQ(r.status, 0) << PROGRAMS[k] << " on [" << row.input << "]\n" << r;
            EXPECT_EQ(r.out, row.out[k]) << PROGRAMS[k] << " on [" << row.input << "]";
            EXPECT_EQ(r.err, "") << PROGRAMS[k];
        }
    }
}

TEST(ParityChain, RefusesInputItCannotHandle) {
    const char* const bad[] = {
        "", "x", "-1\n", "-2147483648\n", "3\n1 2", "3\n1 x 3\n", "1\n2147483648\n", "2147483647\n1 2 3\n"};
    for (const char* program : PROGRAMS) {
        for (const char* input : bad) {
            auto r = run(program, input);
            EXPECT_EQ(r.status, 2) << program << " on [" << input << "]\n" << r;
            EXPECT_EQ(r.out, "") << program << " on [" << input << "]";
            EXPECT_EQ(r.err.rfind(std::string(program) + ": ", 0), 0u) << program << " on [" << input << "]\n" << r;
            EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line expected: " << r;
        }
    }
}

// Brute force over every subset of the sorted values: the longest one whose
// consecutive members differ in parity; with `start` 0 or 1 only subsets that
// begin with that parity count (-1: any).
size_t longest_alternating(std::vector<int> v, int start) {
    std::sort(v.begin(), v.end());
    size_t best = 0;
    for (unsigned mask = 0; mask < (1u << v.size()); ++mask) {
        std::vector<int> taken;
        for (size_t i = 0; i < v.size(); ++i)
            if (mask >> i & 1) taken.push_back(v[i]);
        bool ok = taken.empty() || start < 0 || taken[0] % 2 == start;
        for (size_t i = 1; i < taken.size() && ok; ++i) ok = taken[i] % 2 != taken[i - 1] % 2;
        if (ok) best = std::max(best, taken.size());
    }
    return best;
}

void check_random_lists(unsigned seed, int iterations) {
    std::mt19937 gen(seed);
    for (int iter = 0; iter < iterations; ++iter) {
        int n = std::uniform_int_distribution<int>(iter % 5 == 0 ? 0 : 1, 11)(gen);
        int top = iter % 2 ? 6 : 2147483647;
        std::vector<int> v(n);
        std::string input = std::to_string(n) + "\n";
        for (auto& x : v) input += std::to_string(x = std::uniform_int_distribution<int>(0, top)(gen)) + " ";
        const size_t want[] = {longest_alternating(v, -1), longest_alternating(v, 1), longest_alternating(v, 0),
                               longest_alternating(v, -1)};
        for (int k = 0; k < 4; ++k) {
            auto r = run(PROGRAMS[k], input);
            ASSERT_EQ(r.status, 0) << PROGRAMS[k] << " on [" << input << "]\n" << r;
            ASSERT_EQ(r.out, std::to_string(want[k]) + "\n") << PROGRAMS[k] << " on [" << input << "]";
        }
    }
}

TEST(ParityChain, MatchesBruteForceOnRandomNonNegativeLists) { check_random_lists(9101, 40); }

TEST(ParityChainSlow, MatchesBruteForceOnManyRandomNonNegativeLists) { check_random_lists(9103, 600); }

// A large list: 1..200000 in shuffled order alternates fully once sorted.
TEST(ParityChain, LargeList) {
    const int n = 200000;
    std::vector<int> v(n);
    for (int i = 0; i < n; ++i) v[i] = i + 1;
    std::shuffle(v.begin(), v.end(), std::mt19937(9102));
    std::string input = std::to_string(n) + "\n";
    for (int x : v) input += std::to_string(x) + " ";
    const std::string want[] = {"200000\n", "200000\n", "199999\n", "200000\n"};
    for (int k = 0; k < 4; ++k) {
        auto r = run(PROGRAMS[k], input);
        EXPECT_EQ(r.status, 0) << PROGRAMS[k] << r;
        EXPECT_EQ(r.out, want[k]) << PROGRAMS[k];
    }
}

}  // namespace
