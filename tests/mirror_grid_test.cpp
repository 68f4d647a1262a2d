// Mirror-grid problem: the two complete counts and the four partial ones, run
// as built programs.
#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "black_box.h"

using black_box::run;

namespace {

using Grid = std::vector<std::vector<int32_t>>;

const char* const FULL = "mirror_grid_full";
const char* const CANDIDATES = "mirror_grid_candidates";
const char* const ROW_MIDDLE = "mirror_grid_row_middle";
const char* const COLUMN_MIDDLE = "mirror_grid_column_middle";
const char* const ROW_PAIRS = "mirror_grid_row_pairs";
const char* const COLUMN_PAIRS = "mirror_grid_column_pairs";

// The five programs that read through the input stream, into a 1001 table.
const char* const STREAM_PROGRAMS[] = {FULL, ROW_MIDDLE, COLUMN_MIDDLE, ROW_PAIRS, COLUMN_PAIRS};

// The answers of one input: the complete one (both complete programs), then
// row_middle, column_middle, row_pairs, column_pairs.
struct Answers {
    int complete, row_middle, column_middle, row_pairs, column_pairs;
};

std::vector<std::pair<const char*, int>> by_program(const Answers& a) {
    return {{FULL, a.complete},         {CANDIDATES, a.complete},
            {ROW_MIDDLE, a.row_middle}, {COLUMN_MIDDLE, a.column_middle},
            {ROW_PAIRS, a.row_pairs},   {COLUMN_PAIRS, a.column_pairs}};
}

void expect_answers(const std::string& input, const Answers& a) {
    for (const auto& [program, answer] : by_program(a)) {
        auto r = run(program, input);
        EXPECT_EQ(r.status, 0) << program << " on:\n" << input << "\n" << r;
        EXPECT_EQ(r.out, std::to_string(answer) + "\n") << program << " on:\n" << input << "\n" << r;
        EXPECT_EQ(r.err, "") << program << " on:\n" << input;
    }
}

void expect_refused(const char* program, const std::string& input) {
    auto r = run(program, input);
    EXPECT_EQ(r.status, 2) << program << " on:\n" << input << "\n" << r;
    EXPECT_EQ(r.out, "") << program << " on:\n" << input << "\n" << r;
    EXPECT_EQ(r.err.rfind(std::string(program) + ": ", 0), 0u) << program << " on:\n" << input << "\n" << r;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line expected: " << program << " on:\n" << input << r;
}

std::string to_input(const Grid& g, int n, int m) {
    std::ostringstream in;
    in << n << " " << m << "\n";
    for (const auto& row : g) {
        for (size_t j = 0; j < row.size(); ++j) in << (j ? " " : "") << row[j];
        in << "\n";
    }
    return in.str();
}

// The complete answer counted directly: gather the cells of every orbit and
// keep its largest group of equal values.
int complete_answer(const Grid& g, int n, int m) {
    std::set<std::pair<int, int>> seen;
    int total = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < m; ++j) {
            std::set<std::pair<int, int>> orbit = {{i, j}, {n - 1 - i, j}, {i, m - 1 - j}, {n - 1 - i, m - 1 - j}};
            if (seen.count(*orbit.begin())) continue;
            std::map<int32_t, int> group;
            int largest = 0;
            for (const auto& [r, c] : orbit) {
                seen.insert({r, c});
                largest = std::max(largest, ++group[g[r][c]]);
            }
            total += static_cast<int>(orbit.size()) - largest;
        }
    return total;
}

// Unequal mirrored pairs within every row, and within every column.
int unequal_row_pairs(const Grid& g, int n, int m) {
    int total = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < m / 2; ++j) total += g[i][j] != g[i][m - 1 - j];
    return total;
}
int unequal_column_pairs(const Grid& g, int n, int m) {
    int total = 0;
    for (int j = 0; j < m; ++j)
        for (int i = 0; i < n / 2; ++i) total += g[i][j] != g[n - 1 - i][j];
    return total;
}

// All answers from the direct count: a partial program drops the pairs of the
// middle column (row_middle) or of the middle row (column_middle), or counts
// one mirror direction alone.
Answers reference(const Grid& g, int n, int m) {
    int complete = complete_answer(g, n, m);
    int middle_row = n % 2 == 1 ? unequal_row_pairs({g[n / 2]}, 1, m) : 0;
    int middle_column = 0;
    if (m % 2 == 1) {
        Grid column;
        for (int i = 0; i < n; ++i) column.push_back({g[i][m / 2]});
        middle_column = unequal_column_pairs(column, n, 1);
    }
    return {complete, complete - middle_column, n >= 2 ? complete - middle_row : 0, unequal_row_pairs(g, n, m),
            unequal_column_pairs(g, n, m)};
}

