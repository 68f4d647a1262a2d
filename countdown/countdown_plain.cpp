// countdown_plain: plays the countdown game as the first mover against an
// interactor (moves lower the value by 1 to k, not below 1; passes repeat it).
// For m % 2 = 1 (a positive odd m) it passes on every turn and builds nothing;
// otherwise (a negative odd m too, the remainder being -1) it plans
// with the one-column table `winning` and moves to the largest losing value in
// reach; where there is none it concedes. Unlike its siblings it keeps no
// memory of its own move, so after any pass of the interactor it concedes.
// Cost: O(n * min(k, n)) to build `winning` (n + 1 entries of 32 bits, n >= -1),
// at most k reads per turn. Replies that are not 32-bit numbers, and replies
// above n where a search follows, are refused.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "program_support.h"

static const char* const PROGRAM = "countdown_plain";

[[noreturn]] static void concede() {
    std::puts("I'm giving up");
    std::fflush(stdout);
    std::exit(0);
}

// The value of a reply that does not begin with "I", as stoi converts it.
static int32_t reply_value(const char* reply) {
    try {
        return std::stoi(std::string(reply));
    } catch (const std::invalid_argument&) {
    } catch (const std::out_of_range&) {
    }
    input_error(PROGRAM, ("reply \"" + std::string(reply) + "\" is not a 32-bit number").c_str());
}

// The move from c: the first losing value found searching down from c - 1
// within reach; the player concedes when there is none. A value above n
// would send the search past the table, so such a reply is refused.
static int32_t search(const std::vector<int32_t>& winning, int32_t c, int32_t k) {
    if (int64_t{c} >= static_cast<int64_t>(winning.size()))
        input_error(PROGRAM, ("reply " + std::to_string(c) + " lies above the starting value").c_str());
    int64_t lo = std::max<int64_t>(int64_t{c} - k, 1);
    for (int64_t y = int64_t{c} - 1; y >= lo; --y)
        if (winning[y] == 0) return static_cast<int32_t>(y);
    concede();
}

int main() {
    int32_t n, k, m;
    require_input(std::scanf("%d%d%d", &n, &k, &m) == 3, PROGRAM);
    char reply[20];

    if (m % 2 == 1) {
        int32_t c = n;
        while (true) {
            std::printf("%d\n", c);
            std::fflush(stdout);
            if (std::scanf("%19s", reply) != 1) input_error(PROGRAM, "input ends before the game is over");
            if (reply[0] == 'I') return 0;
            c = reply_value(reply);
        }
    }

    if (n < -1) input_error(PROGRAM, "the starting value n must be at least -1");
    std::vector<int32_t> winning;
    try {
        winning.assign(static_cast<size_t>(int64_t{n} + 1), 0);
    } catch (const std::bad_alloc&) {
        input_error(PROGRAM, "the table of n + 1 entries does not fit in memory");
    }
    for (int64_t i = 2; i <= n; ++i) {
        int64_t lo = std::max<int64_t>(i - k, 1);
        for (int64_t j = lo; j <= i - 1; ++j)
            if (winning[j] == 0) winning[i] = 1;
    }

    int32_t c = n;
    while (true) {
        std::printf("%d\n", search(winning, c, k));
        std::fflush(stdout);
        if (std::scanf("%19s", reply) != 1) input_error(PROGRAM, "input ends before the game is over");
        if (reply[0] == 'I') return 0;
        c = reply_value(reply);
    }
}
