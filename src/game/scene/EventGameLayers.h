#pragma once

#include "game/scene/GameLayer.h"

namespace plumvale {

/// A challenge level. It is played for energy in place of lives, and every ending leads straight back to the challenge.
class ChallengeGameLayer : public GameLayer {
protected:
    void loadBackground() override;
    void onMarkNeedCost() override;
    void onClearNeedCost() override;
    void concludeAttempt(const LevelEnding& ending) override;
    void exitGameLayerScene(int levelID) override { leaveFor(route::ChallengeLevels{levelID}); }
};

/// An unlimited level. It ends as a main level does, but leads back to its own screen.
class UnlimitedGameLayer : public GameLayer {
protected:
    void loadBackground() override;
    void exitGameLayerScene(int) override { leaveFor(route::UnlimitedLevels{}); }
};

}  // namespace plumvale
