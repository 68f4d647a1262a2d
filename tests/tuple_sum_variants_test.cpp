// Tuple-sum variants: the schoolbook program (prime 998244353, wrapping sums),
// the in-place transform (prime 786433, cyclic products that fold) and the
// Karatsuba program (prime 163841), run as built programs.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "black_box.h"
#include "tuple_sum_reference.h"

using black_box::run;

namespace {

constexpr int64_t NAIVE_MOD = 998244353;
constexpr int64_t INPLACE_MOD = 786433;
constexpr int64_t KARATSUBA_MOD = 163841;

struct Case {
    std::string input;
    std::string out;
};

void expect_answers(const std::string& program, const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        auto r = run(program, c.input);
        EXPECT_EQ(r.status, 0) << program << " on:\n" << c.input << "\n" << r;
        EXPECT_EQ(r.out, c.out) << program << " on:\n" << c.input;
        EXPECT_EQ(r.err, "") << program << " on:\n" << c.input;
    }
}

// Refused input: status 2, standard output as given (the answers written
// before the fault), one line on standard error naming the program.
void expect_refused(const std::string& program, const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        auto r = run(program, c.input);
        EXPECT_EQ(r.status, 2) << program << " on:\n" << c.input << "\n" << r;
        EXPECT_EQ(r.out, c.out) << program << " on:\n" << c.input << "\n" << r;
        EXPECT_EQ(r.err.rfind(program + ": ", 0), 0u) << program << " on:\n" << c.input << "\n" << r;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line expected: " << program << " on:\n" << c.input;
    }
}

// The cases every tuple-sum program answers alike (ranges start at 1 or more).
const std::vector<Case> shared_cases = {
    {"2 2 3\n1 2\n3 3\n2 4\n1 1\n", "2\n4\n0\n"},
    {"1 3 2\n2\n6 6\n1 5\n", "1\n0\n"},
    {"0 5 2\n\n1 10\n3 3\n", "0\n0\n"},
    {"-4 3 1\n1 5\n", "0\n"},
    {"2 2 3\n1 2\n4 3\n1 0\n3 2\n", "0\n0\n0\n"},
    {"2 2 0\n1 2\n", ""},
    {"2 2 -3\n1 2\n", ""},
    // Any white space separates; nothing after the last query is read.
    {"\t2\n2   1\n\n1\t2 3\n\n3 junk", "2\n"},
};

// The powering as the programs do it, square-and-multiply over |k| from the
// identity, on sparse polynomials: a product keeps totals below `kept`, and
// with `fold` > 0 totals are first taken modulo `fold` (cyclic products).
// Coefficients modulo `mod`. Gives res[0..kept-1].
std::vector<int64_t> power_model(const std::vector<int64_t>& values, int64_t k, int64_t mod, int64_t kept,
                                 int64_t fold = 0) {
    using Poly = std::map<int64_t, int64_t>;
    auto mul = [&](const Poly& x, const Poly& y) {
        Poly z;
        for (auto [i, a] : x)
            for (auto [j, b] : y) {
                int64_t t = fold > 0 ? (i + j) % fold : i + j;
                if (t < kept) z[t] = (z[t] + a * b) % mod;
            }
        return z;
    };
    Poly r{{0, 1}}, b;
    for (int64_t v : values) b[v] += 1;
    for (int64_t e = std::llabs(k); e > 0; e /= 2) {
        if (e & 1) r = mul(r, b);
        b = mul(b, b);
    }
    std::vector<int64_t> res(kept, 0);
    for (auto [t, c] : r) res[t] = c;
    return res;
}

std::string answer_lines(const std::vector<int64_t>& res, const std::vector<std::pair<int64_t, int64_t>>& queries,
                         int64_t mod) {
    std::string out;
    for (auto [l, r] : queries) out += std::to_string(tuple_sum_reference::range_answer(res, l, r, mod)) + "\n";
    return out;
}

