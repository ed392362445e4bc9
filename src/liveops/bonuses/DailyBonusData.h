#pragma once

#include <set>

#include "app/DeviceTime.h"
#include "app/save/FileRecord.h"
#include "liveops/Reward.h"

namespace plumvale {

class DailyBonusCfg;

/// The claimed days of a month on which a monthly gift is due.
constexpr int kMonthlyGift_Day1 = 8;
constexpr int kMonthlyGift_Day2 = 15;
constexpr int kMonthlyGift_Day3 = 22;
constexpr int kMonthlyGift_Day4 = 30;

/// A gift for each day of a seven-day cycle, and a count of claimed days towards the monthly gifts. It runs on the
/// server's clock: without that, nothing is available and nothing resets.
class DailyBonusData : public Coded<TrackedRecord> {
public:
    /// Starts a new cycle after a missed day or after the seventh gift, and a new month after the last monthly gift.
    void checkShouldRestDailyBonus();
    void resetDailyBonus();

    bool checkDailyBonusAvailable() const;
    int getDailyBonusRemainSeconds() const;

    /// The day of the cycle to claim next; 8 once the seventh has been claimed.
    int getDailyBonusIndex() const { return index_; }
    int getMonthlyBonusDay() const { return monthlyDay_; }
    /// Every day ever claimed.
    int getClaimCount() const { return claimCount_; }
    int getDailyBonusID() const { return bonusID_; }
    RewardCounts getDailyBonusReward(int day);

    /// Pays today's gift, and the month's gift on the claim that reaches it, and saves. The caller knows that the
    /// gift is due.
    void claimReward();
    /// True on the claims of a month that bring a gift.
    static bool isMonthlyGiftDay(int claims);

    /// Once in a run of the app, while a gift waits.
    bool checkAutoPop();
    void didAutoPop() { autoPopped_ = true; }

private:
    void code(Fields& fields) override;
    /// Pays without saving.
    void claimMonthlyBonusReward(int day);
    void initDailyBonusReward();
    /// Each day that the saved cycle lost, and each gift lost from a day that it kept, drawn again from the cycle's own
    /// table.
    void drawWhatTheCycleLost(const std::set<int>& daysShortOfAGift);
    void updateDailyBonusNextTime();
    /// The table that the saved cycle was drawn from, where the save names one whole and the configuration holds it;
    /// else null. One that does not read whole reads as none.
    const DailyBonusCfg* readTable(const VTCoder& coder);

    double lastClaimTime_ = kNoTime;
    int index_ = 1;
    /// Hours ahead of UTC. Fixed at the first claim, so that travelling never brings a midnight sooner.
    int timeZone_ = 0;
    int claimCount_ = 0;
    std::map<int, RewardCounts> rewards_;
    int bonusID_ = 0;
    int monthlyDay_ = 0;
    double nextTime_ = kNoTime;
    bool autoPopped_ = false;
};

}  // namespace plumvale
