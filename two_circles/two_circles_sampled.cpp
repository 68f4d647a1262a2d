// two_circles_sampled: the shortest route from T that touches a point p of
// circle 1 and a point q of circle 2 in the better order, i.e. the minimum of
// |pq| + min(|qT|, |pT|), over 10000 samples per circle at the same angles.
// The angle grows by adding the double step, so its rounding accumulates;
// sample 0 is exactly (1, 0). All 10^8 pairs are tried with three square
// roots each and no pruning; best starts just above 10^18.
// Built without fused multiply-add, which would change the bytes of the answer.
// Cost: 10^8 pair evaluations; three arrays of 10000 points.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <vector>

#include "program_support.h"
#include "shared_helpers.h"

static const char* const PROGRAM = "two_circles_sampled";
constexpr int SAMPLES = 10000;
constexpr double STEP = 0.0006283185307179586;   // 2 pi / 10000, bits 0x3F4496B7C53C5B02
constexpr double START = 1000000000000000128.0;  // the smallest double above 10^18

struct Point {
    double x, y;
};

int main() {
    std::cout << std::fixed << std::setprecision(10);
    int64_t in[8];
    for (int64_t& v : in) scan(v, PROGRAM);
    double x1 = static_cast<double>(in[0]), y1 = static_cast<double>(in[1]), r1 = static_cast<double>(in[2]);
    double x2 = static_cast<double>(in[3]), y2 = static_cast<double>(in[4]), r2 = static_cast<double>(in[5]);
    double x3 = static_cast<double>(in[6]), y3 = static_cast<double>(in[7]);

    std::vector<Point> directions, circle1, circle2;
    double angle = 0;
    for (int i = 0; i < SAMPLES; ++i) {
        Point d{1, 0};
        if (i > 0) {
            angle += STEP;
            d = Point{std::cos(angle), std::sin(angle)};
        }
        directions.push_back(d);
        circle1.push_back(Point{r1 * d.x + x1, r1 * d.y + y1});
        circle2.push_back(Point{r2 * d.x + x2, r2 * d.y + y2});
    }

    double best = START;
    for (const Point& p : circle1) {
        for (const Point& q : circle2) {
            double d_pq = std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y));
            double d_qT = std::sqrt((x3 - q.x) * (x3 - q.x) + (y3 - q.y) * (y3 - q.y));
            double d_pT = std::sqrt((x3 - p.x) * (x3 - p.x) + (y3 - p.y) * (y3 - p.y));
            double cand = std::min(d_pq + d_qT, d_pq + d_pT);
            if (best > cand) best = cand;
        }
    }
    std::cout << best << "\n";
    return finish_output(PROGRAM);
}
