#pragma once

#include "engine/scene/Node.h"
#include "level/LevelTypes.h"

namespace plumvale {

/// The picture, name and use of the booster that the player has in hand.
class BoosterInfoNode : public Node {
public:
    /// Null for a booster without a configuration.
    static BoosterInfoNode* create(BoosterType type) { return build<BoosterInfoNode>(type); }
    bool init(BoosterType type);
};

}  // namespace plumvale
