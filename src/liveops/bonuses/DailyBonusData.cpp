#include "liveops/bonuses/DailyBonusData.h"

#include <algorithm>
#include <cmath>

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/records/AppInfo.h"
#include "app/user/UserData.h"
#include "core/time/VTDateOnline.h"
#include "engine/system/Clock.h"
#include "liveops/bonuses/DailyBonusCfg.h"
#include "liveops/common/Lookup.h"
#include "liveops/common/Player.h"
#include "liveops/common/RewardLists.h"
#include "liveops/common/TimeWindow.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_DailyBonusTime[] = "1";
constexpr char kCoderKey_DailyBonusIndex[] = "2";
constexpr char kCoderKey_DailyBonusTimeZone[] = "3";
constexpr char kCoderKey_DailyBonusCount[] = "4";
constexpr char kCoderKey_DailyBonusRewards[] = "5";
constexpr char kCoderKey_DailyBonusID[] = "6";
constexpr char kCoderKey_MonthlyBonusDay[] = "7";

constexpr int kHoursPerDay = 24;
constexpr int kBeginnerTables = 2;
constexpr int kAllTables = 5;
constexpr int kAllTablesLevel = 30;
constexpr int kFirstLaunchPopLevel = 10;

int deviceTimeZone() {
    const auto now = static_cast<std::int64_t>(deviceNow());
    const int hours = Clock::toLocal(now).tm_hour - Clock::toUtc(now).tm_hour;
    if (hours < -kHoursPerDay / 2) return hours + kHoursPerDay;
    return hours > kHoursPerDay / 2 ? hours - kHoursPerDay : hours;
}

// A cycle is saved as {"day": {"type": count}}.

VTDictionary* encodeCycle(const std::map<int, RewardCounts>& cycle) {
    VTDictionary* days = VTDictionary::create();
    for (const auto& [day, gift] : cycle) {
        VTDictionary* counts = VTDictionary::create();
        for (const auto& [type, count] : gift) counts->setValueForKey(count, std::to_string(static_cast<int>(type)));
        days->set(counts, std::to_string(day));
    }
    return days;
}

std::map<int, RewardCounts> decodeCycle(const VTDictionary* days) {
    std::map<int, RewardCounts> cycle;
    if (!days) return cycle;
    for (const auto& [day, counts] : days->each<VTDictionary>()) {
        for (const auto& [type, count] : counts->each<VTNumber>()) {
            cycle[VTString::intValue(day)][static_cast<RewardType>(VTString::intValue(type))] = count->intValue();
        }
    }
    return cycle;
}

}  // namespace

void DailyBonusData::checkShouldRestDailyBonus() {
    if (nextTime_ < 0 || !checkDailyBonusAvailable()) return;
    const bool missedADay = wholeSeconds(*serverNow() - nextTime_) > kSecondsPerDay;
    if (missedADay || index_ > DailyBonusCfg::kDaysPerCycle) resetDailyBonus();
    if (monthlyDay_ >= kMonthlyGift_Day4) assign(monthlyDay_, 0);
}

void DailyBonusData::resetDailyBonus() {
    autoPopped_ = false;
    index_ = 1;
    lastClaimTime_ = nextTime_ = kNoTime;
    initDailyBonusReward();
    dataChanged();
}

bool DailyBonusData::checkDailyBonusAvailable() const {
    return serverNow() && getDailyBonusRemainSeconds() == 0;
}

int DailyBonusData::getDailyBonusRemainSeconds() const {
    const auto now = serverNow();
    if (!now || nextTime_ <= 0 || hasComeRound(nextTime_, *now, kSecondsPerDay)) return 0;
    // Rounded up: cut towards zero, the last second before midnight would count as none, and the gift would be ready
    // within the day that already paid one.
    return wholeSeconds(std::ceil(nextTime_ - *now));
}

RewardCounts DailyBonusData::getDailyBonusReward(int day) {
    if (rewards_.empty()) initDailyBonusReward();
    return lookUp(rewards_, day);
}

