// Tuple-sum counting: tuple_sum_fft, tuple_sum_ntt_stream and tuple_sum_ntt,
// run as built programs, against fixed cases and the exact reference.
#include <sys/resource.h>
#include <sys/sysinfo.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "black_box.h"
#include "tuple_sum_reference.h"

using black_box::run;
using namespace std::chrono_literals;

namespace {

constexpr int64_t MOD = 786433;
const char* const ALL[] = {"tuple_sum_fft", "tuple_sum_ntt_stream", "tuple_sum_ntt"};

struct Case {
    std::string input;
    std::string out;
};

void expect_answers(const std::string& program, const Case& c) {
    auto r = run(program, c.input);
    EXPECT_EQ(r.status, 0) << program << " on: " << c.input << r;
    EXPECT_EQ(r.out, c.out) << program << " on: " << c.input;
    EXPECT_EQ(r.err, "") << program << " on: " << c.input;
}

// Refused input: status 2, stdout exactly what was answered before, and one
// line on stderr naming the program.
void expect_refused(const std::string& program, const Case& c) {
    auto r = run(program, c.input);
    EXPECT_EQ(r.status, 2) << program << " on: " << c.input << r;
    EXPECT_EQ(r.out, c.out) << program << " on: " << c.input << r;
    EXPECT_EQ(r.err.rfind(program + ": ", 0), 0u) << program << " on: " << c.input << r;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line expected: " << program << " on: " << c.input << r;
}

std::string repeated(const std::string& word, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += word;
    return s;
}

// Cases of small totals that every program answers alike.
const Case SHARED_CASES[] = {
    {"2 2 3\n1 2\n3 3\n2 4\n1 1\n", "2\n4\n0\n"},
    {"1 3 2\n2\n6 6\n1 5\n", "1\n0\n"},
    {"0 1 2\n\n0 0\n0 50004\n", "0\n0\n"},
    {"0 5 1\n0 3\n", "0\n"},
    {"3 2 3\n4 1 7\n5 4\n9 8\n15 14\n", "0\n0\n0\n"},
    {"3 1 1\n0 1 2\n3 0\n", "786431\n"},
    {"3 2 0\n1 2 3\n", ""},
    {"3 2 2\n0 1 1\n0 2\n1 1\n", "9\n4\n"},
    {"2 1 2\n+1 -0\n0 0\n1 1\n", "1\n1\n"},
    // Numbers after the last query are never read; any white space separates.
    {"2 2 1 1 2 3 3 99 junk", "2\n"},
    {"2\t2\n\n1\n  1\n2 3\r\n3", "2\n"},
};

// Totals at the last one kept, 50004 in the 50005-coefficient programs.
const Case TRUNCATION_CASES[] = {
    {"2 2 1\n25002 25002\n50004 50004\n", "4\n"},
    {"2 2 2\n25002 25003\n50004 50004\n0 50004\n", "1\n1\n"},
    {"1 2 1\n30000\n0 50004\n", "0\n"},
    {"2 2 2\n50004 0\n50004 50004\n0 50003\n", "2\n1\n"},
};

TEST(TupleSumFft, SharedCases) {
    for (const auto& c : SHARED_CASES) expect_answers("tuple_sum_fft", c);
}
TEST(TupleSumNttStream, SharedAndTruncationCases) {
    for (const auto& c : SHARED_CASES) expect_answers("tuple_sum_ntt_stream", c);
    for (const auto& c : TRUNCATION_CASES) expect_answers("tuple_sum_ntt_stream", c);
}
TEST(TupleSumNtt, SharedAndTruncationCases) {
    for (const auto& c : SHARED_CASES) expect_answers("tuple_sum_ntt", c);
    for (const auto& c : TRUNCATION_CASES) expect_answers("tuple_sum_ntt", c);
}

// The NTT programs count the empty tuple for k = 0 and accept r = -1 and
// l = r + 1 at both ends of their prefix tables.
TEST(TupleSum, PowerZeroAndPrefixEndsInTheNttPrograms) {
    const Case cases[] = {
        {"3 0 4\n5 5 9\n0 0\n0 50004\n1 1\n1 50004\n", "1\n1\n0\n0\n"},
        {"0 0 2\n0 7\n3 9\n", "1\n0\n"},
        {"3 -0 1\n1 2 3\n0 0\n", "1\n"},
        {"2 1 3\n0 50004\n0 -1\n50005 50004\n1 0\n", "0\n0\n0\n"},
        {"1 1 1\n0\n1 -1\n", "786432\n"},
    };
    for (const char* program : {"tuple_sum_ntt_stream", "tuple_sum_ntt"})
        for (const auto& c : cases) expect_answers(program, c);
}

// tuple_sum_ntt keeps totals and values up to 50099.
TEST(TupleSumNtt, KeepsTotalsUpTo50099) {
    const Case cases[] = {
        {"2 2 3\n25049 25050\n50099 50099\n50098 50099\n0 50099\n", "2\n3\n3\n"},
        {"2 2 2\n25002 25002\n50004 50099\n50005 50099\n", "4\n0\n"},
        {"2 1 2\n50099 50050\n50050 50099\n50100 50099\n", "2\n0\n"},
        {"1 1 1\n0\n50100 -1\n", "786432\n"},
    };
    for (const auto& c : cases) expect_answers("tuple_sum_ntt", c);
}

// k <= 1 answers as k = 1 (but -2147483648, see the slow tests); l <= 0
// subtracts nothing; values above 50004 count nowhere.
TEST(TupleSumFft, ExponentBelowTwoAndQueryBounds) {
    const Case cases[] = {
        {"3 0 4\n5 5 9\n0 0\n0 50004\n5 5\n5 9\n", "0\n3\n2\n3\n"},
        {"3 1 2\n5 5 9\n5 5\n5 9\n", "2\n3\n"},
        {"3 -1 2\n5 5 9\n5 5\n5 9\n", "2\n3\n"},
        {"3 -2147483647 2\n5 5 9\n5 5\n5 9\n", "2\n3\n"},
        {"0 0 1\n0 50004\n", "0\n"},
        {"3 2 4\n0 1 2\n-5 0\n-2147483648 2\n0 1\n50005 50004\n", "1\n6\n3\n0\n"},
        {"3 1 1\n0 1 2\n50005 0\n", "786431\n"},
        // k = 1 keeps the raw counts in a res longer than 50005 entries.
        {"3 1 2\n60000 3 4\n0 50004\n3 3\n", "2\n1\n"},
    };
    for (const auto& c : cases) expect_answers("tuple_sum_fft", c);
}

// Transforms of 2^17 points and more: slow in the sanitizer build.
TEST(TupleSumFftSlow, TruncationAndLargeValues) {
    for (const auto& c : TRUNCATION_CASES) expect_answers("tuple_sum_fft", c);
    const Case cases[] = {
        {"2 2 2\n50005 1\n0 50004\n2 2\n", "1\n1\n"},
        {"2 3 1\n100000 2\n6 6\n", "1\n"},
    };
    for (const auto& c : cases) expect_answers("tuple_sum_fft", c);
}

TEST(TupleSum, NegativeQueryCount) {
    // The NTT programs answer nothing.
    for (const char* program : {"tuple_sum_ntt_stream", "tuple_sum_ntt"}) {
        expect_answers(program, {"2 1 -1\n1 2\n1 1\n", ""});
        expect_answers(program, {"2 1 -2147483648\n1 2\n", ""});
    }
    // The FFT program tests its count before each decrement, so it goes on
    // answering until the input ends.
    expect_refused("tuple_sum_fft", {"2 1 -1\n1 2\n1 1\n0 2\n", "1\n2\n"});
    expect_refused("tuple_sum_fft", {"2 1 -3\n1 2\n", ""});
}

// Input stays tied to output: each answer is flushed before the next read.
TEST(TupleSumNttStream, AnswerIsFlushedBeforeTheNextQueryIsRead) {
    black_box::Session s("tuple_sum_ntt_stream");
    ASSERT_TRUE(s.send_line("2 0 2"));
    ASSERT_TRUE(s.send_line("0 3"));
    ASSERT_TRUE(s.send_line("0 0"));
    EXPECT_EQ(s.read_line(), std::optional<std::string>("1"));
    ASSERT_TRUE(s.send_line("1 3"));
    s.close_input();
    auto r = s.finish();
    EXPECT_EQ(r.status, 0) << r;
    EXPECT_EQ(r.out, "0\n") << r;
}

TEST(TupleSum, ManyEqualItemsAreCountedBeforeReduction) {
    // 786434 items of value 0: the raw count 786434 enters the transform
    // unreduced and acts as 1.
    std::string items = repeated("0 ", 786434);
    for (const char* program : {"tuple_sum_ntt_stream", "tuple_sum_ntt"}) {
        expect_answers(program, {"786434 1 2\n" + items + "\n0 0\n0 5\n", "1\n1\n"});
        expect_answers(program, {"786435 3 1\n" + items + "7\n0 0\n", "1\n"});
    }
    // The FFT program holds at most 100499 items; k = 1 keeps the raw counts.
    expect_answers("tuple_sum_fft", {"100499 1 1\n" + repeated("3 ", 100499) + "\n3 3\n", "100499\n"});
    expect_answers("tuple_sum_fft", {"100499 2 1\n" + repeated("0 ", 100499) + "\n0 0\n",
                                     std::to_string(100499LL * 100499 % MOD) + "\n"});
}

TEST(TupleSum, RefusesInputOutsideTheTables) {
    struct Refusal {
        const char* program;
        Case c;
    };
    const Refusal cases[] = {
        {"tuple_sum_ntt_stream", {"1 -1 1\n0\n0 0\n", ""}},
        {"tuple_sum_ntt_stream", {"1 -2147483648 1\n0\n0 0\n", ""}},
        {"tuple_sum_ntt", {"1 -1 1\n0\n0 0\n", ""}},
        {"tuple_sum_ntt", {"0 -5 0\n", ""}},
        {"tuple_sum_fft", {"100500 1 0\n", ""}},
        {"tuple_sum_fft", {"2147483647 1 0\n", ""}},
        {"tuple_sum_fft", {"2 1 1\n3 -1\n3 3\n", ""}},
        {"tuple_sum_ntt_stream", {"2 1 1\n3 -1\n3 3\n", ""}},
        {"tuple_sum_ntt", {"2 1 1\n3 -1\n3 3\n", ""}},
        {"tuple_sum_ntt_stream", {"2 1 1\n3 50005\n3 3\n", ""}},
        {"tuple_sum_ntt", {"2 1 1\n3 50100\n3 3\n", ""}},
        // Query bounds: each refused as read, after the answers before it.
        {"tuple_sum_fft", {"1 1 3\n2\n2 2\n0 50005\n0 0\n", "1\n"}},
        {"tuple_sum_fft", {"1 1 2\n2\n2 2\n0 -1\n", "1\n"}},
        {"tuple_sum_fft", {"1 1 2\n2\n2 2\n50006 50004\n", "1\n"}},
        {"tuple_sum_ntt_stream", {"1 0 3\n0\n0 0\n2 50005\n", "1\n"}},
        {"tuple_sum_ntt_stream", {"1 0 3\n0\n0 0\n-1 5\n", "1\n"}},
        {"tuple_sum_ntt_stream", {"1 0 3\n0\n0 0\n50006 50004\n", "1\n"}},
        {"tuple_sum_ntt_stream", {"1 0 3\n0\n0 0\n0 -2\n", "1\n"}},
        {"tuple_sum_ntt", {"1 0 3\n0\n0 0\n2 50100\n", "1\n"}},
        {"tuple_sum_ntt", {"1 0 3\n0\n0 0\n-1 5\n", "1\n"}},
        {"tuple_sum_ntt", {"1 0 3\n0\n0 0\n50101 50099\n", "1\n"}},
        {"tuple_sum_ntt", {"1 0 3\n0\n0 0\n0 -2\n", "1\n"}},
        // Numbers beyond 32 bits in the stream program's extraction.
        {"tuple_sum_ntt_stream", {"1 0 2\n0\n0 0\n2 2147483648\n", "1\n"}},
        {"tuple_sum_ntt_stream", {"1 4294967297 1\n2\n2 2\n", ""}},
    };
    for (const auto& c : cases) expect_refused(c.program, c.c);

    // Input that ends early or holds a non-number, in every program.
    const Case broken[] = {
        {"", ""},
        {"2 2", ""},
        {"2 2 1\n1", ""},
        {"2 2 1\n1 x\n3 3\n", ""},
        {"2 x 1\n1 2\n3 3\n", ""},
        // k = 0, which the FFT program answers as k = 1.
        {"2 0 2\n0 5\n0 0\n", "1\n"},
        {"2 0 2\n0 5\n0 0\n2", "1\n"},
        {"2 0 2\n0 5\n0 0\n2 -\n", "1\n"},
    };
    for (const char* program : ALL)
        for (const auto& c : broken) expect_refused(program, c);
}

TEST(TupleSumFft, HugeItemValueThatMemoryCannotHold) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer cannot run under a limited address space";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitizer cannot run under a limited address space";
#endif
#endif
    // The child inherits a 1 GiB address-space limit: cnt for a value near
    // 2^31 cannot be allocated, nor the first product's transforms (2^26
    // extended-precision complex values each) for 30000000.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &old), 0);
    rlimit limited = old;
    limited.rlim_cur = rlim_t{1} << 30;
    if (old.rlim_max != RLIM_INFINITY && old.rlim_max < limited.rlim_cur) limited.rlim_cur = old.rlim_max;
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limited), 0);
    auto huge = run("tuple_sum_fft", "2 1 1\n1 2147483647\n1 1\n");
    auto large = run("tuple_sum_fft", "2 2 1\n1 30000000\n2 2\n");
    auto fits = run("tuple_sum_fft", "2 1 1\n1 30000000\n1 1\n");
    ASSERT_EQ(setrlimit(RLIMIT_AS, &old), 0);

    for (const auto* r : {&huge, &large}) {
        EXPECT_EQ(r->status, 2) << *r;
        EXPECT_EQ(r->out, "") << *r;
        EXPECT_EQ(r->err.rfind("tuple_sum_fft: ", 0), 0u) << *r;
        EXPECT_EQ(r->err.find('\n'), r->err.size() - 1) << *r;
    }
    EXPECT_EQ(fits.status, 0) << fits;
    EXPECT_EQ(fits.out, "1\n") << fits;
}

