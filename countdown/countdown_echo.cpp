// countdown_echo: a win-table player of the countdown game (what the three
// share is in win_table.h). When a reply repeats its last move (the
// interactor passed) it writes that move again without searching, so it
// passes back as often as the interactor passes.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "win_table.h"

static const char* const PROGRAM = "countdown_echo";

int main() {
    const auto [n, k, m] = win_table::read_first_line(PROGRAM);
    if (m % 2 == 1) return win_table::pass_on_every_turn(PROGRAM, n);
    const std::vector<int32_t> winning = win_table::build_winning(PROGRAM, n, k);

    int32_t c = n;
    int32_t last_move = -1;
    bool repeat = false;  // the last reply repeated the last move
    while (true) {
        if (!repeat) last_move = win_table::search(PROGRAM, winning, c, k);
        std::printf("%d\n", last_move);
        require_output(PROGRAM);
        std::optional<int32_t> reply = win_table::read_reply(PROGRAM);
        if (!reply) return 0;
        c = *reply;
        repeat = (c == last_move);
    }
}
