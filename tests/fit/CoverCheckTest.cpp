// The check of what a tutorial or a dialog puts over the play, in the real level scene on the wide screen, where the
// level's bars leave the least room: where the game lays things out, nothing; moved over the play, each is found.

#include "app/user/UserData.h"
#include "board/ItemLayer.h"
#include "game/guide/GuideLayer.h"
#include "game/hud/GameTopHubLayer.h"
#include "game/scene/Tutorial.h"
#include "host/player/FitCheck.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "support/LevelSceneTest.h"
#include "ui/Kit.h"
#include "ui/tips/GuideInfoNode.h"

namespace plumvale {
namespace {

constexpr Size kWide{960, 1280};
/// Its tutorial shows chained fruit on a board that fills the wide screen from its bar of boosters to its top bar.
constexpr int kTallBoardTutorial = 12;

class CoverCheck : public LevelSceneTest {
protected:
    static int coversPlay() {
        const std::vector<player::Misplacement> found = player::findMisfits();
        return static_cast<int>(std::ranges::count(found, player::Misfit::CoversPlay, &player::Misplacement::kind));
    }

    /// Moves a node so that its middle is at a point of the world.
    static void moveTo(Node& node, Vec2 world) {
        node.setPosition(node.getParent()->toWorldTransform().inverse().apply(world));
    }

    Node& goals() const { return *scene().getTopHubLayer()->getGoalsBgSprite(); }
    Node& moves() const { return *scene().getTopHubLayer()->getMovesBgSprite(); }
};

TEST_F(CoverCheck, FindsATutorialsTextOverTheGoalsOrMovesAndItsSkipOnTheBoard) {
    setWindow(kWide);
    reachLevel(kTallBoardTutorial);
    play(user()->getCurrentLevel());
    player::wait(1.2);
    ASSERT_NE(scene().tutorial().getGuideLayer(), nullptr);
    EXPECT_EQ(coversPlay(), 0);

    auto* text = player::find<GuideInfoNode>();
    const Vec2 laidOut = text->getPosition();
    for (Node* bar : {&goals(), &moves()}) {
        moveTo(*text, bar->getWorldBox().center());
        EXPECT_EQ(coversPlay(), 1) << player::nameOf(*bar);
    }
    text->setPosition(laidOut);

    auto* skip = const_cast<Node*>(scene().tutorial().getGuideLayer()->getSkipMenuItem());
    moveTo(*skip, board().getTilePositionToWorldSpace(level().getScrollRow(), 4));
    EXPECT_EQ(coversPlay(), 1);
}

TEST_F(CoverCheck, TheTutorialsTextKeepsOffTheBoardBelowItOnTheWideScreenAndIsFoundOverALitCell) {
    // The way under the drinks and the drinks to bring down, the chained fruit, the coconuts and their neighbours: the
    // words speak of more cells than the steps light.
    setWindow(kWide);
    for (const auto& [levelID, steps] : {std::pair{11, 2}, {12, 1}, {13, 1}}) {
        reachLevel(levelID);
        play(user()->getCurrentLevel());
        for (int step = 1; step <= steps; ++step) {
            SCOPED_TRACE(testing::Message() << "level " << levelID << ", step " << step);
            player::wait(1.5);
            const Rect text = player::find<GuideInfoNode>()->getWorldBox();
            for (const TilePoint cell : level().getWindowCells()) {
                if (!level().checkTileValid(cell.getRow(), cell.getCol())) continue;
                const Vec2 middle = board().getTilePositionToWorldSpace(cell.getRow(), cell.getCol());
                const Size tile(board().getTileSize(), board().getTileSize());
                EXPECT_TRUE(text.intersection({middle - tile.center(), tile}).size.height <= 0)
                    << cell.getRow() << ", " << cell.getCol();
            }
            EXPECT_EQ(coversPlay(), 0);
            player::tap(View::size().center());
        }
    }
    // Over the drink that the step lights.
    reachLevel(11);
    play(user()->getCurrentLevel());
    player::wait(1.5);
    const TilePoint drink = scene().tutorial().getGuideLayer()->getGuideStep()->getMaskTilePoints().front();
    moveTo(*player::find<GuideInfoNode>(), board().getTilePositionToWorldSpace(drink.getRow(), drink.getCol()));
    EXPECT_EQ(coversPlay(), 1);
}

TEST_F(CoverCheck, FindsTheOffersCounterOverTheLevelsMovesButNotWhereItHangs) {
    setWindow(kWide);
    play(R"({"2": 1, "6": {"1": 99}})");
    move();
    awaitDialog("PlayOnAlert");
    player::wait(1);
    Node* counter = player::find("CoinStoreMenuItem");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(coversPlay(), 0);

    moveTo(*counter, moves().getWorldBox().center());
    EXPECT_EQ(coversPlay(), 1);
}

TEST_F(CoverCheck, TheBoosterShopInALevelHangsItsCounterBelowTheGoalsAndMovesAndClearOfItsTitle) {
    reachLevel(8);
    user()->costBooster(BoosterType::Hammer, 3, false);
    for (const Size shape : {Size{720, 1280}, Size{720, 1560}, kWide}) {
        SCOPED_TRACE(testing::Message() << shape.width << " x " << shape.height);
        setWindow(shape);
        play(R"({"2": 20, "6": {"1": 99}})");
        tapBooster(BoosterType::Hammer);
        awaitDialog("BuyBoosterAlert");
        player::wait(1);
        const std::vector<player::Misplacement> found = player::findMisfits();
        EXPECT_TRUE(found.empty()) << player::describe(found.front());
    }
}

}  // namespace
}  // namespace plumvale