std::string tuple_input(const std::vector<int64_t>& values, int64_t k,
                        const std::vector<std::pair<int64_t, int64_t>>& queries) {
    std::ostringstream in;
    in << values.size() << " " << k << " " << queries.size() << "\n";
    for (int64_t v : values) in << v << " ";
    in << "\n";
    for (auto [l, r] : queries) in << l << " " << r << "\n";
    return in.str();
}

std::string repeated(const std::string& item, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += item;
    return s;
}

// ---- tuple_sum_naive ----

// k = 0 forms no product, so these run fast everywhere.
TEST(TupleSumNaive, ZeroPowerCountsTheEmptyTupleAtTotalZero) {
    expect_answers("tuple_sum_naive", {
                                          {"3 0 5\n1 2 2\n0 5\n1 5\n0 0\n0 -1\n50100 50099\n", "1\n0\n1\n0\n0\n"},
                                          {"0 0 2\n\n0 50099\n50100 0\n", "1\n0\n"},
                                          {"2 0 0\n1 2\n", ""},
                                          {"2 0 -1\n1 2\n", ""},
                                      });
}

TEST(TupleSumNaive, RefusesWhatItCannotHandle) {
    expect_refused("tuple_sum_naive", {
                                          // A negative k never ends the powering: refused before any answer.
                                          {"1 -1 1\n1\n0 0\n", ""},
                                          {"1 -2147483648 1\n1\n0 0\n", ""},
                                          {"2 0 1\n1 -1\n0 0\n", ""},
                                          {"2 0 1\n1 50100\n0 0\n", ""},
                                          {"1 0 2\n1\n0 0\n-1 3\n", "1\n"},
                                          {"1 0 2\n1\n0 0\n50101 3\n", "1\n"},
                                          {"1 0 2\n1\n0 0\n0 -2\n", "1\n"},
                                          {"1 0 2\n1\n0 0\n0 50100\n", "1\n"},
                                          {"", ""},
                                          {"1 0", ""},
                                          {"2 0 1\n1", ""},
                                          {"1 0 2\n1\n0 0\n0", "1\n"},
                                          {"1 x 1\n1\n0 0\n", ""},
                                          {"1 0 1\n1\n0 y\n", ""},
                                      });
}

// Every product below costs 1.26 * 10^9 multiply-adds.
TEST(TupleSumNaiveSlow, SharedCases) { expect_answers("tuple_sum_naive", shared_cases); }

TEST(TupleSumNaiveSlow, EdgeCases) {
    expect_answers("tuple_sum_naive",
                   {
                       // res = [0, 0, 1, 4, 4]; [4, 2] is the count 4 of total 3, negated.
                       {"3 2 6\n1 2 2\n2 3\n0 50099\n5 50099\n4 2\n0 0\n50100 50099\n", "5\n9\n0\n998244349\n0\n0\n"},
                       {"2 3 2\n0 0\n0 0\n1 50099\n", "8\n0\n"},
                       // Totals of 50100 and more are never counted: only 400 remains.
                       {"2 2 2\n50000 200\n0 50099\n400 400\n", "1\n1\n"},
                       {"0 1 1\n\n0 50099\n", "0\n"},
                   });
}

// 10000 items of each value 0..49 and k = 4: sums of the second square pass
// 2^63 - 1 and wrap, leaving negative coefficients (the first at total 41);
// the exact count 500000^4 would give 142046951. The prefix sums then reach
// 992387559 at total 31 and -974658841 at total 56, so for the range [57, 31]
// the difference plus 998244353 passes 2^31 - 1 and wraps in 32 bits: the
// answer is -331432190 where 64-bit arithmetic would give 968802047.
TEST(TupleSumNaiveSlow, WrappingSumsGiveNegativeCoefficients) {
    std::string input = "500000 4 3\n";
    for (int i = 0; i < 500000; ++i) input += std::to_string(i % 50) + " ";
    input += "\n0 50099\n1 41\n57 31\n";
    auto r = run("tuple_sum_naive", input);
    EXPECT_EQ(r.status, 0) << r;
    EXPECT_EQ(r.out, "303120324\n-194276922\n-331432190\n");
}

