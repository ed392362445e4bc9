#pragma once

namespace plumvale {

/// The kind of a full screen. It is stored in saves and tells a hub where the player came from.
enum class LayerType {
    Unset = -1,
    None = 0,  ///< The first screen after start-up comes from nowhere.
    LevelMap = 1,
    Town = 2,
    ChallengeLevels = 3,
    Dreamland = 4,
    UnlimitedLevels = 5,
    MergeBoard = 6,
    LevelScene = 7,
};

}  // namespace plumvale
