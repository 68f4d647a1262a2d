// The input of the gap-sum programs that read with scanf: n, the n values of
// a, m, the m values of b, each a number within the signed 32-bit range. For
// the three programs that answer from the sorted b it also holds `ValuePos`,
// the sorted b, the lower bound that splits it at a value of a, and the
// value, place and value * place prefix sums. These steps are the same in
// every program; what each does with them (checked or wrapping updates, place
// or rank weights, the pairwise loop) stays in the program.
// Every refusal is one line "<program>: <what>" and exit status 2.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <new>
#include <tuple>
#include <utility>
#include <vector>

#include "program_support.h"

// (value, place) of one b value; ordered by value, then by place.
using ValuePos = std::pair<int32_t, int32_t>;

// Reads `count` entries, each made by `next(index)`, into an array that grows
// as they arrive: the count alone never sizes memory, so a huge count on a
// short input is refused where the input ends, not after gigabytes have been
// zero-filled. A negative count, or more entries than memory holds, is
// refused.
template <class T, class Next>
std::vector<T> read_entries(int32_t count, Next next, const char* program) {
    if (count < 0) input_error(program, "a count is negative");
    std::vector<T> entries;
    try {
        for (int32_t i = 0; i < count; ++i) entries.push_back(next(i));
    } catch (const std::bad_alloc&) {
        input_error(program, "not enough memory for the counts");
    }
    return entries;
}

// Reads `count` values in input order.
inline std::vector<int32_t> read_values(int32_t count, const char* program) {
    return read_entries<int32_t>(
        count, [program](int32_t) { return scanned<int32_t>(program); }, program);
}

// Reads `count` values as (value, place) pairs, places from 0, and sorts them
// by value, equal values by place.
inline std::vector<ValuePos> read_sorted_by_value(int32_t count, const char* program) {
    std::vector<ValuePos> by_value = read_entries<ValuePos>(
        count,
        [program](int32_t j) {
            return ValuePos{scanned<int32_t>(program), j};
        },
        program);
    std::sort(by_value.begin(), by_value.end());
    return by_value;
}

// A zero-filled array of `count` entries; a negative count or one too large
// for memory is refused.
template <class T>
std::vector<T> zeros(int64_t count, const char* program) {
    if (count < 0) input_error(program, "a count is negative");
    try {
        return std::vector<T>(static_cast<size_t>(count));
    } catch (const std::bad_alloc&) {
        input_error(program, "not enough memory for the counts");
    }
}

// Entry t of each, t = 0 .. m, sums the t smallest entries of `by_value`:
// their values, their places, and value * place (formed exactly in 64 bits).
// The sums wrap in 64 bits.
inline std::tuple<std::vector<int64_t>, std::vector<int64_t>, std::vector<int64_t>> place_prefixes(
    const std::vector<ValuePos>& by_value, const char* program) {
    int32_t m = static_cast<int32_t>(by_value.size());
    std::vector<int64_t> value_prefix = zeros<int64_t>(int64_t{m} + 1, program);
    std::vector<int64_t> position_prefix = zeros<int64_t>(int64_t{m} + 1, program);
    std::vector<int64_t> product_prefix = zeros<int64_t>(int64_t{m} + 1, program);
    for (int32_t t = 0; t < m; ++t) {
        int64_t v = by_value[t].first, p = by_value[t].second;
        value_prefix[t + 1] = wrap::add(value_prefix[t], v);
        position_prefix[t + 1] = wrap::add(position_prefix[t], p);
        product_prefix[t + 1] = wrap::add(product_prefix[t], v * p);
    }
    return {std::move(value_prefix), std::move(position_prefix), std::move(product_prefix)};
}

// The number of entries of the sorted `by_value` whose value is below x:
// equal values count as not below, since no place is below -1.
inline int32_t count_below(const std::vector<ValuePos>& by_value, int32_t x) {
    return static_cast<int32_t>(std::lower_bound(by_value.begin(), by_value.end(), ValuePos{x, -1}) - by_value.begin());
}