// An item of value 2^30 sets the first product's transform length to 2^32:
// two arrays of 128 GiB each. The first request is for the full length, so
// it is refused at once and the run ends as refused input, with no more
// memory filled than cnt and res (4 GiB each). This needs no limit, but the
// machine must refuse one such request: the heuristic overcommit does when
// memory and swap hold less. The timeout leaves room for slow page faults.
TEST(TupleSumFftSlow, TransformLengthBeyondMemoryIsRefusedAtOnce) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator does not refuse the request the same way";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitizer's allocator does not refuse the request the same way";
#endif
#endif
    std::ifstream policy("/proc/sys/vm/overcommit_memory");
    int overcommit = -1;
    if (!(policy >> overcommit) || overcommit != 0)
        GTEST_SKIP() << "needs the heuristic overcommit (vm.overcommit_memory = 0) to refuse a 128 GiB request";
    struct sysinfo info {};
    ASSERT_EQ(sysinfo(&info), 0);
    const unsigned long long storage =
        (static_cast<unsigned long long>(info.totalram) + info.totalswap) * info.mem_unit;
    if (storage >= (1ULL << 37)) GTEST_SKIP() << "memory and swap could hold a 128 GiB request";

    auto r = run("tuple_sum_fft", "1 2 1\n1073741824\n0 0\n", 120s);
    EXPECT_EQ(r.status, 2) << r;
    EXPECT_EQ(r.out, "") << r;
    EXPECT_EQ(r.err.rfind("tuple_sum_fft: ", 0), 0u) << r;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r;
}

