/*
 * Moves the player through the levels: finishing one raises the current level, which in turn
 * unlocks the boosters that fall due there. The level under way is kept in `playing_` until it is
 * cleared, so that one left unfinished can be charged afterwards as a failure. Many steps compare
 * against `currentLevelID_`, and none here raises it past `kMaxLevelID`.
 */
#include "app/DataManager.h"
#include "app/records/RateData.h"
#include "app/save/SaveStep.h"
#include "app/user/UserData.h"
#include "core/values/VTRandom.h"
#include "level/Level.h"
#include "level/boosters/Booster.h"
#include "level/boosters/BoosterCfg.h"
#include "level/goals/LevelStar.h"
#include "liveops/bonuses/WinStreakData.h"
#include "liveops/events/VaridAridData.h"
#include "liveops/race/RaceChallenge.h"

namespace plumvale {
namespace {

constexpr int kLevelsBetweenBackups = 50;

}  // namespace

UserData::PlayingLevel::PlayingLevel() : type(LevelType::Main) {}

// The current level stays at the last one once that is passed, so the number alone cannot tell and
// the level itself is asked too.
bool UserData::isPassedAllLevels() {
    return currentLevelID_ >= kMaxLevelID && getLevelWithID(kMaxLevelID)->isPassed();
}

void UserData::addLevelTryTime(int id) {
    if (id == currentLevelID_ && !isPassedAllLevels()) assign(currentLevelTryTime_, heldCount(currentLevelTryTime_, 1));
}

void UserData::unlockNextLevel() {
    assign(currentLevelTryTime_, 0);
    if (currentLevelID_ >= kMaxLevelID) return;
    assign(currentLevelID_, currentLevelID_ + 1);
    unlockLevelID_ = currentLevelID_;
    for (const BoosterType type : kPreBoosterTypes) unlockBoosterIfDue(type);
    // Only these are noted in `unlockBoosterType_`; if two fall due at once, the later in the list
    // stays.
    for (const BoosterType type : kInLevelBoosterTypes) {
        if (unlockBoosterIfDue(type)) unlockBoosterType_ = type;
    }
}

bool UserData::unlockBoosterIfDue(BoosterType type) {
    Booster* booster = getBoosterWithType(type);
    const BoosterCfg* cfg = booster->getBoosterCfg();
    if (!cfg || !booster->isLocked() || currentLevelID_ < cfg->getUnlockLevelID()) return false;
    booster->unlock();
    return true;
}

void UserData::unlockAllLevels(int id) {
    constexpr int kLevelsForRatingPrompt = 30;
    DataManager::sharedRateData()->incrementLevelCount(kLevelsForRatingPrompt);
    assign(currentLevelTryTime_, 0);
    // An `id` of 31 makes level 30 the current one, and levels 1 to 30 get stars; an `id` of 1
    // still gives level 1 its stars.
    assign(currentLevelID_, std::clamp(id - 1, 1, kMaxLevelID));
    results_.erase();
    for (int passed = 1; passed <= currentLevelID_; ++passed) {
        getLevelWithID(passed)->getLevelStar()->setStar(VTRandom::randomIntBetween(1, 3));
    }
    saveAllLevelData();
    // May raise the current level again, so the boosters and the crowns, which depend on it, come
    // after.
    checkUnlockNewLevel();
    checkUnlockBooster();
    if (varidAridData_) {
        varidAridData_->setCrownCount(std::min(kVaridArid_Levels * kVaridArid_Rewards, currentLevelID_ - 1));
    }
    DataManager::saveDataManager();
}

void UserData::saveLevelDataWithLevelID(int id) {
    saveLevelDataWithIndex(getLevelFileIndex(id), id == kMaxLevelID || id % kLevelsBetweenBackups == 0);
}

void UserData::saveAllLevelData() {
    const SaveStep::Group group;
    for (int block = getLevelFileIndex(currentLevelID_); block >= 1; --block) saveLevelDataWithIndex(block, true);
}

void UserData::setPlayingLevel(LevelType type, int id) {
    PlayingLevel playing;
    playing.needCostLife = true;
    playing.since = deviceNow();
    playing.type = type;
    playing.id = id;
    assign(playing_, playing);
}

void UserData::clearPlayingLevel() {
    assign(playing_, {});
}

/// The level files are ahead of the user file when that has come back from its backup.
void UserData::checkUnlockNewLevel() {
    if (currentLevelID_ >= kMaxLevelID) return;
    if (const auto passed = results_.highestPassedFrom(currentLevelID_))
        assign(currentLevelID_, std::min(*passed + 1, kMaxLevelID));
}

void UserData::checkUnlockBooster() {
    for (const BoosterType type : kBoosterTypes) unlockBoosterIfDue(type);
}

void UserData::checkCostLife() {
    // Copied first, since clearing overwrites it. Clearing comes before the returns below, so that
    // none of them leaves the level standing.
    const PlayingLevel abandoned = playing_;
    clearPlayingLevel();
    if (!abandoned.needCostLife || abandoned.since <= 0) return;

    // Any longer ago, and the life would be back already.
    const int elapsed = wholeSeconds(deviceNow() - abandoned.since);
    // A clock set back makes the elapsed time zero or less, and then no life is taken.
    if (0 < elapsed && elapsed < kLifeRefillTime) {
        updateLifeRefillTime();
        const int max = getMaxLifeCount();
        if (!isUnlimitedLife()) tracking(lives_, [&] { lives_.costSince(elapsed, max); });
    }

    // The win streak takes the failure even where no life was charged, as under unlimited lives or
    // after a long absence.
    getWinStreakData()->levelFail();
    if (abandoned.id < 1) return;
    RaceChallenge* race = getRaceChallenge();
    if (race->isInRaceRound() && race->isRaceLevelEnabled(abandoned.type, abandoned.id)) race->levelFail(false);
}

}  // namespace plumvale
