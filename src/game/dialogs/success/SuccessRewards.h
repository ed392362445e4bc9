#pragma once

#include <functional>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

class AlertBoard;
class Level;

/// What a won level has earned, side by side: coins, merge energy, crowns and medals. It only shows them.
class SuccessRewards : public Node {
public:
    static SuccessRewards* create(const Level* level) { return build<SuccessRewards>(level); }
    bool init(const Level* level);

    // A handful of icons flies over the screen to a point of the world. The callback runs when the first arrives.
    void flyCoins(AlertBoard* screen, Vec2 target, std::function<void()> arrived) const;
    void flyEnergy(AlertBoard* screen, Vec2 target, std::function<void()> arrived) const;

private:
    Node* coinIcon_ = nullptr;
    Node* energyIcon_ = nullptr;
};

}  // namespace plumvale