void DailyBonusData::claimReward() {
    if (index_ < 1 || index_ > DailyBonusCfg::kDaysPerCycle) return;
    if (claimCount_++ == 0) timeZone_ = deviceTimeZone();
    DataManager::currentUser()->claimRewards(toRewardList(getDailyBonusReward(index_)), TACoinBonus::DailyBonus, false);

    lastClaimTime_ = VTDateOnline::serverDate()->getSecondsSince1970();
    updateDailyBonusNextTime();
    autoPopped_ = false;
    ++index_;
    // The month's gift is paid with the day that reaches it, in the same save: a kill before its own dialog has
    // shown it must not lose it.
    if (isMonthlyGiftDay(++monthlyDay_)) claimMonthlyBonusReward(monthlyDay_);
    dataChanged();
    DataManager::saveUserData();
}

bool DailyBonusData::isMonthlyGiftDay(int claims) {
    return claims == kMonthlyGift_Day1 || claims == kMonthlyGift_Day2 || claims == kMonthlyGift_Day3 ||
           claims == kMonthlyGift_Day4;
}

void DailyBonusData::claimMonthlyBonusReward(int day) {
    DataManager::currentUser()->claimRewards(toRewardList(DataConfig::shareInstance()->getMonthlyBonusReward(day)),
                                             TACoinBonus::DailyBonus, false);
}

bool DailyBonusData::checkAutoPop() {
    if (DataManager::sharedAppInfo()->isFirstLaunch() && playerLevel() < kFirstLaunchPopLevel) return false;
    checkShouldRestDailyBonus();
    return checkDailyBonusAvailable() && !autoPopped_;
}

void DailyBonusData::initDailyBonusReward() {
    // Drawn once for the cycle: the next launch shows the same gifts.
    dataChanged();
    rewards_.clear();
    const int table = VTRandom::randomIntBetween(1, playerLevel() < kAllTablesLevel ? kBeginnerTables : kAllTables);
    const DailyBonusCfg* cfg = DataConfig::shareInstance()->getDailyBonusCfg(table);
    if (!cfg) return;

    // Random boosters are drawn now, so that the dialog can show what each day will bring.
    bonusID_ = cfg->getBonusID();
    for (int day = 1; day <= DailyBonusCfg::kDaysPerCycle; ++day) {
        for (const auto& [type, count] : cfg->getDailyBonusReward(day)) {
            rewards_[day].emplace(Reward::resolveType(type), count);
        }
    }
}

void DailyBonusData::updateDailyBonusNextTime() {
    if (lastClaimTime_ <= 0) return;
    // Midnight itself, not as far past it as the claim was past its whole second.
    const double claimSecond = std::floor(lastClaimTime_);
    const double localTime = claimSecond + static_cast<double>(timeZone_) * kSecondsPerHour;
    nextTime_ = claimSecond + kSecondsPerDay - std::fmod(localTime, kSecondsPerDay);
}

void DailyBonusData::code(Fields& fields) {
    fields.always(kCoderKey_DailyBonusTime, lastClaimTime_);
    fields.always(kCoderKey_DailyBonusIndex, index_);
    fields.always(kCoderKey_DailyBonusTimeZone, timeZone_);
    fields.always(kCoderKey_DailyBonusCount, claimCount_);
    fields.always(kCoderKey_DailyBonusID, bonusID_);
    fields.always(kCoderKey_MonthlyBonusDay, monthlyDay_);
    if (fields.isReading()) {
        rewards_ = decodeCycle(fields.coder()->decodeDictionaryForKey(kCoderKey_DailyBonusRewards));
        updateDailyBonusNextTime();
    } else if (!rewards_.empty()) {
        fields.coder()->encodeDictionaryForKey(encodeCycle(rewards_), kCoderKey_DailyBonusRewards);
    }
}

}  // namespace plumvale