// C(k, t) mod MOD for t = 0..count-1, for 0 <= k < MOD^2 (Lucas: only the low
// digit of k matters while t < MOD).
std::vector<int64_t> binomials(int64_t k, int count) {
    auto inverse = [](int64_t a) {
        int64_t r = 1;
        for (int64_t e = MOD - 2; e > 0; e >>= 1, a = a * a % MOD)
            if (e & 1) r = r * a % MOD;
        return r;
    };
    int64_t low = k % MOD;
    std::vector<int64_t> c(count, 0);
    c[0] = 1;
    for (int t = 1; t < count && t <= low; ++t) c[t] = c[t - 1] * ((low - t + 1) % MOD) % MOD * inverse(t) % MOD;
    return c;
}

TEST(TupleSumSlow, LargestPowers) {
    // Items 0 and 1 give res[t] = C(k, t): dense residues over every kept total.
    const int64_t k = 2147483647;
    const auto c = binomials(k, 50100);
    const std::pair<int, int> ranges[] = {{0, 0}, {1, 1}, {0, 50004}, {50004, 50004}, {12345, 40000}, {30000, 29998}};
    std::string queries, expect;
    for (auto [l, r] : ranges) {
        queries += std::to_string(l) + " " + std::to_string(r) + "\n";
        expect += std::to_string(tuple_sum_reference::range_answer(c, l, r, MOD)) + "\n";
    }
    const std::string input = "2 2147483647 6\n0 1\n" + queries;
    expect_answers("tuple_sum_ntt_stream", {input, expect});
    expect_answers("tuple_sum_ntt", {"2 2147483647 8\n0 1\n" + queries + "50005 50099\n50099 50099\n",
                                     expect + std::to_string(tuple_sum_reference::range_answer(c, 50005, 50099, MOD)) +
                                         "\n" + std::to_string(c[50099]) + "\n"});

    // The FFT program: -2147483648 - 1 wraps to 2147483647, giving the power
    // 2^31, here of the constant polynomial 2.
    int64_t two_power = 1;
    for (int64_t e = int64_t{1} << 31, b = 2; e > 0; e >>= 1, b = b * b % MOD)
        if (e & 1) two_power = two_power * b % MOD;
    expect_answers("tuple_sum_fft", {"2 -2147483648 3\n0 0\n0 0\n1 50004\n0 50004\n",
                                     std::to_string(two_power) + "\n0\n" + std::to_string(two_power) + "\n"});
}

