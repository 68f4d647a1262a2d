// The input and output contract every program keeps: a number beyond the
// width it is read into is refused (status 2, one line on standard error,
// answers already written stay), and output that cannot be written is
// reported with status 2 instead of success.
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "black_box.h"

using black_box::run;
using black_box::run_with_stdout;
using namespace std::chrono_literals;

namespace {

// A number of the input, by its place among the white-space separated words,
// and the width its program reads it into.
struct Pushed {
    size_t word;
    int bits;
};

// A program with a small valid input; `pushed` names the first number and a
// later one.
struct Row {
    std::string program;
    std::string input;
    std::vector<Pushed> pushed;
};

const std::string TUPLES = "2 2 2\n1 2\n1 3\n2 4\n";
const std::string SIDES = "3\n1 2 3\n2\n2 1\n";
const std::string COUNTS = "2 10 25\n3 4\n";
const std::string GAME = "5 2 2\nI\n";
const std::string GRID = "2 3\n1 2 1\n2 1 2\n";
const std::string LIST = "4\n1 3 2 4\n";

const std::vector<Row>& rows() {
    static const std::vector<Row> all = {
        {"tuple_sum_fft", TUPLES, {{0, 32}, {8, 32}}},
        {"tuple_sum_ntt", TUPLES, {{0, 32}, {1, 32}, {8, 32}}},
        {"tuple_sum_ntt_stream", TUPLES, {{0, 32}, {8, 32}}},
        {"tuple_sum_ntt_inplace", TUPLES, {{0, 32}, {3, 32}, {8, 32}}},
        {"tuple_sum_karatsuba", TUPLES, {{0, 32}, {8, 32}}},
        // k = 0: no product, so the schoolbook program stays quick.
        {"tuple_sum_naive", "2 0 2\n1 2\n0 3\n1 4\n", {{0, 32}, {1, 32}, {8, 32}}},
        {"side_sum_segtree", SIDES, {{0, 32}, {2, 64}, {6, 32}}},
        {"side_sum_half_scan", SIDES, {{0, 32}, {2, 32}, {6, 32}}},
        {"side_sum_full_scan", SIDES, {{0, 32}, {2, 32}, {6, 32}}},
        {"gap_sum_guarded", SIDES, {{0, 32}, {6, 32}}},
        {"gap_sum_prefix", SIDES, {{0, 32}, {6, 32}}},
        {"gap_sum_rank_weighted", SIDES, {{0, 32}, {6, 32}}},
        {"gap_sum_two_sorted", SIDES, {{0, 32}, {6, 32}}},
        {"gap_sum_brute_guarded", SIDES, {{0, 32}, {6, 32}}},
        {"gap_sum_brute", SIDES, {{0, 32}, {6, 32}}},
        {"multiple_count_events", COUNTS, {{0, 32}, {1, 32}, {4, 32}}},
        {"multiple_count_brute", COUNTS, {{0, 32}, {1, 64}, {4, 64}}},
        {"multiple_count_closed", COUNTS, {{0, 32}, {2, 64}, {4, 64}}},
        {"multiple_count_int", COUNTS, {{0, 32}, {2, 32}, {4, 32}}},
        {"countdown_pass_counter", GAME, {{0, 32}, {2, 32}}},
        {"countdown_hold_one", GAME, {{0, 32}, {2, 32}}},
        {"countdown_plain", GAME, {{0, 32}, {2, 32}}},
        {"countdown_echo", GAME, {{0, 32}, {2, 32}}},
        {"mirror_grid_full", GRID, {{0, 32}, {7, 32}}},
        {"mirror_grid_candidates", GRID, {{0, 32}, {7, 32}}},
        {"mirror_grid_row_middle", GRID, {{0, 32}, {7, 32}}},
        {"mirror_grid_column_middle", GRID, {{0, 32}, {7, 32}}},
        {"mirror_grid_row_pairs", GRID, {{0, 32}, {7, 32}}},
        {"mirror_grid_column_pairs", GRID, {{0, 32}, {7, 32}}},
        {"shifted_perm_search", LIST, {{0, 32}, {4, 32}}},
        {"shifted_perm_window", LIST, {{0, 32}, {4, 32}}},
        {"shifted_perm_counters", LIST, {{0, 32}, {4, 32}}},
        {"shifted_perm_rotate_reset", LIST, {{0, 32}, {4, 32}}},
        {"shifted_perm_swap_uncounted", LIST, {{0, 32}, {4, 32}}},
        {"parity_chain_both", LIST, {{0, 32}, {4, 32}}},
        {"parity_chain_odd_first", LIST, {{0, 32}, {4, 32}}},
        {"parity_chain_even_first", LIST, {{0, 32}, {4, 32}}},
        {"parity_chain_from_min", LIST, {{0, 32}, {4, 32}}},
        {"cubic_bound_bisect", "100\n", {{0, 64}}},
        {"cubic_bound_linear", "100\n", {{0, 64}}},
        {"edge_graph_families", "4 4\n", {{0, 32}, {1, 32}}},
        {"lis_blocks_cubic", LIST, {{0, 32}, {4, 32}}},
        {"two_circles_sampled", "0 0 1 5 0 1 2 3\n", {{0, 64}, {7, 64}}},
    };
    return all;
}

// The input with word `word` replaced by `text`; the white space stays.
std::string with_word(const std::string& input, size_t word, const std::string& text) {
    size_t at = 0, seen = 0;
    while (true) {
        at = input.find_first_not_of(" \n", at);
        size_t end = input.find_first_of(" \n", at);
        if (seen++ == word) return input.substr(0, at) + text + input.substr(end);
        at = end;
    }
}

// Numbers just beyond each end of the width, and one beyond 64 bits.
std::vector<std::string> beyond(int bits) {
    if (bits == 32) return {"2147483648", "-2147483649", "99999999999999999999"};
    return {"9223372036854775808", "-9223372036854775809", "99999999999999999999"};
}

bool one_line(const std::string& err) { return !err.empty() && err.find('\n') == err.size() - 1; }

TEST(InputWidth, ANumberBeyondItsWidthIsRefusedInEveryProgram) {
    for (const Row& row : rows()) {
        auto valid = run(row.program, row.input);
        ASSERT_EQ(valid.status, 0) << row.program << " on its valid input " << valid;
        const std::string message = "outside the signed ";
        for (const Pushed& p : row.pushed) {
            for (const std::string& number : beyond(p.bits)) {
                std::string input = with_word(row.input, p.word, number);
                auto r = run(row.program, input);
                SCOPED_TRACE(row.program + " on [" + input + "]");
                EXPECT_EQ(r.status, 2) << r;
                EXPECT_TRUE(one_line(r.err)) << r;
                EXPECT_EQ(r.err.rfind(row.program + ": ", 0), 0u) << r;
                EXPECT_NE(r.err.find(message + std::to_string(p.bits) + "-bit range"), std::string::npos) << r;
                // What was written before the number stays, and nothing more.
                EXPECT_EQ(valid.out.rfind(r.out, 0), 0u) << r;
                if (p.word == 0) {
                    EXPECT_EQ(r.out, "") << r;
                }
            }
        }
    }
}

// The three reasons a number cannot be read are told apart.
TEST(InputWidth, MissingNonNumberAndOutOfRangeHaveTheirOwnMessages) {
    const std::string reasons[][2] = {
        {"3\n1 2", "input ends early"},
        {"3\n1 x 3", "input holds a non-number"},
        {"3\n1 2147483648 3", "outside the signed 32-bit range"},
    };
    for (const std::string program : {"parity_chain_both", "gap_sum_two_sorted", "shifted_perm_search"}) {
        for (const auto& [input, what] : reasons) {
            auto r = run(program, input);
            EXPECT_EQ(r.status, 2) << program << " on [" << input << "] " << r;
            EXPECT_TRUE(one_line(r.err)) << r;
            EXPECT_NE(r.err.find(what), std::string::npos) << program << " on [" << input << "] " << r;
        }
    }
    // The same through scanf.
    const std::string scanned[][2] = {
        {"2 0 1\n1 2\n0", "input ends early"},
        {"2 0 1\n1 2\n0 x", "input holds a non-number"},
        {"2 0 1\n1 2\n0 -2147483649", "outside the signed 32-bit range"},
    };
    for (const auto& [input, what] : scanned) {
        auto r = run("tuple_sum_ntt", input);
        EXPECT_EQ(r.status, 2) << input << " " << r;
        EXPECT_NE(r.err.find(what), std::string::npos) << input << " " << r;
    }
}

// Where a failed read has its own meaning, it keeps it: lis_blocks_cubic
// writes nothing for an unreadable count and reads a missing value as 0, but
// a number that does not fit is refused.
TEST(InputWidth, IncreasingBlocksKeepsItsReadingOfMissingNumbers) {
    const struct {
        std::string input;
        int status;
        std::string out;
    } cases[] = {
        {"", 0, ""},
        {"x", 0, ""},
        {"3\n2 1", 0, "3 0 0\n"},
        {"3\n2 x 1", 0, "3 0 0\n"},
        {"4294967299\n1 2 3", 2, ""},
        {"3\n2 1 4294967296", 2, ""},
    };
    for (const auto& c : cases) {
        auto r = run("lis_blocks_cubic", c.input);
        EXPECT_EQ(r.status, c.status) << "[" << c.input << "] " << r;
        EXPECT_EQ(r.out, c.out) << "[" << c.input << "] " << r;
    }
}

void expect_output_error(const black_box::Result& r, const std::string& program) {
    EXPECT_EQ(r.status, 2) << r;
    EXPECT_FALSE(r.timed_out) << r;
    EXPECT_TRUE(one_line(r.err)) << r;
    EXPECT_EQ(r.err.rfind(program + ": cannot write the output: ", 0), 0u) << r;
}

TEST(LostOutput, EveryProgramReportsOutputThatCannotBeWritten) {
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.program);
        expect_output_error(run_with_stdout("/dev/full", row.program, {}, row.input), row.program);
    }
    expect_output_error(run_with_stdout("/dev/full", "side_sum_gen", {"10", "8", "7"}, ""), "side_sum_gen");
}

