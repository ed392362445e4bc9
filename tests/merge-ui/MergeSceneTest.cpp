#include "engine/scene/Stage.h"
#include "host/player/Player.h"
#include "merge-ui/MergeBoardTest.h"
#include "merge/ui/MergeScreens.h"
#include "merge/ui/orders/MergeOrderLayer.h"
#include "merge/ui/panel/MergeItemInfoButtons.h"
#include "merge/ui/panel/MergeItemInfoPanel.h"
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

TEST_F(MergeSceneTest, ASaleIsUndoneFromThePanelAndCannotBeRepeatedMeanwhile) {
    clearBoard();
    put("1046|7", 3, 3);
    MergeItemData* box = put("201|1", 0, 0);
    box->getBoxData()->unlock();
    page()->setUnlockingBoxItem(box);
    showScene();
    const int cash = merge()->getCashData()->getNumReal();
    tapTile(3, 3);
    EXPECT_NE(player::find("+12"), nullptr);
    player::tap(*player::find<MergeSellButton>());
    player::wait(0.5);
    EXPECT_EQ(merge()->getCashData()->getNumReal(), cash + 12);
    EXPECT_EQ(itemAt(3, 3), "");
    EXPECT_NE(player::find("-12"), nullptr);

    // The box elsewhere finishes opening, and the panel is asked to redraw: it still offers the undo, not the sale.
    skip(600);
    player::wait(0.5);
    EXPECT_EQ(player::find<MergeSellButton>(), nullptr);
    player::tap(*player::find<MergeCancelButton>());
    settle();
    EXPECT_EQ(merge()->getCashData()->getNumReal(), cash);
    EXPECT_EQ(itemAt(3, 3), "1046_7");
    EXPECT_NE(player::find(mergeText("ItemInfoPanel.Info")), nullptr);
}

TEST_F(MergeSceneTest, ThePanelLooks) {
    clearBoard();
    put("1046|7", 3, 3);
    put("201|1", 0, 0);
    put("1046|3|6_2", 5, 5);
    shootAtEveryShape("merge-panel-sell", [this] {
        showScene();
        tapTile(3, 3);
    });
    shootAtEveryShape("merge-panel-box", [this] {
        showScene();
        tapTile(0, 0);
    });
    shootAtEveryShape("merge-panel-undo", [this] {
        put("1046|7", 3, 3);
        showScene();
        tapTile(3, 3);
        player::tap(*player::find<MergeSellButton>());
        player::wait(0.5);
    });
}

}  // namespace
}  // namespace plumvale
