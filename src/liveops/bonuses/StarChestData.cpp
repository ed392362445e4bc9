#include "liveops/bonuses/StarChestData.h"

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/user/UserData.h"
#include "liveops/common/RewardLists.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_ChestID[] = "1";
constexpr char kCoderKey_Stars[] = "2";
constexpr char kCoderKey_VideoCoins[] = "3";

// For a chest that the configuration says nothing about.
constexpr int kDefaultStars = 30;
constexpr int kDefaultCoins = 100;
constexpr int kDefaultLifeMinutes = 30;

}  // namespace

int StarChestData::getChestNeedStars() const {
    const StarChestCfg* cfg = getStarChestCfg();
    // A chest that needed no stars would open again and again for nothing.
    return cfg && cfg->getStars() > 0 ? cfg->getStars() : kDefaultStars;
}

StarChestCfg* StarChestData::getStarChestCfg() const {
    return DataConfig::shareInstance()->getStarChestCfg(chestID_);
}

StarChestRewardCfg* StarChestData::getStarChestRewardCfg() {
    // Beyond the configured chests, every look-up would draw a table again.
    if (!rewardCfg_) rewardCfg_ = DataConfig::shareInstance()->getStarChestRewardCfg(chestID_);
    return rewardCfg_;
}

RewardList StarChestData::getChestReward() {
    if (!chestRewards_.empty()) return chestRewards_;
    if (const StarChestRewardCfg* table = getStarChestRewardCfg()) chestRewards_ = table->getRewards();
    if (chestRewards_.empty()) {
        chestRewards_ =
            toRewardList({{RewardType::Coins, kDefaultCoins}, {RewardType::UnlimitedLives, kDefaultLifeMinutes}});
    }
    return chestRewards_;
}

void StarChestData::claimChestReward() {
    const int needed = getChestNeedStars();
    if (stars_ < needed) return;
    UserData& user = *DataManager::currentUser();
    if (videoCoins_ > 0)
        user.claimReward(Reward::create(RewardType::Coins, videoCoins_), TACoinBonus::StarChestVideo, false);
    videoCoins_ = 0;
    user.claimRewards(getChestReward(), TACoinBonus::StarChest, false);
    chestID_ = heldCount(chestID_, 1);
    stars_ -= needed;
    dataChanged();
    chestRewards_.clear();
    rewardCfg_ = nullptr;
    DataManager::saveUserData();
}

void StarChestData::code(Fields& fields) {
    // Chests go on past the configured ones, with the defaults above.
    fields.bounded(kCoderKey_ChestID, chestID_, 1, kMostCount);
    fields.count(kCoderKey_Stars, stars_);
    // None, or what a video's draw gave.
    fields.bounded(kCoderKey_VideoCoins, videoCoins_, 0, kStarChestVideoCoinsMax, 0);
}

}  // namespace plumvale
