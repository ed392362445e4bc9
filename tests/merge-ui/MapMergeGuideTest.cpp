/*
 * Shows the level map one level past the merge unlock, where the map's merge tutorial lifts the
 * merge button, and checks three ways out of it: a tap on the button, an end from code and a tap
 * elsewhere. The tests begin with enterMap, which returns once the guide layer is on stage, and
 * then compare where the button hangs afterwards with the bottom panel it belongs to.
 */
#include "engine/scene/Stage.h"
#include "host/player/Player.h"
#include "hub/buttons/NavigationButtons.h"
#include "hub/map/MainMenuLayer.h"
#include "merge-ui/guide/MapMergeGuide.h"
#include "merge-ui/guide/MergeGuideLayer.h"
#include "merge/MergeConstants.h"
#include "merge/guide/MergeGuideManager.h"
#include "support/UiTest.h"
#include "ui/screen/SceneRouter.h"
#include "ui/widgets/UIPanel.h"

namespace plumvale {
namespace {

class MapMergeGuideTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        HubEntry::add(makeMapMergeGuideEntry);
        // An empty scene stands in for the merge board, so the button's route can be counted
        // without building that screen.
        SceneRouter::add<route::MergeBoard>([this](const route::MergeBoard&) {
            ++boardsOpened_;
            return Scene::create();
        });
        reachLevel(kMergeUnlockLevel + 1);
    }

    MainMenuLayer* enterMap() {
        map_ = MainMenuLayer::createWithLevelID(LayerType::None, kMergeUnlockLevel + 1);
        // The inherited screen pointer has to follow the map, since the base class and the picture
        // run work on it.
        screen_ = map_.get();
        Stage::replaceScene(LayerBoard::builtSceneWith(map_));
        EXPECT_TRUE(player::waitUntil([] { return player::find<MergeGuideLayer>() != nullptr; }, 10));
        player::wait(1);
        return map_;
    }

    Retained<MainMenuLayer> map_;
    int boardsOpened_ = 0;
};

TEST_F(MapMergeGuideTest, AtTheLevelThatOpensItTheMergeButtonIsLiftedAndLeadsToTheBoard) {
    enterMap();
    MergeMenuItem* button = map_->getMergeMenuItem();
    const MergeGuideLayer* guide = player::find<MergeGuideLayer>();
    ASSERT_NE(guide->getMaskMergeItem(), nullptr);
    const auto hand = guide->getHandStroke();
    ASSERT_TRUE(hand) << "the text says to tap here: the hand shows where";
    // The hand's stroke is in the guide's own coordinates, so it is turned into world space before
    // it is compared with the button's world box.
    EXPECT_TRUE(button->getWorldBox().contains(guide->toWorld(hand->from)));
    player::tap(*button);
    player::wait(1);
    EXPECT_EQ(boardsOpened_, 1);
    // Two parents up is the bottom panel again: the button has gone home even though its tap left
    // for another scene.
    EXPECT_EQ(button->getParent()->getParent(), map_->getBottomUIPanel());
    EXPECT_EQ(MergeGuideManager::sharedInstance()->checkGuide(MergeGuideID::MergeButton), nullptr);
}

TEST_F(MapMergeGuideTest, ATutorialThatEndsWhileTheButtonIsLiftedPutsItBackFirst) {
    enterMap();
    MergeMenuItem* button = map_->getMergeMenuItem();
    player::find<MergeGuideLayer>()->endGuide();
    player::wait(1);
    EXPECT_EQ(player::find<MergeGuideLayer>(), nullptr);
    // Stops here if the button was left without a parent, because the next line reads through it.
    ASSERT_NE(button->getParent(), nullptr);
    EXPECT_EQ(button->getParent()->getParent(), map_->getBottomUIPanel());
    EXPECT_TRUE(button->isShown());
}

TEST_F(MapMergeGuideTest, ATapElsewhereLetsTheMapGoOn) {
    enterMap();
    player::tap(map_->center());
    EXPECT_TRUE(player::waitUntil([this] { return map_->isAutoPopupDone() && map_->isLayerEnabled(); }, 10));
    EXPECT_EQ(player::find<MergeGuideLayer>(), nullptr);
    EXPECT_EQ(boardsOpened_, 0);
    EXPECT_EQ(map_->getMergeMenuItem()->getParent()->getParent(), map_->getBottomUIPanel());
}

TEST_F(MapMergeGuideTest, Looks) {
    shootAtEveryShape("merge-map-guide", [this] { enterMap(); });
}

}  // namespace
}  // namespace plumvale
