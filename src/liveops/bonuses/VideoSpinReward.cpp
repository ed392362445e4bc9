#include "liveops/bonuses/VideoSpinReward.h"

#include "liveops/common/Lookup.h"
#include "liveops/common/RewardLists.h"

namespace plumvale {
namespace {

constexpr int kJackpotID = 0;

bool paysNothing(const Reward* reward) {
    return reward->getType() == RewardType::None || reward->getCount() <= 0;
}

}  // namespace

VideoSpinReward::VideoSpinReward(const VTArray& rows) {
    for (const VTDictionary* row : rows.each<VTDictionary>()) {
        RewardList rewards = splitRewards(row->tryToGetText("Rewards"), "|");
        std::erase_if(rewards, paysNothing);

        const int id = row->tryToGetIntValue("ID", -1);
        if (id == kJackpotID) {
            appendRewards(jackpot_, rewards);
        } else if (id >= 1 && id <= kSlotCount && !rewards.empty()) {
            slots_[id] = rewards.front();
        }
    }
    jackpot_ = sortedByType(jackpot_);
}

Reward* VideoSpinReward::getSpinReward(int slot) const {
    return lookUp(slots_, slot);
}

RewardList VideoSpinReward::getJackpotRewards() const {
    RewardList drawn;
    for (const Reward* reward : jackpot_) appendResolved(drawn, *reward);
    return drawn;
}

RewardCounts VideoSpinReward::getJackpotMost() const {
    RewardCounts most;
    for (const Reward* reward : jackpot_) {
        if (!isRandomBoosterReward(reward->getType())) {
            most[reward->getType()] += reward->getCount();
            continue;
        }
        for (int booster = static_cast<int>(RewardType::Booster1); booster <= static_cast<int>(RewardType::Booster6);
             ++booster)
            most[static_cast<RewardType>(booster)] += reward->getCount();
    }
    return most;
}

}  // namespace plumvale
