#pragma once

#include "liveops/Reward.h"

namespace plumvale {

/// One of the seven-day tables from which a cycle of daily gifts is drawn.
class DailyBonusCfg : public Object {
public:
    static constexpr int kDaysPerCycle = 7;

    DailyBonusCfg(int bonusID, const VTArray& rows);
    static DailyBonusCfg* createWithCfg(int bonusID, const VTArray* rows) {
        return rows ? make<DailyBonusCfg>(bonusID, *rows) : nullptr;
    }

    int getBonusID() const { return bonusID_; }
    RewardCounts getDailyBonusReward(int day) const;

private:
    int bonusID_;
    std::map<int, RewardCounts> days_;
};

/// The gifts for having claimed on so many days of a month.
class MonthlyBonusCfg : public Object {
public:
    explicit MonthlyBonusCfg(const VTArray& rows);
    static MonthlyBonusCfg* createWithCfg(const VTArray* rows) { return rows ? make<MonthlyBonusCfg>(*rows) : nullptr; }

    RewardCounts getMonthlyBonusReward(int day) const;

private:
    std::map<int, RewardCounts> days_;
};

}  // namespace plumvale
