/*
 * Reads the daily and monthly gift tables once, keyed by their "Day" column, and answers lookups
 * from the stored maps.
 */
#include "liveops/bonuses/DailyBonusCfg.h"

#include "liveops/common/Lookup.h"
#include "liveops/common/RewardLists.h"

namespace plumvale {

DailyBonusCfg::DailyBonusCfg(int bonusID, const VTArray& rows)
    : bonusID_(bonusID), days_(readRewardRows(&rows, "Day")) {}

RewardCounts DailyBonusCfg::getDailyBonusReward(int day) const {
    // A day outside 1 to 7 pays nothing, even if the table has a row for it.
    return day >= 1 && day <= kDaysPerCycle ? lookUp(days_, day) : RewardCounts();
}

MonthlyBonusCfg::MonthlyBonusCfg(const VTArray& rows) : days_(readRewardRows(&rows, "Day")) {}

RewardCounts MonthlyBonusCfg::getMonthlyBonusReward(int day) const {
    return lookUp(days_, day);
}

}  // namespace plumvale
