#pragma once

#include "engine/scene/Node.h"
#include "liveops/Reward.h"

namespace plumvale {

class GridNode;

inline constexpr const char* kRewardNodeSheet = "Common/RewardNode";

/// One reward: its icon in a box of 240 units, and its amount across the lower edge.
class RewardNode : public Node {
public:
    /// Null without a reward, which is kept and not copied.
    static RewardNode* create(Reward* reward, bool showCount = true) { return build<RewardNode>(reward, showCount); }
    static RewardNode* createWithType(RewardType type, int count, bool showCount = true) {
        return create(Reward::create(type, count), showCount);
    }
    bool init(Reward* reward, bool showCount);

    Reward* getReward() const { return reward_; }
    RewardType getType() const { return reward_->getType(); }
    int getCount() const { return reward_->getCount(); }

    /// Changes the reward itself, and shows the amount.
    void updateRewardCount(int count);
    void showCount();
    void hiddenCount();
    /// In points, for this amount and those after it. At most 0 restores the width of the box.
    void setCountPerfectWidth(float width);

private:
    void createIcon();
    void createRewardCount();
    float countWidth() const;

    Retained<Reward> reward_;
    GridNode* countNode_ = nullptr;
    float countPerfectWidth_ = 0;
};

}  // namespace plumvale
