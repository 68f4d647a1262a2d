// Weighted gap sum: the six programs run as built programs, on fixed cases,
// on generated side-sum tests and against a reference on random sequences.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "black_box.h"

using black_box::run;

namespace {

const char* const ALL[] = {"gap_sum_guarded",    "gap_sum_prefix",        "gap_sum_rank_weighted",
                           "gap_sum_two_sorted", "gap_sum_brute_guarded", "gap_sum_brute"};

// What one program must do: write `out` with status 0, or (status 1) give up
// on overflow and write nothing.
struct Outcome {
    std::string out;
    int status = 0;
};
const Outcome GIVES_UP{"", 1};

using Expected = std::map<std::string, Outcome>;

// The same outcome for every program, except those listed in `except`.
Expected all_but(const Outcome& common, const Expected& except = {}) {
    Expected e;
    for (const char* p : ALL) e[p] = common;
    for (const auto& [p, o] : except) e[p] = o;
    return e;
}

void check(const std::string& input, const Expected& expected,
           std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
    for (const auto& [program, want] : expected) {
        auto r = run(program, input, timeout);
        std::string shown = input.size() > 200 ? input.substr(0, 200) + "..." : input;
        EXPECT_EQ(r.status, want.status) << program << "\n" << shown << r;
        EXPECT_EQ(r.out, want.out) << program << "\n" << shown << r;
        EXPECT_EQ(r.err, "") << program << "\n" << shown;
    }
}

std::string test_of(const std::vector<int64_t>& a, const std::vector<int64_t>& b) {
    std::ostringstream in;
    in << a.size() << "\n";
    for (size_t i = 0; i < a.size(); ++i) in << (i ? " " : "") << a[i];
    in << "\n" << b.size() << "\n";
    for (size_t j = 0; j < b.size(); ++j) in << (j ? " " : "") << b[j];
    in << "\n";
    return in.str();
}

TEST(GapSum, Answers) {
    struct Case {
        std::string input;
        Expected expected;
    };
    const Case cases[] = {
        {"3\n3 1 2\n2\n5 4\n", all_but({"11\n"}, {{"gap_sum_rank_weighted", {"8\n"}}})},
        {"2\n1 2\n2\n2 1\n", all_but({"0\n"})},
        // Equal values: the b value 5 counts among those not below a_1 = 5.
        {"2\n7 5\n2\n5 9\n", all_but({"-2\n"})},
        {"4\n2 2 1 2\n3\n2 1 2\n", all_but({"3\n"}, {{"gap_sum_rank_weighted", {"5\n"}}})},
        {"0\n\n2\n1 2\n", all_but({"0\n"})},
        {"2\n1 2\n0\n\n", all_but({"0\n"})},
        {"0\n\n0\n\n", all_but({"0\n"})},
        // Numbers after the last value of b are never read.
        {"2 5 1 1 3 junk", all_but({"2\n"})},
        // The sum of a wraps in the 32-bit prefix table of the two-sorted program.
        {"2\n2147483647 2147483647\n1\n0\n", all_but({"2147483647\n"}, {{"gap_sum_two_sorted", {"6442450943\n"}}})},
        // The pairwise programs take the distance in 32 bits: 2^31 wraps to
        // -2^31, whose absolute value stays -2^31; 2^32 - 1 wraps to -1.
        {"2\n0 0\n1\n-2147483648\n", all_but({"2147483648\n"}, {{"gap_sum_brute_guarded", {"-2147483648\n"}},
                                                                {"gap_sum_brute", {"-2147483648\n"}}})},
        {"2\n0 -2147483648\n1\n0\n", all_but({"2147483648\n"}, {{"gap_sum_brute_guarded", {"-2147483648\n"}},
                                                                {"gap_sum_brute", {"-2147483648\n"}}})},
        {"2\n0 2147483647\n1\n-2147483648\n",
         all_but({"4294967295\n"}, {{"gap_sum_brute_guarded", {"1\n"}}, {"gap_sum_brute", {"1\n"}}})},
    };
    for (const auto& c : cases) check(c.input, c.expected);
}

// Generated side-sum tests, read as a = the values and b = the positions.
TEST(GapSum, GeneratedTests) {
    struct GenCase {
        std::vector<std::string> args;
        Expected expected;
    };
    const GenCase cases[] = {
        {{"10", "8", "7"}, all_but({"99\n"}, {{"gap_sum_rank_weighted", {"288\n"}}})},
        {{"1", "3", "5"}, all_but({"-16\n"}, {{"gap_sum_rank_weighted", {"-13\n"}}})},
        {{"6", "4", "-2"}, all_but({"40\n"}, {{"gap_sum_rank_weighted", {"25\n"}}})},
    };
    for (const auto& c : cases) {
        auto gen = run("side_sum_gen", c.args, "");
        ASSERT_EQ(gen.status, 0) << gen;
        check(gen.out, c.expected);
    }
}

TEST(GapSum, LargeSumsWrapOrGiveUp) {
    // S = 27670116104121876480 leaves the 64-bit range: the prefix programs
    // write S - 2^64, the two-sorted program's prefix tables wrap, and every
    // 32-bit distance 2^32 - 1 wraps to -1 in the pairwise programs.
    check(test_of(std::vector<int64_t>(4096, INT32_MAX), std::vector<int64_t>(1024, INT32_MIN)),
          {{"gap_sum_guarded", GIVES_UP},
           {"gap_sum_prefix", {"9223372030412324864\n"}},
           {"gap_sum_rank_weighted", {"9223372030412324864\n"}},
           {"gap_sum_two_sorted", {"-4611686024869838848\n"}},
           {"gap_sum_brute_guarded", {"6442450944\n"}},
           {"gap_sum_brute", {"6442450944\n"}}});
    // S = 211109990645760 fits, but a partial total of the guarded prefix
    // program leaves the range; the count is beyond the two-sorted tables.
    check(test_of(std::vector<int64_t>(131073, INT32_MAX), std::vector<int64_t>(32768, INT32_MAX - 1)),
          {{"gap_sum_guarded", GIVES_UP},
           {"gap_sum_prefix", {"211109990645760\n"}},
           {"gap_sum_rank_weighted", {"211109990645760\n"}}});
    // S = 0, but the pairwise running total falls below -2^63 in the row of i = 599.
    check(test_of(std::vector<int64_t>(4096, 1073741823), std::vector<int64_t>(4096, -1073741824)),
          {{"gap_sum_prefix", {"0\n"}},
           {"gap_sum_rank_weighted", {"0\n"}},
           {"gap_sum_brute_guarded", GIVES_UP},
           {"gap_sum_brute", {"0\n"}}});
}

TEST(GapSum, RankPrefixWrapsFrom65537) {
    std::vector<int64_t> b(65537);
    for (size_t j = 0; j < b.size(); ++j) b[j] = static_cast<int64_t>(j);
    // The sum of b exceeds 2^31 - 1 here, beyond the two-sorted program's prefix table.
    Expected expected = all_but({"-56499009388544\n"}, {{"gap_sum_rank_weighted", {"244148701331456\n"}}});
    expected.erase("gap_sum_two_sorted");
    check(test_of({70000}, b), expected);
    b.pop_back();
    check(test_of({70000}, b), all_but({"-56498716835840\n"}));
}

// 4.3e9 pairs take the guarded loop some 17 s alone, several times that when
// the test run shares the machine: the timeout only catches a hang.
TEST(GapSumSlow, PairwiseOnLargeCounts) {
    check(test_of(std::vector<int64_t>(131073, INT32_MAX), std::vector<int64_t>(32768, INT32_MAX - 1)),
          {{"gap_sum_brute_guarded", {"211109990645760\n"}}, {"gap_sum_brute", {"211109990645760\n"}}},
          std::chrono::minutes(5));
}

// The two-sorted tables at their size: the prefix programs agree with it.
TEST(GapSum, TwoSortedTableLimit) {
    std::mt19937 gen(100004);
    std::vector<int64_t> a(100004), b(100004);
    for (auto& x : a) x = std::uniform_int_distribution<int64_t>(-9999, 9999)(gen);
    for (auto& y : b) y = std::uniform_int_distribution<int64_t>(-9999, 9999)(gen);
    std::string input = test_of(a, b);
    auto prefix = run("gap_sum_prefix", input);
    ASSERT_EQ(prefix.status, 0) << prefix;
    check(input, {{"gap_sum_guarded", {prefix.out}}, {"gap_sum_two_sorted", {prefix.out}}});
}

TEST(GapSum, RefusesInputItCannotHold) {
    struct Refused {
        std::string input;
        std::vector<std::string> programs;
    };
    const std::vector<std::string> all(std::begin(ALL), std::end(ALL));
    const Refused cases[] = {
        {"", all},
        {"3\n1 2", all},
        {"2\n1 x\n0\n", all},
        {"2\n1 2\n", all},
        {"2\n1 2\n2\n5", all},
        {"-1\n\n0\n\n", all},
        {"1\n5\n-1\n\n", all},
        {"1\n2147483648\n0\n\n", all},
        {"1\n1\n1\n-2147483649\n", all},
        {"99999999999999999999\n", all},
        {"100005\n", {"gap_sum_two_sorted"}},
        {"1\n1\n100005\n", {"gap_sum_two_sorted"}},
    };
    for (const auto& c : cases) {
        for (const auto& program : c.programs) {
            auto r = run(program, c.input);
            EXPECT_EQ(r.status, 2) << program << "\n" << c.input << r;
            EXPECT_EQ(r.out, "") << program << "\n" << c.input << r;
            EXPECT_EQ(r.err.rfind(program + ": ", 0), 0u) << program << "\n" << c.input << r;
            EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line expected: " << r;
        }
    }
}

// A count does not size memory before its values are there: a huge count on
// a short input is refused where the input ends, not after gigabytes have
// been claimed and zero-filled (which takes many seconds, or ends in the
// kernel's out-of-memory kill).
TEST(GapSum, RefusesAHugeCountOnAShortInputAtOnce) {
    for (const std::string input : {"2147483647\n1 2 3\n", "1\n5\n2147483647\n1 2\n"}) {
        for (const char* program : ALL) {
            auto r = run(program, input, std::chrono::seconds(5));
            EXPECT_FALSE(r.timed_out) << program << "\n" << input << r;
            EXPECT_EQ(r.status, 2) << program << "\n" << input << r;
            EXPECT_EQ(r.out, "") << program << "\n" << input << r;
            EXPECT_EQ(r.err.rfind(std::string(program) + ": ", 0), 0u) << program << "\n" << input << r;
        }
    }
}

// The exact sum over all pairs of |a_i - b_j| * (i - j), and the same with b
// sorted and weighted by rank; the inputs keep both within 64 bits.
int64_t gap_sum(const std::vector<int64_t>& a, const std::vector<int64_t>& b) {
    int64_t s = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j)
            s += (a[i] > b[j] ? a[i] - b[j] : b[j] - a[i]) * (static_cast<int64_t>(i) - static_cast<int64_t>(j));
    return s;
}

