/*
 * Keeps the rewards of each step as read from the rows; an absent step gives empty counts.
 */
#include "liveops/events/VaridAridCfg.h"

#include "liveops/common/Lookup.h"
#include "liveops/common/RewardLists.h"

namespace plumvale {

VaridAridCfg::VaridAridCfg(const VTArray& rows) : steps_(readRewardRows(&rows, "ID")) {}

RewardCounts VaridAridCfg::getVaridAridReward(int step) const {
    return lookUp(steps_, step);
}

}  // namespace plumvale
