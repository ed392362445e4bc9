#include "app/config/DataConfig.h"
#include "board/ItemLayer.h"
#include "engine/system/Files.h"
#include "game/guide/GuideLayer.h"
#include "game/guide/MaskOutline.h"
#include "game/hud/GameBottomHubLayer.h"
#include "game/hud/GameTopHubLayer.h"
#include "game/scene/Tutorial.h"
#include "level/boosters/Booster.h"

#include "support/LevelSceneTest.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

class TutorialTest : public LevelSceneTest {
protected:
    GuideLayer* guide() const { return scene().tutorial().getGuideLayer(); }

    void followToTheEnd(const std::string& shotName) {
        for (int turn = 0; turn < 20 && guide(); ++turn) {
            player::wait(1.2);
            shoot(util::Format("{0}-{1}", shotName, guide()->getGuideStep()->getStepID()));
            player::takeTurn(scene());
            settle();
        }
        EXPECT_EQ(guide(), nullptr);
    }
};

TEST_F(TutorialTest, OnlyTheShownMoveIsAcceptedUntilItIsSkipped) {
    play(user()->getCurrentLevel());
    ASSERT_NE(guide(), nullptr);
    const std::string start = player::boardText(board());
    for (const TilePoint cell : level().getWindowCells()) {
        for (const TilePoint other : {cell + TilePoint{0, 1}, cell + TilePoint{1, 0}}) {
            if (!guide()->canTouchAt(cell) || !guide()->canTouchAt(other)) move(cell, other);
        }
    }
    player::pressBack();
    EXPECT_EQ(player::boardText(board()), start);

    tap(gameText("Guide.Skip"));
    player::takeTurn(scene());
    settle();
    EXPECT_EQ(level().getConsumeMoves(), 1);
}

TEST_F(TutorialTest, EveryTutorialCanBeFollowedAndLeavesTheHudAsItWas) {
    for (int levelID = 1; levelID <= 100; ++levelID) {
        SCOPED_TRACE(levelID);
        reachLevel(levelID);
        if (!user()->getCurrentLevel()->getLevelCfg()->isGuide()) continue;
        play(user()->getCurrentLevel());
        followToTheEnd(util::Format("guide-{0}", levelID));

        EXPECT_TRUE(scene().isGameStarted());
        EXPECT_EQ(scene().getTopHubLayer()->getGoalsBgSprite()->getParent(), scene().getTopHubLayer());
        EXPECT_EQ(scene().getTopHubLayer()->getMovesBgSprite()->getParent(), scene().getTopHubLayer());
        for (const BoosterType type : {BoosterType::Hammer, BoosterType::Sledgehammer, BoosterType::Swap}) {
            EXPECT_NE(scene().getBottomHubLayer()->getBoosterMenuItem(type), nullptr);
            const Booster& stock = *user()->getBoosterWithType(type);
            EXPECT_EQ(stock.getCount(), stock.isLocked() ? 0 : 3) << "The tutorial's booster is free";
        }
    }
}

TEST_F(TutorialTest, AGuideThatIsMissingOrHasNoFirstStepDoesNotHoldUpTheLevel) {
    const TemporaryFolder overlay;
    overlay.write("Config/Guide/Guide_2000.plist",
                  "<plist><dict><key>GuideID</key><integer>2000</integer></dict></plist>");
    std::vector<std::string> folders = Files::searchPaths();
    folders.insert(folders.begin(), overlay.path());
    Files::setSearchPaths(folders);
    ASSERT_NE(DataConfig::shareInstance()->getGuideCfg(2000), nullptr);

    for (const int levelID : {2000, 2001}) {
        Level* guided = user()->getLevelWithID(levelID);
        guided->setLevelCfg(LevelCfg::createWithCfg(levelFileFromRows(kSmallBoard, R"({"5": true, "6": {"1": 99}})")));
        play(guided);
        move();
        EXPECT_EQ(level().getConsumeMoves(), 1);
    }
}

TEST(MaskOutline, RunsClockwiseRoundTheFirstGroup) {
    const struct {
        TilePoints tiles;
        TilePoints outline;
    } cases[] = {
        {{}, {}},
        {{{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}, {0, 0}}},
        {{{1, 1}, {0, 0}}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}},
    };
    for (const auto& [tiles, outline] : cases) EXPECT_EQ(calculateMaskLineArea(tiles), outline);

    const TilePoints middleFirst{{1, 1}, {0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
    EXPECT_EQ(calculateMaskLineArea(middleFirst).size(), 13u);
}

}  // namespace
}  // namespace plumvale
