#include <gtest/gtest.h>

#include "app/config/DataConfig.h"
#include "editor/Documents.h"
#include "level-document/EditerLevelManager.h"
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

namespace plumvale {
namespace {

/// Every cell as the game reads it: its tile, its element, its walls and what lies over it.
std::vector<std::string> cellsOf(const LevelCfg& level) {
    std::vector<std::string> cells;
    for (TilePoint cell : rectanglePoints({0, 0}, level.getTileMapHeight(), level.getTileMapWidth())) {
        const int row = cell.getRow();
        const int col = cell.getCol();
        const TileDataCfg* tile = level.getTileDataCfgAt(row, col);
        const ElementDataCfg* element = level.getElementDataCfg(row, col);
        std::string text = (tile ? tile->createCfgString() : "-") + "/" + (element ? element->getDataCfg() : "-");
        for (TileDirection edge : {TileDirection::Up, TileDirection::Left}) {
            const TileWallCfg* wall = level.getTileWallCfg(edge, row, col);
            text += wall ? "/wall" + std::to_string(toInt(wall->getWallType())) + std::to_string(wall->getWallValue())
                         : "/";
        }
        for (bool covered : {level.getBlanketDataCfg(row, col) != nullptr, level.getTarpDataCfg(row, col) != nullptr,
                             level.getCofferDataCfg(row, col) != nullptr, level.getLouversDataCfg(row, col) != nullptr,
                             level.getPopsicleDataAt(row, col) != nullptr})
            text += covered ? "+" : ".";
        cells.push_back(text);
    }
    return cells;
}

TEST_F(ShippedLevels, SavedByTheEditorPlayTheSameBoard) {
    EditerLevelManager* store = EditerLevelManager::getInstance();
    for (int levelID = 1; levelID <= 100; ++levelID) {
        const ReleasePool pool;
        LevelCfg* played = DataConfig::shareInstance()->getLevelCfg(levelID);
        VTDictionary* written = store->getLevelCfg(levelID)->createLevelCfgDic();
        const LevelCfg* read = LevelCfg::createWithCfg(written);
        EXPECT_EQ(cellsOf(*read), cellsOf(*played)) << levelID;
        EXPECT_EQ(read->getMovesLimit(), played->getMovesLimit()) << levelID;
        // The writer counts the goals afresh from the board, which holds what each level asks for.
        for (const auto& [type, goal] : played->getLevelGoalCfgs()) {
            const LevelGoalCfg* written = read->getLevelGoalCfg(type);
            ASSERT_TRUE(written) << levelID;
            EXPECT_EQ(written->getCount(), goal->getCount()) << levelID << ", goal " << toInt(type);
        }
    }
}

}  // namespace
}  // namespace plumvale

namespace plumvale {
namespace {

/// Every shipped level asks for exactly what its board holds, so that opening one in the editor and play-testing it
/// unchanged saves the level that the game plays: the chests on the animal's way, the crates, the water of its buckets,
/// the carpet that honey jars can lay.
TEST_F(ShippedLevels, AskForWhatTheEditorFindsOnTheirBoards) {
    EditerLevelManager* store = EditerLevelManager::getInstance();
    std::string changed;
    int goals = 0;
    const auto check = [&](const std::string& name, EditerLevelCfg* document) {
        ASSERT_TRUE(document && document->isLoadFromBundle()) << name;
        std::map<GoalType, int> shipped;
        for (const auto& [type, goal] : document->getLevelGoalCfgs()) shipped[type] = goal->getCount();
        document->updateLevelGoals();
        for (const auto& [type, count] : shipped) {
            ++goals;
            const int derived = document->getLevelGoalCfg(type)->getCount();
            if (derived != count) {
                changed += name + " goal " + std::to_string(toInt(type)) + ": " + std::to_string(count) + " -> " +
                           std::to_string(derived) + "\n";
            }
        }
    };
    for (int levelID = 1; levelID <= kMaxLevelID; ++levelID) {
        const ReleasePool pool;
        check("level " + std::to_string(levelID), store->getLevelCfg(levelID));
    }
    for (int challenge = 1; challenge <= kMaxChallengeID; ++challenge) {
        for (int levelID = 1; levelID <= kChallengeLevelCount; ++levelID) {
            const ReleasePool pool;
            check("challenge " + std::to_string(challenge) + " level " + std::to_string(levelID),
                  store->getChallengeLevelCfg(challenge, levelID));
        }
    }
    EXPECT_GT(goals, kMaxLevelID);
    EXPECT_EQ(changed, "");
}

}  // namespace
}  // namespace plumvale
