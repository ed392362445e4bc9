#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace plumvale {

/// A count plus an amount, held at the bounds of an int: a count that a changed save set to the largest there is stays
/// there instead of wrapping.
constexpr int cappedSum(int count, int amount) {
    constexpr std::int64_t kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::int64_t{count} + amount, kLeast, kMost));
}

}  // namespace plumvale