TEST(TupleSumNaiveSlow, MatchesReferenceOnRandomSmallTests) {
    std::mt19937 gen(3101);
    for (int iter = 0; iter < 6; ++iter) {
        int n = std::uniform_int_distribution<int>(0, 6)(gen);
        int k = std::uniform_int_distribution<int>(1, 3)(gen);
        std::vector<int64_t> values(n);
        for (auto& v : values) v = std::uniform_int_distribution<int64_t>(0, 12)(gen);
        std::vector<std::pair<int64_t, int64_t>> queries;
        for (int j = 0; j < 40; ++j) {
            int64_t l = std::uniform_int_distribution<int64_t>(0, 40)(gen);
            int64_t r = std::uniform_int_distribution<int64_t>(-1, 40)(gen);
            queries.push_back({l, r});
        }
        queries.push_back({0, 50099});
        queries.push_back({50100, 0});
        auto expected = answer_lines(tuple_sum_reference::counts(values, k, NAIVE_MOD, 64), queries, NAIVE_MOD);
        auto input = tuple_input(values, k, queries);
        auto r = run("tuple_sum_naive", input);
        ASSERT_EQ(r.status, 0) << input << r;
        ASSERT_EQ(r.out, expected) << input;
    }
}

// ---- tuple_sum_ntt_inplace ----

TEST(TupleSumNttInplace, SharedCases) { expect_answers("tuple_sum_ntt_inplace", shared_cases); }

TEST(TupleSumNttInplace, EdgeCases) {
    expect_answers("tuple_sum_ntt_inplace",
                   {
                       {"3 2 6\n1 2 2\n2 3\n1 131071\n1 1\n4 2\n131072 131071\n1 65535\n", "5\n9\n0\n786429\n0\n9\n"},
                       // A negative k acts as |k|.
                       {"3 -2 2\n1 2 2\n2 3\n1 131071\n", "5\n9\n"},
                       {"3 -1 2\n1 2 2\n2 2\n1 131071\n", "2\n3\n"},
                       // k = 0: only total 0 has a count, and it is never added.
                       {"3 0 2\n1 2 2\n1 131071\n1 1\n", "0\n0\n"},
                       {"3 3 3\n0 0 5\n1 131071\n5 5\n15 15\n", "19\n12\n1\n"},
                       // Totals 65536..131071 are always 0 (60000 stays; 70000 and 80000 go).
                       {"2 2 4\n30000 40000\n1 131071\n1 65535\n65536 131071\n60000 60000\n", "1\n1\n0\n1\n"},
                       // Item values 65536..131071 fold from k = 2 on: 140000 - 131072 = 8928,
                       // and the square of that lands at 17856.
                       {"2 1 1\n70000 70000\n1 131071\n", "0\n"},
                       {"2 2 2\n70000 70000\n8928 8928\n1 131071\n", "4\n4\n"},
                       {"2 3 1\n70000 70000\n1 131071\n", "0\n"},
                       {"2 4 2\n70000 70000\n17856 17856\n1 131071\n", "16\n16\n"},
                       // 65536 + 65536 folds onto total 0, which is never counted.
                       {"2 4 3\n65536 1\n1 131071\n2 2\n4 4\n", "3\n2\n1\n"},
                       {"1 2 1\n131071\n1 131071\n", "0\n"},
                       {"-1 3 1\n1 131071\n", "0\n"},
                       // Counts beyond the prime: 786433 + 2 items of value 3.
                       {"786435 1 1\n" + repeated("3 ", 786435) + "\n3 3\n", "2\n"},
                   });
}

TEST(TupleSumNttInplace, RefusesWhatItCannotHandle) {
    expect_refused("tuple_sum_ntt_inplace", {
                                                {"2 1 1\n1 -1\n1 1\n", ""},
                                                {"2 1 1\n1 131072\n1 1\n", ""},
                                                // l = 0 would read before the prefix sums.
                                                {"1 1 2\n1\n1 1\n0 5\n", "1\n"},
                                                {"1 1 2\n1\n1 1\n131073 5\n", "1\n"},
                                                {"1 1 2\n1\n1 1\n1 -1\n", "1\n"},
                                                {"1 1 2\n1\n1 1\n1 131072\n", "1\n"},
                                                {"", ""},
                                                {"1 1", ""},
                                                {"3 1 1\n1 2", ""},
                                                {"1 1 2\n1\n1 1\n1", "1\n"},
                                                {"1 1 1\n1\nx 1\n", ""},
                                                {"1 - 1\n1\n1 1\n", ""},
                                            });
}

