// Countdown game: the four players in scripted dialogues, on replies they
// refuse, and over many seeded games against the test interactor.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <sys/sysinfo.h>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "black_box.h"
#include "countdown_interactor.h"

using namespace std::chrono_literals;
using black_box::run;
using countdown::Game;
using countdown::Outcome;
using countdown::Position;
using countdown::Rule;

#if defined(__SANITIZE_ADDRESS__)
#define COUNTDOWN_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define COUNTDOWN_ASAN 1
#endif
#endif

namespace {

const char* const ALL[] = {"countdown_pass_counter", "countdown_hold_one", "countdown_plain", "countdown_echo"};
const char* const WIN_TABLE[] = {"countdown_hold_one", "countdown_plain", "countdown_echo"};

const std::string GIVE_UP = "I'm giving up";

std::string show(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += "[" + x + "] ";
    return s;
}

// One dialogue: the first line, the lines the player must write and the
// replies sent after the line of the same index. The player must then end
// with status 0 without writing or reading anything more (its input stays
// open, so a further read would hang it past the timeout).
struct Dialogue {
    std::string first_line;
    std::vector<std::string> lines;
    std::vector<std::string> replies;
};

void expect_dialogue(const std::string& program, const Dialogue& d) {
    std::string shown = program + " < " + d.first_line + " | replies " + show(d.replies);
    black_box::Session s(program);
    s.send_line(d.first_line);
    std::vector<std::string> got;
    for (size_t i = 0; i < d.lines.size(); ++i) {
        auto line = s.read_line(5s);
        if (!line) break;
        got.push_back(*line);
        if (*line != d.lines[i]) break;
        if (i < d.replies.size()) s.send_line(d.replies[i]);
    }
    EXPECT_EQ(got, d.lines) << shown;
    auto r = s.finish(5s);
    EXPECT_FALSE(r.timed_out) << shown << ": still running (reading on?) " << r;
    EXPECT_EQ(r.status, 0) << shown << r;
    EXPECT_EQ(r.out, "") << shown << r;
    EXPECT_EQ(r.err, "") << shown << r;
}

TEST(CountdownPassCounter, ScriptedDialogues) {
    const Dialogue cases[] = {
        {"1 1 2", {GIVE_UP}, {}},
        // 4 has no losing value in reach (2 and 3 both reach 1).
        {"4 2 4", {GIVE_UP}, {}},
        {"5 2 2", {"4", "1"}, {"3", "I have no move"}},
        {"5 2 4", {"4", "4", "1", "1"}, {"4", "3", "1", "I"}},
        {"5 2 3", {"5", "3", "1"}, {"3", "1", "Interactor stuck"}},
        // k = 0 (or below): every value is losing for m even; for m odd the
        // player passes on every turn.
        {"7 0 4", {GIVE_UP}, {}},
        {"3 -2 2", {GIVE_UP}, {}},
        {"3 0 5", {"3", "3"}, {"3", "I"}},
        {"3 -5 3", {"3"}, {"I"}},
        // Reach covers 1 at once; the largest losing value in reach is taken.
        {"6 10 2", {"1"}, {"I"}},
        {"11 2 2", {"10", "7"}, {"8", "I"}},
        // Passes on both sides, counter followed to 0, then forced moves.
        {"5 2 6", {"4", "4", "4", "1", "1", "1"}, {"4", "4", "3", "1", "1", "I"}},
        // n = 0: the first line 0 counts as the player's own pass.
        {"0 4 3", {"0"}, {"I"}},
        // The word beginning with "I" ends the game whatever the state.
        {"9 2 2", {"7"}, {"Interrupted 6"}},
        {"9 2 4", {"7", "7"}, {"7", "Ix"}},
        // Replies converted as atoi does: leading sign and digits, any length,
        // 0 when there are none (then row 0 answers 0, a pass).
        {"9 2 2", {"7", "4"}, {"6abc", "I"}},
        {"9 2 2", {"7", "4"}, {"+6", "I"}},
        {"9 2 2", {"7", "4"}, {"0000000000000000000000006", "I"}},
        {"9 2 2", {"7", "0"}, {"x", "I"}},
    };
    for (const auto& d : cases) expect_dialogue("countdown_pass_counter", d);
}

TEST(CountdownWinTable, ScriptedDialogues) {
    struct Case {
        Dialogue hold_one, plain, echo;
    };
    const Dialogue concede_at_once[] = {{"1 1 2", {GIVE_UP}, {}},
                                        {"0 1 2", {GIVE_UP}, {}},
                                        {"-1 5 4", {GIVE_UP}, {}},
                                        {"4 2 4", {GIVE_UP}, {}},
                                        {"7 0 -2", {GIVE_UP}, {}}};
    const Dialogue all_alike[] = {
        {"5 2 3", {"5", "3", "1"}, {"3", "1", "I"}},
        // m = 1: the pass loop writes each reply back, whatever it holds.
        {"4 1 1", {"4", "3", "9", "-2"}, {"3", "9", "-2", "I"}},
        {"-7 1 1", {"-7"}, {"I"}},
        {"-7 1 2147483647", {"-7", "-6"}, {"-6", "I"}},
        // A negative odd m has remainder -1: the table decides.
        {"5 2 -1", {"4", "1"}, {"3", "I"}},
        {"5 2 -4", {"4", "1"}, {"3", "I"}},
        {"5 2 2", {"4", "1"}, {"3", "Interactor"}},
        {"11 2 2", {"10", "7"}, {"8", "I"}},
        // stoi: a number followed by other characters counts as the number.
        {"9 2 2", {"7", "4"}, {"6abc", "I"}},
        {"9 2 2", {"7", "4"}, {"+6", "I"}},
        // Replies are read 19 characters at a time: the first 19 zeros give 0,
        // from which there is no move.
        {"9 2 2", {"7", "4"}, {"0000000000000000006", "I"}},
        {"9 2 2", {"7", GIVE_UP}, {"0000000000000000000000006"}},
    };
    for (const char* p : WIN_TABLE) {
        for (const auto& d : concede_at_once) expect_dialogue(p, d);
        for (const auto& d : all_alike) expect_dialogue(p, d);
    }
    const Case cases[] = {
        // A pass of the interactor at 4: only echo passes back.
        {{"5 2 4", {"4", GIVE_UP}, {"4"}},
         {"5 2 4", {"4", GIVE_UP}, {"4"}},
         {"5 2 4", {"4", "4", "1", "1"}, {"4", "3", "1", "I"}}},
        // A pass at 1: hold_one passes back too.
        {{"2 1 4", {"1", "1"}, {"1", "I"}}, {"2 1 4", {"1", GIVE_UP}, {"1"}}, {"2 1 4", {"1", "1"}, {"1", "I"}}},
        {{"2 1 6", {"1", "1", "1"}, {"1", "1", "I"}},
         {"2 1 6", {"1", GIVE_UP}, {"1"}},
         {"2 1 6", {"1", "1", "1"}, {"1", "1", "I"}}},
        // After its move to 1 hold_one writes 1 whatever the reply holds;
        // echo searches again once a reply differs from its last move.
        {{"2 1 4", {"1", "1", "1", "1"}, {"7", "-3", "0", "I"}},
         {"2 1 4", {"1", GIVE_UP}, {"0"}},
         {"2 1 4", {"1", GIVE_UP}, {"0"}}},
        // Only its own move to 1 makes hold_one hold: a reply of 1 that is no
        // pass leaves it searching from 1, where it concedes like the others.
        {{"5 2 4", {"4", GIVE_UP}, {"1"}}, {"5 2 4", {"4", GIVE_UP}, {"1"}}, {"5 2 4", {"4", GIVE_UP}, {"1"}}},
    };
    for (const auto& c : cases) {
        expect_dialogue("countdown_hold_one", c.hold_one);
        expect_dialogue("countdown_plain", c.plain);
        expect_dialogue("countdown_echo", c.echo);
    }
}

// Refused input: status 2, stdout holding just the lines written before, one
// line on stderr naming the program (and the reply, where one is at fault).
struct Refusal {
    std::string input;
    std::string out;
    std::string named;  // a text stderr must contain, if any
};

void expect_refusal(const std::string& program, const Refusal& c) {
    auto r = run(program, c.input);
    std::string shown = program + " < [" + c.input + "]\n";
    EXPECT_EQ(r.status, 2) << shown << r;
    EXPECT_EQ(r.out, c.out) << shown << r;
    EXPECT_EQ(r.err.rfind(program + ": ", 0), 0u) << shown << r;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << shown << "one line expected: " << r;
    EXPECT_NE(r.err.find(c.named), std::string::npos) << shown << r;
}

TEST(Countdown, AllRefuseInputThatEndsEarly) {
    const Refusal cases[] = {
        {"", "", ""},
        {"5 2", "", ""},
        {"5 x 2", "", ""},
        {"5 2 2\n", "4\n", ""},
        {"5 2 2\n3\n", "4\n1\n", ""},
        {"5 2 3\n", "5\n", ""},
        {"5 2 3\n3 \n\n", "5\n3\n", ""},
    };
    for (const char* p : ALL)
        for (const auto& c : cases) expect_refusal(p, c);
}

TEST(CountdownPassCounter, RefusesWhatLeavesItsTable) {
    const Refusal cases[] = {
        {"-1 1 2\n", "", ""},
        {"5 1 1\n", "", ""},
        {"5 1 0\n", "", ""},
        {"5 1 -3\n", "", ""},
        {"5 2 2147483648\n", "", ""},
        // Values outside 0..n, also beyond 32 bits (where a 32-bit atoi would
        // wrap 4294967299 to 3).
        {"5 2 2\n6\n", "4\n", "\"6\""},
        {"5 2 2\n-1\n", "4\n", "\"-1\""},
        {"5 2 2\n4294967299\n", "4\n", "\"4294967299\""},
        {"5 2 2\n-99999999999999999999999\n", "4\n", ""},
        // A pass with the counter at 0: at once for m = 2, after two passes for m = 4.
        {"5 2 2\n4\n", "4\n", "\"4\""},
        {"5 2 4\n4\n4\n", "4\n4\n", ""},
        {"0 5 2\n0\n", "0\n", ""},
    };
    for (const auto& c : cases) expect_refusal("countdown_pass_counter", c);
}

TEST(CountdownPassCounter, RefusesATableBeyondMemory) {
#ifdef COUNTDOWN_ASAN
    GTEST_SKIP() << "the sanitizer's allocator ends the run instead of failing the allocation";
#endif
    // 2^31 rows need 48 GiB for their headers alone; the allocation fails
    // only where the system refuses that much.
    struct sysinfo si;
    std::ifstream mode_file("/proc/sys/vm/overcommit_memory");
    int mode = 1;
    mode_file >> mode;
    if (sysinfo(&si) != 0 || mode == 1 || (uint64_t{si.totalram} + si.totalswap) * si.mem_unit >= (uint64_t{48} << 30))
        GTEST_SKIP() << "this system might grant 48 GiB";
    expect_refusal("countdown_pass_counter", {"2147483647 1 3\n", "", "memory"});
}

TEST(CountdownWinTable, RefusesWhatItCannotConvertOrHold) {
    const Refusal cases[] = {
        {"-2 1 2\n", "", ""},
        {"-5 0 -2\n", "", ""},
        {"5 2 2\nx\n", "4\n", "\"x\""},
        {"5 2 2\n-\n", "4\n", "\"-\""},
        {"5 2 2\n2147483648\n", "4\n", "\"2147483648\""},
        {"5 2 2\n-2147483649\n", "4\n", "\"-2147483649\""},
        {"5 2 2\n12345678901234567890\n", "4\n", "\"1234567890123456789\""},
        {"5 2 2\n6\n", "4\n", "6"},
        {"5 2 2\n2147483647\n", "4\n", "2147483647"},
        {"5 2 3\nx\n", "5\n", "\"x\""},
        {"-9 2 1\n-8\n99999999999\n", "-9\n-8\n", "\"99999999999\""},
    };
    for (const char* p : WIN_TABLE)
        for (const auto& c : cases) expect_refusal(p, c);
    // Holding at 1, hold_one still converts every reply.
    expect_refusal("countdown_hold_one", {"2 1 4\n7\nx\n", "1\n1\n", "\"x\""});
}

// The obvious game solver: the side to act wins when some legal action
// leaves the other side at a position it loses.
class Solver {
public:
    explicit Solver(Rule r) : r_(r) {}
    bool wins(const Position& p) {
        auto key = std::make_pair(p.c, p.e);
        auto it = memo_.find(key);
        if (it != memo_.end()) return it->second;
        bool w = false;
        for (int64_t y : actions(p)) w = w || !wins(countdown::after(r_, p, y));
        return memo_[key] = w;
    }
    std::optional<int64_t> winning_action(const Position& p) {
        for (int64_t y : actions(p))
            if (!wins(countdown::after(r_, p, y))) return y;
        return std::nullopt;
    }

private:
    std::vector<int64_t> actions(const Position& p) const {
        std::vector<int64_t> a;
        if (p.e >= 1) a.push_back(p.c);
        for (int64_t y = countdown::lowest_move(r_, p); y <= p.c - 1; ++y) a.push_back(y);
        return a;
    }
    Rule r_;
    std::map<std::pair<int64_t, int64_t>, bool> memo_;
};

// Seeded random play, taking a winning action where one exists if `smart`.
countdown::Strategy interactor(uint32_t seed, double pass_chance, bool smart) {
    auto random = countdown::random_strategy(seed, pass_chance);
    if (!smart) return random;
    auto solver = std::make_shared<std::optional<Solver>>();
    return [random, solver](const Rule& r, const Position& p) {
        if (!*solver) solver->emplace(r);
        auto best = (*solver)->winning_action(p);
        return best ? *best : random(r, p);
    };
}

// The lines a sibling must write against the replies of the pass-counter
// player's game: echo writes them all, and so do all three for m odd; for m
// even plain concedes at the first pass of the interactor, hold_one at the
// first one at a value other than 1. An interactor's pass repeats the line
// the player has just written.
std::vector<std::string> expected_lines(const std::string& program, const Game& pc, int32_t m) {
    if (program == "countdown_echo" || m % 2 == 1) return pc.lines;
    std::vector<std::string> lines;
    for (size_t i = 0; i < pc.lines.size(); ++i) {
        lines.push_back(pc.lines[i]);
        bool passed = i < pc.replies.size() && pc.replies[i] == pc.lines[i];
        if (passed && (program == "countdown_plain" || pc.lines[i] != "1")) {
            lines.push_back(GIVE_UP);
            break;
        }
    }
    return lines;
}

void play_seeded_games(uint32_t master_seed, int games, int32_t max_n, int32_t max_k, int32_t max_m) {
    std::mt19937 gen(master_seed);
    const double pass_chances[] = {0.0, 0.3, 0.8};
    for (int iter = 0; iter < games; ++iter) {
        int32_t n = std::uniform_int_distribution<int32_t>(1, max_n)(gen);
        int32_t k = std::uniform_int_distribution<int32_t>(-1, max_k)(gen);
        int32_t m = std::uniform_int_distribution<int32_t>(2, max_m)(gen);
        uint32_t seed = gen();
        double pass_chance = pass_chances[iter % 3];
        bool smart = iter % 4 == 0;
        std::string shown = "game " + std::to_string(iter) + ": n k m = " + std::to_string(n) + " " +
                            std::to_string(k) + " " + std::to_string(m) + ", interactor seed " + std::to_string(seed) +
                            (smart ? " (smart)" : "") + "\n";

        Game pc = countdown::play("countdown_pass_counter", n, k, m, interactor(seed, pass_chance, smart));
        ASSERT_NE(pc.outcome, Outcome::Violation) << shown << pc.transcript();
        ASSERT_NE(pc.outcome, Outcome::MoveLimit) << shown << pc.transcript();
        if (Solver({k, m}).wins({n, int64_t{m} - 2})) {
            EXPECT_EQ(pc.outcome, Outcome::PlayerWon) << shown << pc.transcript();
        } else {
            EXPECT_EQ(pc.lines, std::vector<std::string>{GIVE_UP}) << shown << pc.transcript();
        }
        if (m % 2 == 1) {  // a pass on every turn
            for (size_t i = 0; i < pc.lines.size(); ++i)
                EXPECT_EQ(pc.lines[i], i == 0 ? std::to_string(n) : pc.replies[i - 1]) << shown << pc.transcript();
        }

        for (const char* other : WIN_TABLE) {
            Game g = countdown::play(other, n, k, m, interactor(seed, pass_chance, smart));
            ASSERT_NE(g.outcome, Outcome::Violation) << shown << other << ":\n" << g.transcript();
            EXPECT_EQ(g.lines, expected_lines(other, pc, m)) << shown << other << ":\n"
                                                             << g.transcript() << "countdown_pass_counter:\n"
                                                             << pc.transcript();
        }
    }
}

TEST(CountdownGames, PlayersAgainstSeededInteractor) { play_seeded_games(6101, 40, 14, 6, 8); }

TEST(CountdownGamesSlow, PlayersAgainstSeededInteractorOnManyGames) {
    play_seeded_games(6103, 300, 14, 6, 8);
    play_seeded_games(6102, 400, 60, 12, 12);
}

}  // namespace
