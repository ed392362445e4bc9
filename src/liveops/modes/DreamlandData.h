#pragma once

#include "liveops/Reward.h"
#include "liveops/common/EnergyMeter.h"
#include "liveops/common/TimeWindow.h"

namespace plumvale {

class DreamlandLevel;

constexpr int kDreamlandLevelCount = 9;
constexpr int kDreamlandEnergyMaxCount = 3;
constexpr int kDreamlandEnergyTime = 8 * kSecondsPerHour;
constexpr int kDreamlandEnergyRefillCoins = 500;
constexpr int kDreamlandLevelsUnlockLevel = 150;
/// From this level the hub shows the event as a locked preview.
constexpr int kDreamlandLevelsPreviewLevel = 120;

/// The dream ladder: three days in which the player climbs nine levels, each adding a reward to a pot. A run costs one
/// energy, and a failure loses the pot. So does closing the game in the middle of a level.
class DreamlandData : public Coded<TrackedRecord>, public EnergyMeter {
public:
    DreamlandData();

    /// Opens an edition if one is due, and says whether it did.
    bool checkNewDreamland();
    void openNewDreamland();
    int getOpenIndex() const { return openIndex_; }
    double getNextOpenTime() const { return window_.nextOpen.time; }
    int getRemainSeconds();
    bool isActive() { return getRemainSeconds() > 0 && !finished_; }
    /// True when the time is over and the pot has yet to be paid; with an empty pot, it finishes the edition.
    bool checkFinished();

    bool shouldAutoPopReminder() const { return autoPopReminder_; }
    void didAutoPopReminder() { assign(autoPopReminder_, false); }
    bool shouldAutoPopHelpAlert() const { return autoPopHelpAlert_; }
    void didAutoPopHelpAlert() { assign(autoPopHelpAlert_, false); }

    /// The step to play next, from 1; one past the last when the jackpot is due.
    int getCurrentLevelID() const { return currentLevelID_; }
    void setCurrentLevelID(int step) { assign(currentLevelID_, step); }
    /// Null outside the ladder.
    DreamlandLevel* getLevelWithID(int step);
    /// Ends the run: back to the first step of a new ladder, with an empty pot.
    void reset();

    /// The pot, with one entry for each type. It stays filled after it has been paid.
    const RewardList& getRewards() const { return rewards_; }
    int getRewardCount(RewardType type) const;
    /// Puts the reward of a won step into the pot, and notes that the step has had its draw.
    void addReward(Reward* reward);

    /// The energy of this run has been paid.
    bool isDidCostEnergy() const { return didCostEnergy_; }
    void setDidCostEnergy(bool paid) { assign(didCostEnergy_, paid); }
    void markDidCostEnergy() { assign(didCostEnergy_, true); }
    void clearDidCostEnergy() { assign(didCostEnergy_, false); }

    bool isPlayingGame() const { return playingGame_; }
    void setPlayingGame(bool playing) { assign(playingGame_, playing); }
    void markPlayingGame() { assign(playingGame_, true); }
    void clearPlayingGame() { assign(playingGame_, false); }

    /// The last attempt failed, and the player has not yet chosen whether to pay for another.
    bool isLevelFailed() const { return levelFailed_; }
    void setLevelFailed(bool failed) { assign(levelFailed_, failed); }
    void markLevelFailed() { assign(levelFailed_, true); }
    void clearLevelFailed() { assign(levelFailed_, false); }

    /// A step was won, and its reward has not been drawn yet.
    bool isLevelFinished() const { return levelFinished_; }
    void setLevelFinished(bool finished) { assign(levelFinished_, finished); }
    void markLevelFinished() { assign(levelFinished_, true); }
    void clearLevelFinished() { assign(levelFinished_, false); }

    bool isJackpotClaimed() const { return jackpotClaimed_; }
    void setJackpotClaimed(bool claimed) { assign(jackpotClaimed_, claimed); }
    void markJackpotClaimed() { assign(jackpotClaimed_, true); }
    void clearJackpotClaimed() { assign(jackpotClaimed_, false); }

    /// The edition is over for the player, and owes nothing.
    bool isFinished() const { return finished_; }
    void setFinished(bool finished) { assign(finished_, finished); }
    void markFinished() { assign(finished_, true); }
    void clearFinished() { assign(finished_, false); }

private:
    void code(Fields& fields) override;
    void energyChanged() override { dataChanged(); }
    void codeLadder(Fields& fields);
    void codePot(Fields& fields);
    void initLevels();
    bool owesPot() const { return !finished_ && !rewards_.empty(); }

    RecurringWindow window_;
    int openIndex_ = 0;
    bool autoPopReminder_ = false;
    bool autoPopHelpAlert_ = false;

    int currentLevelID_ = 1;
    bool didCostEnergy_ = false;
    bool playingGame_ = false;
    bool levelFailed_ = false;
    bool levelFinished_ = false;
    bool jackpotClaimed_ = false;
    bool finished_ = false;
    std::map<int, Retained<DreamlandLevel>> levels_;
    RewardList rewards_;
};

}  // namespace plumvale
