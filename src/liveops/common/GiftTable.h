#pragma once

#include <array>

#include "liveops/Reward.h"

namespace plumvale {

/// The gift boxes along a run of levels are numbered from 1.
constexpr int kGiftCount = 3;

/// What each of the three gift boxes holds, in order of type.
class GiftTable : public Object {
public:
    /// Rows of {"ID": gift, "Coins": 100, ...}. False for null.
    bool init(const VTArray* rows);

    /// A number that is no gift's gives the first.
    const RewardList& getRewards(int gift) const;

private:
    std::array<RewardList, kGiftCount> gifts_;
};

/// Which of the three gift boxes the player has taken.
class ClaimedGifts {
public:
    bool isClaimReward_1() const { return claimedGifts_[0]; }
    bool isClaimReward_2() const { return claimedGifts_[1]; }
    bool isClaimReward_3() const { return claimedGifts_[2]; }
    bool isGiftClaimed(int gift) const;
    bool areAllGiftsClaimed() const { return isClaimReward_1() && isClaimReward_2() && isClaimReward_3(); }

protected:
    /// False if there is no such gift, or it has been taken.
    bool markGiftClaimed(int gift);

    std::array<bool, kGiftCount> claimedGifts_{};
};

}  // namespace plumvale
