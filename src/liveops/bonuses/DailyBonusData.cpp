#include "liveops/bonuses/DailyBonusData.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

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
/// What a save without the cycle's table reads it as.
constexpr int kNoTable = 0;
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

/// The random boosters of a day of a table that no booster read so far was drawn by, with their counts: each draws one
/// booster of the day.
using DrawsLeft = RewardCounts;

DrawsLeft drawsOf(const DailyBonusCfg& table, int day) {
    DrawsLeft draws;
    for (const auto& [kind, count] : table.getDailyBonusReward(day))
        if (isRandomBoosterReward(kind)) draws.emplace(kind, count);
    return draws;
}

/// The count of the draw that a booster of the day came from, which then draws no other: one of its own group where
/// that is left, since one that draws any may be another booster's. None where no draw left may give it.
int takeDrawOf(DrawsLeft& draws, RewardType booster) {
    auto draw = draws.find(groupDrawOf(booster));
    if (draw == draws.end() || !mayDraw(draw->first, booster))
        draw = std::ranges::find_if(draws, [&](const auto& left) { return mayDraw(left.first, booster); });
    if (draw == draws.end()) return 0;
    const int count = draw->second;
    draws.erase(draw);
    return count;
}

/// What a table gives of the kind on the day: a kind that it gives as itself, its own count; a booster, the count of
/// the random booster that drew it; none else.
int givenOn(const DailyBonusCfg& table, int day, RewardType type, DrawsLeft& draws) {
    if (const int own = lookUp(table.getDailyBonusReward(day), type); own > 0) return own;
    return isBoosterReward(type) ? takeDrawOf(draws, type) : 0;
}

constexpr char kNoDayGives[] = "holds a gift that no day gives";

/// What is wrong with a saved count where the day gives that many; nothing where it is that many.
std::string_view wrongCount(const Object* held, int given) {
    if (valueKindOf(held) != ValueKind::Number) return "holds a gift that is not a number";
    return static_cast<const VTNumber*>(held)->doubleValue() == given ? "" : "holds a gift beyond what its day gives";
}

/// A saved day's gifts read against one table's day, each at the count that the table gives, and what did not read so.
struct ReadDay {
    RewardCounts gifts;
    std::vector<std::string_view> damage;
    /// Whether a gift that the table does not give was left out.
    bool lostAGift = false;

    int paid() const {
        int paid = 0;
        for (const auto& [type, count] : gifts) paid += count;
        return paid;
    }
    /// Of two readings of a day, the one with less damage, then the one that pays less, comes first.
    std::pair<std::size_t, int> rank() const { return {damage.size(), paid()}; }
};

ReadDay readDay(const VTDictionary& counts, const DailyBonusCfg* table, int day) {
    ReadDay read;
    DrawsLeft draws = table ? drawsOf(*table, day) : DrawsLeft{};
    for (const auto& [typeKey, held] : counts) {
        const auto type = static_cast<RewardType>(VTString::intValue(typeKey));
        const int given = table ? givenOn(*table, day, type, draws) : 0;
        if (given == 0) {
            read.damage.emplace_back(kNoDayGives);
            read.lostAGift = true;
            continue;
        }
        if (const std::string_view wrong = wrongCount(held.get(), given); !wrong.empty()) read.damage.push_back(wrong);
        read.gifts[type] = given;
    }
    return read;
}

/// Where the save names no table (a version's that did not write it), a day is one that some table gives: it reads
/// against the table that it fits best, so that it holds no gift beside others that no one table gives with them.
ReadDay readAgainstTheBestTable(const VTDictionary& counts, int day) {
    ReadDay best = readDay(counts, nullptr, day);
    bool anyTable = false;
    for (int table = 1; table <= kAllTables; ++table) {
        const DailyBonusCfg* cfg = DataConfig::shareInstance()->getDailyBonusCfg(table);
        if (!cfg) continue;
        ReadDay read = readDay(counts, cfg, day);
        if (!anyTable || read.rank() < best.rank()) best = std::move(read);
        anyTable = true;
    }
    return best;
}

/// A cycle as it was read, and whether the save lost some of it: a day or a gift that did not read, or nothing where
/// the game writes at least one gift.
struct ReadCycle {
    std::map<int, RewardCounts> days;
    bool lostSome = false;
    /// The days read that lost one of their gifts.
    std::set<int> shortOfAGift;
};

