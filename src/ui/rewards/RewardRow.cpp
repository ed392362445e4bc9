/*
 * Builds a centred grid of reward nodes and tells DataManager which counters a list of rewards
 * touches. init fills rewardNodes_ and sizes the row from the number of nodes made; collect later
 * walks the same vector, so both speak of the same rewards in the same order. The notify functions
 * use no row at all and look only at the reward types.
 */
#include "ui/rewards/RewardRow.h"

#include <algorithm>

#include "app/DataManager.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

bool holdsAny(const RewardList& rewards, std::initializer_list<RewardType> types) {
    return std::ranges::any_of(
        rewards, [types](const Reward* reward) { return reward && std::ranges::count(types, reward->getType()) > 0; });
}

}  // namespace

bool RewardRow::init(const RewardList& rewards, const RewardRowOptions& options) {
    setCascadeOpacity(true);
    setCascadeColor(true);
    for (Reward* reward : rewards) {
        // A reward that yields no node is left out, so an index here can differ from its index in
        // the list.
        if (auto* node = RewardNode::create(reward, options.showCount)) rewardNodes_.push_back(node);
    }
    const int count = static_cast<int>(rewardNodes_.size());
    if (count == 0) return true;

    // count is at least 1 here, and so is columns, which the divisions need. Five rewards with
    // perRow 3 give (5 + 2) / 3 = 2 rows.
    const int columns = options.perRow > 0 ? std::min(options.perRow, count) : count;
    const int rows = (count + columns - 1) / columns;
    const float rowStep = options.rowStep > 0 ? options.rowStep : options.step;
    setContentSize(unitSize(options.step * columns, rowStep * rows));
    if (options.fitWidth > 0) setScale(std::min(1.f, units(options.fitWidth) / width()));

    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int inThisRow = std::min(columns, count - row * columns);
        // Five rewards in 3 columns at step 300 leave 2 in the second row, at -150 and 150 from
        // the middle.
        const float x = options.step * (i % columns - (inThisRow - 1) / 2.f);
        place(rewardNodes_[i], this, {kMid + x, kTopEdge - rowStep * (row + 0.5f)})->setScale(options.scale);
    }
    return true;
}

void RewardRow::collect(const std::function<void(Vec2, Reward*)>& collector) const {
    if (!collector) return;
    for (const RewardNode* node : rewardNodes_) collector(NodeUtil::convertToWorldSpace(node), node->getReward());
}

void notifyRewardCounters(const RewardList& rewards) {
    using enum RewardType;
    if (holdsAny(rewards, {MergeCash})) DataManager::notifyCashChanged();
    if (holdsAny(rewards, {MergeEnergy})) DataManager::notifyEnergyChanged();
    if (holdsAny(rewards, {Coins})) DataManager::notifyCoinsChanged();
    if (holdsAny(rewards, {Life, UnlimitedLives})) DataManager::notifyLifeChanged();
    notifyBoosterCounters(rewards);
}

void notifyBoosterCounters(const RewardList& rewards) {
    const auto isBooster = [](const Reward* reward) {
        return reward && (isBoosterReward(reward->getType()) || isUnlimitedBoosterReward(reward->getType()));
    };
    if (std::ranges::any_of(rewards, isBooster)) DataManager::notifyBoosterChanged();
}

}  // namespace plumvale
