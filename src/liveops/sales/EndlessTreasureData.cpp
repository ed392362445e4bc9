/*
 * Runs timed editions of a fifty-step chain of free and paid treasures. checkNew() opens an
 * edition when time, level, remote switch and test group all allow it, and claimReward() then
 * moves rewardID_ forward one step at a time. That number is the only record of what has been
 * claimed: the save holds it and the ids of the bought steps, and loading rebuilds each step from
 * the configuration and these two. When the time runs out, checkFinished() tells the caller to
 * offer what is left.
 */
#include "liveops/sales/EndlessTreasureData.h"

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/save/FileConfig.h"
#include "app/user/UserData.h"
#include "liveops/ABTestData.h"
#include "liveops/common/Lookup.h"
#include "liveops/common/Player.h"
#include "liveops/common/SavedDomains.h"
#include "platform/analytics/TAManager.h"
#include "platform/analytics/TANames.h"
#include "platform/remote/FirebaseConfig.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_StartTime[] = "1";
constexpr char kCoderKey_EndTime[] = "2";
constexpr char kCoderKey_NextOpenTime[] = "3";
constexpr char kCoderKey_Finished[] = "4";
constexpr char kCoderKey_AutoPopReminder[] = "5";
constexpr char kCoderKey_OpenIndex[] = "6";
constexpr char kCoderKey_RewardID[] = "7";
constexpr char kCoderKey_Purchase[] = "8";
constexpr char kCoderKey_NextOpenLevel[] = "9";
constexpr char kCoderKey_ServerNextOpenTime[] = "10";

constexpr int kEditionLength = 5 * kSecondsPerDay;
constexpr int kEditionPause = 10 * kSecondsPerDay;
// An edition opened at level 46 sets the next limit to 96, and as the level must exceed it,
// another can open from level 97.
constexpr int kLevelsBetweenEditions = 50;
constexpr int kStepsToEarnLeftovers = 2;

}  // namespace

EndlessTreasureData::EndlessTreasureData()
    : Coded(FileConfig::kDataFileName_EndlessTreasure), window_(kEditionLength, kEditionPause) {
    initRewards();
}

void EndlessTreasureData::initRewards() {
    // Replaces the steps with unmarked ones. A step pointer fetched earlier no longer belongs to
    // the map.
    rewards_.clear();
    for (const auto& [id, step] : DataConfig::shareInstance()->getEndlessTreasureRewards()) {
        rewards_[id] = make<EndlessTreasureReward>(id, step->getProductID(), step->getRewards());
    }
}

bool EndlessTreasureData::checkNew() {
    // The remaining time is asked for first, which also brings the window in line with the clock
    // before the pause is tested.
    if (getRemainSeconds() > 0 || playerLevel() <= nextOpenLevel_ || !window_.isPauseOver()) return false;
    if (!FirebaseConfig::isIAPSpecialOfferEnable()) return false;
    // This test group gets the endless sale instead, which in turn opens for no other group.
    if (DataManager::currentUser()->getABTestData()->getABTest3() == ABTestTag::EndlessSale) return false;
    openNew();
    return true;
}

void EndlessTreasureData::openNew() {
    openIndex_ = heldCount(openIndex_, 1);
    window_.open();
    finished_ = false;
    autoPopReminder_ = true;
    nextOpenLevel_ = playerLevel() + kLevelsBetweenEditions;
    rewardID_ = 1;
    initRewards();
    dataChanged();
    // Comes after openIndex_ has been updated, so that the report carries the number of the new
    // edition.
    event(0);
}

int EndlessTreasureData::getRemainSeconds() {
    // A plain query can thus change the record, when the window has to follow the clock.
    if (window_.followClock()) dataChanged();
    return window_.remainSeconds();
}

bool EndlessTreasureData::checkFinished() {
    if (!window_.isSet() || getRemainSeconds() > 0 || finished_) return false;
    // Up to step 50 something is left to offer. At 51 everything has been claimed, so the edition
    // closes here and the caller is told that there is nothing to do.
    if (rewardID_ <= kStepCount) return true;
    markFinished();
    return false;
}

EndlessTreasureReward* EndlessTreasureData::getReward(int id) const {
    return lookUp(rewards_, id);
}

