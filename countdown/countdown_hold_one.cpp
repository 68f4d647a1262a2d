// countdown_hold_one: a win-table player of the countdown game (what the three
// share is in win_table.h). Once its own move has gone to 1 it writes 1 on
// every later turn without searching, so it passes back at 1; after a pass of
// the interactor at any other value it searches, finds nothing and concedes.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "win_table.h"

static const char* const PROGRAM = "countdown_hold_one";

int main() {
    const auto [n, k, m] = win_table::read_first_line(PROGRAM);
    if (m % 2 == 1) return win_table::pass_on_every_turn(PROGRAM, n);
    const std::vector<int32_t> winning = win_table::build_winning(PROGRAM, n, k);

    int32_t c = n;
    bool hold = false;  // set by the own move to 1, never cleared
    while (true) {
        if (hold) {
            std::puts("1");
        } else {
            int32_t y = win_table::search(PROGRAM, winning, c, k);
            std::printf("%d\n", y);
            hold = (y == 1);
        }
        require_output(PROGRAM);
        std::optional<int32_t> reply = win_table::read_reply(PROGRAM);  // converted even while holding
        if (!reply) return 0;
        c = *reply;
    }
}