// Random small tests against the exact reference, with the program's own
// kept totals, query bounds and treatment of k. With `edges`, every fifth test
// sits at the truncation (values near 25000, k = 2) and wants transforms of
// 2^17 points in every program.
void check_against_reference(const std::string& program, uint32_t seed, int tests, bool edges) {
    std::mt19937 gen(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
    const bool fft = program == "tuple_sum_fft";
    const int kept = program == "tuple_sum_ntt" ? 50100 : 50005;
    for (int iter = 0; iter < tests; ++iter) {
        bool edge = edges && iter % 5 == 4;
        int n = pick(0, 8);
        int k = edge ? 2 : iter % 4 == 3 ? pick(7, 40) : pick(fft ? -2 : 0, 6);
        std::vector<int64_t> values(n);
        for (auto& v : values) v = edge ? pick(24990, 25060) : pick(0, 12);
        // Totals above `top` have no tuples, so the reference needs no more.
        int top = edge ? kept - 1 : 12 * (k > 1 ? k : 1);
        auto res = tuple_sum_reference::counts(values, fft && k < 1 ? 1 : k, MOD, top + 1);

        std::ostringstream in, expect;
        int q = pick(0, 12);
        in << n << " " << k << " " << q << "\n";
        for (auto v : values) in << v << " ";
        in << "\n";
        for (int j = 0; j < q; ++j) {
            int lo = edge ? 49900 : 0, hi = std::min(top + 2, kept - 1);
            int l = pick(lo, hi + 1), r = pick(fft ? lo : lo - 1, hi);
            if (fft && j % 4 == 3) l = pick(-3, 0);
            in << l << " " << r << "\n";
            expect << tuple_sum_reference::range_answer(res, l, r, MOD) << "\n";
        }
        auto out = run(program, in.str());
        ASSERT_EQ(out.status, 0) << program << " on: " << in.str() << out;
        ASSERT_EQ(out.out, expect.str()) << program << " on: " << in.str();
    }
}

TEST(TupleSumFft, MatchesReferenceOnRandomSmallTests) { check_against_reference("tuple_sum_fft", 1101, 30, false); }
TEST(TupleSumNttStream, MatchesReferenceOnRandomSmallTests) {
    check_against_reference("tuple_sum_ntt_stream", 1104, 10, false);
}
TEST(TupleSumNtt, MatchesReferenceOnRandomSmallTests) { check_against_reference("tuple_sum_ntt", 1105, 10, false); }

TEST(TupleSumSlow, MatchesReferenceOnManyRandomTests) {
    for (const char* program : ALL) check_against_reference(program, 20261218, 60, true);
}

}  // namespace
