#pragma once

#include "liveops/common/EnergyMeter.h"
#include "liveops/common/GiftTable.h"
#include "liveops/common/TimeWindow.h"
#include "liveops/modes/ChallengeStages.h"

namespace plumvale {

class ChallengeLevel;

/// After this challenge comes the first again.
constexpr int kMaxChallengeID = 6;
constexpr int kChallengeEnergyMaxCount = 3;
constexpr int kChallengeEnergyTime = 30 * kSecondsPerMinute;
constexpr int kChallengeEnergyRefillCoins = 200;
constexpr int kChallengeLevelsUnlockLevel = 100;
/// From this level the hub shows the event as a locked preview.
constexpr int kChallengeLevelsPreviewLevel = 70;

/// The challenge levels: four days to play thirteen levels with three gifts. A failure costs one energy and throws the
/// player back to the last checkpoint. So does closing the game in the middle of a level.
class ChallengeLevelsData : public Coded<TrackedRecord>, public EnergyMeter, public ClaimedGifts {
public:
    ChallengeLevelsData();

    /// Opens the next challenge if it is due, and says whether it did.
    bool checkNewChallengeLevels();
    void openNewChallengeLevels(int challengeID);
    int getChallengeID() const { return challengeID_; }
    void setChallengeID(int challengeID) { assign(challengeID_, challengeID); }
    double getNextOpenTime() const { return window_.nextOpen.time; }
    int getChallengeRemainSeconds();
    bool isActive() { return getChallengeRemainSeconds() > 0 && !areAllGiftsClaimed(); }

    bool shouldAutoPopReminder() const { return autoPopReminder_; }
    void didAutoPopReminder() { assign(autoPopReminder_, false); }

    /// The level to play next, from 1; one past the last once that is won.
    int getCurrentLevelID() const { return currentLevelID_; }
    /// Null outside the challenge.
    ChallengeLevel* getLevelWithID(int index);
    void levelDidFinished() { assign(currentLevelID_, currentLevelID_ + 1); }
    /// False when there was no energy to take.
    bool levelDidFailed();

    /// The stage whose map the screen shows: the one just finished while its chest is still shut.
    int getShownStage() const;
    /// The gift whose stage is won and that is not claimed yet; 0 for none.
    int getDueGift() const;

    /// Only marks the gift: the screen that shows it pays and saves.
    void cliamReward(int gift) {
        if (markGiftClaimed(gift)) dataChanged();
    }

    /// A level is being played, and costs energy if it is abandoned.
    bool isNeedCostEnergy() const { return needCostEnergy_; }
    void setNeedCostEnergy(bool owed) { assign(needCostEnergy_, owed); }
    void markNeedCostEnergy() { assign(needCostEnergy_, true); }
    void clearNeedCostEnergy() { assign(needCostEnergy_, false); }
    /// When the game last went to the background.
    double getLastLeaveTime() const { return lastLeaveTime_; }
    void setLastLeaveTime(double time) { assign(lastLeaveTime_, time); }

private:
    void code(Fields& fields) override;
    void energyChanged() override { dataChanged(); }
    void returnToCheckpoint();
    void settleAbandonedLevel();

    bool needCostEnergy_ = false;
    double lastLeaveTime_ = kNoTime;
    int challengeID_ = 0;
    RecurringWindow window_;
    int currentLevelID_ = 1;
    bool autoPopReminder_ = false;
    /// Carried along from older saves.
    std::vector<int> finishedChallenges_;
    std::map<int, Retained<ChallengeLevel>> levels_;
};

}  // namespace plumvale
