#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace plumvale {

/// The most that any count of the game holds, coins and lives and energy and items alike: far beyond what play
/// reaches, and far enough below the most that an int holds that a count at it plus any amount that the game pays at
/// once is still an int.
inline constexpr int kMostCount = 1'000'000'000;

/// A count plus an amount, held from zero to `kMostCount`: where every addition goes through it, a count never holds
/// what the next launch would read as damage.
constexpr int heldCount(int count, int amount) {
    return static_cast<int>(std::clamp(std::int64_t{count} + amount, std::int64_t{0}, std::int64_t{kMostCount}));
}

/// A count plus an amount, held at the bounds of an int: a count that a changed save set to the largest there is stays
/// there instead of wrapping.
constexpr int cappedSum(int count, int amount) {
    constexpr std::int64_t kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::int64_t{count} + amount, kLeast, kMost));
}

}  // namespace plumvale
