// Side-sum problem: the test generator and the side-sum programs, run as
// built programs.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "black_box.h"

using black_box::run;

namespace {

struct GenCase {
    std::vector<std::string> args;
    std::string out;
};

TEST(SideSumGen, WritesTheFourLineTest) {
    const GenCase cases[] = {
        {{"10", "8", "7"}, "9\n7 7 7 7 7 7 7 7 7\n8\n5 3 4 5 7 6 5 3\n"},
        {{"1", "3", "5"}, "1\n5\n3\n1 -1 0\n"},
        {{"0", "2", "9"}, "-1\n\n2\n1 -1\n"},
        {{"4", "6", "1"}, "3\n1 1 1\n6\n2 0 1 2 4 3\n"},
        {{"-4", "1", "3"}, "-5\n\n1\n-1\n"},
        {{"7", "0", "0"}, "7\n0 0 0 0 0 0 0\n0\n\n"},
        {{"2", "1", "4"}, "1\n4\n1\n1\n"},
        {{"6", "13", "2"}, "5\n2 2 2 2 2\n13\n3 1 2 3 5 4 3 1 2 3 5 4 3\n"},
        {{"3", "1", "-7"}, "3\n-7 -7 -7\n1\n2\n"},
        {{"-3", "-2", "0"}, "-3\n\n-2\n\n"},
        {{"-2147483647", "0", "0"}, "-2147483647\n\n0\n\n"},
        {{"1", "1", "2147483647"}, "1\n2147483647\n1\n1\n"},
        {{"1", "1", "-2147483648"}, "1\n-2147483648\n1\n1\n"},
        // atoi conversion: trailing letters, leading spaces, a plus sign, no digits.
        {{"5x", "  2", "+3"}, "5\n3 3 3 3 3\n2\n3 1\n"},
        {{"abc", "1", "9"}, "-1\n\n1\n1\n"},
        {{"\t-6", "--1", "8z"}, "-7\n\n0\n\n"},
        // Further arguments change nothing.
        {{"3", "2", "1", "extra", "99"}, "3\n1 1 1\n2\n2 0\n"},
    };
    for (const auto& c : cases) {
        auto r = run("side_sum_gen", c.args, "");
        std::string shown;
        for (const auto& a : c.args) shown += "[" + a + "] ";
        EXPECT_EQ(r.status, 0) << shown << r;
        EXPECT_EQ(r.out, c.out) << shown << r;
        EXPECT_EQ(r.err, "") << shown;
    }
}

TEST(SideSumGen, RefusesMissingAndOutOfRangeArguments) {
    const std::vector<std::string> cases[] = {
        {},
        {"10"},
        {"10", "8"},
        {"2147483648", "1", "1"},
        {"1", "-2147483649", "1"},
        {"1", "1", "99999999999999999999"},
        {"1", "1", "99999999999\nsecond line"},
    };
    for (const auto& args : cases) {
        auto r = run("side_sum_gen", args, "");
        EXPECT_EQ(r.status, 2) << r;
        EXPECT_EQ(r.out, "") << r;
        EXPECT_EQ(r.err.rfind("side_sum_gen: ", 0), 0u) << r;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line expected: " << r;
    }
}

// The whole road: generator output piped into the segment-tree program.
TEST(SideSumRoad, GeneratedTestThroughSegmentTree) {
    auto gen = run("side_sum_gen", {"10", "8", "7"}, "");
    ASSERT_EQ(gen.status, 0) << gen;
    auto r = run("side_sum_segtree", gen.out);
    EXPECT_EQ(r.status, 0) << r;
    EXPECT_EQ(r.out, "28 14 22 28 14 22 30 14 ");
}

const char* const SCANS[] = {"side_sum_half_scan", "side_sum_full_scan"};

// Generated tests through the scanning programs; with n = 3 and m >= 2 the
// generator writes position 0, which the scans refuse once they reach it.
TEST(SideSumRoad, GeneratedTestsThroughScans) {
    struct GenRoad {
        std::vector<std::string> args;
        std::string out;
        int status;
    };
    const GenRoad cases[] = {
        {{"10", "8", "7"}, "28 14 22 28 14 22 30 14 ", 0},
        {{"7", "7", "-3"}, "-9 -14 -11 -9 -11 -8 -7 ", 0},
        {{"1", "1", "5"}, "0 ", 0},
        {{"4", "6", "1"}, "1 ", 2},
    };
    for (const auto& c : cases) {
        auto gen = run("side_sum_gen", c.args, "");
        ASSERT_EQ(gen.status, 0) << gen;
        for (const char* program : SCANS) {
            auto r = run(program, gen.out);
            EXPECT_EQ(r.status, c.status) << program << "\n" << gen.out << r;
            EXPECT_EQ(r.out, c.out) << program << "\n" << gen.out << r;
        }
    }
}

struct Case {
    std::string input;
    std::string out;
};

TEST(SideSumSegtree, AnswersAndPositionsOutsideTheRange) {
    const Case cases[] = {
        {"1\n5\n3\n1 1 1\n", "0 0 0 "},
        {"9\n1 1 1 1 1 1 1 1 1\n0\n\n", ""},
        {"3\n1 1 1\n1\n2\n", "1 "},
        {"3\n4 5 6\n2\n1 3\n", "0 0 "},
        // k <= 0 sees everything to the right and raises position 1; k > n
        // sees everything to the left and raises position n; -2147483648 sees
        // everything on both sides and raises position n.
        {"3\n1 2 3\n4\n0 5 -2147483648 2\n", "0 0 8 2 "},
        {"3\n-1 -2 -3\n3\n-7 4 2\n", "-6 -5 -2 "},
        {"3\n-1 -2 -3\n2\n-2147483648 2\n", "-6 -2 "},
        // 64-bit values, sums and raises that wrap.
        {"2\n9223372036854775807 1\n2\n1 2\n", "0 -9223372036854775808 "},
        {"3\n9223372036854775807 5 9223372036854775807\n3\n2 0 4\n", "9223372036854775807 0 0 "},
        {"2\n4000000000 -4000000000\n2\n1 2\n", "-4000000000 0 "},
        {"2\n2147483647 0\n2\n1 2\n", "0 0 "},
        {"3\n2147483647 0 0\n2\n1 2\n", "0 0 "},
        // Numbers after the last query are never read.
        {"1 7 1 1 junk", "0 "},
    };
    for (const auto& c : cases) {
        auto r = run("side_sum_segtree", c.input);
        EXPECT_EQ(r.status, 0) << c.input << r;
        EXPECT_EQ(r.out, c.out) << c.input << r;
    }
}

TEST(SideSumSegtree, RefusesInputItCannotHold) {
    const Case cases[] = {
        {"0\n\n0\n\n", ""}, {"-5\n\n1\n1\n", ""},     {"100011\n", ""},
        {"", ""},           {"3\n1 2", ""},           {"3\n1 x 3\n0\n", ""},
        {"3\n1 2 3\n", ""}, {"3\n1 2 3\n2\n1", "0 "}, {"3\n1 2 3\n2\n1 2147483648\n", "0 "},
    };
    for (const auto& c : cases) {
        auto r = run("side_sum_segtree", c.input);
        EXPECT_EQ(r.status, 2) << c.input << r;
        EXPECT_EQ(r.out, c.out) << c.input << r;
        EXPECT_EQ(r.err.rfind("side_sum_segtree: ", 0), 0u) << c.input << r;
    }
}

TEST(SideSumSegtree, LargestTable) {
    std::string input = "100010\n";
    for (int i = 0; i < 100010; ++i) input += "1000000000000 ";
    input += "\n3\n1 100010 50005\n";
    auto r = run("side_sum_segtree", input);
    EXPECT_EQ(r.status, 0) << r;
    EXPECT_EQ(r.out, "0 0 50004000000000001 ");
}

struct ScanCase {
    std::string input;
    std::string half_out;  // side_sum_half_scan
    std::string full_out;  // side_sum_full_scan
};

TEST(SideSumScans, Answers) {
    const ScanCase cases[] = {
        {"1\n5\n3\n1 1 1\n", "0 0 0 ", "0 0 0 "},
        {"3\n1 1 1\n1\n2\n", "1 ", "1 "},
        // n = 2: position 1 scans the left side, position 2 the right side.
        {"2\n3 4\n4\n1 2 1 2\n", "0 0 0 0 ", "0 0 0 0 "},
        {"2\n-3 4\n3\n1 2 2\n", "0 -2 -2 ", "0 -2 -2 "},
        {"5\n-1 2 -3 4 -5\n5\n1 2 3 4 5\n", "-2 -4 -1 -5 0 ", "-2 -4 -1 -5 0 "},
        {"9\n1 1 1 1 1 1 1 1 1\n0\n\n", "", ""},
        {"0\n\n0\n\n", "", ""},
        {"5\n1 2 3 4 5\n-4\n1\n", "", ""},
        // 32-bit extremes: sums are 64-bit.
        {"5\n2147483647 2147483647 2147483647 2147483647 2147483647\n1\n3\n", "4294967294 ", "4294967294 "},
        {"3\n-2147483648 -2147483648 -2147483648\n3\n2 1 3\n", "-2147483648 -4294967295 -4294967294 ",
         "-2147483648 -4294967295 -4294967294 "},
        // A raise past 2147483647 wraps the 32-bit value: the half scan derives
        // the right side of position 1 from its 64-bit running total, the full
        // scan sums the wrapped value; both scan the wrapped entry directly.
        {"3\n0 2147483647 0\n2\n2 1\n", "0 0 ", "0 -2147483648 "},
        {"3\n0 0 2147483647\n2\n3 2\n", "0 -2147483648 ", "0 -2147483648 "},
        {"1\n2147483647\n2\n1 1\n", "0 0 ", "0 0 "},
        // Numbers after the last query are never read.
        {"1 7 1 1 junk", "0 ", "0 "},
    };
    for (const auto& c : cases) {
        for (const char* program : SCANS) {
            const std::string& expected = program == SCANS[0] ? c.half_out : c.full_out;
            auto r = run(program, c.input);
            EXPECT_EQ(r.status, 0) << program << "\n" << c.input << r;
            EXPECT_EQ(r.out, expected) << program << "\n" << c.input << r;
        }
    }
}

TEST(SideSumScans, NegativeCountWithoutQueries) {
    auto half = run("side_sum_half_scan", "-3\n\n0\n\n");
    EXPECT_EQ(half.status, 0) << half;
    EXPECT_EQ(half.out, "") << half;
    auto full = run("side_sum_full_scan", "-3\n\n0\n\n");
    EXPECT_EQ(full.status, 2) << full;
    EXPECT_EQ(full.out, "") << full;
    EXPECT_EQ(full.err.rfind("side_sum_full_scan: ", 0), 0u) << full;
}

// Refused input: a position outside 1..n is refused when its query is read,
// after the answers already written.
TEST(SideSumScans, RefusesInputItCannotHold) {
    const Case cases[] = {
        {"", ""},
        {"3\n1 2", ""},
        {"3\n1 x 3\n0\n", ""},
        {"3\n1 2 3\n", ""},
        {"3\n1 2 3\n2\n1", "0 "},
        {"3\n1 2 3\n3\n1 0 2\n", "0 "},
        {"3\n1 2 3\n3\n3 1 4\n", "0 0 "},
        {"3\n1 2 3\n1\n-2147483648\n", ""},
        {"0\n\n1\n1\n", ""},
        {"-2\n\n1\n1\n", ""},
        {"3\n1 2 3\n2\n1 2147483648\n", "0 "},
        {"3\n1 2147483648 3\n1\n1\n", ""},
        {"2147483648\n", ""},
        {"1\n1\n99999999999999999999\n", ""},
    };
    for (const auto& c : cases) {
        for (const char* program : SCANS) {
            auto r = run(program, c.input);
            EXPECT_EQ(r.status, 2) << program << "\n" << c.input << r;
            EXPECT_EQ(r.out, c.out) << program << "\n" << c.input << r;
            EXPECT_EQ(r.err.rfind(std::string(program) + ": ", 0), 0u) << program << "\n" << c.input << r;
            EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line expected: " << r;
        }
    }
}

// The full scan's array does not take its size from n before the values
// are there: a huge n on a short input is refused where the input ends, not
// after gigabytes have been claimed and zero-filled.
TEST(SideSumScans, RefusesAHugeCountOnAShortInputAtOnce) {
    for (const char* program : SCANS) {
        auto r = run(program, "2147483647\n1 2 3\n", std::chrono::seconds(5));
        EXPECT_FALSE(r.timed_out) << program << "\n" << r;
        EXPECT_EQ(r.status, 2) << program << "\n" << r;
        EXPECT_EQ(r.out, "") << program << "\n" << r;
        EXPECT_EQ(r.err.rfind(std::string(program) + ": ", 0), 0u) << program << "\n" << r;
    }
}

TEST(SideSumScans, HalfScanTableLimit) {
    std::string input = "100000\n";
    for (int i = 0; i < 100000; ++i) input += "2000000000 ";
    input += "\n4\n1 100000 50000 50001\n";
    for (const char* program : SCANS) {
        auto r = run(program, input);
        EXPECT_EQ(r.status, 0) << program << r;
        EXPECT_EQ(r.out, "0 0 99998000000001 99998000000001 ") << program << r;
    }
    auto r = run("side_sum_half_scan", "100001\n");
    EXPECT_EQ(r.status, 2) << r;
    EXPECT_EQ(r.out, "") << r;
    EXPECT_EQ(r.err.rfind("side_sum_half_scan: ", 0), 0u) << r;
}

// The obvious algorithm on 64-bit values with the segment tree's treatment of
// positions outside 1..n: a position at or below 0 sees all values on its
// right and raises position 1; one above n sees all on its left and raises n.
std::string reference(std::vector<int64_t> v, const std::vector<int32_t>& queries) {
    std::ostringstream out;
    int64_t n = static_cast<int64_t>(v.size());
    for (int32_t k : queries) {
        int64_t p = (k == INT32_MIN) ? -1 : int64_t{k} - 1;  // 0-based
        uint64_t left = 0, right = 0;
        for (int64_t j = 0; j < n; ++j) {
            bool is_left = (k == INT32_MIN) || j < p;
            bool is_right = (k == INT32_MIN) || j > p;
            if (is_left) left += static_cast<uint64_t>(v[j]);
            if (is_right) right += static_cast<uint64_t>(v[j]);
        }
        int64_t l = static_cast<int64_t>(left), r = static_cast<int64_t>(right);
        out << (l < r ? l : r) << " ";
        int64_t raised = (k == INT32_MIN || p >= n) ? n - 1 : (p < 0 ? 0 : p);
        v[raised] = static_cast<int64_t>(static_cast<uint64_t>(v[raised]) + 1);
    }
    return out.str();
}

// The tree on every draw; the scans on the draws within their contract.
TEST(SideSumPrograms, MatchReferenceOnRandomSmallTests) {
    std::mt19937 gen(20261217);
    for (int iter = 0; iter < 300; ++iter) {
        int n = std::uniform_int_distribution<int>(1, 12)(gen);
        int m = std::uniform_int_distribution<int>(0, 15)(gen);
        bool big = iter % 3 == 0;
        std::uniform_int_distribution<int64_t> value(big ? INT64_MIN / 2 : -5, big ? INT64_MAX / 2 : 5);
        std::vector<int64_t> v(n);
        std::vector<int32_t> q(m);
        std::ostringstream in;
        in << n << "\n";
        for (auto& x : v) in << (x = value(gen)) << " ";
        in << "\n" << m << "\n";
        for (auto& k : q) {
            int pick = std::uniform_int_distribution<int>(0, 9)(gen);
            k = pick == 0 ? INT32_MIN
                          : std::uniform_int_distribution<int32_t>(pick < 3 ? -2 : 1, pick < 3 ? n + 2 : n)(gen);
            in << k << " ";
        }
        auto r = run("side_sum_segtree", in.str());
        ASSERT_EQ(r.status, 0) << in.str() << r;
        ASSERT_EQ(r.out, reference(v, q)) << in.str();
        // The scans' contract: 32-bit values and positions in 1..n.
        bool in_range = std::all_of(q.begin(), q.end(), [n](int32_t k) { return k >= 1 && k <= n; });
        if (big || !in_range) continue;
        for (const char* program : SCANS) {
            auto s = run(program, in.str());
            ASSERT_EQ(s.status, 0) << program << "\n" << in.str() << s;
            ASSERT_EQ(s.out, r.out) << program << "\n" << in.str();
        }
    }
}

// Tests inside all three contracts (32-bit values that stay 32-bit when
// raised, positions in 1..n), longer and with extreme values: the three
// programs write the same bytes as the reference.
void check_agreement_within_contracts(uint32_t seed, int iterations) {
    std::mt19937 gen(seed);
    for (int iter = 0; iter < iterations; ++iter) {
        int n = std::uniform_int_distribution<int>(1, 40)(gen);
        int m = std::uniform_int_distribution<int>(0, 30)(gen);
        const int64_t top = INT32_MAX - m;  // the largest value that m raises keep in 32 bits
        const int64_t picks[] = {INT32_MIN, INT32_MIN + 1, -1, 0, 1, top};
        std::vector<int64_t> v(n);
        std::vector<int32_t> q(m);
        std::ostringstream in;
        in << n << "\n";
        for (auto& x : v) {
            int kind = std::uniform_int_distribution<int>(0, 2)(gen);
            if (iter % 2 == 0 || kind == 0)
                x = std::uniform_int_distribution<int64_t>(-9, 9)(gen);
            else if (kind == 1)
                x = picks[std::uniform_int_distribution<int>(0, 5)(gen)];
            else
                x = std::uniform_int_distribution<int64_t>(INT32_MIN, top)(gen);
            in << x << " ";
        }
        in << "\n" << m << "\n";
        for (auto& k : q) in << (k = std::uniform_int_distribution<int32_t>(1, n)(gen)) << " ";
        const std::string expected = reference(v, q);
        for (const char* program : {"side_sum_segtree", "side_sum_half_scan", "side_sum_full_scan"}) {
            auto r = run(program, in.str());
            ASSERT_EQ(r.status, 0) << program << "\n" << in.str() << r;
            ASSERT_EQ(r.out, expected) << program << "\n" << in.str();
        }
    }
}

TEST(SideSumPrograms, AgreeWithinTheirContracts) { check_agreement_within_contracts(4102, 40); }

TEST(SideSumProgramsSlow, AgreeWithinTheirContractsOnManyTests) { check_agreement_within_contracts(4103, 400); }

}  // namespace
