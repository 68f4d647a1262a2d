// Test-only exact reference for the tuple-sum programs: the number of ordered
// k-tuples of items by value total, modulo a prime, for totals below a kept
// coefficient count, by k repeated schoolbook products.
#pragma once

#include <cstdint>
#include <vector>

namespace tuple_sum_reference {

// res[t] for t < kept: tuples of k items (repeats allowed) with total t,
// modulo mod. k = 0 gives the empty tuple only (res[0] = 1).
inline std::vector<int64_t> counts(const std::vector<int64_t>& values, int k, int64_t mod, int kept) {
    std::vector<int64_t> cnt(kept, 0), res(kept, 0);
    for (int64_t v : values)
        if (v >= 0 && v < kept) cnt[v] = (cnt[v] + 1) % mod;
    res[0] = 1 % mod;
    for (int step = 0; step < k; ++step) {
        std::vector<int64_t> next(kept, 0);
        for (int i = 0; i < kept; ++i) {
            if (res[i] == 0) continue;
            for (int j = 0; i + j < kept; ++j) next[i + j] = (next[i + j] + res[i] * cnt[j]) % mod;
        }
        res.swap(next);
    }
    return res;
}

// The sum of res[t] over l <= t <= r taken as S(r) - S(l - 1) in [0, mod),
// with S(x) the sum of res[0..x] (S of a negative x is 0; x is capped at the
// last kept total).
inline int64_t range_answer(const std::vector<int64_t>& res, int64_t l, int64_t r, int64_t mod) {
    auto prefix = [&](int64_t x) {
        int64_t s = 0;
        for (int64_t t = 0; t <= x && t < static_cast<int64_t>(res.size()); ++t) s = (s + res[t]) % mod;
        return s;
    };
    return ((prefix(r) - prefix(l - 1)) % mod + mod) % mod;
}

}  // namespace tuple_sum_reference
