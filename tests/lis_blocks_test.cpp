// Increasing blocks: answers for every k, the reading of short or broken
// input, the largest table, and a brute force over all block choices.
#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "black_box.h"

using black_box::run;

namespace {

const char* const PROGRAM = "lis_blocks_cubic";

struct Case {
    std::string input;
    std::string out;
};

TEST(LisBlocks, AnswersForEveryK) {
    // Each case is the whole standard output: one answer per k from 1 to n. For example, 1 3 2 4
    // gives 4 4 3 0: single values for k=1, [1 3][2 4] for k=2, the whole list (increasing run 1 2
    // 4) for k=3, and nothing reaches 4.
    const Case cases[] = {
        {"0", ""},
        {"-5", ""},
        {"-5 1 2 3", ""},
        {"1\n5\n", "1\n"},
        {"3\n1 2 3\n", "3 3 3\n"},
        {"3\n3 2 1\n", "3 0 0\n"},
        {"3\n2 2 2\n", "3 0 0\n"},
        {"4\n1 3 2 4\n", "4 4 3 0\n"},
        {"4\n1 2 1 2\n", "4 4 0 0\n"},
        {"7\n4 1 2 3 1 5 6\n", "7 6 6 5 5 0 0\n"},
        {"2\n-2147483648 2147483647\n", "2 2\n"},
        {"2\n2147483647 -2147483648\n", "2 0\n"},
        // What follows the n-th value is never read.
        {"2 1 2 x 9", "2 2\n"},
    };
    for (const auto& c : cases) {
        auto r = run(PROGRAM, c.input);
        // Every case is valid input, so the status must be 0 with nothing on standard error.
        EXPECT_EQ(r.status, 0) << c.input << r;
        EXPECT_EQ(r.out, c.out) << c.input << r;
        EXPECT_EQ(r.err, "") << c.input;
    }
}

// An unreadable count writes nothing; values that cannot be read are 0.
TEST(LisBlocks, ShortOrBrokenInput) {
    const Case cases[] = {
        {"", ""},
        {"x 1 2", ""},
        {"3\n1 2", "3 2 0\n"},     // 1 2 0
        {"3\n-1 x 5", "3 2 0\n"},  // -1 0 0
        {"4", "4 0 0 0\n"},
    };
    // Standard error is not checked here; only the status and the output are.
    for (const auto& c : cases) {
        auto r = run(PROGRAM, c.input);
        EXPECT_EQ(r.status, 0) << c.input << r;
        EXPECT_EQ(r.out, c.out) << c.input << r;
    }
}

TEST(LisBlocks, RefusesCountsBeyondTheTables) {
    // Each is refused with status 2, no output and one line on standard error that starts with the
    // program's name, even when values follow.
    const std::string cases[] = {"333", "333\n1 2 3\n", "2147483647 1"};
    for (const auto& input : cases) {
        auto r = run(PROGRAM, input);
        EXPECT_EQ(r.status, 2) << input << r;
        EXPECT_EQ(r.out, "") << input << r;
        EXPECT_EQ(r.err.rfind("lis_blocks_cubic: ", 0), 0u) << input << r;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line expected: " << input << r;
    }
}

// For example, {4, 4, 3, 0} gives "4 4 3 0\n", the form the program prints.
std::string line_of(const std::vector<int>& answers) {
    std::string s;
    for (size_t k = 0; k < answers.size(); ++k) s += (k ? " " : "") + std::to_string(answers[k]);
    return s + "\n";
}

TEST(LisBlocks, LargestTable) {
    struct Full {
        const char* name;
        int (*value)(int i);
        // For increasing, one block holds all 332. For decreasing, k=1 takes each value alone and
        // no block reaches 2. For the repeated 0 to 3 pattern, 83 blocks of four give 332 and no
        // block can rise five times.
        int longest;  // the answer is 332 up to this k, then 0
    };
    const Full cases[] = {
        {"increasing", [](int i) { return i - 1000; }, 332},
        {"decreasing", [](int i) { return -i; }, 1},
        {"1 2 3 4 repeated", [](int i) { return i % 4; }, 4},
    };
    for (const auto& c : cases) {
        std::string input = "332\n";
        // For example, increasing gives -1000 -999 and so on up to -669.
        for (int i = 0; i < 332; ++i) input += std::to_string(c.value(i)) + " ";
        std::vector<int> want(332, 0);
        for (int k = 1; k <= c.longest; ++k) want[k - 1] = 332;
        auto r = run(PROGRAM, input);
        EXPECT_EQ(r.status, 0) << c.name << r;
        EXPECT_EQ(r.out, line_of(want)) << c.name;
    }
}

// Longest strictly increasing subsequence of a[l..r], over all subsets.
int brute_lis(const std::vector<int>& a, int l, int r) {
    int len = r - l + 1, best = 0;
    // Every nonempty subset, bit i standing for a[l+i], is kept only if it is strictly increasing
    // in order; with at most 8 values this is at most 255 masks.
    for (int mask = 1; mask < (1 << len); ++mask) {
        int count = 0, last = 0;
        bool ok = true;
        for (int i = 0; i < len && ok; ++i) {
            if (!(mask >> i & 1)) continue;
            if (count > 0 && a[l + i] <= last) ok = false;
            last = a[l + i];
            ++count;
        }
        if (ok) best = std::max(best, count);
    }
    return best;
}

// Best total from position pos on, over every choice of disjoint blocks:
// skip a_pos, or start a block there that ends anywhere after it.
int brute_cover(const std::vector<int>& a, int pos, int k) {
    int n = static_cast<int>(a.size());
    if (pos >= n) return 0;
    int best = brute_cover(a, pos + 1, k);
    for (int end = pos; end < n; ++end) {
        int lis = brute_lis(a, pos, end);
        // A block counts only when its longest increasing run reaches k, and then it adds that
        // length. For example, with k=2 on 1 3 2 4, [1 3] then [2 4] gives 2+2=4.
        if (lis >= k) best = std::max(best, lis + brute_cover(a, end + 1, k));
    }
    return best;
}

TEST(LisBlocks, MatchesBruteForceOnRandomSmallTests) {
    // A fixed seed makes every run see the same 300 inputs.
    std::mt19937 gen(912);
    for (int iter = 0; iter < 300; ++iter) {
        int n = std::uniform_int_distribution<int>(1, 8)(gen);
        // Odd rounds use values in -3..3, so equal values are common and strictness is exercised;
        // even rounds use -1000..1000.
        int spread = iter % 2 ? 3 : 1000;
        std::vector<int> a(n);
        std::ostringstream in;
        in << n << "\n";
        for (auto& v : a) in << (v = std::uniform_int_distribution<int>(-spread, spread)(gen)) << " ";
        std::vector<int> want(n);
        // want[k-1] is the brute-force total for k, matching the order of the program's answers.
        for (int k = 1; k <= n; ++k) want[k - 1] = brute_cover(a, 0, k);
        auto r = run(PROGRAM, in.str());
        ASSERT_EQ(r.status, 0) << in.str() << r;
        ASSERT_EQ(r.out, line_of(want)) << in.str();
    }
}

}  // namespace
