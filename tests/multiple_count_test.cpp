// Divisor-multiple counting: the event-driven program, the brute force over one
// cycle and the two closed forms, run as built programs.
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "black_box.h"

using black_box::run;

namespace {

const std::vector<std::string> ALL = {"multiple_count_events", "multiple_count_brute", "multiple_count_closed",
                                      "multiple_count_int"};

struct Case {
    std::string program;
    std::string input;
    std::string out;
};

void expect_answers(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        auto r = run(c.program, c.input);
        EXPECT_EQ(r.status, 0) << c.program << " on [" << c.input << "] " << r;
        EXPECT_EQ(r.out, c.out) << c.program << " on [" << c.input << "] " << r;
        EXPECT_EQ(r.err, "") << c.program << " on [" << c.input << "]";
    }
}

TEST(MultipleCount, AllFourAgreeWithinTheProblem) {
    const std::pair<std::string, std::string> cases[] = {
        {"2 5 12\n2 3\n", "7\n"},      {"1 10 7\n2\n", "3\n"},  // A > B: no full cycle, remainder 7
        {"1 6 6\n4\n", "1\n"},         {"1 6 0\n4\n", "0\n"},       {"0 5 12\n", "0\n"},
        {"3 10 25\n1 2 10\n", "39\n"}, {"2 4 100\n1 4\n", "125\n"}, {"1 6 6 4 junk after the values", "1\n"},
    };
    std::vector<Case> all;
    for (const auto& p : ALL)
        for (const auto& c : cases) all.push_back({p, c.first, c.second});
    expect_answers(all);
}

// n values: `first`, then n - 1 copies of 1000.
std::string many_values(int32_t n, int64_t A, int64_t B, int64_t first) {
    std::ostringstream in;
    in << n << " " << A << " " << B << "\n" << first;
    for (int32_t i = 1; i < n; ++i) in << " 1000";
    in << "\n";
    return in.str();
}

TEST(MultipleCountEvents, MethodsThresholdAndOddValues) {
    const std::string p = "multiple_count_events";
    expect_answers({
        // A negative value counts its absolute value's multiples in the direct
        // test and freezes the heap: 100000 x 1000 is still direct, one more
        // day is the heap.
        {p, "1 12 12\n-2\n", "6\n"},
        {p, many_values(100000, 1000, 1000, -2), "100499\n"},
        {p, many_values(100000, 1001, 1001, -2), "0\n"},
        // One run, both methods: the heap for the cycle, the direct test for
        // the remainder of 5 days.
        {p, many_values(100000, 1001, 1006, -2), "2\n"},
        // The heap counts right with ordinary values.
        {p, many_values(100000, 2000, 2000, 7), "200283\n"},
        {p, many_values(100000, 1500, 4600, 7), "300653\n"},
        // -(-2147483648) wraps to itself: a key never due, the others count.
        {p, many_values(100000, 1001, 1001, -2147483648), "99999\n"},
        {p, "2 10 10\n-2147483648 3\n", "3\n"},
        // A value 0 is never divided by in the heap or with B <= 0; in the
        // heap its key 0 stays on top.
        {p, many_values(100000, 1001, 1001, 0), "0\n"},
        {p, "1 5 0\n0\n", "0\n"},
        {p, "2 5 -3\n1 1\n", "0\n"},
        // A >= B divides by nothing, whatever the sign of A.
        {p, "2 -3 -5\n2 3\n", "0\n"},
        {p, "1 0 0\n1\n", "0\n"},
        {p, "-4 5 12\n", "0\n"},
    });
}

