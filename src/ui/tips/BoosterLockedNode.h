#pragma once

#include "level/LevelTypes.h"
#include "ui/tips/TipNode.h"

namespace plumvale {

/// The bubble over a locked booster, which says from which level it can be had.
class BoosterLockedNode : public TipNode {
public:
    /// Null for a booster without a configuration.
    static BoosterLockedNode* createWithType(BoosterType type);
    bool initWithType(BoosterType type);

    BoosterType getBoosterType() const { return boosterType_; }

private:
    BoosterType boosterType_{};
};

}  // namespace plumvale
