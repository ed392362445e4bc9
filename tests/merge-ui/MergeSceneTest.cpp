#include "engine/scene/Stage.h"
#include "host/player/Player.h"
#include "merge-ui/MergeBoardTest.h"
#include "merge/ui/MergeScreens.h"
#include "merge/ui/orders/MergeOrderLayer.h"
#include "merge/ui/scene/MergeGameLayer.h"
#include "ui/counters/MainBasePanel.h"

namespace plumvale {
namespace {

class MergeSceneTest : public MergeBoardTest {
protected:
    MergeGameLayer* showScene() {
        scene_ = MergeGameLayer::create();
        screen_ = scene_.get();
        Stage::replaceScene(LayerBoard::builtSceneWith(scene_));
        player::wait(0.6);
        board_ = scene_->getTilePageLayer();
        return scene_;
    }

    Retained<MergeGameLayer> scene_;
};

TEST_F(MergeSceneTest, Looks) {
    MergeScreens::add<merge_screen::OrderBar>(
        [](const merge_screen::OrderBar& bar) { return MergeOrderLayer::create(bar.page, bar.scale); });
    shootAtEveryShape("merge-scene", [this] { showScene(); });
}

TEST_F(MergeSceneTest, TheBoardTakesTouchesOnceTheChainHasRun) {
    clearBoard();
    putProducer(518, 4, 3, 4, 3);
    showScene();
    EXPECT_TRUE(scene_->isAutoPopupDone());
    EXPECT_TRUE(scene_->isLayerEnabled());
    const int energy = merge()->getEnergyData()->getNumReal();
    for (int tap = 0; tap < 4; ++tap) tapTile(4, 3);
    settle();
    EXPECT_EQ(merge()->getEnergyData()->getNumReal(), energy - 3);
    tapTile(4, 3);
    player::wait(0.3);
    EXPECT_NE(player::find(mergeText("MergeTip.Recharging")), nullptr);
}

TEST_F(MergeSceneTest, APinataPartyWhoseDialogCannotBeMadeLeavesTheBoardPlayable) {
    reachTownLevel(MergeConstant::kPinataPartyUnlockLevel);
    PinataPartyData* party = merge()->getPinataPartyData();
    party->checkActive();
    ASSERT_TRUE(party->canAutoShowMain());
    showScene();
    EXPECT_TRUE(scene_->isAutoPopupDone());
    EXPECT_TRUE(scene_->isLayerEnabled());
}

TEST_F(MergeSceneTest, BackLeadsToTheMapAtThePlayersSection) {
    int section = -1;
    SceneRouter::add<route::LevelMap>([&](const route::LevelMap& to) {
        section = to.sectionID;
        EXPECT_EQ(to.from, LayerType::MergeBoard);
        return Scene::create();
    });
    showScene();
    player::pressBack();
    player::wait(1);
    EXPECT_EQ(section, user()->getSectionID());
}

}  // namespace
}  // namespace plumvale