TEST(MultipleCountDirect, SignsAndWidthsDifferByProgram) {
    expect_answers({
        // A negative value: absolute multiples in the brute force, truncated
        // quotients in the closed forms.
        {"multiple_count_brute", "1 5 12\n-2\n", "5\n"},
        {"multiple_count_closed", "1 5 12\n-2\n", "-5\n"},
        {"multiple_count_int", "1 5 12\n-2\n", "-5\n"},
        // A negative B: no day reaches the negative remainder in the brute force.
        {"multiple_count_brute", "1 3 -5\n1\n", "-3\n"},
        {"multiple_count_closed", "1 3 -5\n1\n", "-5\n"},
        {"multiple_count_int", "1 3 -5\n1\n", "-5\n"},
        // 64-bit wrap of the total.
        {"multiple_count_brute", "4 1 4611686018427387904\n1 1 1 1\n", "0\n"},
        {"multiple_count_closed", "4 1 4611686018427387904\n1 1 1 1\n", "0\n"},
        {"multiple_count_closed", "3 1 4611686018427387904\n1 1 1\n", "-4611686018427387904\n"},
        {"multiple_count_closed", "1 549755813888 1099511627776\n274877906944\n", "4\n"},
        {"multiple_count_closed", "1 3 9223372036854775807\n-1\n", "-9223372036854775807\n"},
        // With no values the closed form divides by nothing; the others do.
        {"multiple_count_closed", "0 0 5\n", "0\n"},
        {"multiple_count_closed", "-2 -7 3\n", "0\n"},
        {"multiple_count_brute", "-1 5 12\n", "0\n"},
        {"multiple_count_int", "-1 5 12\n", "0\n"},
        // 32-bit extremes.
        {"multiple_count_int", "1 7 20\n-2147483648\n", "0\n"},
        {"multiple_count_int", "2 2147483647 -2147483648\n1 -1\n", "0\n"},
        {"multiple_count_int", "1 1 2147483647\n1\n", "2147483647\n"},
        {"multiple_count_brute", "1 7 20\n-9223372036854775808\n", "0\n"},
    });
}

TEST(MultipleCount, RefusesInputItCannotHandle) {
    const std::vector<Case> cases = {
        {"multiple_count_events", "", ""},
        {"multiple_count_events", "2 5 12\n2\n", ""},
        {"multiple_count_events", "2 5 x\n2 3\n", ""},
        {"multiple_count_events", "1 5 12\n?\n", ""},
        {"multiple_count_events", "100001 5 5\n", ""},
        {"multiple_count_events", "1 0 5\n1\n", ""},
        {"multiple_count_events", "1 -3 5\n1\n", ""},
        {"multiple_count_events", "1 5 5\n0\n", ""},
        {"multiple_count_events", "2 5 12\n2 0\n", ""},
        {"multiple_count_brute", "", ""},
        {"multiple_count_brute", "0 0 5\n", ""},
        {"multiple_count_brute", "0 -1 5\n", ""},
        {"multiple_count_brute", "1 5 12\n0\n", ""},
        {"multiple_count_brute", "2 5 12\n2\n", ""},
        {"multiple_count_brute", "2 5 12\n2 x\n", ""},
        {"multiple_count_brute", "2147483648 5 12\n", ""},
        {"multiple_count_brute", "1 9223372036854775808 1\n1\n", ""},
        {"multiple_count_closed", "", ""},
        {"multiple_count_closed", "1 0 5\n1\n", ""},
        {"multiple_count_closed", "1 -2 5\n1\n", ""},
        {"multiple_count_closed", "2 5 12\n2 0\n", ""},
        {"multiple_count_closed", "2 5 12\n2\n", ""},
        {"multiple_count_closed", "1 5 12\n99999999999999999999\n", ""},
        {"multiple_count_int", "", ""},
        {"multiple_count_int", "0 0 5\n", ""},
        {"multiple_count_int", "1 5 12\n0\n", ""},
        {"multiple_count_int", "2 5 12\n2\n", ""},
        {"multiple_count_int", "1 2147483648 1\n1\n", ""},
        {"multiple_count_int", "1 5 -2147483649\n1\n", ""},
        {"multiple_count_int", "1 5 12\n2147483648\n", ""},
    };
    for (const auto& c : cases) {
        auto r = run(c.program, c.input);
        EXPECT_EQ(r.status, 2) << c.program << " on [" << c.input << "] " << r;
        EXPECT_EQ(r.out, c.out) << c.program << " on [" << c.input << "] " << r;
        EXPECT_EQ(r.err.rfind(c.program + ": ", 0), 0u) << c.program << " on [" << c.input << "] " << r;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line expected: " << r;
    }
}