// Cyclic products modulo 2^17 truncated to totals below 65536, with values
// that fold once squared, against the model of the powering.
TEST(TupleSumNttInplace, FoldsLikeTheModelOnRandomTests) {
    std::mt19937 gen(3107);
    for (int iter = 0; iter < 12; ++iter) {
        int n = std::uniform_int_distribution<int>(1, 4)(gen);
        int k = std::uniform_int_distribution<int>(-5, 5)(gen);
        std::vector<int64_t> values(n);
        for (auto& v : values)
            v = std::uniform_int_distribution<int>(0, 2)(gen) == 0
                    ? std::uniform_int_distribution<int64_t>(0, 20)(gen)
                    : std::uniform_int_distribution<int64_t>(65530, 131071)(gen);
        auto res = power_model(values, k, INPLACE_MOD, 65536, 131072);
        std::vector<std::pair<int64_t, int64_t>> queries{{1, 131071}, {1, 65535}, {65536, 131071}};
        for (int64_t t = 1; t < 65536; ++t)
            if (res[t] != 0 && queries.size() < 40) queries.push_back({t, t});
        for (int j = 0; j < 10; ++j) {
            int64_t l = std::uniform_int_distribution<int64_t>(1, 70000)(gen);
            int64_t r = std::uniform_int_distribution<int64_t>(0, 70000)(gen);
            queries.push_back({l, r});
        }
        auto input = tuple_input(values, k, queries);
        auto r = run("tuple_sum_ntt_inplace", input);
        ASSERT_EQ(r.status, 0) << input << r;
        ASSERT_EQ(r.out, answer_lines(res, queries, INPLACE_MOD)) << input;
    }
}

// ---- tuple_sum_karatsuba ----

// A product costs 3^14 multiplications whatever the input: the sanitizer run
// takes the first few cases, the slow suite the rest.
TEST(TupleSumKaratsuba, Answers) {
    expect_answers("tuple_sum_karatsuba",
                   {
                       {"3 2 6\n1 2 2\n2 3\n1 16383\n1 1\n4 2\n16384 16383\n16384 0\n", "5\n9\n0\n163837\n0\n163832\n"},
                       {"3 0 2\n1 2 2\n1 16383\n1 1\n", "0\n0\n"},
                       {"3 -3 2\n1 2 2\n5 5\n1 16383\n", "12\n27\n"},
                   });
}

TEST(TupleSumKaratsubaSlow, SharedCases) { expect_answers("tuple_sum_karatsuba", shared_cases); }

TEST(TupleSumKaratsubaSlow, EdgeCases) {
    expect_answers("tuple_sum_karatsuba", {
                                              {"3 3 3\n0 0 5\n1 16383\n5 5\n15 15\n", "19\n12\n1\n"},
                                              // Values 16384..32767 are counted but reach no kept total.
                                              {"3 2 2\n1 16384 32767\n1 16383\n2 2\n", "1\n1\n"},
                                              {"2 1 1\n16383 16383\n16383 16383\n", "2\n"},
                                              // Counts are reduced modulo 163841.
                                              {"163841 1 1\n" + repeated("1 ", 163841) + "\n1 1\n", "0\n"},
                                              {"163843 2 1\n" + repeated("3 ", 163843) + "\n6 6\n", "4\n"},
                                              {"0 7 1\n\n1 16383\n", "0\n"},
                                          });
}

