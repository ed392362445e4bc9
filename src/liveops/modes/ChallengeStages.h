#pragma once

namespace plumvale {

/// A challenge is played in three stages, which begin with these levels.
inline constexpr int kFirstLevelOfStage[] = {1, 4, 9};

/// From 1 to 3.
constexpr int challengeStageOf(int levelID) {
    return 1 + (levelID >= kFirstLevelOfStage[1]) + (levelID >= kFirstLevelOfStage[2]);
}

constexpr int firstLevelInStage(int levelID) {
    return kFirstLevelOfStage[challengeStageOf(levelID) - 1];
}

/// The number that the player sees: levels are counted anew in each stage.
constexpr int numberInStage(int levelID) {
    return levelID - firstLevelInStage(levelID) + 1;
}

}  // namespace plumvale
