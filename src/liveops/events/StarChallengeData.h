#pragma once

#include "app/save/FileRecord.h"
#include "liveops/common/TimeWindow.h"
#include "liveops/events/StarChallengeCfg.h"
#include "platform/purchases/IAPIds.h"

namespace plumvale {

constexpr int kStarChallengeUnlockLevel = 90;

/// A week in which new stars reach stages worth coins, which the player can take only after buying the challenge. The
/// next one is larger after one that was bought, and smaller otherwise. Claiming credits nothing: the screen pays.
class StarChallengeData : public Coded<FileRecord> {
public:
    /// The days that a challenge lasts, and the days of pause after it.
    static constexpr int kEventDay = 7;
    static constexpr int kEventCD = 14;

    StarChallengeData();
    static StarChallengeData* create() { return loadRecord<StarChallengeData>(); }

    /// Opens a challenge if one is due.
    void checkActive();
    /// A bought challenge outlasts its week while it owes coins.
    bool isActive();
    int getRemainSeconds() { return isActive() ? window_.remainSeconds() : 0; }
    bool isExpired() { return getRemainSeconds() < 1; }
    /// Finishes a challenge whose week is over and that owes nothing.
    bool checkFinished();

    bool canAutoShow() { return isActive() && !isToday(autoShowTime_); }
    void didAutoShow() { assign(autoShowTime_, deviceNow()); }

    int getChallengeID() const { return challengeID_; }
    IAPProductID getProductID() const;
    /// The multiple of its price that the offer is said to be worth.
    int getDiscount() const { return discount_; }
    bool isPurchased() const { return purchased_; }
    void didPurchased();

    /// The stars of a win wait, in place of any that still do, until the hub has flown them in.
    void collectStars(int count) { assign(addStars_, count); }
    int getAddStars() const { return addStars_; }
    void didAddStars();
    int getCollectedStars() const { return collectedStars_; }
    bool isCollectAll() { return collectedStars_ + addStars_ >= getNeededStars(); }

    /// Null when the challenge is not configured; it then has no stages.
    StarChallengeCfg* getStarChallengeCfg();
    int getMaxStage() { return stages().getMaxStage(); }
    int getStars(int stage) { return stages().getStars(stage); }
    int getCoins(int stage) { return stages().getCoins(stage); }
    int getTotalCoins() { return stages().getTotalCoins(); }
    int getNeededStars() { return stages().getNeededStars(); }

    /// Reached and not yet claimed, whether or not the challenge has been bought.
    bool canClaimReward(int stage) { return collectedStars_ >= getStars(stage) && !isClaimedReward(stage); }
    bool isClaimedReward(int stage) const;
    void claimReward(int stage);
    int getUnclaimedCount() { return static_cast<int>(claimableStages().size()); }
    int getUnclaimedCoins();
    void claimUnclaimedRewards();

private:
    void code(Fields& fields) override;
    int nextChallengeID() const;
    const StarChallengeCfg& stages();
    std::vector<int> claimableStages();

    int challengeID_ = 0;
    TimeWindow window_{ClockBack::Restart, kEventDay* kSecondsPerDay};
    double autoShowTime_ = kNoTime;
    bool finished_ = false;
    bool purchased_ = false;
    int collectedStars_ = 0;
    int addStars_ = 0;
    int discount_ = 0;
    std::vector<int> claimedStages_;
    Retained<StarChallengeCfg> cfg_;
};

}  // namespace plumvale
