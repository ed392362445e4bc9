/*
 * Plays the real level scene through the player helpers, while the routes out of it lead to bare
 * scenes that note their destination in leftFor_. play enters a level and keeps its layer weakly,
 * so awaitExit and awaitNewScene can tell that the scene is gone when layer_ is null. Moves end in
 * settle, which waits for the turn and checks the board.
 */
#include "support/LevelSceneTest.h"

#include "board/ItemLayer.h"
#include "core/text/Format.h"
#include "game/boosters/GameBoosterMenuItem.h"
#include "game/hud/GameBottomHubLayer.h"
#include "host/player/BoardCheck.h"

namespace plumvale {

// No three equal pieces line up at first. In the middle row, 1 1 2 1 3, swapping columns 3 and 2
// gives 1 1 1 2 3.
const std::vector<std::string> LevelSceneTest::kSmallBoard = {
    "2 3 4 5 6",  //
    "3 4 5 6 2",  //
    "1 1 2 1 3",  //
    "4 5 6 3 4",  //
    "5 6 3 4 5",
};

LevelSceneTest::LevelSceneTest() {
    // The registered factories keep this test's address, so they may run only while it lives.
    const auto bare = [this](std::string name) {
        leftFor_ = std::move(name);
        return LayerBoard::sceneWith(make<LayerBoard>());
    };
    SceneRouter::add<route::LevelMap>([=](const auto& to) { return bare(util::Format("map {0}", to.levelID)); });
    SceneRouter::add<route::Town>([=](const auto&) { return bare("town"); });
    SceneRouter::add<route::ChallengeLevels>(
        [=](const auto& to) { return bare(util::Format("challenge {0}", to.levelID)); });
    SceneRouter::add<route::UnlimitedLevels>([=](const auto&) { return bare("unlimited"); });
    SceneRouter::add<route::Dreamland>([=](const auto&) { return bare("dreamland"); });
    SceneRouter::add<route::LevelScene>(
        [](const auto& to) { return GameLayer::sceneWithLevel(to.level, to.boosters); });
}

Level* LevelSceneTest::currentLevelWith(std::string_view extraJson, const std::vector<std::string>& rows) {
    Level* level = user()->getCurrentLevel();
    level->setLevelCfg(LevelCfg::createWithCfg(levelFileFromRows(rows, extraJson)));
    return level;
}

void LevelSceneTest::play(Level* level, BoosterUseInfo* boosters) {
    // Forgets the last destination, so that awaitExit cannot report it for this level.
    leftFor_.clear();
    layer_ = player::enterLevel(level, boosters);
    ASSERT_NE(layer_.get(), nullptr);
    settle();
}

void LevelSceneTest::awaitNewScene() {
    // The old layer must be gone first, or the search could find it instead of the new one.
    ASSERT_TRUE(player::waitUntil([this] { return !layer_ && player::find<GameLayer>(); }));
    layer_ = player::find<GameLayer>();
    settle();
}

void LevelSceneTest::settle() {
    ASSERT_TRUE(player::awaitTurn(scene()));
    // The scene may have closed or ended during the wait; only a board still in play is checked.
    if (!layer_ || !scene().isWaitingForPlayer()) return;
    EXPECT_EQ(player::boardFaults(board()), std::vector<std::string>());
}

void LevelSceneTest::move(TilePoint from, TilePoint to) {
    player::swapCells(board(), from, to);
    settle();
}

void LevelSceneTest::tapBooster(BoosterType type) {
    const Node* button = scene().getBottomHubLayer()->getBoosterMenuItem(type);
    ASSERT_NE(button, nullptr);
    player::tap(*button);
    player::wait(1);
}

void LevelSceneTest::awaitDialog(std::string_view className) {
    const auto takesInput = [className] {
        const auto* dialog = dynamic_cast<AlertBoard*>(player::find(className));
        return dialog && dialog->isEnabled();
    };
    ASSERT_TRUE(player::waitUntil(takesInput, 120)) << "No " << className << " came";
}

std::string LevelSceneTest::awaitExit() {
    // ASSERT_TRUE needs a function that returns void, so this one records the failure and still
    // returns.
    EXPECT_TRUE(player::waitUntil([this] { return !layer_; }, 120)) << "The scene was never left";
    return leftFor_;
}

}  // namespace plumvale
