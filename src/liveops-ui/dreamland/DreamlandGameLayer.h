#pragma once

#include "game/scene/GameLayer.h"

namespace plumvale {

/// A step of the dream ladder. It costs no life and tells neither the win streak nor the race. A win climbs a step; a
/// loss on the first step ends the run at once, and on a later one offers a paid retry. Every way out leads back to
/// the ladder.
class DreamlandGameLayer : public GameLayer {
protected:
    void loadBackground() override;
    void onMarkNeedCost() override;
    void onClearNeedCost() override;
    void concludeAttempt(const LevelEnding& ending) override;
    void exitGameLayerScene(int) override { leaveFor(route::Dreamland{}); }
};

}  // namespace plumvale
