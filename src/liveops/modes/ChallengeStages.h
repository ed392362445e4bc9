#pragma once

namespace plumvale {

constexpr int kChallengeLevelCount = 13;

/// A challenge is played in three stages, which begin with these levels.
inline constexpr int kFirstLevelOfStage[] = {1, 4, 9};
constexpr int kChallengeStageCount = 3;

/// From 1 to 3.
constexpr int challengeStageOf(int levelID) {
    return 1 + (levelID >= kFirstLevelOfStage[1]) + (levelID >= kFirstLevelOfStage[2]);
}

constexpr int firstLevelInStage(int levelID) {
    return kFirstLevelOfStage[challengeStageOf(levelID) - 1];
}

/// Three in the first stage, five in the others.
constexpr int levelsInStage(int levelID) {
    const int stage = challengeStageOf(levelID);
    const int next = stage == kChallengeStageCount ? kChallengeLevelCount + 1 : kFirstLevelOfStage[stage];
    return next - kFirstLevelOfStage[stage - 1];
}

/// The number that the player sees: levels are counted anew in each stage.
constexpr int numberInStage(int levelID) {
    return levelID - firstLevelInStage(levelID) + 1;
}

}  // namespace plumvale
