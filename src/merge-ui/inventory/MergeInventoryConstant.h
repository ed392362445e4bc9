#pragma once

#include "ui/layout/Place.h"

namespace plumvale {

/// The inventory's table, in units.
namespace MergeInventoryConstant {

inline constexpr int kTableWidth = 1260;
inline constexpr int kTableHeight = 1515;
inline constexpr int kItemCellHeight = 380;
inline constexpr int kProduceCellHeight = 340;
inline constexpr int kHeaderCellHeight = 100;
inline constexpr int kItemCountPerRow = 4;
/// The table shows at least this many rows of slots.
inline constexpr int kMinRow = 8;

inline constexpr char kItemCellIdentifier[] = "kItemCellIdentifier";
inline constexpr char kProduceCellIdentifier[] = "kProduceCellIdentifier";
inline constexpr char kHeaderCellIdentifier[] = "kHeaderCellIdentifier";

/// Where the square at `position`, from 0, of a row of four stands.
constexpr Coordinate columnOf(int position) {
    return kMid + (static_cast<float>(position) - 1.5f) * 310;
}

}  // namespace MergeInventoryConstant

}  // namespace plumvale
