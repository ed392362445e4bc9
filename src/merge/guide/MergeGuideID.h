#pragma once

namespace plumvale {

/// The merge tutorials. The numbers name their files and are saved.
enum class MergeGuideID {
    None = 0,
    FirstMerges = 1,
    FirstBuilding = 2,
    TempInventory = 3,
    Inventory = 4,
    Store = 5,
    MergeButton = 20,  ///< On the level map, when the merge game opens.
    EnergyBoostButton = 21,
    EnergyBoostDialog = 22,
    WholeTool = 23,
    ToolsInventory = 24,
    ProduceInventoryButton = 25,
    ProduceInventoryDialog = 26,
    Rainbow = 27,
    Scissors = 28,
    Choice = 29,
};

/// Whether the game has the tutorial.
constexpr bool isMergeGuide(MergeGuideID guide) {
    using enum MergeGuideID;
    return (guide >= FirstMerges && guide <= Store) || (guide >= MergeButton && guide <= Choice);
}

}  // namespace plumvale
