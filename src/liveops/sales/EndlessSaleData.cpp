/*
 * Runs a chain of free and paid cells, taken one after the other until the week ends.
 * checkActive() opens a sale when isDue() allows it, and active() copies the configured chain into
 * rewards_ and unlocks the first cell. From then on index_ drives everything: a purchase marks the
 * cell it points to, and claimReward() pays that cell, moves the index on and unlocks the next.
 * The sale closes when the index passes the last cell, or through checkFinished() once the time is
 * over and nothing is owed.
 */
#include "liveops/sales/EndlessSaleData.h"

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/save/FileConfig.h"
#include "app/user/UserData.h"
#include "core/time/VTDate.h"
#include "liveops/ABTestData.h"
#include "liveops/common/EventWeek.h"
#include "liveops/common/Lookup.h"
#include "liveops/common/Player.h"
#include "liveops/common/SavedDomains.h"
#include "liveops/sales/EndlessTreasureData.h"
#include "platform/remote/FirebaseConfig.h"

namespace plumvale {
namespace {

// These strings name the fields in the save. A changed one no longer finds the value in existing
// saves, and a reused one would read another field's value.
constexpr char kCoderKey_EndlessSaleType[] = "1";
constexpr char kCoderKey_EndlessSaleID[] = "2";
constexpr char kCoderKey_BeginDate[] = "3";
constexpr char kCoderKey_EndDate[] = "4";
constexpr char kCoderKey_Index[] = "5";
constexpr char kCoderKey_Rewards[] = "6";
constexpr char kCoderKey_Finished[] = "7";
constexpr char kCoderKey_AutoShowTime[] = "8";
constexpr char kCoderKey_NextOpenDate[] = "9";
constexpr char kCoderKey_DidPurchased[] = "10";
constexpr char kCoderKey_ServerNextOpenDate[] = "11";

// The two chains take turns. The first sale draws 1 or 2, the numbers of SixCells and ThreeCells,
// so the cast depends on the numbering of the enum. A value outside the enum gives None, on which
// checkActive() opens nothing.
EndlessSaleType typeAfter(EndlessSaleType last) {
    switch (last) {
        case EndlessSaleType::None: return static_cast<EndlessSaleType>(VTRandom::randomIntBetween(1, 2));
        case EndlessSaleType::SixCells: return EndlessSaleType::ThreeCells;
        case EndlessSaleType::ThreeCells: return EndlessSaleType::SixCells;
    }
    return EndlessSaleType::None;
}

EndlessSaleID todaysArt(EndlessSaleType type) {
    if (type == EndlessSaleType::SixCells) return EndlessSaleID::SixCells;
    const VTDate now;
    // The upper bound is a midnight, so the day it names is already outside, apart from its first
    // instant.
    const bool isMayFestival =
        now >= VTDate::create(2025, 5, 5, 0, 0, 0) && now <= VTDate::create(2025, 5, 19, 0, 0, 0);
    return isMayFestival ? EndlessSaleID::ThreeCellsMay : EndlessSaleID::ThreeCells;
}

}  // namespace

EndlessSaleData::EndlessSaleData() : Coded(FileConfig::kDataFileName_EndlessSale) {}

void EndlessSaleData::checkActive() {
    if (!isDue()) return;
    const EndlessSaleType type = typeAfter(endlessSaleType_);
    if (type != EndlessSaleType::None) active(type, todaysArt(type));
}

bool EndlessSaleData::isDue() {
    UserData* user = DataManager::currentUser();
    // An expired sale that is not yet finished still counts as active and holds back the next one.
    // The level must exceed the limit: with 45, level 46 is the first to qualify.
    return !isActive() && !user->getEndlessTreasureData()->isEnable() && FirebaseConfig::isIAPSpecialOfferEnable() &&
           playerLevel() > kEndlessSaleUnlockLevel && user->getABTestData()->getABTest3() == ABTestTag::EndlessSale &&
           nextOpenDate_.isDue(kSecondsPerWeek);
}

void EndlessSaleData::active(EndlessSaleType type, EndlessSaleID id) {
    endlessSaleType_ = type;
    endlessSaleID_ = id;
    window_.open(deviceNow(), getEventEndTime(Weekday::Sunday));
    // Takes its value from the window, which therefore has to be opened first.
    nextOpenDate_.set(window_.end);
    finished_ = didPurchased_ = false;
    index_ = 1;
    autoShowTime_ = kNoTime;

    DataConfig* config = DataConfig::shareInstance();
    const auto& chain =
        type == EndlessSaleType::SixCells ? config->getEndlessSaleRewards_6X() : config->getEndlessSaleRewards_3X();
    rewards_.clear();
    for (const auto& [index, cell] : chain) {
        // The cells are new objects, so purchase, claim and unlock marks of the previous sale do
        // not carry over.
        rewards_[index] = EndlessSaleReward::create(index, cell->getProductID(), cell->getRewards());
    }
    // Needs rewards_ to be filled: before that the lookup finds no cell and the first one would
    // stay locked.
    unlockReward(index_);
    dataChanged();
}

bool EndlessSaleData::isActive() {
    if (finished_ || !window_.isSet()) return false;
    if (window_.followClock()) dataChanged();
    return true;
}

void EndlessSaleData::checkFinished() {
    // For a player who never bought, the list of leftovers is empty and the sale closes as soon as
    // it expires. A buyer with leftovers keeps it open until they are dealt with.
    if (isActive() && isExpired() && getUnclaimedRewards().empty()) didFinished();
}

EndlessSaleReward* EndlessSaleData::getReward(int index) const {
    return lookUp(rewards_, index);
}

void EndlessSaleData::unlockReward(int index) {
    EndlessSaleReward* cell = getReward(index);
    if (!cell) return;
    cell->didUnlocked();
    dataChanged();
}

void EndlessSaleData::didPurchased() {
    if (!isActive()) return;
    EndlessSaleReward* cell = getCurrentReward();
    if (cell && !cell->isFree()) cell->didPurchased();
    // Set even if the current cell is free or absent, because it stands for the whole sale: it
    // changes the bonus tag in claimReward() and opens the leftovers in getUnclaimedRewards().
    didPurchased_ = true;
    dataChanged();
}

void EndlessSaleData::claimReward() {
    // After the last claim the index stands one past the chain, so a repeated call pays nothing.
    if (index_ > getMaxIndex()) return;
    // A gap in the chain pays nothing and is stepped over.
    if (EndlessSaleReward* cell = getCurrentReward()) {
        cell->didClaimed();
        DataManager::currentUser()->claimRewards(
            cell->getRewards(), didPurchased_ ? TACoinBonus::Purchase : TACoinBonus::EndlessSaleFree, false);
    }
    // In a chain of three cells, claiming the third raises index_ to 4 and finishes the sale.
    if (++index_ > getMaxIndex()) {
        finished_ = true;
    } else {
        unlockReward(index_);
    }
    dataChanged();
    // Saves right after the payment, so that the credited rewards and the moved index are stored
    // together.
    DataManager::saveUserData();
}

RewardList EndlessSaleData::getUnclaimedRewards() const {
    return didPurchased_ ? sortedByType(rewardsWithoutPaying(rewards_, index_)) : RewardList();
}

void EndlessSaleData::code(Fields& fields) {
    fields.known(kCoderKey_EndlessSaleType, endlessSaleType_,
                 oneOf({EndlessSaleType::None, EndlessSaleType::SixCells, EndlessSaleType::ThreeCells}),
                 EndlessSaleType::None, EndlessSaleType::None);
    using enum EndlessSaleID;
    fields.known(kCoderKey_EndlessSaleID, endlessSaleID_, oneOf({None, SixCells, ThreeCells, ThreeCellsMay}), None,
                 None);
    window_.code(fields, kCoderKey_BeginDate, kCoderKey_EndDate);
    // One past the last cell once the chain is claimed.
    fields.bounded(kCoderKey_Index, index_, 1, EndlessSaleReward::lastIndex() + 1, 1);
    // Each cell is filed under its own index, which getIndex supplies.
    fields.records(kCoderKey_Rewards, rewards_, &EndlessSaleReward::getIndex);
    fields.flag(kCoderKey_Finished, finished_);
    fields.positive(kCoderKey_AutoShowTime, autoShowTime_);
    fields.positive(kCoderKey_NextOpenDate, nextOpenDate_.time);
    nextOpenDate_.codeOnServer(fields, kCoderKey_ServerNextOpenDate);
    fields.flag(kCoderKey_DidPurchased, didPurchased_);
}

}  // namespace plumvale