// The other ways a run ends: a concession, a search that finds nothing to
// write, and a refusal after some answers.
TEST(LostOutput, EveryWayARunEndsChecksTheOutput) {
    for (const std::string program : {"countdown_pass_counter", "countdown_hold_one", "countdown_plain"}) {
        SCOPED_TRACE(program);
        // From 1 there is no move: the player concedes at once.
        expect_output_error(run_with_stdout("/dev/full", program, {}, "1 1 2\n"), program);
    }
    // Answers, then a refused query: both lines.
    auto r = run_with_stdout("/dev/full", "tuple_sum_ntt", {}, "1 1 2\n3\n0 5\n0 x\n");
    EXPECT_EQ(r.status, 2) << r;
    EXPECT_NE(r.err.find("tuple_sum_ntt: input holds a non-number"), std::string::npos) << r;
    EXPECT_NE(r.err.find("tuple_sum_ntt: cannot write the output: "), std::string::npos) << r;
    // Nothing written, nothing lost: the guarded gap sum's overflow exit and
    // an empty answer keep their status.
    std::string sums = "4096\n";
    for (int i = 0; i < 4096; ++i) sums += "2147483647 ";
    sums += "\n1024\n";
    for (int i = 0; i < 1024; ++i) sums += "-2147483648 ";
    auto overflow = run_with_stdout("/dev/full", "gap_sum_guarded", {}, sums + "\n");
    EXPECT_EQ(overflow.status, 1) << overflow;
    EXPECT_EQ(overflow.err, "") << overflow;
    auto empty = run_with_stdout("/dev/full", "lis_blocks_cubic", {}, "0\n");
    EXPECT_EQ(empty.status, 0) << empty;
    EXPECT_EQ(empty.err, "") << empty;
}

// Output that could run to gigabytes stops at the first failed write instead
// of computing on (the timeout only turns a run that goes on into a failure).
TEST(LostOutput, LongOutputStopsAtTheFirstFailedWrite) {
    // 2000000001 values of the generated test.
    expect_output_error(run_with_stdout("/dev/full", "side_sum_gen", {"2000000000", "0", "7"}, "", 120s),
                        "side_sum_gen");
    // The complete graph on 65536 vertices: its 32-bit edge count wraps to
    // -32768, and its list would hold 2147450880 lines.
    expect_output_error(run_with_stdout("/dev/full", "edge_graph_families", {}, "65536 -32768\n", 120s),
                        "edge_graph_families");
}

}  // namespace
