// side_sum_gen: writes one side-sum test from three integer arguments
// (element count n, query count m, fill value), with no randomness.
// An even n is lowered by one (wrapping in 32 bits); the n values are all the
// fill value; the m positions cycle around the middle h + 1, h = n / 2, with
// period 6: h + 1, h - 1, h, h + 1, h + 3, h + 2.
// Cost: O(n + m) time, constant memory.
#include <cctype>
#include <cstdint>
#include <iostream>
#include <string>

#include "program_support.h"
#include "testlib.h"

static const char* const PROGRAM = "side_sum_gen";

// The argument converted as atoi does it (white space, optional sign, leading
// digits; no digits gives 0), except that a number outside the signed 32-bit
// range is refused rather than left to atoi's undefined result.
static int32_t to_int(const char* arg) {
    const char* p = arg;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = (*p++ == '-');
    int64_t magnitude = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
        magnitude = magnitude * 10 + (*p - '0');
        if (magnitude > int64_t{INT32_MAX} + 1) break;
    }
    int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) {
        // The message quotes the argument on one line: control characters
        // (a newline, say) are shown as '?'.
        std::string shown(arg);
        for (char& c : shown)
            if (std::iscntrl(static_cast<unsigned char>(c))) c = '?';
        input_error(PROGRAM, ("argument out of the 32-bit range: " + shown).c_str());
    }
    return static_cast<int32_t>(value);
}

// Query position i of the period-6 cycle around the middle h + 1:
// h + 1, h - 1, h, h + 1, h + 3, h + 2.
static int32_t middle_offset_cycle(int32_t i, int32_t h) {
    if (i % 3 == 0) return h + 1;
    switch (i % 6) {
        case 1:
            return h - 1;
        case 2:
            return h;
        case 4:
            return h + 3;
        default:
            return h + 2;  // i % 6 == 5
    }
}

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    if (argc < 4) input_error(PROGRAM, "usage: side_sum_gen <n> <m> <fill_value>");
    int32_t n = to_int(argv[1]);
    int32_t m = to_int(argv[2]);
    int32_t fill_value = to_int(argv[3]);

    // A test can run to gigabytes: the first write that fails ends the run.
    if ((n & 1) == 0) n = wrap::sub(n, 1);  // -2147483648 becomes 2147483647
    std::cout << n << "\n";
    for (int32_t i = 0; i < n; ++i) {
        if (i > 0) std::cout << " ";
        std::cout << fill_value;
        if (std::cout.bad()) output_error(PROGRAM);
    }
    std::cout << "\n";
    std::cout << m << "\n";

    int32_t h = n / 2;
    for (int32_t i = 0; i < m; ++i) {
        if (i > 0) std::cout << " ";
        std::cout << middle_offset_cycle(i, h);
        if (std::cout.bad()) output_error(PROGRAM);
    }
    std::cout << "\n";
    return finish_output(PROGRAM);
}