// Walks the days one by one: day t of the B days reads (t - 1) mod A + 1.
int64_t reference(int64_t A, int64_t B, const std::vector<int64_t>& x) {
    int64_t count = 0;
    for (int64_t t = 1; t <= B; ++t)
        for (int64_t v : x)
            if (((t - 1) % A + 1) % v == 0) ++count;
    return count;
}

std::string input_of(int64_t A, int64_t B, const std::vector<int64_t>& x) {
    std::ostringstream in;
    in << x.size() << " " << A << " " << B << "\n";
    for (int64_t v : x) in << v << " ";
    in << "\n";
    return in.str();
}

TEST(MultipleCount, AllFourMatchReferenceOnRandomSmallTests) {
    std::mt19937 gen(5102);
    auto pick = [&](int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(gen); };
    for (int iter = 0; iter < 60; ++iter) {
        int64_t A = pick(1, 25), B = pick(0, 80);
        std::vector<int64_t> x(pick(0, 5));
        for (auto& v : x) v = pick(1, 12);
        std::string in = input_of(A, B, x);
        std::string expected = std::to_string(reference(A, B, x)) + "\n";
        for (const auto& p : ALL) {
            auto r = run(p, in);
            ASSERT_EQ(r.status, 0) << p << " on [" << in << "] " << r;
            ASSERT_EQ(r.out, expected) << p << " on [" << in << "]";
        }
    }
}

// Spans on both sides of the 100000000 threshold, so both methods of
// multiple_count_events meet the closed forms; values are large enough to
// keep the counted pairs few.
TEST(MultipleCountSlow, EventsMethodsMatchClosedFormsAroundTheThreshold) {
    std::mt19937 gen(5101);
    auto pick = [&](int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(gen); };
    for (int iter = 0; iter < 8; ++iter) {
        int64_t n = pick(1, 3);
        int64_t span = 100000000 / n + pick(-2, 2);
        int64_t A, B;
        if (iter % 2 == 0) {
            B = span;
            A = B + pick(0, 3);
        } else {
            A = span;
            B = A * pick(1, 5) + pick(0, 100);
        }
        std::vector<int64_t> x(n);
        for (auto& v : x) v = pick(1000, 5000000);
        int64_t expected = 0;
        for (int64_t v : x) expected += (B / A) * (A / v) + (B % A) / v;
        std::string in = input_of(A, B, x);
        for (const auto& p : ALL) {
            auto r = run(p, in);
            ASSERT_EQ(r.status, 0) << p << " on [" << in << "] " << r;
            ASSERT_EQ(r.out, std::to_string(expected) + "\n") << p << " on [" << in << "]";
        }
    }
}

TEST(MultipleCountEventsSlow, WrappedKeyAndTheLongestSpan) {
    const std::string p = "multiple_count_events";
    expect_answers({
        // The threshold with a single value: 1 x 100000000 is direct, one
        // more day is the heap, frozen by the negative value's positive key.
        {p, "1 100000000 100000000\n-2\n", "50000000\n"},
        {p, "1 100000001 100000001\n-2\n", "0\n"},
        {p, "1 100000001 100000006\n-1\n", "5\n"},
        {p, "2 60000000 60000000\n1000 999999\n", "60060\n"},
        // 1073741825 falls due at day 1073741825 and its next key wraps to a
        // positive value, so 1073741826 is not counted the day after.
        {p, "2 1073741826 1073741826\n1073741825 1073741826\n", "1\n"},
        // Both values fall due on day 1073741826; among equal keys the larger
        // value is on top, so it is taken first, wraps and hides the other.
        {p, "2 1073741826 1073741826\n536870913 1073741826\n", "2\n"},
        // The span 2147483647 ends; a key of -2147483648 is never due.
        {p, "2 2147483647 2147483647\n1073741824 2147483647\n", "2\n"},
        {p, "1 2147483647 2147483647\n2147483647\n", "1\n"},
        {p, "0 2147483647 2147483647\n", "0\n"},
    });
}

}  // namespace
