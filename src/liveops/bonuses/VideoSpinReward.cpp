#include "liveops/bonuses/VideoSpinReward.h"

#include <algorithm>

#include "liveops/common/Lookup.h"
#include "liveops/common/RewardLists.h"

namespace plumvale {
namespace {

constexpr int kJackpotID = 0;

bool paysNothing(const Reward* reward) {
    return reward->getType() == RewardType::None || reward->getCount() <= 0;
}

/// The random kinds that may draw a booster of the type, the narrower first, so that a draw of any booster is left for
/// the boosters that the narrower cannot draw.
std::vector<RewardType> drawsOf(RewardType type) {
    if (!isBoosterReward(type)) return {};
    return {groupDrawOf(type), RewardType::RandomBooster};
}

/// Takes up to `wanted` boosters of the type from the draws left, and says how many it took.
int drawBoosters(RewardCounts& draws, RewardType type, int wanted) {
    int taken = 0;
    for (const RewardType draw : drawsOf(type)) {
        auto left = draws.find(draw);
        if (left == draws.end()) continue;
        const int now = std::clamp(wanted - taken, 0, left->second);
        left->second -= now;
        taken += now;
    }
    return taken;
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

bool holdToDrawn(RewardCounts& counts, const RewardList& jackpot) {
    RewardCounts named;
    RewardCounts draws;
    for (const Reward* reward : jackpot)
        (isRandomBoosterReward(reward->getType()) ? draws : named)[reward->getType()] += reward->getCount();
    bool isDrawn = true;
    for (auto entry = counts.begin(); entry != counts.end();) {
        auto& [type, count] = *entry;
        const int held = std::min(count, lookUp(named, type) + drawBoosters(draws, type, count - lookUp(named, type)));
        isDrawn = isDrawn && count >= 1 && held == count;
        count = held;
        entry = count >= 1 ? std::next(entry) : counts.erase(entry);
    }
    return isDrawn;
}

}  // namespace plumvale
