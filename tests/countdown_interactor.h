// A test interactor for the countdown game: holds the other side of one game
// against a player program over pipes. It enforces the rule (a move goes from
// c to a value in [max(1, c - k), c - 1]; a pass repeats c while the pass
// counter, m - 2 after every move and one less after every pass, is at least
// 1), checks every line the player writes, and ends the game with a word
// beginning with "I" when the side to act has no legal action or at a move
// limit. After the end it checks that the player stops at once: status 0,
// nothing more written, nothing more read (its input stays open, so a further
// read would hang the player past the timeout).
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "black_box.h"

namespace countdown {

using namespace std::chrono_literals;

struct Rule {
    int64_t k, m;
};

// A state of the game: the value c and the pass counter e.
struct Position {
    int64_t c, e;
};

inline int64_t lowest_move(const Rule& r, const Position& p) { return std::max<int64_t>(1, p.c - r.k); }
inline bool is_legal(const Rule& r, const Position& p, int64_t y) {
    return (y == p.c && p.e >= 1) || (lowest_move(r, p) <= y && y <= p.c - 1);
}
inline bool has_action(const Rule& r, const Position& p) { return p.e >= 1 || lowest_move(r, p) <= p.c - 1; }
inline Position after(const Rule& r, const Position& p, int64_t y) {
    return y == p.c ? Position{p.c, p.e - 1} : Position{y, r.m - 2};
}

// Chooses the interactor's action at a position that has a legal one.
using Strategy = std::function<int64_t(const Rule&, const Position&)>;

// Seeded random play: passes with probability `pass_chance` when a pass is
// allowed, otherwise moves to a value drawn uniformly from those in reach.
inline Strategy random_strategy(uint32_t seed, double pass_chance) {
    auto gen = std::make_shared<std::mt19937>(seed);
    return [gen, pass_chance](const Rule& r, const Position& p) {
        int64_t lo = lowest_move(r, p);
        bool can_move = lo <= p.c - 1;
        if (p.e >= 1 && (!can_move || std::bernoulli_distribution(pass_chance)(*gen))) return p.c;
        return std::uniform_int_distribution<int64_t>(lo, p.c - 1)(*gen);
    };
}

// Plays the actions of `script` in order (each must be legal), then `rest`.
inline Strategy scripted(std::vector<int64_t> script, Strategy rest) {
    auto next = std::make_shared<size_t>(0);
    return [script, rest, next](const Rule& r, const Position& p) {
        return *next < script.size() ? script[(*next)++] : rest(r, p);
    };
}

enum class Outcome {
    PlayerConceded,  // the player wrote "I'm giving up"
    PlayerWon,       // the interactor was left without a legal action
    InteractorWon,   // the interactor's action left the player without one
    MoveLimit,       // the interactor stopped the game at the move limit
    Violation,       // the player broke the protocol or the rule
};

struct Game {
    std::string first_line;
    std::vector<std::string> lines;    // the player's lines, in order
    std::vector<std::string> replies;  // the interactor's words; a final one begins with "I"
    Outcome outcome = Outcome::Violation;
    std::string violation;  // what went wrong; empty unless the outcome is Violation
    black_box::Result end;  // how the player ended

    // The dialogue so far, for failure messages: "> " to the player, "< " from it.
    std::string transcript() const {
        std::ostringstream os;
        os << "> " << first_line << "\n";
        for (size_t i = 0; i < lines.size(); ++i) {
            os << "< " << lines[i] << "\n";
            if (i < replies.size()) os << "> " << replies[i] << "\n";
        }
        if (!violation.empty()) os << "VIOLATION: " << violation << "\n";
        return os.str();
    }
};

// A plain decimal integer as the players write it: an optional minus sign,
// no leading zeros, no plus sign.
inline bool parse_plain_integer(const std::string& s, int64_t& value) {
    size_t i = (!s.empty() && s[0] == '-') ? 1 : 0;
    if (i == s.size() || s.size() - i > 18) return false;
    if (s[i] == '0' && (s.size() - i > 1 || i == 1)) return false;
    for (size_t j = i; j < s.size(); ++j)
        if (s[j] < '0' || s[j] > '9') return false;
    value = std::stoll(s);
    return true;
}

inline Game play(const std::string& program, int32_t n, int32_t k, int32_t m, const Strategy& choose,
                 int move_limit = 100000) {
    Game g;
    g.first_line = std::to_string(n) + " " + std::to_string(k) + " " + std::to_string(m);
    const Rule rule{k, m};
    Position p{n, int64_t{m} - 2};
    black_box::Session s(program);
    auto fail = [&](const std::string& what) {
        g.outcome = Outcome::Violation;
        g.violation = what;
    };
    auto send = [&](const std::string& word) {
        g.replies.push_back(word);
        s.send_line(word);
    };
    s.send_line(g.first_line);
    for (int turn = 1;; ++turn) {
        auto line = s.read_line(5s);
        if (!line) {
            fail("the player wrote no further line");
            break;
        }
        g.lines.push_back(*line);
        if (*line == "I'm giving up") {
            g.outcome = Outcome::PlayerConceded;
            break;
        }
        int64_t y;
        if (!parse_plain_integer(*line, y)) {
            fail("not a plain decimal integer: \"" + *line + "\"");
            break;
        }
        if (!is_legal(rule, p, y)) {
            fail("illegal action " + *line + " at value " + std::to_string(p.c) + " with pass counter " +
                 std::to_string(p.e));
            break;
        }
        p = after(rule, p, y);
        if (!has_action(rule, p)) {
            send("I have no legal action");
            g.outcome = Outcome::PlayerWon;
            break;
        }
        if (turn >= move_limit) {
            send("I stop at the move limit");
            g.outcome = Outcome::MoveLimit;
            break;
        }
        int64_t a = choose(rule, p);
        if (!is_legal(rule, p, a)) {
            fail("the interactor's own choice " + std::to_string(a) + " is illegal (test fault)");
            break;
        }
        p = after(rule, p, a);
        if (!has_action(rule, p)) {
            send("I win by " + std::to_string(a));
            g.outcome = Outcome::InteractorWon;
            break;
        }
        send(std::to_string(a));
    }
    if (g.outcome == Outcome::Violation) s.close_input();
    g.end = s.finish(5s);
    if (g.outcome != Outcome::Violation) {
        if (g.end.timed_out)
            fail("the player did not end after the game was over (reading on?)");
        else if (g.end.status != 0 || !g.end.out.empty() || !g.end.err.empty())
            fail("the player did not end cleanly after the game was over");
    }
    if (g.outcome == Outcome::Violation) {
        std::ostringstream os;
        os << g.end;
        g.violation += "\nplayer's end: " + os.str();
    }
    return g;
}

}  // namespace countdown
