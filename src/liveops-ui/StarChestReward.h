#pragma once

#include "engine/scene/Node.h"
#include "liveops/Reward.h"

namespace plumvale {

class SpriteExt;

/// One card of an opened star chest: it comes face down and turns over to show its reward.
class StarChestReward : public Node {
public:
    /// Null without a reward.
    static StarChestReward* createWithReward(Reward* reward) { return build<StarChestReward>(reward); }
    bool init(Reward* reward) { return initWithReward(reward); }
    bool initWithReward(Reward* reward);

    Reward* getReward() const { return reward_; }
    bool isFaceUp() const;

    void runOverturnAction();
    /// Sparks fly from its four edges.
    void runShowParticle();

private:
    Retained<Reward> reward_;
    SpriteExt* backFace_ = nullptr;
    SpriteExt* frontFace_ = nullptr;
};

}  // namespace plumvale
