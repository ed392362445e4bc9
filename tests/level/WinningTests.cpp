/*
 * Plays levels to a win on the player's own records and checks what the win brings: stars, the
 * next level, chest stars, crowns, bonus coins, event rewards and piggy bank deposits. A play goes
 * through start, then a score and a status update, and often a relaunch, so that the expectations
 * read what was saved and not what was in memory. The last tests check booster unlocks and prices
 * from the configuration.
 */
#include <gtest/gtest.h>

#include "app/config/DataConfig.h"
#include "core/archive/VTCoder.h"
#include "level/boosters/Booster.h"
#include "liveops/bonuses/StarChestData.h"
#include "liveops/events/StarChallengeData.h"
#include "liveops/events/TreasureSeasonData.h"
#include "liveops/events/VaridAridData.h"
#include "liveops/sales/PiggyBankData.h"
#include "support/GameTest.h"
#include "support/Levels.h"

namespace plumvale {
namespace {

// The level file has no goals, so a status update is enough to win; score and moves left are the
// only things a test has to set. Stars come at 1,000, 2,000 and 3,000 points.
class Winning : public GameTest {
protected:
    /// The player's own record of the level, about to be played.
    static Level* start(int levelID, LevelDifficulty difficulty = LevelDifficulty::Normal) {
        LevelCfg* cfg = LevelCfg::createWithCfg(levelFileFromRows({"1 1 2 1"}, R"({"7": "1000,2000,3000"})"));
        cfg->setLevelDifficulty(difficulty);
        Level* level = user()->getLevelWithID(levelID);
        // The order counts: the bonuses are worked out from the configuration, difficulty
        // included, and the reset that begins the play keeps them.
        level->setLevelCfg(cfg);
        level->checkBonusReward();
        level->reset();
        return level;
    }

    /// The last move wins it, with no move left that the bonus time would turn into score.
    static void win(Level* level, int score) {
        level->consumeMoves(level->getRemainMoves());
        winWithMovesLeft(level, score);
    }

    static void winWithMovesLeft(Level* level, int score) {
        // The score goes in first, because the update settles the win with the score it finds.
        level->addScore(score);
        level->updateLevelStatus();
    }

