// Shifted permutation: the exhaustive search, the window greedy, the
// swap-and-rotate greedy and its two bookkeeping variants, run as built
// programs.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "black_box.h"

using black_box::run;

namespace {

const char* const SEARCH = "shifted_perm_search";
const char* const WINDOW = "shifted_perm_window";
const char* const COUNTERS = "shifted_perm_counters";
const char* const ROTATE_RESET = "shifted_perm_rotate_reset";
const char* const SWAP_UNCOUNTED = "shifted_perm_swap_uncounted";
const char* const SWAP_AND_ROTATE[] = {COUNTERS, ROTATE_RESET, SWAP_UNCOUNTED};

std::string input_of(const std::vector<int>& p) {
    std::string s = std::to_string(p.size()) + "\n";
    for (size_t i = 0; i < p.size(); ++i) s += (i ? " " : "") + std::to_string(p[i]);
    return s + "\n";
}

// Each value followed by a space; the swap-and-rotate programs add "\n".
std::string spaced(const std::vector<int>& r) {
    std::string s;
    for (int v : r) s += std::to_string(v) + " ";
    return s;
}

bool obeys_two_place_rule(const std::vector<int>& p, const std::vector<int>& r) {
    if (r.size() != p.size()) return false;
    for (size_t c = 0; c < r.size(); ++c) {
        auto at = std::find(p.begin(), p.end(), r[c]);
        if (at == p.end() || std::abs(static_cast<int>(at - p.begin()) - static_cast<int>(c)) > 2) return false;
    }
    return true;
}

// Brute force: the arrangements of p's values from the largest down; the first
// that obeys the rule.
std::vector<int> largest_by_brute_force(const std::vector<int>& p) {
    std::vector<int> r(p);
    std::sort(r.begin(), r.end(), std::greater<int>());
    do {
        if (obeys_two_place_rule(p, r)) return r;
    } while (std::prev_permutation(r.begin(), r.end()));
    return {};
}

// For larger n: place by place, the largest value within two input places that
// still leaves the rest placeable. The rest can be placed exactly when, taken
// in input order, each lands within two places of where it started (release
// and deadline of a value both grow with its input place, so input order is
// the earliest-deadline order).
std::vector<int> largest_by_feasible_greedy(const std::vector<int>& p) {
    int n = static_cast<int>(p.size());
    std::vector<bool> used(n, false);
    std::vector<int> r;
    for (int j = 0; j < n; ++j) {
        std::vector<int> cand;  // input places
        for (int k = std::max(0, j - 2); k <= std::min(n - 1, j + 2); ++k)
            if (!used[k]) cand.push_back(k);
        std::sort(cand.begin(), cand.end(), [&](int a, int b) { return p[a] > p[b]; });
        for (int k : cand) {
            used[k] = true;
            bool ok = true;
            for (int t = j + 1, q = 0; q < n && ok; ++q)
                if (!used[q]) ok = std::abs(t++ - q) <= 2;
            if (ok) {
                r.push_back(p[k]);
                break;
            }
            used[k] = false;
        }
    }
    return r;
}

std::vector<int> parse(const std::string& out) {
    std::istringstream in(out);
    std::vector<int> r;
    for (int v; in >> v;) r.push_back(v);
    return r;
}

void expect_error(const char* program, const std::string& input) {
    auto r = run(program, input);
    EXPECT_EQ(r.status, 2) << program << " on [" << input << "]\n" << r;
    EXPECT_EQ(r.out, "") << program << " on [" << input << "]";
    EXPECT_EQ(r.err.rfind(std::string(program) + ": ", 0), 0u) << program << " on [" << input << "]\n" << r;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line expected: " << r;
}

struct Case {
    std::string input;
    std::string out;
};

TEST(ShiftedPermSearchAndWindow, Examples) {
    const Case cases[] = {
        {"0\n", ""},
        {"1\n1\n", "1 "},
        {"2\n1 2\n", "2 1 "},
        {"3\n1 2 3\n", "3 2 1 "},
        {"4\n1 3 2 4\n", "3 4 1 2 "},
        {"5\n1 2 3 4 5\n", "3 4 1 2 5 "},
        {"5\n2 4 1 5 3\n", "4 5 2 3 1 "},
        {"7\n1 2 3 4 5 6 7\n", "3 4 1 2 7 6 5 "},
        {"5\n5 4 3 2 1\n", "5 4 3 2 1 "},
        // Numbers after the list are never read.
        {"2 2 1 junk", "2 1 "},
    };
    for (const char* program : {SEARCH, WINDOW}) {
        for (const auto& c : cases) {
            auto r = run(program, c.input);
            EXPECT_EQ(r.status, 0) << program << " on [" << c.input << "]\n" << r;
            EXPECT_EQ(r.out, c.out) << program << " on [" << c.input << "]";
            EXPECT_EQ(r.err, "") << program;
        }
    }
}

TEST(ShiftedPermSearch, ListsThatAreNoPermutation) {
    const Case cases[] = {
        // Repeated values: the candidates run out and wrap, nothing is written.
        {"5\n1 1 1 1 1\n", ""},
        // A value missing from the list is taken to start at place 0.
        {"2\n1 1\n", "2 1 "},
        {"1\n0\n", "1 "},
    };
    for (const auto& c : cases) {
        auto r = run(SEARCH, c.input);
        EXPECT_EQ(r.status, 0) << c.input << r;
        EXPECT_EQ(r.out, c.out) << c.input << r;
    }
}

TEST(ShiftedPermSearchAndWindow, RefuseInputTheyCannotHandle) {
    for (const char* bad : {"", "x", "3\n1 2", "3\n1 x 3\n", "3\n1 2 4\n", "3\n1 -1 2\n", "2\n2147483648 1\n"}) {
        expect_error(SEARCH, bad);
        expect_error(WINDOW, bad);
    }
    expect_error(SEARCH, "-1\n");
    expect_error(SEARCH, "-2147483648\n");
    // A count far beyond the input fails on the missing values, at once.
    expect_error(SEARCH, "2147483647\n1 2 3\n");
    expect_error(WINDOW, "3\n0 1 2\n");
    expect_error(WINDOW, "100001\n");
}

TEST(ShiftedPermWindow, NonPositiveCountWritesNothing) {
    for (const char* input : {"-1\n", "-2147483648 5 5\n", "0 junk"}) {
        auto r = run(WINDOW, input);
        EXPECT_EQ(r.status, 0) << input << r;
        EXPECT_EQ(r.out, "") << input << r;
    }
}

TEST(ShiftedPermSwapAndRotate, Examples) {
    // Outputs of counters, rotate_reset and swap_uncounted.
    struct Row {
        std::string input;
        std::string out[3];
    };
    const Row rows[] = {
        {"0\n", {"\n", "\n", "\n"}},
        {"-7\n", {"\n", "\n", "\n"}},
        {"-2147483648 junk", {"\n", "\n", "\n"}},
        {"1\n1\n", {"1 \n", "1 \n", "1 \n"}},
        {"2\n1 2\n", {"2 1 \n", "2 1 \n", "2 1 \n"}},
        // The variants move 1 three places.
        {"4\n1 3 2 4\n", {"3 4 1 2 \n", "3 4 2 1 \n", "3 4 2 1 \n"}},
        {"4\n1 4 3 2\n", {"4 3 1 2 \n", "4 3 1 2 \n", "4 3 2 1 \n"}},
        {"5\n1 3 4 2 5\n", {"4 3 1 5 2 \n", "4 3 5 2 1 \n", "4 3 5 1 2 \n"}},
        {"7\n1 2 3 4 5 6 7\n", {"3 4 1 2 7 6 5 \n", "3 4 1 2 7 6 5 \n", "3 4 1 2 7 6 5 \n"}},
        {"5\n5 4 3 2 1\n", {"5 4 3 2 1 \n", "5 4 3 2 1 \n", "5 4 3 2 1 \n"}},
        // The 0 after the values takes part in the last step.
        {"2\n-5 -3\n", {"0 -5 \n", "0 -5 \n", "0 -5 \n"}},
        {"3\n1 -2 -1\n", {"1 0 -2 \n", "1 0 -2 \n", "1 0 -2 \n"}},
        {"2\n-2147483648 2147483647\n",
         {"2147483647 -2147483648 \n", "2147483647 -2147483648 \n", "2147483647 -2147483648 \n"}},
    };
    for (const auto& row : rows) {
        for (int k = 0; k < 3; ++k) {
            auto r = run(SWAP_AND_ROTATE[k], row.input);
            EXPECT_EQ(r.status, 0) << SWAP_AND_ROTATE[k] << " on [" << row.input << "]\n" << r;
            EXPECT_EQ(r.out, row.out[k]) << SWAP_AND_ROTATE[k] << " on [" << row.input << "]";
            EXPECT_EQ(r.err, "") << SWAP_AND_ROTATE[k];
        }
    }
}

TEST(ShiftedPermSwapAndRotate, RefuseInputTheyCannotHandle) {
    for (const char* program : SWAP_AND_ROTATE) {
        for (const char* bad : {"", "x", "100001\n", "3\n1 2", "3\n1 x 3\n", "2\n1 2147483648\n"}) {
            expect_error(program, bad);
        }
    }
}

// Every permutation of 1..n (those that start with `first` when it is not 0):
// search, window and counters write the same arrangement, the largest that
// obeys the two-place rule; with `variants`, the two variants write a
// rearrangement of the input.
void check_permutations(int n, int first, bool variants) {
    std::vector<int> p(n);
    std::iota(p.begin(), p.end(), 1);
    do {
        if (first != 0 && p[0] != first) continue;
        std::string input = input_of(p);
        std::string want = spaced(largest_by_brute_force(p));
        for (const char* program : {SEARCH, WINDOW}) {
            auto r = run(program, input);
            ASSERT_EQ(r.status, 0) << program << " on [" << input << "]\n" << r;
            ASSERT_EQ(r.out, want) << program << " on [" << input << "]";
        }
        auto r = run(COUNTERS, input);
        ASSERT_EQ(r.status, 0) << COUNTERS << " on [" << input << "]\n" << r;
        ASSERT_EQ(r.out, want + "\n") << COUNTERS << " on [" << input << "]";
        if (!variants) continue;
        for (const char* program : {ROTATE_RESET, SWAP_UNCOUNTED}) {
            auto v = run(program, input);
            ASSERT_EQ(v.status, 0) << program << " on [" << input << "]\n" << v;
            auto got = parse(v.out);
            std::sort(got.begin(), got.end());
            std::vector<int> values(n);
            std::iota(values.begin(), values.end(), 1);
            ASSERT_EQ(got, values) << program << " on [" << input << "]: " << v.out;
        }
    } while (std::next_permutation(p.begin(), p.end()));
}

TEST(ShiftedPermAgree, AllPermutationsUpToFour) {
    for (int n = 1; n <= 4; ++n) ASSERT_NO_FATAL_FAILURE(check_permutations(n, 0, true));
}

TEST(ShiftedPermAgreeSlow, AllPermutationsOfFiveAndSix) {
    for (int n = 5; n <= 6; ++n) ASSERT_NO_FATAL_FAILURE(check_permutations(n, 0, true));
}

// Seven values, split by the first value so that the parts run side by side.
class ShiftedPermAgreeSlowSeven : public testing::TestWithParam<int> {};

TEST_P(ShiftedPermAgreeSlowSeven, AllPermutationsStartingWith) { check_permutations(7, GetParam(), false); }

INSTANTIATE_TEST_SUITE_P(FirstValue, ShiftedPermAgreeSlowSeven, testing::Range(1, 8));

// Beyond the sizes the search can reach: window and counters against the
// feasibility greedy on seeded random permutations.
void check_random_permutations(unsigned seed, int iterations) {
    std::mt19937 gen(seed);
    for (int iter = 0; iter < iterations; ++iter) {
        int n = std::uniform_int_distribution<int>(8, 60)(gen);
        std::vector<int> p(n);
        std::iota(p.begin(), p.end(), 1);
        std::shuffle(p.begin(), p.end(), gen);
        std::string input = input_of(p);
        std::string want = spaced(largest_by_feasible_greedy(p));
        auto w = run(WINDOW, input);
        ASSERT_EQ(w.status, 0) << input << w;
        ASSERT_EQ(w.out, want) << WINDOW << " on [" << input << "]";
        auto c = run(COUNTERS, input);
        ASSERT_EQ(c.status, 0) << input << c;
        ASSERT_EQ(c.out, want + "\n") << COUNTERS << " on [" << input << "]";
    }
}

TEST(ShiftedPermLinear, MatchesReferenceOnRandomPermutations) { check_random_permutations(8101, 60); }

TEST(ShiftedPermLinearSlow, MatchesReferenceOnManyRandomPermutations) { check_random_permutations(8103, 1000); }

// The largest tables: a random permutation of 100000 values.
TEST(ShiftedPermLinear, LargestTable) {
    const int n = 100000;
    std::vector<int> p(n);
    std::iota(p.begin(), p.end(), 1);
    std::shuffle(p.begin(), p.end(), std::mt19937(8102));
    std::string input = input_of(p);
    auto w = run(WINDOW, input);
    ASSERT_EQ(w.status, 0) << w;
    auto c = run(COUNTERS, input);
    ASSERT_EQ(c.status, 0) << c;
    EXPECT_EQ(c.out, w.out + "\n");
    auto r = parse(w.out);
    ASSERT_EQ(r.size(), p.size());
    std::vector<int> place(n + 1);
    for (int i = 0; i < n; ++i) place[p[i]] = i;
    for (int i = 0; i < n; ++i) ASSERT_LE(std::abs(place[r[i]] - i), 2) << "value " << r[i] << " at place " << i;
    // The variants' last step reads the extra place after the values too.
    std::vector<int> values(p);
    std::sort(values.begin(), values.end());
    for (const char* program : {ROTATE_RESET, SWAP_UNCOUNTED}) {
        auto v = run(program, input);
        ASSERT_EQ(v.status, 0) << program << v;
        ASSERT_EQ(v.out.back(), '\n') << program;
        auto got = parse(v.out);
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, values) << program;
    }
}

}  // namespace
