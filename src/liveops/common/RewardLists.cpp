/*
 * Builds reward lists from text, from configuration rows and from other lists, and merges or sorts
 * them. Rows go through readNamedRewards, whose result readRewardRows turns into a table by
 * number. Lists grow only at their end, so rewards stay in order of arrival until sortedByType is
 * called.
 */
#include "liveops/common/RewardLists.h"

#include <algorithm>

namespace plumvale {
namespace {

// Bounds the redraws, because a list may already hold every booster type that the kind can give.
constexpr int kMostDrawsPerBooster = 10;

bool isSameThing(const Reward& a, const Reward& b) {
    if (a.getType() != b.getType()) return false;
    return a.getType() != RewardType::MergeItem ||
           (a.getItemID() == b.getItemID() && a.getItemLevel() == b.getItemLevel());
}

RewardType drawUnlistedBooster(RewardType kind, const RewardList& list) {
    for (int draws = 1;; ++draws) {
        const RewardType type = Reward::resolveType(kind);
        // The tenth draw is taken even if the list has its type, so the loop ends.
        if (draws == kMostDrawsPerBooster || std::ranges::count(list, type, &Reward::getType) == 0) return type;
    }
}

}  // namespace

RewardList splitRewards(std::string_view text, std::string_view separator) {
    RewardList rewards;
    for (const std::string& item : VTString::componentsSeparatedByStringV(text, separator, true)) {
        rewards.push_back(Reward::create(item));
    }
    return rewards;
}

RewardList readNamedRewards(const VTDictionary* row) {
    RewardList rewards;
    for (const auto& [name, value] : *row) {
        const RewardType type = Reward::parseRewardType(name);
        // A name that is no reward type counts as 0 without its value being read, so other columns
        // pay nothing.
        const int count = type == RewardType::None ? 0 : row->tryToGetIntValue(name);
        if (count > 0) rewards.push_back(Reward::create(type, count));
    }
    return rewards;
}

std::map<int, RewardCounts> readRewardRows(const VTArray* rows, std::string_view idKey) {
    std::map<int, RewardCounts> table;
    for (const VTDictionary* row : rows->each<VTDictionary>()) {
        RewardCounts counts;
        for (const Reward* reward : readNamedRewards(row)) counts.emplace(reward->getType(), reward->getCount());
        table.emplace(row->tryToGetIntValue(idKey), std::move(counts));
    }
    return table;
}

RewardList toRewardList(const RewardCounts& counts) {
    RewardList rewards;
    for (const auto& [type, count] : counts) rewards.push_back(Reward::create(type, count));
    return rewards;
}

void appendRewards(RewardList& list, const RewardList& more) {
    list.insert(list.end(), more.begin(), more.end());
}

void appendResolved(RewardList& list, const Reward& reward) {
    if (!isRandomBoosterReward(reward.getType())) return list.push_back(Reward::create(&reward));
    for (int i = 0; i < reward.getCount(); ++i) {
        // Each draw sees the boosters appended before it, so a count of 3 tends to give three
        // different types.
        list.push_back(Reward::create(drawUnlistedBooster(reward.getType(), list), 1));
    }
}

RewardList mergeRewards(const RewardList& rewards) {
    RewardList merged;
    for (const Reward* reward : rewards) {
        const auto same = std::ranges::find_if(merged, [&](const Reward* kept) { return isSameThing(*kept, *reward); });
        if (same == merged.end()) {
            // The first of its kind is copied, so that adding later counts to it leaves the given
            // rewards as they were.
            merged.push_back(Reward::create(reward));
        } else {
            (*same)->setCount((*same)->getCount() + reward->getCount());
        }
    }
    return merged;
}

RewardList sortedByType(RewardList rewards) {
    // Stable, so rewards of one type keep their order.
    std::ranges::stable_sort(rewards, {}, &Reward::getType);
    return rewards;
}

}  // namespace plumvale
