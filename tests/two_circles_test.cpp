// Two-circle route: the sampled minimum to ten decimals, and refused input.
// Every answered test runs the program's full 10^8-pair loop.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "black_box.h"

using black_box::run;

namespace {

const char* const PROGRAM = "two_circles_sampled";

void expect_answer(const std::string& input, const std::string& out) {
    auto r = run(PROGRAM, input);
    EXPECT_EQ(r.status, 0) << input << r;
    EXPECT_EQ(r.out, out) << input << r;
    EXPECT_EQ(r.err, "") << input;
}

// One full run per test, so that the runs can go side by side.
TEST(TwoCircles, PointCirclesWithTOnTheFirst) {
    // Both radii 0; numbers after the eighth are never read.
    expect_answer("0 0 0 3 4 0 0 0 junk", "5.0000000000\n");
}

TEST(TwoCircles, UnitCirclesAroundT) {
    // Sample 0 of circle 1, (1, 0), with sample 5000 of circle 2.
    expect_answer("0 0 1 10 0 1 5 0", "12.0000000000\n");
}

TEST(TwoCircles, TNearerTheSecondCircle) {
    // T, then q, then p.
    expect_answer("0 0 0 6 8 0 9 12", "15.0000000000\n");
}

TEST(TwoCircles, StartValueWhenEveryCandidateExceedsIt) {
    expect_answer("-9000000000000000000 0 0 9000000000000000000 0 0 -9000000000000000000 0",
                  "1000000000000000128.0000000000\n");
}

TEST(TwoCircles, SixtyFourBitExtremes) {
    expect_answer(
        "-9223372036854775808 -9223372036854775808 0 9223372036854775807 9223372036854775807 9223372036854775807 0 0",
        "1000000000000000128.0000000000\n");
}

TEST(TwoCircles, RefusesShortOrBrokenInput) {
    const std::string cases[] = {
        "", "1 2 3 4 5 6 7", "1 2 3 4 5 6 7\n", "x 2 3 4 5 6 7 8", "1 2 3 4 5 6 7 x", "1 2 3 4.5 6 7 8 9"};
    for (const auto& input : cases) {
        auto r = run(PROGRAM, input);
        EXPECT_EQ(r.status, 2) << input << r;
        EXPECT_EQ(r.out, "") << input << r;
        EXPECT_EQ(r.err.rfind("two_circles_sampled: ", 0), 0u) << input << r;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line expected: " << input << r;
    }
}

// The sampled minimum straight from its definition: the angles by repeated
// addition of the step, sample 0 exactly (1, 0), every pair of samples.
std::string reference(const std::vector<int64_t>& v) {
    const double x1 = v[0], y1 = v[1], r1 = v[2], x2 = v[3], y2 = v[4], r2 = v[5], x3 = v[6], y3 = v[7];
    std::vector<double> px, py, qx, qy;
    double a = 0;
    for (int i = 0; i < 10000; ++i) {
        if (i > 0) a += 0.0006283185307179586;
        double c = i ? std::cos(a) : 1, s = i ? std::sin(a) : 0;
        px.push_back(r1 * c + x1), py.push_back(r1 * s + y1);
        qx.push_back(r2 * c + x2), qy.push_back(r2 * s + y2);
    }
    double best = 1000000000000000128.0;
    for (int i = 0; i < 10000; ++i)
        for (int j = 0; j < 10000; ++j) {
            double pq = std::sqrt((px[i] - qx[j]) * (px[i] - qx[j]) + (py[i] - qy[j]) * (py[i] - qy[j]));
            double qt = std::sqrt((x3 - qx[j]) * (x3 - qx[j]) + (y3 - qy[j]) * (y3 - qy[j]));
            double pt = std::sqrt((x3 - px[i]) * (x3 - px[i]) + (y3 - py[i]) * (y3 - py[i]));
            best = std::min(best, std::min(pq + qt, pq + pt));
        }
    char text[64];
    std::snprintf(text, sizeof text, "%.10f\n", best);
    return text;
}

// Inputs whose last digits depend on every rounding step: negative radii,
// large and unequal coordinates, T inside a circle.
TEST(TwoCirclesSlow, MatchesTheSampledDefinition) {
    const std::vector<int64_t> cases[] = {
        {10, 20, -123456789012, -50, 60, 70, 1000, -2000},
        {0, 0, -1000000000, 3000000000, 17, 5, 123456789, -987654321},
        {-1000000007, 999999937, 123456789, 314159265, -271828182, -99991, 17, -4},
        {5, 5, 1000000, -3, 2, 7, 11, 13},
    };
    for (const auto& v : cases) {
        std::string input;
        for (int64_t x : v) input += std::to_string(x) + " ";
        auto r = run(PROGRAM, input);
        EXPECT_EQ(r.status, 0) << input << r;
        EXPECT_EQ(r.out, reference(v)) << input;
    }
}

}  // namespace