struct Case {
    std::string input;
    Answers answers;
};

TEST(MirrorGrid, PartialAnswersDifferWhereTheyLeaveOutPairs) {
    const Case cases[] = {
        {"3 3\n1 2 1\n3 4 5\n1 2 1\n", {1, 1, 0, 1, 0}},
        {"3 3\n1 2 1\n3 4 3\n1 5 1\n", {1, 0, 1, 0, 1}},
        {"1 4\n1 2 3 1\n", {1, 1, 0, 1, 0}},
        {"4 1\n1\n2\n3\n1\n", {1, 0, 1, 0, 1}},
        {"2 2\n1 1\n2 2\n", {2, 2, 2, 0, 2}},
    };
    for (const auto& c : cases) expect_answers(c.input, c.answers);
}

TEST(MirrorGrid, SmallAndDegenerateGrids) {
    const Case cases[] = {
        // No cells at all.
        {"0 0\n", {0, 0, 0, 0, 0}},
        {"0 5\n", {0, 0, 0, 0, 0}},
        {"5 0\n", {0, 0, 0, 0, 0}},
        {"0 1001\n", {0, 0, 0, 0, 0}},
        {"1001 0\n", {0, 0, 0, 0, 0}},
        // One row, one column, one cell; the centre never costs anything.
        {"1 5\n1 2 3 2 9\n", {1, 1, 0, 1, 0}},
        {"5 1\n1\n2\n3\n2\n9\n", {1, 0, 1, 0, 1}},
        {"1 1\n-7\n", {0, 0, 0, 0, 0}},
        {"3 3\n0 0 0\n0 9 0\n0 0 0\n", {0, 0, 0, 0, 0}},
        {"3 5\n1 2 3 2 1\n4 5 6 5 4\n1 2 3 2 1\n", {0, 0, 0, 0, 0}},
        // Four-cell orbits: groups of one, three, four and two equal values.
        {"2 2\n1 3\n2 4\n", {3, 3, 3, 2, 2}},
        {"2 2\n7 7\n7 5\n", {1, 1, 1, 1, 1}},
        {"2 2\n4 4\n4 4\n", {0, 0, 0, 0, 0}},
        {"2 2\n1 2\n2 1\n", {2, 2, 2, 2, 2}},
        // Only equality matters, at the ends of the 32-bit range too.
        {"2 2\n-2147483648 2147483647\n-2147483648 2147483647\n", {2, 2, 2, 2, 0}},
        {"2 2\n-1 -1\n-1 2147483647\n", {1, 1, 1, 1, 1}},
        // Already a mirror both ways.
        {"4 5\n1 2 3 2 1\n4 5 6 5 4\n4 5 6 5 4\n1 2 3 2 1\n", {0, 0, 0, 0, 0}},
        // Line structure does not matter.
        {"2\t2\r\n1\t1\n\n  2 2", {2, 2, 2, 0, 2}},
        {"3 3 1 2 1 3 4 5 1 2 1", {1, 1, 0, 1, 0}},
    };
    for (const auto& c : cases) expect_answers(c.input, c.answers);
}

TEST(MirrorGrid, CellsTheInputEndsBeforeStayZero) {
    const Case cases[] = {
        {"1 4\n1 2\n", {2, 2, 0, 2, 0}},
        {"4 1\n3\n", {1, 0, 1, 0, 1}},
        {"3 3\n5 0 0 0 7", {1, 1, 1, 1, 1}},
        {"2 3\n", {0, 0, 0, 0, 0}},
        {"2 3\n  \n", {0, 0, 0, 0, 0}},
        // Nothing after the last cell is read.
        {"1 2\n3 3\njunk 99", {0, 0, 0, 0, 0}},
        {"2 1 5 5 - x", {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) expect_answers(c.input, c.answers);
}

// Where the input ends before the counts, the complete candidates program
// takes the missing counts as 0; it also takes grids up to side 1111.
TEST(MirrorGridCandidates, MissingCountsAndTheLargerTable) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "0\n"},         {" \n\t\n", "0\n"},  {"3", "0\n"},           {"1111\n", "0\n"},
        {"1111 0\n", "0\n"}, {"0 1111\n", "0\n"}, {"1005 1\n7\n", "1\n"}, {"1 1111\n7\n", "1\n"},
    };
    for (const auto& [input, out] : cases) {
        auto r = run(CANDIDATES, input);
        EXPECT_EQ(r.status, 0) << input << r;
        EXPECT_EQ(r.out, out) << input << r;
    }
}

