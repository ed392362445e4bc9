#pragma once

#include "liveops/Reward.h"

namespace plumvale {

/// How many stars a chest needs.
class StarChestCfg : public Object {
public:
    StarChestCfg(int chestID, int stars) : chestID_(chestID), stars_(stars) {}
    static StarChestCfg* create(int chestID, int stars) { return make<StarChestCfg>(chestID, stars); }
    static StarChestCfg* createWithCfg(const VTDictionary* cfg);

    int getChestID() const { return chestID_; }
    int getStars() const { return stars_; }

private:
    int chestID_;
    int stars_;
};

/// What a chest may hold: coins from a range, and items.
class StarChestRewardCfg : public Object {
public:
    explicit StarChestRewardCfg(const VTDictionary& cfg);
    static StarChestRewardCfg* createWithCfg(const VTDictionary* cfg) {
        return cfg ? make<StarChestRewardCfg>(*cfg) : nullptr;
    }

    int getRewardID() const { return rewardID_; }
    /// A fresh draw: lives, then coins, then the rest.
    RewardList getRewards() const;

private:
    int rewardID_;
    int coinsMin_;
    int coinsMax_;
    RewardList items_;
};

}  // namespace plumvale
