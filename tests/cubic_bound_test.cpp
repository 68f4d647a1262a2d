// Cubic threshold: the bisecting and the counting program, run as built
// programs.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "black_box.h"

using black_box::run;

namespace {

// One input and the output each program must write; the bisect text gets a newline appended in
// expect_row, while the linear text is compared as it stands.
struct Row {
    std::string n;
    std::string bisect;
    std::string linear;
};

void expect_row(const Row& c) {
    auto b = run("cubic_bound_bisect", c.n);
    EXPECT_EQ(b.status, 0) << "N = " << c.n << " " << b;
    EXPECT_EQ(b.out, c.bisect + "\n") << "N = " << c.n << " " << b;
    auto l = run("cubic_bound_linear", c.n);
    EXPECT_EQ(l.status, 0) << "N = " << c.n << " " << l;
    EXPECT_EQ(l.out, c.linear) << "N = " << c.n << " " << l;
}

// The bisect program never answers above 2000004, while the linear one goes on up to 3810776 at
// the top of the 64-bit range.
TEST(CubicBound, FixedRowsAndTheBisectionCap) {
    const Row rows[] = {
        {"-9223372036854775808", "-1", "-1"},
        {"-5", "-1", "-1"},
        {"-4", "-1", "-1"},
        {"-2", "-1", "-1"},
        {"-1", "0", "0"},
        {"0", "0", "0"},
        {"1", "1", "1"},
        {"5", "1", "1"},
        {"6", "2", "2"},
        {"+15\n", "3", "3"},
        {"  111 junk", "7", "7"},
        {"1000000000000000000", "1817118", "1817118"},
        {"1333347333380000048", "2000004", "2000004"},
        {"1333347333380000049", "2000004", "2000005"},
        {"9223371416040059250", "2000004", "3810775"},
        // From f(3810776) on, f of the next h lies beyond 64 bits.
        {"9223371416040059251", "2000004", "3810776"},
        {"9223372036854775807", "2000004", "3810776"},
    };
    for (const auto& c : rows) expect_row(c);
}

TEST(CubicBound, RefusesInputWithoutA64BitNumber) {
    const std::string inputs[] = {"", "  \n", "abc", "9223372036854775808", "-9223372036854775809"};
    // Each refused input (empty, blank, non-numeric, or one past either end of int64_t) must give
    // status 2, no stdout and one stderr line starting with the program name.
    for (const std::string program : {"cubic_bound_bisect", "cubic_bound_linear"}) {
        for (const auto& in : inputs) {
            auto r = run(program, in);
            EXPECT_EQ(r.status, 2) << program << " on [" << in << "] " << r;
            EXPECT_EQ(r.out, "") << program << " on [" << in << "] " << r;
            EXPECT_EQ(r.err.rfind(program + ": ", 0), 0u) << program << " on [" << in << "] " << r;
            EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line expected: " << r;
        }
    }
}

// Computes h(h+1)(h+5)/6 - 1 in 128 bits because the product passes 2^63 near the largest h; for
// example f(0) = -1, f(1) = 1 and f(2) = 6, so N = 5 gives 1 and N = 6 gives 2.
__int128 f(int64_t h) { return static_cast<__int128>(h) * (h + 1) * (h + 5) / 6 - 1; }

TEST(CubicBound, MatchesDirectSearchAroundValuesOfF) {
    std::vector<int64_t> ns;
    for (int64_t n = -6; n <= 3; ++n) ns.push_back(n);
    for (int64_t k = 2; k <= 24; ++k)
        for (int64_t d = -1; d <= 1; ++d) ns.push_back(static_cast<int64_t>(f(k)) + d);
    for (int64_t k : {1817118, 2000004, 2000005, 2000006, 3810775, 3810776})
        for (int64_t d = -1; d <= 1; ++d) ns.push_back(static_cast<int64_t>(f(k)) + d);
    ns.push_back(INT64_MAX);
    // Sorting the N values lets h only grow across the sweep, so the while loop never has to start
    // again from 0.
    std::sort(ns.begin(), ns.end());
    // Direct search: the largest h >= 0 with f(h) <= N, counting h upwards in
    // one sweep over the ascending N (-1 for N below -1).
    int64_t h = 0;
    for (int64_t n : ns) {
        while (f(h + 1) <= n) ++h;
        // An N below -1 lies under f(0) = -1, so no h >= 0 fits; the bisect column is then capped
        // at 2000004.
        int64_t expected = n < -1 ? -1 : h;
        expect_row(
            {std::to_string(n), std::to_string(expected < 2000004 ? expected : 2000004), std::to_string(expected)});
    }
}

}  // namespace
