#include "liveops/RewardBounds.h"

#include <algorithm>

#include "core/values/VTArray.h"

namespace plumvale {

void addMostOfEach(RewardCounts& most, const RewardList& rewards) {
    RewardCounts row;
    for (const Reward* reward : rewards) {
        if (reward) row[reward->getType()] += reward->getCount();
    }
    for (const auto& [type, count] : row) most[type] = std::max(most[type], count);
}

void configuredReward(Fields& fields, Fields::Key key, Retained<Reward>& field, const RewardCounts& most) {
    fields.record(key, field);
    if (!fields.isReading() || !field || most.empty()) return;
    if (const VTCoder* coder = fields.coder()->decodeObjectForKey(key)) field->holdWithin(*coder, most);
}

void configuredRewards(Fields& fields, Fields::Key key, RewardList& field, const RewardCounts& most) {
    fields.records(key, field);
    if (!fields.isReading() || most.empty()) return;
    const VTArray* saved = fields.coder()->decodeArrayForKey(key);
    if (!saved) return;
    // The records read are those of the array's records, in their order.
    const std::vector<VTCoder*> coders = saved->each<VTCoder>();
    for (std::size_t index = 0; index < field.size() && index < coders.size(); ++index)
        field[index]->holdWithin(*coders[index], most);
}

}  // namespace plumvale