/// A gift that its table does not give on its day is left out, and a count other than what it gives, or one that is no
/// number, is taken as the table's, as damage.
ReadCycle decodeCycle(const VTDictionary* days, const VTCoder& coder, const DailyBonusCfg* ownTable) {
    ReadCycle read;
    if (!days) return read;
    const auto lose = [&](std::string_view what) {
        if (!what.empty()) coder.noteDamage(kCoderKey_DailyBonusRewards, what);
        read.lostSome = true;
    };
    if (days->count() == 0) lose("");
    if (std::ssize(days->each<VTDictionary>()) != days->count()) lose("holds a day that is not an object");
    for (const auto& [dayKey, counts] : days->each<VTDictionary>()) {
        const int day = VTString::intValue(dayKey);
        if (counts->empty()) lose("");
        ReadDay gifts = ownTable ? readDay(*counts, ownTable, day) : readAgainstTheBestTable(*counts, day);
        for (const std::string_view what : gifts.damage) coder.noteDamage(kCoderKey_DailyBonusRewards, what);
        if (gifts.lostAGift) {
            read.lostSome = true;
            read.shortOfAGift.insert(day);
        }
        if (!gifts.gifts.empty()) read.days[day] = std::move(gifts.gifts);
    }
    return read;
}

/// The table's gifts of the day, with its random boosters drawn now. Of two gifts of one kind, the first stays.
RewardCounts drawnDay(const DailyBonusCfg& table, int day) {
    RewardCounts gifts;
    for (const auto& [type, count] : table.getDailyBonusReward(day)) gifts.emplace(Reward::resolveType(type), count);
    return gifts;
}

/// Gives a day that lost a gift what its table gives and the day no longer holds: a kind of the table's own that it
/// lacks, and each random booster that none of the day's boosters was drawn by, drawn now.
void completeDay(const DailyBonusCfg& table, int day, RewardCounts& gifts) {
    const RewardCounts given = table.getDailyBonusReward(day);
    DrawsLeft draws = drawsOf(table, day);
    for (const auto& [type, count] : gifts) {
        if (isBoosterReward(type) && lookUp(given, type) == 0) takeDrawOf(draws, type);
    }
    for (const auto& [type, count] : given) {
        if (!isRandomBoosterReward(type)) gifts.emplace(type, count);
    }
    for (const auto& [random, count] : draws) gifts.emplace(Reward::resolveType(random), count);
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
        if (RewardCounts gifts = drawnDay(*cfg, day); !gifts.empty()) rewards_[day] = std::move(gifts);
    }
}

void DailyBonusData::drawWhatTheCycleLost(const std::set<int>& daysShortOfAGift) {
    const DailyBonusCfg* cfg = DataConfig::shareInstance()->getDailyBonusCfg(bonusID_);
    if (!cfg) return;
    for (int day = 1; day <= DailyBonusCfg::kDaysPerCycle; ++day) {
        if (const auto kept = rewards_.find(day); kept != rewards_.end()) {
            if (daysShortOfAGift.contains(day)) completeDay(*cfg, day, kept->second);
        } else if (RewardCounts gifts = drawnDay(*cfg, day); !gifts.empty()) {
            rewards_[day] = std::move(gifts);
        }
    }
    dataChanged();
}

const DailyBonusCfg* DailyBonusData::readTable(const VTCoder& coder) {
    // A table that the field's bounds took the saved one to is none that the cycle was drawn from: it would hold the
    // cycle's gifts to another's.
    if (coder.decodeDoubleForKey(kCoderKey_DailyBonusID, kNoTable) != bonusID_) {
        bonusID_ = kNoTable;
        coder.noteDamage(kCoderKey_DailyBonusID, "names no table", std::to_string(kNoTable));
    }
    return DataConfig::shareInstance()->getDailyBonusCfg(bonusID_);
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
    fields.refuseBeforeAnyServer(kCoderKey_DailyBonusTime, lastClaimTime_);
    fields.bounded(kCoderKey_DailyBonusIndex, index_, 1, DailyBonusCfg::kDaysPerCycle + 1);
    fields.bounded(kCoderKey_DailyBonusTimeZone, timeZone_, -kHoursPerDay / 2, kHoursPerDay / 2);
    fields.count(kCoderKey_DailyBonusCount, claimCount_);
    fields.bounded(kCoderKey_DailyBonusID, bonusID_, kNoTable, kAllTables);
    fields.bounded(kCoderKey_MonthlyBonusDay, monthlyDay_, 0, kMonthlyGift_Day4);
    if (fields.isReading()) {
        const VTCoder& coder = *fields.coder();
        const DailyBonusCfg* table = readTable(coder);
        ReadCycle read = decodeCycle(coder.decodeDictionaryForKey(kCoderKey_DailyBonusRewards), coder, table);
        rewards_ = std::move(read.days);
        // A cycle that the save lost, in part or whole, is that of the table that it was drawn from: drawn again from a
        // table chosen anew, it could pay more than the cycle under way.
        if (read.lostSome || (coder.containsKey(kCoderKey_DailyBonusRewards) && rewards_.empty()))
            drawWhatTheCycleLost(read.shortOfAGift);
        updateDailyBonusNextTime();
    } else if (!rewards_.empty()) {
        fields.coder()->encodeDictionaryForKey(encodeCycle(rewards_), kCoderKey_DailyBonusRewards);
    }
}

}  // namespace plumvale