// Bad counts, a non-number, or a number beyond 32 bits: refused before any
// output, in every program.
TEST(MirrorGrid, RefusesBadCountsAndValues) {
    const std::string both[] = {
        "x 3\n",
        "3 x\n",
        "-1 2\n",
        "2 -1\n",
        "-2147483648 1\n",
        "2147483648 1\n",
        "1 4294967297\n1\n",
        "2 2\n1 x 1 1\n",
        "2 2\n1 1 1 -\n",
        "2 2\n1 2147483648 1 1\n",
        "2 2\n1 -2147483649 1 1\n",
        "2 2\n1 1 1 4294967295\n",
        "1 3\n1 99999999999999999999 1\n",
    };
    for (const auto& input : both) {
        for (const char* program : STREAM_PROGRAMS) expect_refused(program, input);
        expect_refused(CANDIDATES, input);
    }
    // The stream programs need both counts and a table side of 1001.
    for (const std::string input : {"", " \n", "3", "3\n", "1002 1\n", "1 1002\n"})
        for (const char* program : STREAM_PROGRAMS) expect_refused(program, input);
    for (const std::string input : {"1112 1\n", "1 1112\n"}) expect_refused(CANDIDATES, input);
}

// Grids that reach the last row or the last column of the tables.
TEST(MirrorGrid, GridsAlongTheTableEdges) {
    std::mt19937 gen(7101);
    const std::pair<int, int> sizes[] = {{1001, 2}, {2, 1001}, {1001, 1}, {1, 1001}, {1001, 3}, {3, 1001}};
    for (const auto& [n, m] : sizes) {
        Grid g(n, std::vector<int32_t>(m));
        for (auto& row : g)
            for (auto& x : row) x = std::uniform_int_distribution<int32_t>(0, 2)(gen);
        expect_answers(to_input(g, n, m), reference(g, n, m));
    }
    for (const auto& [n, m] : {std::pair<int, int>{1111, 3}, {3, 1111}}) {
        Grid g(n, std::vector<int32_t>(m));
        for (auto& row : g)
            for (auto& x : row) x = std::uniform_int_distribution<int32_t>(0, 1)(gen);
        auto r = run(CANDIDATES, to_input(g, n, m));
        EXPECT_EQ(r.status, 0) << n << " x " << m << r;
        EXPECT_EQ(r.out, std::to_string(complete_answer(g, n, m)) + "\n") << n << " x " << m << r;
    }
}

TEST(MirrorGridSlow, LargestTables) {
    std::mt19937 gen(1001);
    auto fill = [&](int n, int m) {
        Grid g(n, std::vector<int32_t>(m));
        for (auto& row : g)
            for (auto& x : row) x = std::uniform_int_distribution<int32_t>(-1, 1)(gen);
        return g;
    };
    Grid g = fill(1001, 1001);
    for (const auto& [program, answer] : by_program(reference(g, 1001, 1001))) {
        auto r = run(program, to_input(g, 1001, 1001));
        EXPECT_EQ(r.status, 0) << program << r;
        EXPECT_EQ(r.out, std::to_string(answer) + "\n") << program << r;
    }
    g = fill(1111, 1111);
    auto r = run(CANDIDATES, to_input(g, 1111, 1111));
    EXPECT_EQ(r.status, 0) << r;
    EXPECT_EQ(r.out, std::to_string(complete_answer(g, 1111, 1111)) + "\n") << r;
}

// Random small grids over few distinct values, so that orbits share values;
// every fourth grid draws from the ends of the 32-bit range.
void check_random_grids(uint32_t seed, int iterations, int max_side) {
    std::mt19937 gen(seed);
    const int32_t extremes[] = {INT32_MIN, -1, 0, INT32_MAX};
    for (int iter = 0; iter < iterations; ++iter) {
        int n = std::uniform_int_distribution<int>(0, max_side)(gen);
        int m = std::uniform_int_distribution<int>(0, max_side)(gen);
        int distinct = std::uniform_int_distribution<int>(1, 4)(gen);
        bool use_extremes = iter % 4 == 0;
        Grid g(n, std::vector<int32_t>(m));
        for (auto& row : g)
            for (auto& x : row) {
                int pick = std::uniform_int_distribution<int>(0, distinct - 1)(gen);
                x = use_extremes ? extremes[pick] : pick - 1;
            }
        std::string input = to_input(g, n, m);
        Answers want = reference(g, n, m);
        for (const auto& [program, answer] : by_program(want)) {
            auto r = run(program, input);
            ASSERT_EQ(r.status, 0) << program << " on:\n" << input << r;
            ASSERT_EQ(r.out, std::to_string(answer) + "\n") << program << " on:\n" << input << r;
        }
    }
}

TEST(MirrorGrid, MatchesDirectOrbitCountOnRandomSmallGrids) { check_random_grids(20261217, 30, 7); }

TEST(MirrorGridSlow, MatchesDirectOrbitCountOnManyRandomGrids) { check_random_grids(71027102, 400, 12); }

}  // namespace
