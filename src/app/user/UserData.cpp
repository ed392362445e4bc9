/*
 * Ties together the records that make up the player's saved state. Some are created with this
 * object and reported through `trackedParts`; others stay null until their getter loads them from
 * their own files. `saveExtraFiles` is the counterpart of those getters and passes on only what is
 * already in memory. The launch methods keep one server timestamp, from which the welcome-back
 * reward is decided.
 */
#include "app/user/UserData.h"

#include "app/user/AdData.h"
#include "app/user/ProfileData.h"
#include "app/user/PurchaseData.h"
#include "level/boosters/Booster.h"
#include "liveops/ABTestData.h"
#include "liveops/bonuses/DailyBonusData.h"
#include "liveops/bonuses/StarChestData.h"
#include "liveops/bonuses/WinStreakData.h"
#include "liveops/common/TimeWindow.h"
#include "liveops/events/StarChallengeData.h"
#include "liveops/events/SubmarineData.h"
#include "liveops/events/TreasureSeasonData.h"
#include "liveops/events/VaridAridData.h"
#include "liveops/missions/MissionData.h"
#include "liveops/modes/ChallengeLevelsData.h"
#include "liveops/modes/DreamlandData.h"
#include "liveops/modes/UnlimitedLevelsData.h"
#include "liveops/race/RaceChallenge.h"
#include "liveops/sales/EndlessSaleData.h"
#include "liveops/sales/EndlessTreasureData.h"
#include "liveops/sales/PiggyBankData.h"
#include "merge/MergeData.h"
#include "merge/MergeItemCollection.h"
#include "merge/guide/MergeGuideManager.h"
#include "town/TownData.h"
#include "town/TownLevel.h"

namespace plumvale {
namespace {

constexpr int kWelcomeBackRewardDays = 7;
constexpr int kWelcomeBackUnlockLevel = 31;
/// Nobody is lured back to a game that they have nearly finished.
constexpr int kWelcomeBackLevelsLeft = 100;

}  // namespace

// These records belong to the user file, so they exist from the start, and their getters can
// return them without loading anything. A record added here also belongs in `trackedParts`.
UserData::UserData()
    : purchaseData_(make<PurchaseData>()),
      dailyBonusData_(make<DailyBonusData>()),
      starChestData_(make<StarChestData>()),
      varidAridData_(make<VaridAridData>()),
      treasureSeasonData_(make<TreasureSeasonData>()),
      challengeLevelsData_(make<ChallengeLevelsData>()),
      unlimitedLevelsData_(make<UnlimitedLevelsData>()),
      dreamlandData_(make<DreamlandData>()),
      abTestData_(make<ABTestData>()) {}

// Without a server time the answer is no. The distance to the last level is absolute, so a player
// one level past the end is at distance 1 and gets no reward.
bool UserData::checkWelcomeBackReward() const {
    const std::optional<double> now = serverNow();
    return now && lastLaunchTime_ > 0 && currentLevelID_ >= kWelcomeBackUnlockLevel &&
           std::abs(kMaxLevelID - currentLevelID_) >= kWelcomeBackLevelsLeft &&
           wholeSeconds(*now - lastLaunchTime_) >= kWelcomeBackRewardDays * kSecondsPerDay;
}

void UserData::didLaunched() {
    const std::optional<double> now = serverNow();
    // Overwriting the time shrinks the gap to nothing, which is why the reward has to be checked
    // first. Later launches on the same day leave it alone, so absence counts from the first one:
    // after launches on Monday at 9:00 and 21:00, the seven days are over the next Monday at 9:00.
    if (now && (lastLaunchTime_ <= 0 || !isSameDay(lastLaunchTime_, *now))) assign(lastLaunchTime_, *now);
}

void UserData::updateLastPlayingTime() {
    // Uses the device clock, so unlike the launch time it can be recorded without waiting for the
    // server.
    challengeLevelsData_->setLastLeaveTime(deviceNow());
}

RaceChallenge* UserData::getRaceChallenge() {
    return loadOnce(raceChallenge_);
}

MergeData* UserData::getMergeData() {
    return loadOnce(mergeData_);
}

TownData* UserData::getTownData() {
    return loadOnce(townData_);
}

SubmarineData* UserData::getSubmarineData() {
    return loadOnce(submarineData_);
}

AdData* UserData::getAdData() {
    return loadOnce(adData_);
}

WinStreakData* UserData::getWinStreakData() {
    return loadOnce(winStreakData_);
}

ProfileData* UserData::getProfileData() {
    return loadOnce(profileData_);
}

EndlessTreasureData* UserData::getEndlessTreasureData() {
    return loadOnce(endlessTreasureData_);
}

StarChallengeData* UserData::getStarChallengeData() {
    return loadOnce(starChallengeData_);
}

MissionData* UserData::getMissionData() {
    return loadOnce(missionData_);
}

PiggyBankData* UserData::getPiggyBankData() {
    return loadOnce(piggyBankData_);
}

EndlessSaleData* UserData::getEndlessSaleData() {
    return loadOnce(endlessSaleData_);
}

std::vector<TrackedRecord*> UserData::trackedParts() const {
    // Built anew on each call, so boosters added since the last one are included. The pointers are
    // borrowed from the members that retain them.
    std::vector<TrackedRecord*> parts = {purchaseData_,        dailyBonusData_,     starChestData_,
                                         varidAridData_,       treasureSeasonData_, challengeLevelsData_,
                                         unlimitedLevelsData_, dreamlandData_,      abTestData_};
    for (const auto& [type, booster] : boosters_) parts.push_back(booster.get());
    return parts;
}

int UserData::getCurrentTownLevel() {
    // The first call may load the town record from its file.
    return getTownData()->getTownLevel()->getLevel();
}

void UserData::saveExtraFiles() {
    results_.saveUnsaved(currentLevelID_);
    // Lists the fields, not the getters, since a getter would load a file merely to save it. A new
    // record with its own file has to be added here.
    saveLoaded({raceChallenge_, townData_, submarineData_, adData_, winStreakData_, profileData_, endlessTreasureData_,
                starChallengeData_, missionData_, piggyBankData_, endlessSaleData_});
    // The purchase record itself is part of the user file; this call covers only the sales that it
    // holds.
    purchaseData_->saveExtraFiles();
    MergeItemCollection::sharedInstance()->save();
    // Its changes save at once: this writes what its reading left stale, and retries a failed write.
    saveLoaded({MergeGuideManager::loaded()});
    // The three records below are reached through the merge data, so without this test a player
    // who never opened it would cause a null dereference.
    if (mergeData_) {
        saveLoaded({mergeData_, mergeData_->getEnergySaleData(), mergeData_->getEnergyBoostData(),
                    mergeData_->getPinataPartyData()});
    }
}

}  // namespace plumvale
