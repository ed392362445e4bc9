/*
 * Checks the level object behind a play-test without any scene. Each test edits a record held by
 * the level manager, saves it where the file matters, and then creates a level by its ID and
 * resets it to deal the board. What the reset level shows is compared with the file, with an
 * earlier deal or with the player's data.
 */
#include <gtest/gtest.h>

#include "core/archive/VTPlistHelper.h"
#include "editor/Documents.h"
#include "engine/system/FileFaults.h"
#include "engine/system/Random.h"
#include "level-document/EditerLevel.h"
#include "level-document/EditerLevelManager.h"
#include "support/GameTest.h"

namespace plumvale {
namespace {

class PlayTest : public GameTest {
protected:
    // A failed assertion in here leaves only this helper; the calling test is marked as failed but
    // runs on.
    void save(EditerLevelCfg* level) { ASSERT_TRUE(EditerLevelManager::getInstance()->saveLevelCfg(level)); }
};

TEST_F(PlayTest, ItPlaysTheFileAsLastSavedNotTheOpenDocument) {
    EditerLevelCfg* open = EditerLevelManager::getInstance()->getLevelCfg(60);
    open->setMovesLimit(14);
    save(open);
    // This limit is never saved, so the file still says 14 while the open record says 99.
    open->setMovesLimit(99);
    Retained<EditerLevel> level = EditerLevel::createWithLevelID(60);
    level->reset();
    EXPECT_EQ(level->getRemainMoves(), 14);
    EXPECT_NE(level->getLevelCfg(), open);
}

TEST_F(PlayTest, ASeededLevelDealsTheSameBoardEveryTime) {
    EditerLevelCfg* open = EditerLevelManager::getInstance()->getLevelCfg(61);
    open->setRandomSeed(123456);
    save(open);
    Retained<EditerLevel> level = EditerLevel::createWithLevelID(61);
    level->reset();
    const std::string first = boardColors(*level);
    // Moves the shared generator on between the two deals. If the board depended on its state and
    // not on the level's seed, the second deal would differ.
    Random::shared().next();
    level->reset();
    EXPECT_EQ(boardColors(*level), first);

    // Without a seed each deal is one that a seed of the engine's generator repeats.
    EditerLevelManager::getInstance()->getLevelCfg(62);
    Retained<EditerLevel> unseeded = EditerLevel::createWithLevelID(62);
    Random::shared().seed(7);
    unseeded->reset();
    const std::string deal = boardColors(*unseeded);
    Random::shared().seed(7);
    unseeded->reset();
    EXPECT_EQ(boardColors(*unseeded), deal);
}

TEST_F(PlayTest, AWinRatesThePlayAndRecordsAndWritesNothing) {
    EditerLevelCfg* open = EditerLevelManager::getInstance()->getLevelCfg(1);
    open->setLevelStarScore(3, 500);
    save(open);
    const int currentLevel = user()->getCurrentLevelID();
    // Counted after the save above, which writes files itself, so that a later difference can only
    // come from the play.
    const std::size_t changes = FileFaults::steps().size();

    Retained<EditerLevel> level = EditerLevel::createWithLevelID(1);
    level->reset();
    // 600 points are past the 500 set for the third star.
    level->addScore(600);
    level->updateLevelStatus();
    EXPECT_EQ(level->getStar(), 3);
    EXPECT_EQ(user()->getCurrentLevelID(), currentLevel);
    EXPECT_FALSE(user()->getLevelWithID(1)->isPassed());
    EXPECT_EQ(FileFaults::steps().size(), changes);

    Retained<EditerChallengeLevel> challenge = EditerChallengeLevel::create(2, 4);
    ASSERT_TRUE(EditerLevelManager::getInstance()->saveChallengeLevelCfg(
        EditerLevelManager::getInstance()->getChallengeLevelCfg(2, 4)));
    const std::size_t saved = FileFaults::steps().size();
    challenge->reset();
    EXPECT_EQ(challenge->getChallengeID(), 2);
    EXPECT_EQ(challenge->getLevelID(), 4);
    challenge->updateLevelStatus();
    EXPECT_EQ(FileFaults::steps().size(), saved);
}

}  // namespace
}  // namespace plumvale
