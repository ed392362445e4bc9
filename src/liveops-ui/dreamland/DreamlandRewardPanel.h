#pragma once

#include <functional>
#include <map>

#include "core/Prelude.h"
#include "engine/input/Menu.h"
#include "liveops/Reward.h"

namespace plumvale {

class RewardNode;

/// The pot of a run along the bottom of the ladder's map, an icon for each type, and the player's choice: give up with
/// it or climb on; at the top, claim it. It tells the map, which decides. Taps on it never reach the map.
class DreamlandRewardPanel : public Node {
public:
    static DreamlandRewardPanel* create() { return build<DreamlandRewardPanel>(); }
    bool init();

    /// The give-up and the claim button.
    std::function<void()> claimCallback;
    std::function<void()> challengeCallback;

    virtual bool onTouchBegan(Touch& touch);
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    /// In the world: where the icon of that type is, or else the next free place.
    Vec2 getRewardNodePosition(RewardType type) const;
    /// Shows the pot's count of that type, in its place or the next free one.
    void updateReward(RewardType type);
    RewardNode* getRewardNode(RewardType type) const;
    int getRewardNodeCount() const { return static_cast<int>(rewardNodes_.size()); }
    Menu* getMenu() const { return menu_; }

private:
    Vec2 placeOf(int index) const;
    RewardNode* addRewardNode(RewardType type, int count, Vec2 at);
    void claimMenuItemAction();
    void challengeMenuItemAction();

    bool enabled_ = true;
    Menu* menu_ = nullptr;
    std::map<RewardType, Retained<RewardNode>> rewardNodes_;
};

}  // namespace plumvale
