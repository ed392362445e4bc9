#include "level/Level.h"

#include "app/DataManager.h"
#include "app/records/RateData.h"
#include "app/save/SaveStep.h"
#include "app/user/PurchaseData.h"
#include "app/user/UserData.h"
#include "level/config/LevelCfg.h"
#include "level/goals/ScoreUtils.h"
#include "liveops/bonuses/StarChestData.h"
#include "liveops/bonuses/WinStreakData.h"
#include "liveops/common/Difficulty.h"
#include "liveops/events/StarChallengeData.h"
#include "liveops/events/TreasureSeasonData.h"
#include "liveops/events/VaridAridData.h"
#include "liveops/missions/MissionData.h"
#include "liveops/modes/UnlimitedLevelsData.h"
#include "liveops/race/RaceChallenge.h"
#include "liveops/sales/PiggyBankData.h"
#include "merge/MergeData.h"

namespace plumvale {
namespace {

constexpr int kSpecialOfferInterval = 50;
constexpr int kEnergyForNormalWin = 5;

int eventStarsForWin(UserData& user) {
    StarChallengeData* challenge = user.getStarChallengeData();
    return challenge && challenge->isActive() && !challenge->isCollectAll() ? 1 : 0;
}

int crownsForWin(UserData& user) {
    VaridAridData* rush = user.getVaridAridData();
    return rush && rush->getRemainSeconds() > 0 && rush->getCrownCount() < kVaridArid_Levels * kVaridArid_Rewards ? 1
                                                                                                                  : 0;
}

int medalsForWin(UserData& user, LevelDifficulty difficulty) {
    TreasureSeasonData* season = user.getTreasureSeasonData();
    if (!season || season->getRemainSeconds() < 1 || season->getRequiredMedals() < 1) return 0;
    const bool doubled = season->isDoubleMedalEnabled() && user.getCurrentLevelTryTime() < 1;
    return rewardFactor(difficulty) * (doubled ? 2 : 1);
}

int energyForWin(LevelDifficulty difficulty) {
    MergeData* merge = DataManager::currentMergeData();
    return merge && merge->isActive() ? kEnergyForNormalWin * rewardFactor(difficulty) : 0;
}

void countForMissions(UserData& user, MissionID mission, int amount) {
    MissionData* missions = user.getMissionData();
    if (missions && missions->isActive()) missions->collect(mission, amount);
}

}  // namespace

LevelDifficulty Level::difficulty() {
    const LevelCfg* cfg = getLevelCfg();
    return cfg ? cfg->getLevelDifficulty() : LevelDifficulty::Normal;
}

bool Level::isCurrentLevel() const {
    return levelID_ == DataManager::currentUser()->getCurrentLevelID();
}

bool Level::checkBonusCoins() const {
    if (bonusTimePending_) return winPaysBonusCoins_;
    return DataManager::currentUser()->getTestBonusCoins() != TestBonusCoins::Off && isCurrentLevel() &&
           firstPassLevel_;
}

void Level::checkBonusReward() {
    bonusCrowns_ = bonusMedals_ = bonusEnergy_ = bonusStars_ = 0;
    UserData& user = *DataManager::currentUser();
    if (levelType_ == LevelType::Unlimited) {
        const UnlimitedLevelsData* unlimited = user.getUnlimitedLevelsData();
        const bool isNewest = unlimited && unlimited->getCurrentLevelID() == levelID_;
        if (isNewest && !isPassed()) bonusEnergy_ = energyForWin(LevelDifficulty::Normal);
    }
    if (levelType_ != LevelType::Main) return;

    // Stars count on any level; the rest only for the first win of the newest.
    bonusStars_ = eventStarsForWin(user);
    if (!isCurrentLevel() || isPassed()) return;
    bonusCrowns_ = crownsForWin(user);
    bonusMedals_ = medalsForWin(user, difficulty());
    bonusEnergy_ = energyForWin(difficulty());
}

void Level::updateLevelStatus() {
    // All that the win changes is saved once, in the commit of the step under way, or of its own between steps.
    const SaveStep::Group group;
    winPaysBonusCoins_ = checkBonusCoins();
    const bool firstWin = isCurrentLevel() && firstPassLevel_;
    bonusTimePending_ = true;
    piggyBankDeposit_.reset();
    creditedStars_ = 0;
    // The bonus time turns each move left into a special worth this at least, so the stars that they bring are won
    // with the win; only what the specials' blasts add is given up by a player who leaves before it is over.
    levelStar_->assureScore(getScore() + getRemainMoves() * ScoreUtils::getMovesBonusScore());
    updateStar();
    creditNewStars();
    if (firstWin) creditFirstWin();
}

void Level::rateBonusTime() {
    if (!std::exchange(bonusTimePending_, false)) return;
    const SaveStep::Group group;
    updateStar();
    creditNewStars();
}

void Level::creditNewStars() {
    if (levelStar_->isNewHighestStar() || levelStar_->isNewHighestScore() || firstPassLevel_) {
        DataManager::currentUser()->saveLevelDataWithLevelID(levelID_);
    }
    const int stars = getNewStar() - creditedStars_;
    if (stars < 1) return;
    creditedStars_ += stars;

    UserData& user = *DataManager::currentUser();
    user.setNewStarLevelID(levelID_);
    if (StarChestData* chest = user.getStarChestData()) chest->addNewStars(stars);
    // The challenge keeps a win's stars in place of those still waiting for the hub: all that the win has brought.
    if (bonusStars_ > 0) user.getStarChallengeData()->collectStars(creditedStars_);
    countForMissions(user, MissionID::Stars, stars);
    // With the rest of the win, so that a kill finds the coins in the bank or the level not yet won.
    PiggyBankData* bank = user.getPiggyBankData();
    if (levelType_ == LevelType::Main && bank && bank->isSaving()) {
        const PiggyBankDeposit more = bank->deposit(stars, difficulty());
        piggyBankDeposit_ = piggyBankDeposit_ ? piggyBankDeposit_->joinedWith(more) : more;
    }
}

void Level::creditFirstWin() {
    UserData& user = *DataManager::currentUser();
    if (WinStreakData* streak = user.getWinStreakData()) streak->levelCompleted();
    if (RaceChallenge* race = user.getRaceChallenge(); race && race->isInRaceRound()) race->levelCompleted(false);
    user.unlockNextLevel();

    const bool bringsOffer = levelID_ % kSpecialOfferInterval == 0 || levelID_ == kSpecialOfferUnlockLevel;
    if (PurchaseData* purchases = user.getPurchaseData(); purchases && bringsOffer) purchases->checkNewSpecialOffer();
    if (VaridAridData* rush = user.getVaridAridData(); rush && bonusCrowns_ > 0) rush->addNewCrown(bonusCrowns_);
    if (TreasureSeasonData* season = user.getTreasureSeasonData(); season && bonusMedals_ > 0)
        season->addNewMedal(bonusMedals_);

    countForMissions(user, MissionID::LevelsWon, 1);
    if (difficulty() == LevelDifficulty::Hard) countForMissions(user, MissionID::HardLevelsWon, 1);
    if (difficulty() == LevelDifficulty::SuperHard) countForMissions(user, MissionID::SuperHardLevelsWon, 1);
    DataManager::sharedRateData()->incrementLevelCount(1);
}

}  // namespace plumvale
