#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

class MergeOrderReward;

/// One line of what an order pays: an icon and "+count".
class MergeOrderRewardNode : public Node {
public:
    /// Null for a null reward.
    static MergeOrderRewardNode* create(MergeOrderReward* reward);
    bool initNode(MergeOrderReward* reward);

private:
    Retained<MergeOrderReward> orderReward_;
};

}  // namespace plumvale
