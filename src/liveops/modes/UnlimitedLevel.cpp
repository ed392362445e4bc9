/*
 * Builds a level from a main level's settings and carries it to and from saved data. A level is
 * filled either by `create` or from a saved dictionary, and both routes set the same four fields.
 * Its settings are derived from those fields on first request and then kept, while the save holds
 * the fields alone. A finished level reports to the win streak, the race and the mode's record.
 */
#include "liveops/modes/UnlimitedLevel.h"

#include <algorithm>

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/user/UserData.h"
#include "engine/base/Log.h"
#include "level/config/LevelCfg.h"
#include "liveops/bonuses/WinStreakData.h"
#include "liveops/modes/UnlimitedLevelsData.h"
#include "liveops/race/RaceChallenge.h"

namespace plumvale {
namespace {

constexpr char kCoderKeyUnlimitedLevel_UnlimitedID[] = "a";
constexpr char kCoderKeyUnlimitedLevel_LevelID[] = "b";
constexpr char kCoderKeyUnlimitedLevel_MainLevelID[] = "c";
constexpr char kCoderKeyUnlimitedLevel_Moves[] = "d";
// Must name each key that `createLevelData` writes, or the key check would reject the class's own
// data.
constexpr const char* kOwnKeys[] = {kCoderKeyUnlimitedLevel_UnlimitedID, kCoderKeyUnlimitedLevel_LevelID,
                                    kCoderKeyUnlimitedLevel_MainLevelID, kCoderKeyUnlimitedLevel_Moves};

}  // namespace

UnlimitedLevel* UnlimitedLevel::create(int edition, int index, int mainLevelID, int moveAdjust) {
    auto* level = make<UnlimitedLevel>();
    level->unlimitedID_ = edition;
    level->levelID_ = index;
    level->mainLevelID_ = mainLevelID;
    level->moveAdjust_ = moveAdjust;
    return level;
}

UnlimitedLevel* UnlimitedLevel::createWithLevelData(const VTDictionary* data) {
    if (!data) return nullptr;
    auto* level = make<UnlimitedLevel>();
    level->initWithData(data);
    return level;
}

void UnlimitedLevel::initWithData(const VTDictionary* data) {
    unlimitedID_ = VTDictionary::tryToGetIntValue(data, kCoderKeyUnlimitedLevel_UnlimitedID, 1);
    levelID_ = VTDictionary::tryToGetIntValue(data, kCoderKeyUnlimitedLevel_LevelID, 1);
    mainLevelID_ = VTDictionary::tryToGetIntValue(data, kCoderKeyUnlimitedLevel_MainLevelID, 1);
    moveAdjust_ = VTDictionary::tryToGetIntValue(data, kCoderKeyUnlimitedLevel_Moves);
}

bool UnlimitedLevel::holdsOnlyItsOwnKeys(const VTDictionary& data) {
    // Counts the own keys present and compares that with the size: three own keys and a foreign
    // one give 3 against 4 and fail. A missing own key still passes, since `initWithData` reads a
    // default for it.
    return std::ranges::count_if(kOwnKeys, [&](const char* key) { return data.contains(key); }) == data.count();
}

VTDictionary* UnlimitedLevel::createLevelData() const {
    VTDictionary* data = VTDictionary::create();
    data->setValueForKey(unlimitedID_, kCoderKeyUnlimitedLevel_UnlimitedID);
    data->setValueForKey(levelID_, kCoderKeyUnlimitedLevel_LevelID);
    data->setValueForKey(mainLevelID_, kCoderKeyUnlimitedLevel_MainLevelID);
    data->setValueForKey(moveAdjust_, kCoderKeyUnlimitedLevel_Moves);
    return data;
}

std::string UnlimitedLevel::getLevelIDString() const {
    return formatText("UnlimitedLevel_%d_%d", unlimitedID_, levelID_);
}

LevelCfg* UnlimitedLevel::getLevelCfg() {
    if (levelCfg_) return levelCfg_;
    const LevelCfg* original = DataConfig::shareInstance()->getLevelCfg(mainLevelID_);
    // A main level without settings falls back to level 1; null comes back only if that one is
    // absent too.
    if (!original) original = DataConfig::shareInstance()->getLevelCfg(1);
    if (!original) return nullptr;

    // The changes below go to a copy, so the main level keeps its own type, id and moves.
    levelCfg_ = original->copy();
    levelCfg_->setLevelType(LevelType::Unlimited);
    levelCfg_->setLevelID(levelID_);
    // At least one move remains: a limit of 20 adjusted by -25 gives 1, not -5.
    levelCfg_->setMovesLimit(std::max(levelCfg_->getMovesLimit() + moveAdjust_, 1));
    levelCfg_->clearGuide();
    levelCfg_->setLevelDifficulty(LevelDifficulty::Normal);
    return levelCfg_;
}

void UnlimitedLevel::updateLevelStatus() {
    UserData* user = DataManager::currentUser();
    UnlimitedLevelsData* mode = user->getUnlimitedLevelsData();
    // `levelDidFinished` moves the current id on, so this test has to come first. A second report
    // of the same win then stops here and is not counted twice.
    if (levelID_ != mode->getCurrentLevelID()) return;

    user->getWinStreakData()->levelCompleted();
    if (RaceChallenge* race = user->getRaceChallenge(); race->isInRaceRound()) race->levelCompleted(false);
    mode->levelDidFinished(levelID_);
    DataManager::saveUserData();
}

}  // namespace plumvale
