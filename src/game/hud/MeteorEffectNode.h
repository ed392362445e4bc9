#pragma once

#include "engine/scene/Node.h"
#include "ui/pictures/ProgressTimerExt.h"

namespace plumvale {

/// A move that was left, on its way to the board. Its tail grows as it flies.
class MeteorEffectNode : public Node {
public:
    static MeteorEffectNode* create() { return build<MeteorEffectNode>(); }
    bool init();

    static float calculateShootDuration(Vec2 start, Vec2 target, float speedFactor);
    /// Gives the seconds of the flight, after which the meteor fades and removes itself.
    float shootWithPosition(Vec2 start, Vec2 target, float speedFactor);
    void update(float seconds) override;

private:
    ProgressTimerExt* tail_ = nullptr;
    Vec2 start_;
};

}  // namespace plumvale
