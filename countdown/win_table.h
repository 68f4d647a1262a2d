// What the three win-table players of the countdown game share
// (countdown_hold_one, countdown_plain, countdown_echo): each plays as the
// first mover against an interactor (moves lower the value by 1 to k, not
// below 1; passes repeat it). For m % 2 = 1 (a positive odd m) it passes on
// every turn and builds nothing; otherwise (a negative odd m too, the
// remainder being -1) it plans with the one-column table `winning` and moves
// to the largest losing value in reach; where there is none it concedes.
// The players differ only in how they answer a pass of the interactor, and
// each keeps that answer in its own reply loop.
// Cost: O(n * min(k, n)) to build `winning` (n + 1 entries of 32 bits,
// n >= -1), at most k reads per search. Replies that are not 32-bit numbers,
// and replies above n where a search follows, are refused.
// The input is read and the lines are written with the C stdio functions.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "program_support.h"

namespace win_table {

// The first line of the dialogue.
struct FirstLine {
    int32_t n, k, m;
};

inline FirstLine read_first_line(const char* program) {
    FirstLine f;
    scan(f.n, program);
    scan(f.k, program);
    scan(f.m, program);
    return f;
}

// The concession: the line, a flush and the end of the run.
[[noreturn]] inline void concede(const char* program) {
    std::puts("I'm giving up");
    end_run(program, 0);
}

// The value of a reply that does not begin with "I", as stoi converts it.
inline int32_t reply_value(const char* program, const char* reply) {
    const char* what = " is not a number";
    try {
        return std::stoi(std::string(reply));
    } catch (const std::invalid_argument&) {
    } catch (const std::out_of_range&) {
        what = " lies outside the signed 32-bit range";
    }
    input_error(program, ("reply \"" + std::string(reply) + "\"" + what).c_str());
}

// Reads the next reply, at most 19 characters: nothing when it begins with
// "I" (the game is over), otherwise its value. Input that ends first is refused.
inline std::optional<int32_t> read_reply(const char* program) {
    char reply[20];
    if (std::scanf("%19s", reply) != 1) input_error(program, "input ends before the game is over");
    if (reply[0] == 'I') return std::nullopt;
    return reply_value(program, reply);
}

// The pass loop for m % 2 = 1: writes the current value on every turn,
// starting from n, until the game is over; then returns main's status 0.
inline int pass_on_every_turn(const char* program, int32_t n) {
    int32_t c = n;
    while (true) {
        std::printf("%d\n", c);
        require_output(program);
        std::optional<int32_t> reply = read_reply(program);
        if (!reply) return 0;
        c = *reply;
    }
}

// `winning`: entry v (2 to n) is 1 when some value in [max(1, v-k), v-1] has
// entry 0; entries 0 and 1 stay 0, so 1 counts as losing.
inline std::vector<int32_t> build_winning(const char* program, int32_t n, int32_t k) {
    if (n < -1) input_error(program, "the starting value n must be at least -1");
    std::vector<int32_t> winning;
    try {
        winning.assign(static_cast<size_t>(int64_t{n} + 1), 0);
    } catch (const std::bad_alloc&) {
        input_error(program, "the table of n + 1 entries does not fit in memory");
    }
    for (int64_t i = 2; i <= n; ++i) {
        int64_t lo = std::max<int64_t>(i - k, 1);
        for (int64_t j = lo; j <= i - 1; ++j)
            if (winning[j] == 0) winning[i] = 1;
    }
    return winning;
}

// The move from c: the first losing value found searching down from c - 1
// within reach; the player concedes when there is none. A value above n
// would send the search past the table, so such a reply is refused.
inline int32_t search(const char* program, const std::vector<int32_t>& winning, int32_t c, int32_t k) {
    if (int64_t{c} >= static_cast<int64_t>(winning.size()))
        input_error(program, ("reply " + std::to_string(c) + " lies above the starting value").c_str());
    int64_t lo = std::max<int64_t>(int64_t{c} - k, 1);
    for (int64_t y = int64_t{c} - 1; y >= lo; --y)
        if (winning[y] == 0) return static_cast<int32_t>(y);
    concede(program);
}

}  // namespace win_table
