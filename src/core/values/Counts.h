#pragma once

#include <algorithm>
#include <cstdint>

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

/// The most that a purse that the store pays into holds: above what play fills it to, `kMostCount`, it keeps room for
/// as many payments as a player could ever make, so that what was paid for is always credited in full.
inline constexpr int kMostPurse = 2 * kMostCount;

/// Where an amount comes from: play, or a payment that the store took.
enum class Credit { Play, Paid };

/// A purse plus an amount, from zero up: a payment goes as far as `kMostPurse`; play's additions stop at `kMostCount`,
/// but never take away what payments have put above it.
constexpr int purseSum(int purse, int amount, Credit credit) {
    const std::int64_t most = credit == Credit::Paid ? kMostPurse : std::max(purse, kMostCount);
    return static_cast<int>(std::clamp(std::int64_t{purse} + amount, std::int64_t{0}, most));
}

}  // namespace plumvale
