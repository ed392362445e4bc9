#pragma once

#include "app/save/FileRecord.h"
#include "liveops/bonuses/StarChestCfg.h"

namespace plumvale {

/// The chest that the player's stars are filling. Each opening keeps the surplus for the next; the chests never end.
/// What a video adds to an opened chest, drawn once.
constexpr int kStarChestVideoCoinsMin = 50;
constexpr int kStarChestVideoCoinsMax = 100;

class StarChestData : public Coded<TrackedRecord> {
public:
    int getChestID() const { return chestID_; }
    int getStars() const { return stars_; }
    void addNewStars(int count) { assign(stars_, stars_ + count); }
    /// At least one: a chest without a count of its own needs 30.
    int getChestNeedStars() const;

    StarChestCfg* getStarChestCfg() const;
    StarChestRewardCfg* getStarChestRewardCfg();

    /// Drawn when first asked for, so that the chest pays what it has shown. The draw is not saved.
    RewardList getChestReward();
    /// The coins that a video has won for this chest: paid with its claim, and owed until then, in this run or a later
    /// one.
    int getVideoCoins() const { return videoCoins_; }
    void setVideoCoins(int coins) { assign(videoCoins_, coins); }
    /// Pays, the video's coins first, and saves, if the chest is full.
    void claimChestReward();

private:
    void code(Fields& fields) override;

    int chestID_ = 1;
    int stars_ = 0;
    int videoCoins_ = 0;
    Retained<StarChestRewardCfg> rewardCfg_;
    RewardList chestRewards_;
};

}  // namespace plumvale
