#include <gtest/gtest.h>

#include "app/config/DataConfig.h"
#include "editor/Documents.h"
#include "editor/document/EditerLevelManager.h"
#include "support/GameTest.h"

namespace plumvale {
namespace {

class ShippedLevels : public GameTest {};

// The package holds a working copy of every level, so that the editor opens the levels that the game plays.
TEST_F(ShippedLevels, OpenInTheEditorAsTheGamePlaysThem) {
    EditerLevelManager* store = EditerLevelManager::getInstance();
    EXPECT_EQ(store->totalLevelCount(), kMaxLevelID);
    EXPECT_EQ(store->totalChallengeCount(), kMaxChallengeID);
    struct Case {
        EditerLevelCfg* document;
        LevelCfg* played;
    };
    DataConfig* config = DataConfig::shareInstance();
    for (const Case& c : {Case{store->getLevelCfg(31), config->getLevelCfg(31)},
                          Case{store->getLevelCfg(kMaxLevelID), config->getLevelCfg(kMaxLevelID)},
                          Case{store->getChallengeLevelCfg(3, kChallengeLevelCount),
                               config->getChallengeLevelCfg(3, kChallengeLevelCount)}}) {
        ASSERT_TRUE(c.document && c.played);
        EXPECT_TRUE(c.document->isLoadFromBundle());
        EXPECT_EQ(c.document->getMovesLimit(), c.played->getMovesLimit());
        EXPECT_EQ(c.document->getLevelGoalCfgs().size(), c.played->getLevelGoalCfgs().size());
        EXPECT_EQ(c.document->getElementDataCfgs().size(), c.played->getElementDataCfgs().size());
    }
}

}  // namespace
}  // namespace plumvale
