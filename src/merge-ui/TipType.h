#pragma once

namespace plumvale {

/// The short messages that rise over the merge board. The scene shows them; see `MergeGameLayer::showTip`.
enum class TipType {
    None = 0,
    BoardFull = 1,
    Recharging = 2,
    Opening = 3,
    NewItem = 4,
    Rare = 5,
    SuperRare = 6,
    Locked = 7,
    InventoryFull = 8,
    CannotStore = 9,
};

}  // namespace plumvale