    // Looks the level up anew, so it works after a relaunch. Key "1" is the level, "2" the most
    // stars and "3" the highest score.
    static std::string recordOf(int levelID) { return jsonOf(user()->getLevelWithID(levelID)->createLevelData()); }
};

TEST_F(Winning, TheFirstWinUnlocksTheNextLevelAndAReplayOnlyRaisesTheRecord) {
    win(start(1), 2500);
    relaunch();
    // 2,500 points lie between the second and the third mark, hence two stars.
    EXPECT_EQ(recordOf(1), R"({"1":1,"2":2,"3":2500})");
    EXPECT_EQ(user()->getCurrentLevelID(), 2);
    EXPECT_EQ(user()->getStarChestData()->getStars(), 2);

    win(start(1), 3100);
    relaunch();
    EXPECT_EQ(recordOf(1), R"({"1":1,"2":3,"3":3100})");
    EXPECT_EQ(user()->getCurrentLevelID(), 2);
    // The replay earned three stars, but the chest gets only the one beyond the record.
    EXPECT_EQ(user()->getStarChestData()->getStars(), 3);
    // The crown is from the first win; the replay brought none.
    EXPECT_EQ(user()->getVaridAridData()->getCrownCount(), 1);

    Level* poorReplay = start(1);
    win(poorReplay, 10);
    // A win gives one star even below the first mark.
    EXPECT_EQ(poorReplay->getStar(), 1);
    EXPECT_EQ(poorReplay->getNewStar(), 0);
    EXPECT_EQ(recordOf(1), R"({"1":1,"2":3,"3":3100})");
}

TEST_F(Winning, TheBonusTimeRaisesTheStarsOfAWinRecordedAsItsGoalsWereMetAndCountsEachStarOnce) {
    reachLevel(30);
    user()->setTestBonusCoins(TestBonusCoins::On);
    PiggyBankData* bank = user()->getPiggyBankData();
    // The bank has to be saving before the win, or there would be no deposit to look at.
    bank->checkActive();
    ASSERT_TRUE(bank->isSaving());
    const int chestStars = user()->getStarChestData()->getStars();
    const int bankCoins = bank->getSavedCoins();

    Level* level = start(30);
    // One star at 1,500; the bonus time then lifts the score to 3,100, past the third mark.
    win(level, 1500);
    EXPECT_EQ(user()->getCurrentLevelID(), 31);
    EXPECT_EQ(user()->getStarChestData()->getStars(), chestStars + 1);
    EXPECT_TRUE(level->checkBonusCoins()) << "the bonus time of the newest level pays, though the win moved on";

    level->addScore(1600);
    level->rateBonusTime();
    // Called twice to show that the second call adds nothing more to the chest or the bank.
    level->rateBonusTime();
    EXPECT_FALSE(level->checkBonusCoins());
    EXPECT_EQ(level->getStar(), 3);
    EXPECT_EQ(level->getNewStar(), 3);
    EXPECT_EQ(user()->getStarChestData()->getStars(), chestStars + 3);
    ASSERT_TRUE(level->getPiggyBankDeposit());
    // The deposit covers the whole win: it starts from the coins before it and is paid for three
    // stars at once, not for one and then two.
    EXPECT_EQ(level->getPiggyBankDeposit()->coinsBefore, bankCoins);
    EXPECT_EQ(level->getPiggyBankDeposit()->coinsAfter, bank->getSavedCoins());
    EXPECT_EQ(level->getPiggyBankDeposit()->collectCoins, bank->getAddCoins(3, LevelDifficulty::Normal));

    relaunch();
    EXPECT_EQ(user()->getLevelWithID(30)->getHighestStar(), 3);
    EXPECT_EQ(user()->getLevelWithID(30)->getHighestScore(), 3100);
    EXPECT_EQ(user()->getCurrentLevelID(), 31);
}

TEST_F(Winning, TheStarsThatTheMovesLeftAreSureToBringAreWonAndKeptWithTheWin) {
    // Each move left turns into a special worth 2,500 at least in the bonus time, which a player who leaves the app
    // in its banner never sees.
    struct Case {
        int movesLeft;
        int stars;
    };
    // The score is 8,135 and each move counts 2,500. Nine moves make 30,635, past the mark of
    // 29,000; eight make 28,135 and miss it. Four make 18,135, past 17,000; three make 15,635 and
    // miss it.
    const Case cases[] = {{9, 3}, {8, 2}, {4, 2}, {3, 1}, {0, 1}};
    // Each case plays the next level, so every win is a first one and all its stars are new to the
    // chest.
    for (int levelID = 1; const Case c : cases) {
        SCOPED_TRACE(c.movesLeft);
        Level* level = user()->getLevelWithID(levelID);
        level->setLevelCfg(
            LevelCfg::createWithCfg(levelFileFromRows({"1 1 2 1"}, R"({"2": 20, "7": "5000,17000,29000"})")));
        level->reset();
        level->consumeMoves(20 - c.movesLeft);
        const int chestStars = user()->getStarChestData()->getStars();
        winWithMovesLeft(level, 8135);
        EXPECT_EQ(level->getStar(), c.stars);
        relaunch();
        EXPECT_EQ(user()->getLevelWithID(levelID)->getHighestStar(), c.stars);
        EXPECT_EQ(user()->getLevelWithID(levelID)->getHighestScore(), 8135) << "the score is what was played";
        EXPECT_EQ(user()->getStarChestData()->getStars(), chestStars + c.stars);
        ++levelID;
    }
}

TEST_F(Winning, BonusCoinsAreForTheFirstWinOfPlayersInTheirTestGroup) {
    user()->setTestBonusCoins(TestBonusCoins::Off);
    EXPECT_FALSE(start(1)->checkBonusCoins());
    user()->setTestBonusCoins(TestBonusCoins::On);
    EXPECT_TRUE(start(1)->checkBonusCoins());
    win(start(1), 100);
    // The player is still in the group, but the level is already won.
    EXPECT_FALSE(start(1)->checkBonusCoins());
}

TEST_F(Winning, TheNewestLevelBringsEventRewardsByItsDifficulty) {
    EXPECT_EQ(start(1)->getBonusEnergy(), 0) << "the merge game is not open yet";
    reachLevel(100);
    TreasureSeasonData* season = user()->getTreasureSeasonData();
    // The season and the challenge must be running before a level is started, since the start is
    // what fixes its bonuses.
    season->checkNew();
    user()->getStarChallengeData()->checkActive();
    const auto bonusesOf = [](const Level* level) {
        return std::vector{level->getBonusStars(), level->getBonusCrowns(), level->getBonusMedals(),
                           level->getBonusEnergy()};
    };

    // Level 99 is no longer the newest, so it brings only the star, however hard it is.
    EXPECT_EQ(bonusesOf(start(99, LevelDifficulty::SuperHard)), (std::vector{1, 0, 0, 0}));
    // In the order of the lambda: stars, crowns, medals, energy.
    EXPECT_EQ(bonusesOf(start(100, LevelDifficulty::Hard)), (std::vector{1, 1, 2, 10}));

    // Only the first season, which an old save may still be in, doubles a first try.
    DataConfig::shareInstance()->parseTreasureSeasonConfig(dictionaryFromJson(R"({"1": [{"ID": 1, "Medals": 50}]})"));
    // Saves the running season, changes one key of the save and loads it back, which puts the
    // player into the first season.
    VTCoder oldSave;
    season->encodeWithCoder(&oldSave);
    oldSave.encodeIntForKey(1, "12");
    season->initWithCoder(&oldSave);
    // Three medals for a super hard level, doubled on the first try.
    EXPECT_EQ(start(100, LevelDifficulty::SuperHard)->getBonusMedals(), 6);

    // One try on record ends the doubling, and a full crown count leaves no crown to win. Medals
    // drop from 6 to 3 and crowns to 0.
    user()->addLevelTryTime(100);
    user()->getVaridAridData()->setCrownCount(kVaridArid_Levels * kVaridArid_Rewards);
    Level* level = start(100, LevelDifficulty::SuperHard);
    EXPECT_EQ(bonusesOf(level), (std::vector{1, 0, 3, 15}));
    win(level, 2000);
    EXPECT_EQ(season->getNewMedalCount(), 3);
    EXPECT_EQ(user()->getStarChallengeData()->getAddStars(), 2);
}

using ShippedBoosters = GameTest;

TEST_F(ShippedBoosters, ThePreBoostersUnlockTogetherAfterTheFirstLevel) {
    // One booster's level is used for all of them, so a booster that opens earlier or later fails
    // one of the two loops.
    const int unlockLevel = DataConfig::shareInstance()->getBoosterCfg(BoosterType::Rainbow)->getUnlockLevelID();
    reachLevel(unlockLevel - 1);
    for (BoosterType type : kPreBoosterTypes) EXPECT_TRUE(user()->getBoosterWithType(type)->isLocked());
    reachLevel(unlockLevel);
    for (BoosterType type : kPreBoosterTypes) EXPECT_FALSE(user()->getBoosterWithType(type)->isLocked());
}

TEST_F(ShippedBoosters, APackIsCheaperThanItsBoostersAndEachPlayOnCostsMore) {
    for (BoosterType type : kBoosterTypes) {
        const Booster* booster = Booster::createWithType(type);
        // Two cost exactly twice the price of one; the discount begins with three, and nine must
        // be cheaper than three packs of three.
        EXPECT_EQ(booster->getPriceForCount(2), 2 * booster->getPriceForCount(1));
        EXPECT_LT(booster->getPriceForCount(3), 3 * booster->getPriceForCount(1));
        EXPECT_LT(booster->getPriceForCount(9), 3 * booster->getPriceForCount(3));
    }
    // Starting from 0 also requires the first offer to cost something.
    int lastPrice = 0;
    for (int id = 1; id <= 5; ++id) {
        const ExtraBoosterCfg* offer = DataConfig::shareInstance()->getExtraBoosterCfg(id);
        // Stops the test here if an offer is missing, since the next line reads its price.
        ASSERT_TRUE(offer) << id;
        EXPECT_GT(offer->getPrice(), lastPrice);
        lastPrice = offer->getPrice();
    }
}

}  // namespace
}  // namespace plumvale