// k = 0 forms no product; the answers before a refused query stay written.
TEST(TupleSumKaratsuba, RefusesWhatItCannotHandle) {
    expect_refused("tuple_sum_karatsuba", {
                                              {"2 0 1\n1 -1\n1 1\n", ""},
                                              {"2 0 1\n1 32768\n1 1\n", ""},
                                              // l = 0 would read before the prefix sums.
                                              {"1 0 2\n1\n1 1\n0 5\n", "0\n"},
                                              {"1 0 2\n1\n1 1\n16385 5\n", "0\n"},
                                              {"1 0 2\n1\n1 1\n1 -1\n", "0\n"},
                                              {"1 0 2\n1\n1 1\n1 16384\n", "0\n"},
                                              {"", ""},
                                              {"1 0", ""},
                                              {"3 0 1\n1 2", ""},
                                              {"1 0 2\n1\n1 1\n1", "0\n"},
                                              {"1 0 1\n1\n1 x\n", ""},
                                          });
}

// ---- against the exact reference ----

// Small values and |k| <= 3 against the reference with the program's prime;
// ranges start at 1 or more, as the two programs ask. A value from 16384 up
// (when big_value allows one) reaches no kept total.
void expect_matches_reference(const std::string& program, int64_t mod, int64_t max_l, int64_t max_r, int64_t big_value,
                              int iterations, unsigned seed) {
    std::mt19937 gen(seed);
    for (int iter = 0; iter < iterations; ++iter) {
        int n = std::uniform_int_distribution<int>(0, 6)(gen);
        int k = std::uniform_int_distribution<int>(-3, 3)(gen);
        std::vector<int64_t> values(n);
        for (auto& v : values) {
            bool big = big_value > 0 && std::uniform_int_distribution<int>(0, 9)(gen) == 0;
            v = big ? std::uniform_int_distribution<int64_t>(16384, big_value)(gen)
                    : std::uniform_int_distribution<int64_t>(0, 12)(gen);
        }
        std::vector<std::pair<int64_t, int64_t>> queries;
        for (int j = 0; j < 30; ++j) {
            int64_t l = std::uniform_int_distribution<int64_t>(1, 42)(gen);
            int64_t r = std::uniform_int_distribution<int64_t>(0, 42)(gen);
            queries.push_back({l, r});
        }
        queries.push_back({1, max_r});
        queries.push_back({max_l, 0});
        auto res = tuple_sum_reference::counts(values, std::abs(k), mod, 64);
        auto input = tuple_input(values, k, queries);
        auto r = run(program, input);
        ASSERT_EQ(r.status, 0) << program << " on:\n" << input << r;
        ASSERT_EQ(r.out, answer_lines(res, queries, mod)) << program << " on:\n" << input;
    }
}

TEST(TupleSumNttInplace, MatchesReferenceOnRandomSmallTests) {
    expect_matches_reference("tuple_sum_ntt_inplace", INPLACE_MOD, 131072, 131071, 0, 12, 3103);
}

TEST(TupleSumKaratsubaSlow, MatchesReferenceOnRandomSmallTests) {
    expect_matches_reference("tuple_sum_karatsuba", KARATSUBA_MOD, 16384, 16383, 32767, 40, 3109);
}

// Up to 62 products per run: long under the sanitizers.
void expect_largest_exponents(const std::string& program, int64_t mod) {
    const std::vector<int64_t> values{0, 1, 3};
    const std::vector<std::pair<int64_t, int64_t>> queries{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {1, 15}, {9, 3}};
    for (int64_t k : {int64_t{2147483647}, int64_t{-2147483648}}) {
        auto input = tuple_input(values, k, queries);
        auto r = run(program, input);
        EXPECT_EQ(r.status, 0) << program << " on:\n" << input << r;
        EXPECT_EQ(r.out, answer_lines(power_model(values, k, mod, 16), queries, mod)) << program << " on:\n" << input;
    }
}

TEST(TupleSumNttInplaceSlow, LargestExponents) { expect_largest_exponents("tuple_sum_ntt_inplace", INPLACE_MOD); }

TEST(TupleSumKaratsubaSlow, LargestExponents) { expect_largest_exponents("tuple_sum_karatsuba", KARATSUBA_MOD); }

}  // namespace
