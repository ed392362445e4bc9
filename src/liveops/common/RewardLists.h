#pragma once

#include "liveops/Reward.h"

namespace plumvale {

/// Rewards in their underscore form, merge items included. Empty items are skipped.
RewardList splitRewards(std::string_view text, std::string_view separator);
/// The entries of a row that name a reward type and pay something: {"Day": 1, "Coins": 100, "Booster_2": 1}.
RewardList readNamedRewards(const VTDictionary* row);
/// Such rows by the number under `idKey`. Of two rows with one number, the first counts.
std::map<int, RewardCounts> readRewardRows(const VTArray* rows, std::string_view idKey);
RewardList toRewardList(const RewardCounts& counts);

void appendRewards(RewardList& list, const RewardList& more);
/// Appends a copy. A random kind becomes that many single boosters, if possible of types that the list lacks.
void appendResolved(RewardList& list, const Reward& reward);

/// New rewards, one for each type (and merge item) with the counts added up, in order of first appearance.
RewardList mergeRewards(const RewardList& rewards);
RewardList sortedByType(RewardList rewards);

}  // namespace plumvale
