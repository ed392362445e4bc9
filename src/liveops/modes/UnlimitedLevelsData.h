#pragma once

#include "app/save/FileRecord.h"
#include "liveops/common/GiftTable.h"
#include "liveops/common/NextOpening.h"
#include "liveops/common/TimeWindow.h"

namespace plumvale {

class UnlimitedLevel;

constexpr int kUnlimitedLevelCount = 15;
/// The last edition.
constexpr int kMaxUnlimitedID = 5;

enum class UnlimitedStatus {
    Closed = 0,
    Open = 1,
    Closing = 2,   ///< An update has brought new main levels; the edition stays playable for two days.
    Finished = 3,  ///< Waiting for the next edition.
};

/// The mode for a player who has passed every main level: editions of fifteen replayed levels with three gifts.
class UnlimitedLevelsData : public Coded<TrackedRecord>, public ClaimedGifts {
public:
    UnlimitedLevelsData();

    /// Moves the status on, by the main levels passed and the time.
    void checkNewLevels();
    /// Starts the edition that `getUnlimitedID` names.
    void createNewUnlimtedLevels();
    int getUnlimitedID() const { return unlimitedID_; }
    UnlimitedStatus getStatus() const { return status_; }
    bool isLevelsEnable() const { return status_ == UnlimitedStatus::Open || status_ == UnlimitedStatus::Closing; }
    /// 0 unless the mode is closing.
    int getRemainSeconds();

    bool shouldAutoPopReminder() const { return autoPopReminder_; }
    void didAutoPopReminder() { assign(autoPopReminder_, false); }

    /// The level to play next, from 1; one past the last once that is won.
    int getCurrentLevelID() const { return currentLevelID_; }
    /// The last level once all are won.
    UnlimitedLevel* getCurrentLevel() const;
    UnlimitedLevel* getLevelWithID(int index) const;
    void levelDidFinished(int index);
    /// The level that a win has just opened, for the screen to animate; 0 for none.
    int getUnlockLevelID() const { return unlockLevelID_; }
    void clearUnlockLevelID() { unlockLevelID_ = 0; }

    /// Pays a gift once, leaving the counters for the caller to animate, and saves. The third ends the edition.
    void claimReward(int gift);

private:
    void code(Fields& fields) override;
    void codeLevels(Fields& fields);
    void moveStatusOn(bool passedAll);
    void startEdition(int edition);
    void finishEdition();

    int unlimitedID_ = 1;
    UnlimitedStatus status_ = UnlimitedStatus::Closed;
    TimeWindow closing_;
    NextOpening nextOpenTime_;
    bool autoPopReminder_ = false;
    int currentLevelID_ = 1;
    int unlockLevelID_ = 0;
    /// Of the app, when the edition began.
    std::string version_;
    std::map<int, Retained<UnlimitedLevel>> levels_;
};

}  // namespace plumvale
