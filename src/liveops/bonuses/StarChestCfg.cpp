/*
 * Builds chest entries from configuration dictionaries and turns a reward row into a concrete
 * list. Each getRewards call draws coins and resolves items afresh, so a caller must keep the list
 * to pay what it showed.
 */
#include "liveops/bonuses/StarChestCfg.h"

#include "liveops/common/RewardLists.h"

namespace plumvale {
namespace {

constexpr int kCoinStep = 10;

}  // namespace

StarChestCfg* StarChestCfg::createWithCfg(const VTDictionary* cfg) {
    return cfg ? create(cfg->tryToGetIntValue("ID"), cfg->tryToGetIntValue("Stars")) : nullptr;
}

StarChestRewardCfg::StarChestRewardCfg(const VTDictionary& cfg)
    : rewardID_(cfg.tryToGetIntValue("ID")),
      coinsMin_(cfg.tryToGetIntValue("Coins_Min")),
      coinsMax_(cfg.tryToGetIntValue("Coins_Max")),
      items_(readNamedRewards(&cfg)) {}

RewardList StarChestRewardCfg::getRewards() const {
    RewardList rewards;
    // Both bounds lose their remainder before the draw: 25 and 58 become 2 and 5, and the result
    // is a multiple of ten.
    const int coins = kCoinStep * VTRandom::randomIntBetween(coinsMin_ / kCoinStep, coinsMax_ / kCoinStep);
    if (coins > 0) rewards.push_back(Reward::create(RewardType::Coins, coins));

    for (const Reward* item : items_) {
        if (item->getType() == RewardType::Life || item->getType() == RewardType::UnlimitedLives) {
            rewards.insert(rewards.begin(), Reward::create(item));
        } else {
            appendResolved(rewards, *item);
        }
    }
    return rewards;
}

}  // namespace plumvale
