/*
 * Turns a table of weighted rows into the rewards behind a set of chests. Rows are filtered by
 * group, drawn by weight without being put back, and each drawn row then picks its own count. The
 * largest counts also serve `DreamlandData` as the basis for checking a saved pot.
 */
#include "liveops/modes/DreamlandRewardCfg.h"

#include <algorithm>

#include "level/rules/Weights.h"

namespace plumvale {
namespace {

constexpr int kNoEntry = -1;
constexpr int kCoinStep = 50;
constexpr int kMinuteStep = 15;

/// The steps in which a count is drawn; 0 for a type that always pays its least.
int countStep(RewardType type) {
    if (isBoosterReward(type)) return 1;
    if (isUnlimitedBoosterReward(type)) return kMinuteStep;
    return type == RewardType::Coins ? kCoinStep : 0;
}

}  // namespace

DreamlandReward::DreamlandReward(const VTDictionary& cfg)
    : rewardID_(cfg.tryToGetIntValue("ID")),
      rewardType_(static_cast<RewardType>(cfg.tryToGetIntValue("Type"))),
      minCount_(cfg.tryToGetIntValue("Min")),
      maxCount_(cfg.tryToGetIntValue("Max")),
      weight_(cfg.tryToGetIntValue("Weight")) {}

Reward* DreamlandReward::drawReward() const {
    const int step = countStep(rewardType_);
    // Whole steps only: coins from 100 to 230 give 130 / 50 = 2 as the argument, and the remainder
    // is lost. The test for 0 also prevents a division by zero.
    const int extra = step > 0 ? step * VTRandom::randomInt((maxCount_ - minCount_) / step) : 0;
    return Reward::create(rewardType_, minCount_ + extra);
}

DreamlandRewardCfg::DreamlandRewardCfg(const VTArray& rows) {
    for (const VTDictionary* row : rows.each<VTDictionary>()) entries_.push_back(make<DreamlandReward>(*row));
}

RewardCounts DreamlandRewardCfg::mostOfEach() const {
    RewardCounts most;
    for (const DreamlandReward* entry : entries_) {
        int& kind = most[entry->getRewardType()];
        kind = std::max(kind, entry->getMaxCount());
    }
    return most;
}

RewardList DreamlandRewardCfg::getRandomRewards(int group) const {
    std::map<int, int> weights;
    for (int entry = 0; entry < std::ssize(entries_); ++entry) {
        // Keyed by the row's position, because the rows of a group share one ID.
        if (entries_[entry]->getRewardID() == group) weights[entry] = entries_[entry]->getWeight();
    }

    RewardList rewards;
    for (int chest = 0; chest < kChestCount; ++chest) {
        const int drawn = drawByWeight(weights, Random::shared(), kNoEntry);
        if (drawn == kNoEntry) break;
        rewards.push_back(entries_[drawn]->drawReward());
        // A row fills at most one chest, though two rows of the same type can both be drawn.
        weights.erase(drawn);
    }
    return rewards;
}

}  // namespace plumvale