void check_random_small_tests(uint32_t seed, int iterations) {
    std::mt19937 gen(seed);
    for (int iter = 0; iter < iterations; ++iter) {
        int n = std::uniform_int_distribution<int>(0, 8)(gen);
        int m = std::uniform_int_distribution<int>(0, 8)(gen);
        // Small values repeat often; large ones keep every 32-bit prefix sum
        // and every difference in range.
        int64_t bound = iter % 3 == 0 ? (int64_t{1} << 28) : 4;
        std::uniform_int_distribution<int64_t> value(-bound, bound);
        std::vector<int64_t> a(n), b(m);
        for (auto& x : a) x = value(gen);
        for (auto& y : b) y = value(gen);
        if (iter % 4 == 1) std::sort(b.begin(), b.end());
        std::vector<int64_t> sorted_b = b;
        std::sort(sorted_b.begin(), sorted_b.end());
        const std::string input = test_of(a, b);
        const std::string s = std::to_string(gap_sum(a, b)) + "\n";
        const std::string ranked = std::to_string(gap_sum(a, sorted_b)) + "\n";
        for (const char* program : ALL) {
            auto r = run(program, input);
            ASSERT_EQ(r.status, 0) << program << "\n" << input << r;
            ASSERT_EQ(r.out, program == std::string("gap_sum_rank_weighted") ? ranked : s) << program << "\n" << input;
        }
    }
}

TEST(GapSum, MatchesReferenceOnRandomSmallTests) { check_random_small_tests(4101, 30); }

TEST(GapSumSlow, MatchesReferenceOnManyRandomSmallTests) { check_random_small_tests(4102, 400); }

}  // namespace
