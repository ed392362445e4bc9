#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>

#include "core/Prelude.h"
#include "engine/system/Random.h"

namespace plumvale {

/// The number under a key, or the fallback.
template <class Key>
int numberFor(const std::map<Key, int>& numbers, Key key, int fallback = 0) {
    const auto entry = numbers.find(key);
    return entry == numbers.end() ? fallback : entry->second;
}

/// A key with a chance in proportion to its weight. When nothing has weight it gives `none` and draws nothing.
template <class Key>
Key drawByWeight(const std::map<Key, int>& weights, Random& source, Key none) {
    std::int64_t sum = 0;
    for (const auto& [key, weight] : weights) sum += weight;
    if (sum <= 0) return none;

    const auto limit = static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
    std::int64_t rest = source.intBetween(1, limit);
    for (const auto& [key, weight] : weights) {
        rest -= weight;
        if (rest <= 0) return key;
    }
    return none;
}

}  // namespace plumvale
