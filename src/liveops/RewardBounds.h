#pragma once

#include "liveops/Reward.h"

namespace plumvale {

/// Adds to `most` what the rewards of one configured row pay of each kind, where that is more than it holds: the most
/// that any row of a place pays of each kind, which a saved copy of one of them may hold.
void addMostOfEach(RewardCounts& most, const RewardList& rewards);

/// A saved copy of a reward that a configured row of its place pays, held to `most` (`addMostOfEach`): a count above
/// the most of its kind damages its record, and reads as that most; one of a kind that no row pays, as none.
/// Without a configured row, as in a package that lacks the place's table, it reads as it stands, so that a broken
/// package costs no progress.
void configuredReward(Fields& fields, Fields::Key key, Retained<Reward>& field, const RewardCounts& most);
void configuredRewards(Fields& fields, Fields::Key key, RewardList& field, const RewardCounts& most);

}  // namespace plumvale
