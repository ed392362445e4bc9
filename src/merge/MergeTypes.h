#pragma once

#include "merge/ItemIds.h"

// The numbers of all but `ItemStatus` and `OrderStatus` are stored in saves or configuration.

namespace plumvale {

/// Chooses a chain's price tables. A chain of rarity 0 has none, and makes no bubbles.
using ItemRarity = int;

/// An item that is locked can be merged into, which frees it; a covered one can only be uncovered.
enum class ItemLockedLevel { Free = 0, Locked = 1, Covered = 2 };

/// The first four are the tabs of the album.
enum class ItemCategoryID { None = 0, Producers = 1, Goods = 2, Tools = 3, Rewards = 4, Special = 5, LiveOps = 6 };

/// What the board is doing with an item.
enum class ItemStatus { AtRest = 0, InAction = 1, Dragged = 3 };

enum class ProduceType {
    None = 0,
    Recharging = 1,
    Automatic = 2,      ///< Recharges, costs no energy, and produces by itself.
    Vanishing = 3,      ///< Leaves the board when it is empty.
    FallsOneLevel = 4,  ///< From here to `FallsFiveLevels`, an empty producer drops so many levels.
    FallsTwoLevels = 5,
    FallsThreeLevels = 6,
    FallsFourLevels = 7,
    FallsFiveLevels = 8,
    FourTaps = 9,  ///< From here on a producer recharges, and needs so many taps for each item.
    FiveTaps = 10,
    SixTaps = 11,
};

/// How many taps make one item of a multi-tap producer; 0 for any other.
constexpr int tapsNeeded(ProduceType type) {
    if (type < ProduceType::FourTaps || type > ProduceType::SixTaps) return 0;
    return 4 + static_cast<int>(type) - static_cast<int>(ProduceType::FourTaps);
}

/// How many levels an empty producer falls; 0 for one that does not.
constexpr int levelsLostWhenEmpty(ProduceType type) {
    if (type < ProduceType::FallsOneLevel || type > ProduceType::FallsFiveLevels) return 0;
    return static_cast<int>(type) - static_cast<int>(ProduceType::Vanishing);
}

/// What came out of a producer or a box. All zero when nothing did.
struct ItemDrop {
    ItemID itemID = 0;
    ItemLevel itemLevel = 0;
    /// 1 or 2 for a lucky drop, which the board announces.
    int rarity = 0;

    explicit operator bool() const { return itemID != 0; }
    bool operator==(const ItemDrop&) const = default;
};

enum class OrderType { None = 0, Main = 1, Random = 2, Recycle = 3 };
/// The class of a random order, and of an item.
enum class OrderDifficulty { None = 0, Easy = 1, Normal = 2, Hard = 3 };
enum class OrderStatus { Open = 0, Ready = 1, Submitted = 2 };

/// The customer of an order, from 1 to `kMaxRoleID`; 0 is none.
using RoleID = int;
constexpr RoleID kMaxRoleID = 12;

}  // namespace plumvale
