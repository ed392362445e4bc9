/*
 * Runs one timed challenge after another. Opening one resets gifts, level, energy and window
 * together; wins then raise the current level, and failures drop it to the start of its stage. The
 * shown stage and the due gift are derived from the current level and the claimed gifts, not
 * stored. Reading a save ends by settling a level that was left unfinished.
 */
#include "liveops/modes/ChallengeLevelsData.h"

#include "core/events/EventNames.h"
#include "liveops/common/Lookup.h"
#include "liveops/common/Player.h"
#include "liveops/modes/ChallengeLevel.h"
#include "liveops/modes/ChallengeStages.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_ChallengeID[] = "1";
constexpr char kCoderKey_StartTime[] = "2";
constexpr char kCoderKey_EndTime[] = "3";
constexpr char kCoderKey_EnergyCount[] = "4";
constexpr char kCoderKey_EnergyRefillTime[] = "5";
constexpr char kCoderKey_CurrentLevelID[] = "6";
constexpr char kCoderKey_ClaimReward_1[] = "7";
constexpr char kCoderKey_ClaimReward_2[] = "8";
constexpr char kCoderKey_ClaimReward_3[] = "9";
constexpr char kCoderKey_NeedCostEnergy[] = "10";
constexpr char kCoderKey_LastLeaveTime[] = "11";
constexpr char kCoderKey_NextOpenTime[] = "12";
constexpr char kCoderKey_AutoPopReminder[] = "13";
constexpr char kCoderKey_FinishedChallenges[] = "14";
constexpr char kCoderKey_ServerNextOpenTime[] = "15";

constexpr int kEditionLength = 4 * kSecondsPerDay;
constexpr int kEditionPause = 3 * kSecondsPerDay;

// Keeps the first of each number in its place: 2, 1, 2 becomes 2, 1.
std::vector<int> withoutRepeats(const std::vector<int>& numbers) {
    std::vector<int> distinct;
    for (const int number : numbers) {
        if (!listHolds(distinct, number)) distinct.push_back(number);
    }
    return distinct;
}

}  // namespace

ChallengeLevelsData::ChallengeLevelsData()
    : EnergyMeter(kChallengeEnergyMaxCount, kChallengeEnergyTime, kCustomEvent_ChallengeEnergy),
      window_(kEditionLength, kEditionPause) {}

bool ChallengeLevelsData::checkNewChallengeLevels() {
    if (playerLevel() <= kChallengeLevelsUnlockLevel || !window_.isPauseOver() || getChallengeRemainSeconds() > 0)
        return false;
    openNewChallengeLevels(challengeID_ + 1);
    return true;
}

void ChallengeLevelsData::openNewChallengeLevels(int challengeID) {
    // Wraps after the last: with challenge 6 just over, the caller passes 7 and gets 1. A new
    // record holds 0, so its first challenge is 1.
    challengeID_ = challengeID > kMaxChallengeID ? 1 : challengeID;
    claimedGifts_ = {};
    currentLevelID_ = 1;
    fillEnergy();
    // The cached levels were built with the previous challenge's number; kept, they would be
    // handed out again by `getLevelWithID`.
    levels_.clear();
    window_.open();
    autoPopReminder_ = true;
    dataChanged();
}

int ChallengeLevelsData::getChallengeRemainSeconds() {
    return tracking(window_, [this] {
        window_.followClock();
        const int remain = window_.remainSeconds();
        // Forget an ended window, so that setting the clock back cannot revive it.
        if (remain == 0) window_.clear();
        return remain;
    });
}

ChallengeLevel* ChallengeLevelsData::getLevelWithID(int index) {
    if (index < 1 || index > kChallengeLevelCount) return nullptr;
    Retained<ChallengeLevel>& level = levels_[index];
    if (!level) level = ChallengeLevel::create(challengeID_, index);
    return level;
}

