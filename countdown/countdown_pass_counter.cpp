// countdown_pass_counter: plays the countdown game as the first mover against
// an interactor: the value starts at n, a move lowers it by 1 to k (not below
// 1), a pass repeats it while the pass counter (m - 2 after every move, one
// less after every pass of either side) is at least 1.
// Plans with `move_table`, one row per value and one column per pass count:
// it moves to the largest losing value in reach, and where there is none it
// passes on an odd counter. It concedes only at the start (n losing); unlike
// the win-table players it follows the counter through both sides' passes, so
// it answers every pass and wins every game it does not concede.
// Carries the shared helpers (unused; their engine is seeded at start-up).
// Cost: O(n * min(k, n) + n * m) to build the table, (n + 1) x (m - 1) entries
// of 32 bits (n >= 0, m >= 2); one lookup per turn. Replies outside 0..n and
// passes with no pass left are refused, as they would leave the table.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "program_support.h"
#include "shared_helpers.h"

static const char* const PROGRAM = "countdown_pass_counter";

static int32_t n, k, m;
// move_table[i][t]: what to write at value i with t passes left: a smaller
// value (move there), i itself (pass), or -1 (no winning action). Row 0 stays 0.
static std::vector<std::vector<int32_t>> move_table;

static void build_move_table() {
    for (int64_t i = 1; i <= n; ++i) {
        int64_t lo = i - k;
        if (lo <= 0) lo = 1;
        int32_t g = -1;  // the largest losing value in reach
        for (int64_t j = lo; j <= i - 1; ++j)
            if (move_table[j][m - 2] == -1) g = static_cast<int32_t>(j);
        std::vector<int32_t>& row = move_table[i];
        if (g != -1) {
            for (int32_t t = 0; t <= m - 2; ++t) row[t] = g;
        } else {
            for (int32_t t = 0; t <= m - 2; ++t) row[t] = (t % 2 == 1) ? static_cast<int32_t>(i) : -1;
        }
    }
}

int main() {
    std::ios::sync_with_stdio(false);

    extract(std::cin, n, PROGRAM);
    extract(std::cin, k, PROGRAM);
    extract(std::cin, m, PROGRAM);
    if (n < 0) input_error(PROGRAM, "the starting value n must not be negative");
    if (m < 2) input_error(PROGRAM, "the pass parameter m must be at least 2");
    try {
        move_table.assign(static_cast<size_t>(n) + 1, std::vector<int32_t>(static_cast<size_t>(m) - 1));
    } catch (const std::bad_alloc&) {
        input_error(PROGRAM, "the table of (n + 1) x (m - 1) entries does not fit in memory");
    }
    build_move_table();

    int32_t c = n;
    int32_t e = m - 2;  // pass_counter
    if (move_table[n][m - 2] == -1) {
        std::cout << "I'm giving up\n";
        return finish_output(PROGRAM);
    }
    std::string w;
    while (true) {
        int32_t x = move_table[c][e];
        std::cout << x << "\n";
        if (x == c) {
            --e;
        } else {
            c = move_table[c][m - 2];
            e = m - 2;
        }
        require_output(PROGRAM);

        if (!(std::cin >> w)) input_error(PROGRAM, "input ends before the game is over");
        if (w[0] == 'I') return 0;
        // The conversion of atoi (leading sign and digits, 0 when there are
        // none), done in 64 bits so that a number beyond 32 bits is refused
        // rather than wrapped into the table's range.
        int64_t v = std::strtoll(w.c_str(), nullptr, 10);
        if (v < 0 || v > n) input_error(PROGRAM, ("reply \"" + w + "\" lies outside 0.." + std::to_string(n)).c_str());
        if (v == c) {
            if (e < 1) input_error(PROGRAM, ("reply \"" + w + "\" passes with no pass left").c_str());
            --e;
        } else {
            c = static_cast<int32_t>(v);
            e = m - 2;
        }
    }
}
