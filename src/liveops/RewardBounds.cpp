/*
 * Gathers the highest payout of each reward kind from configured rows, then holds rewards read
 * from a save to those limits.
 */
#include "liveops/RewardBounds.h"

#include <algorithm>

#include "liveops/common/ReadRecords.h"

namespace plumvale {

void addMostOfEach(RewardCounts& most, const RewardList& rewards) {
    // Sums within the row before comparing, so two rewards of 50 coins count as 100. Passing
    // several rows in one call would add them together and raise the limit.
    RewardCounts row;
    for (const Reward* reward : rewards) {
        if (reward) row[reward->getType()] += reward->getCount();
    }
    for (const auto& [type, count] : row) most[type] = std::max(most[type], count);
}

void configuredReward(Fields& fields, Fields::Key key, Retained<Reward>& field, const RewardCounts& most) {
    fields.record(key, field);
    if (!fields.isReading() || !field || most.empty()) return;
    // The reward's own coder is fetched so that damage is noted on its record, not on the parent.
    if (const VTCoder* coder = fields.coder()->decodeObjectForKey(key)) field->holdWithin(*coder, most);
}

void configuredRewards(Fields& fields, Fields::Key key, RewardList& field, const RewardCounts& most) {
    fields.records(key, field);
    if (most.empty()) return;
    holdEachRead(fields, key, field, [&most](Reward& reward, const VTCoder& coder) { reward.holdWithin(coder, most); });
}

}  // namespace plumvale