int ChallengeLevelsData::getShownStage() const {
    const int stage = challengeStageOf(currentLevelID_);
    // At level 4 with gift 1 unclaimed, the stage is 2 but the screen stays on 1. Claiming the
    // gift moves it to 2.
    const bool justReached = stage > 1 && currentLevelID_ == kFirstLevelOfStage[stage - 1];
    return justReached && !isGiftClaimed(stage - 1) ? stage - 1 : stage;
}

int ChallengeLevelsData::getDueGift() const {
    const int stage = getShownStage();
    // The level just past the shown stage: 4, 9 or 14. At level 9 with gift 2 unclaimed, the shown
    // stage is 2 and its end is 9, so gift 2 is due.
    const int end = stage == kChallengeStageCount ? kChallengeLevelCount + 1 : kFirstLevelOfStage[stage];
    return currentLevelID_ == end && !isGiftClaimed(stage) ? stage : 0;
}

bool ChallengeLevelsData::levelDidFailed() {
    // The fall to the checkpoint does not depend on the energy: it happens even when the call
    // below finds none to take.
    returnToCheckpoint();
    return costEnergy(1, true);
}

void ChallengeLevelsData::returnToCheckpoint() {
    assign(currentLevelID_, firstLevelInStage(currentLevelID_));
}

void ChallengeLevelsData::settleAbandonedLevel() {
    // Without a leave time there is no moment to reckon the cost from, so neither energy nor
    // progress is lost. Both marks are cleared below in either case, so one abandoned level is not
    // charged twice.
    if (needCostEnergy_ && lastLeaveTime_ > 0) {
        costEnergyEarlier(wholeSeconds(deviceNow() - lastLeaveTime_));
        returnToCheckpoint();
    }
    clearNeedCostEnergy();
    setLastLeaveTime(kNoTime);
}

void ChallengeLevelsData::code(Fields& fields) {
    // Replaces the initial 1 before the field is read. The bounds below admit -1, and
    // `challengeStageOf` counts it as stage 1.
    if (fields.isReading()) currentLevelID_ = -1;
    fields.bounded(kCoderKey_ChallengeID, challengeID_, 0, kMaxChallengeID);
    window_.codeAlways(fields, kCoderKey_StartTime, kCoderKey_EndTime);
    fields.count(kCoderKey_EnergyCount, energyCount_);
    fields.always(kCoderKey_EnergyRefillTime, energyRefillTime_);
    // One past the last once the challenge is played through, and -1 in a record that never saved one.
    fields.bounded(kCoderKey_CurrentLevelID, currentLevelID_, -1, kChallengeLevelCount + 1);
    fields.always(kCoderKey_ClaimReward_1, claimedGifts_[0]);
    fields.always(kCoderKey_ClaimReward_2, claimedGifts_[1]);
    fields.always(kCoderKey_ClaimReward_3, claimedGifts_[2]);
    fields.always(kCoderKey_NeedCostEnergy, needCostEnergy_);
    fields.always(kCoderKey_LastLeaveTime, lastLeaveTime_);
    fields.always(kCoderKey_NextOpenTime, window_.nextOpen.time);
    window_.nextOpen.codeOnServer(fields, kCoderKey_ServerNextOpenTime);
    fields.always(kCoderKey_AutoPopReminder, autoPopReminder_);
    fields.joined(kCoderKey_FinishedChallenges, finishedChallenges_, "_");
    if (!fields.isReading()) return;
    // Numbers such as 0 or 7 are dropped and reported as damage; repeats are dropped below without
    // a report.
    if (std::erase_if(finishedChallenges_, [](int id) { return id < 1 || id > kMaxChallengeID; }) > 0)
        fields.coder()->noteDamage(kCoderKey_FinishedChallenges, "names a challenge that the game lacks");

    finishedChallenges_ = withoutRepeats(finishedChallenges_);
    // Has to follow the fields above, since it works on the energy, level, mark and leave time
    // just read.
    settleAbandonedLevel();
}

}  // namespace plumvale