void EndlessTreasureData::didPurchased() {
    EndlessTreasureReward* step = getCurrentReward();
    // A screen left open sells past the end of the time, and what it sells must be had: only a closed edition ignores
    // a purchase.
    if (finished_ || !step || step->isFree()) return;
    // The step stays the current one: only claimReward() moves rewardID_ on.
    step->didPurchased();
    dataChanged();
}

void EndlessTreasureData::claimReward() {
    if (rewardID_ > kStepCount) return;
    if (EndlessTreasureReward* step = getCurrentReward()) {
        step->didClaimed();
        // Only steps that carry a product are reported; free ones pass without an event.
        if (step->getProductID() != IAPProductID::None) event(step->getID());
    }
    // Claiming step 50 raises rewardID_ to 51 and closes the edition, even with time left. An id
    // without a step is passed over in the same way.
    if (++rewardID_ > kStepCount) finished_ = true;
    dataChanged();
}

RewardList EndlessTreasureData::getUnclaimedRewards() const {
    // Leftovers are owed from rewardID_ 3 on, that is, once two steps have been claimed.
    return rewardID_ > kStepsToEarnLeftovers ? rewardsWithoutPaying(rewards_, rewardID_) : RewardList();
}

void EndlessTreasureData::event(int treasureID) const {
    TAManager::event(ta_event::kEndlessTreasure, {{ta_parameter::kOpenIndex, std::to_string(openIndex_)},
                                                  {ta_parameter::kUserLevel, std::to_string(playerLevel())},
                                                  {"treasure_id", std::to_string(treasureID)}});
}

void EndlessTreasureData::code(Fields& fields) {
    // A record from an older user save is read over the one from the file, and replaces all of it.
    if (fields.isReading()) nextOpenLevel_ = kEndlessTreasureUnlockLevel;
    window_.code(fields, kCoderKey_StartTime, kCoderKey_EndTime);
    fields.value(kCoderKey_NextOpenTime, window_.nextOpen.time, kNoTime);
    window_.nextOpen.codeOnServer(fields, kCoderKey_ServerNextOpenTime);
    fields.value(kCoderKey_Finished, finished_);
    fields.value(kCoderKey_AutoPopReminder, autoPopReminder_);
    fields.count(kCoderKey_OpenIndex, openIndex_, 0);
    // One past the last step once the treasure is claimed.
    fields.bounded(kCoderKey_RewardID, rewardID_, 1, kStepCount + 1, 1);
    boundedPositive(fields, kCoderKey_NextOpenLevel, nextOpenLevel_, 0, kMostCount);
    // Has to follow the reading of rewardID_, from which readSteps() derives the claimed steps.
    if (fields.isReading()) {
        readSteps(*fields.coder());
    } else {
        writePurchases(*fields.coder());
    }
}

void EndlessTreasureData::writePurchases(VTCoder& coder) const {
    std::vector<std::string> bought;
    for (const auto& [id, step] : rewards_) {
        if (step->isPurchased()) bought.push_back(std::to_string(id));
    }
    // With nothing bought the key is left out, and readSteps() takes its absence as an empty list.
    if (!bought.empty()) coder.encodeListForKey(bought, kCoderKey_Purchase);
}

void EndlessTreasureData::readSteps(const VTCoder& coder) {
    const VTArray* saved = coder.decodeArrayForKey(kCoderKey_Purchase);
    std::vector<int> bought;
    if (saved) {
        const std::vector<VTString*> ids = saved->each<VTString>();
        // A shorter list than the saved array means that some entries were not texts. This is
        // noted as damage, and the remaining ids are still used.
        if (std::ssize(ids) != saved->count())
            coder.noteDamage(kCoderKey_Purchase, "holds something other than a text");
        for (const VTString* id : ids) bought.push_back(id->intValue());
    }
    // Reading goes on after the note. An id that no configured step has simply matches nothing in
    // the loop below.
    if (!std::ranges::all_of(bought, [](int id) { return id >= 1 && id <= kStepCount; }))
        coder.noteDamage(kCoderKey_Purchase, "names a step that the treasure lacks");
    initRewards();
    for (const auto& [id, step] : rewards_) {
        // With rewardID_ 4 and steps 2 and 4 bought, steps 1 to 3 become claimed and 2 and 4
        // purchased, so step 4 is paid for and still waits to be claimed.
        if (listHolds(bought, id)) step->didPurchased();
        if (id < rewardID_) step->didClaimed();
    }
}

}  // namespace plumvale
