// multiple_count_events: counts the pairs (day t in 1..B, value i) whose day of
// an A-day cycle is a multiple of x_i, as count(A) * (B div A) + count(B mod A)
// when A < B and as count(B) otherwise.
// count_multiples picks its method per call: above 100000000 values-times-days
// it simulates the days with a heap of next due days, otherwise it tests every
// day against every value. Unlike the loop and closed-form siblings, the heap
// counts nothing in a call once a key is positive: a negative value starts so,
// and a key that wraps past the 32-bit range becomes so.
// Cost per call: at most 100000000 divisibility tests, or O(T) days plus
// O(log n) per counted pair; table for n <= 100000 values.
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <queue>
#include <utility>

#include "program_support.h"

static const char* const PROGRAM = "multiple_count_events";
constexpr int32_t MAX_N = 100000;
constexpr int64_t DIRECT_LIMIT = 100000000;

static int32_t n, A, B;
static int32_t divisors[MAX_N];

// (key, divisor): the key is minus the day the divisor's next multiple falls
// due, so the default max-heap keeps the earliest day on top.
using NextHit = std::pair<int32_t, int32_t>;

static int64_t count_multiples(int32_t T) {
    int64_t count = 0;
    if (int64_t{n} * T > DIRECT_LIMIT) {
        std::priority_queue<NextHit> next_hits;
        for (int32_t i = 0; i < n; ++i) next_hits.push(NextHit(wrap::neg(divisors[i]), divisors[i]));
        if (T <= 0) return 0;
        // The day counter stops at T without stepping past it, so the span
        // 2147483647 ends too.
        for (int32_t t = 1;; ++t) {
            while (next_hits.top().first == -t) {
                NextHit hit = next_hits.top();
                next_hits.pop();
                // A due day beyond the 32-bit range wraps to a positive key,
                // which then stays on top for the rest of the call.
                next_hits.push(NextHit(wrap::sub(hit.first, hit.second), hit.second));
                ++count;
            }
            if (t == T) break;
        }
        return count;
    }
    if (T <= 0) return 0;
    for (int32_t i = 0; i < n; ++i)
        if (divisors[i] == 0) input_error(PROGRAM, "a value is 0 and would be divided by");
    for (int32_t t = 1;; ++t) {
        for (int32_t i = 0; i < n; ++i)
            if (t % divisors[i] == 0) ++count;
        if (t == T) break;
    }
    return count;
}

int main() {
    scan(n, PROGRAM);
    scan(A, PROGRAM);
    scan(B, PROGRAM);
    if (n > MAX_N) input_error(PROGRAM, "the value count must be at most 100000");
    if (A < B && A <= 0) input_error(PROGRAM, "the cycle length must be at least 1 when it is below the day count");
    for (int32_t i = 0; i < n; ++i) scan(divisors[i], PROGRAM);

    int64_t answer;
    if (A < B) {
        int64_t c1 = count_multiples(A);
        int32_t full_cycles = B / A, remainder_span = B % A;
        int64_t c2 = count_multiples(remainder_span);
        answer = wrap::add(wrap::mul(c1, int64_t{full_cycles}), c2);
    } else {
        answer = count_multiples(B);
    }
    std::cout << answer << "\n" << std::flush;
    return finish_output(PROGRAM);
}
