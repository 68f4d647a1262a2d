// countdown_plain: a win-table player of the countdown game (what the three
// share is in win_table.h). It keeps no memory of its own move, so after any
// pass of the interactor it searches from the losing value it moved to, finds
// nothing and concedes.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "win_table.h"

static const char* const PROGRAM = "countdown_plain";

int main() {
    const auto [n, k, m] = win_table::read_first_line(PROGRAM);
    if (m % 2 == 1) return win_table::pass_on_every_turn(PROGRAM, n);
    const std::vector<int32_t> winning = win_table::build_winning(PROGRAM, n, k);

    int32_t c = n;
    while (true) {
        std::printf("%d\n", win_table::search(PROGRAM, winning, c, k));
        require_output(PROGRAM);
        std::optional<int32_t> reply = win_table::read_reply(PROGRAM);
        if (!reply) return 0;
        c = *reply;
    }
}
