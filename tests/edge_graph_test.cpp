// Edge-count graph: the three families in their order, the 32-bit wrapping
// edge counts and the refused inputs, run as a built program.
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "black_box.h"

using black_box::run;

namespace {

const char* const PROGRAM = "edge_graph_families";

struct Case {
    std::string input;
    std::string out;
};

TEST(EdgeGraph, FamiliesInTheirOrder) {
    const Case cases[] = {
        // The cycle wins over the complete graph and the bipartite halves.
        {"3 3", "Possible\n1 3\n1 2\n2 3\n"},
        {"4 4", "Possible\n1 4\n1 2\n2 3\n3 4\n"},
        {"4 6", "Possible\n1 2\n1 3\n1 4\n2 3\n2 4\n3 4\n"},
        {"6 9", "Possible\n1 4\n1 5\n1 6\n2 4\n2 5\n2 6\n3 4\n3 5\n3 6\n"},
        // The complete graph's count 1 comes before the bipartite count 1.
        {"2 1", "Possible\n1 2\n"},
        {"2 2", "Possible\n1 2\n1 2\n"},
        {"1 1", "Possible\n1 1\n"},
        {"0 0", "Possible\n1 0\n"},
        {"1 0", "Possible\n"},
        {"0 1", "Impossible\n"},
        {"5 6", "Impossible\n"},
        {"5 4", "Impossible\n"},
        {"4 5", "Impossible\n"},
        {"5 10", "Possible\n1 2\n1 3\n1 4\n1 5\n2 3\n2 4\n2 5\n3 4\n3 5\n4 5\n"},
        // Negative n: the cycle writes its closing edge alone; the other two
        // families match with no edge line.
        {"-7 -7", "Possible\n1 -7\n"},
        {"-1 1", "Possible\n"},
        {"-2 1", "Possible\n"},
        {"-3 6", "Possible\n"},
        {"-3 1", "Impossible\n"},
        // 32-bit extremes: (-2147483649 wraps to 2147483647) * -2147483648
        // wraps to -2147483648, halved; the bipartite product 2^61 wraps to 0.
        {"-2147483648 -1073741824", "Possible\n"},
        {"-2147483648 0", "Possible\n"},
        {"-2147483648 -2147483648", "Possible\n1 -2147483648\n"},
        {"2147483647 0", "Impossible\n"},
        // White space anywhere; what follows m is never read.
        {"\n\t 3\n\n 3 junk", "Possible\n1 3\n1 2\n2 3\n"},
    };
    for (const auto& c : cases) {
        auto r = run(PROGRAM, c.input);
        EXPECT_EQ(r.status, 0) << c.input << r;
        EXPECT_EQ(r.out, c.out) << c.input << r;
        EXPECT_EQ(r.err, "") << c.input;
    }
}

// Counts that wrap select a branch whose edge list is far too long to wait
// for: the first lines are read, then the program is stopped.
TEST(EdgeGraph, WrappedCountsSelectTheirBranch) {
    struct Start {
        std::string input;
        std::vector<std::string> lines;
    };
    const Start cases[] = {
        // 46341 * 46342 wraps to -2147432674.
        {"46342 -1073716337", {"Possible", "1 2", "1 3", "1 4"}},
        // 32768 * 65536 wraps to -2147483648; the complete count is -32768.
        {"65536 -1073741824", {"Possible", "1 32769", "1 32770"}},
        {"65536 -32768", {"Possible", "1 2", "1 3"}},
        // The largest n: the complete graph (count -1073741823) and the cycle.
        {"2147483647 -1073741823", {"Possible", "1 2", "1 3"}},
        {"2147483647 2147483647", {"Possible", "1 2147483647", "1 2", "2 3"}},
    };
    for (const auto& c : cases) {
        black_box::Session s(PROGRAM);
        s.send_line(c.input);
        s.close_input();
        for (const auto& want : c.lines) {
            std::optional<std::string> got = s.read_line();
            ASSERT_TRUE(got.has_value()) << c.input << ": expected " << want;
            EXPECT_EQ(*got, want) << c.input;
        }
    }
}

TEST(EdgeGraph, RefusesMissingAndUnreadableNumbers) {
    const std::string cases[] = {"", "5", "5\n", "x 3", "3 x", "2147483648 1", "1 -2147483649", "3.5 3"};
    for (const auto& input : cases) {
        auto r = run(PROGRAM, input);
        EXPECT_EQ(r.status, 2) << input << r;
        EXPECT_EQ(r.out, "") << input << r;
        EXPECT_EQ(r.err.rfind("edge_graph_families: ", 0), 0u) << input << r;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line expected: " << input << r;
    }
}

// The families from their definitions, with exact (64-bit) counts, which
// agree with the 32-bit ones for small n.
std::string reference(int64_t n, int64_t m) {
    std::ostringstream out;
    if (m == n) {
        out << "Possible\n1 " << n << "\n";
        for (int64_t i = 1; i < n; ++i) out << i << " " << i + 1 << "\n";
    } else if (m == n * (n - 1) / 2) {
        out << "Possible\n";
        for (int64_t i = 1; i <= n; ++i)
            for (int64_t j = i + 1; j <= n; ++j) out << i << " " << j << "\n";
    } else if (n % 2 == 0 && m == (n / 2) * (n / 2)) {
        out << "Possible\n";
        for (int64_t i = 1; i <= n / 2; ++i)
            for (int64_t j = n / 2 + 1; j <= n; ++j) out << i << " " << j << "\n";
    } else {
        out << "Impossible\n";
    }
    return out.str();
}

TEST(EdgeGraph, MatchesFamiliesForSmallN) {
    for (int64_t n = -4; n <= 12; ++n) {
        const int64_t ms[] = {n, n * (n - 1) / 2, (n / 2) * (n / 2), n + 1, n - 1, 0, 1};
        for (int64_t m : ms) {
            std::string input = std::to_string(n) + " " + std::to_string(m) + "\n";
            auto r = run(PROGRAM, input);
            ASSERT_EQ(r.status, 0) << input << r;
            ASSERT_EQ(r.out, reference(n, m)) << input;
        }
    }
}

}  // namespace
