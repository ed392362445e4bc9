#include "engine/scene/Stage.h"
#include "host/player/Player.h"
#include "merge-ui/MergeBoardTest.h"
#include "merge/guide/MergeGuideManager.h"
#include "merge/ui/MergeScreens.h"
#include "merge/ui/guide/MergeGuideLayer.h"
#include "merge/ui/scene/MergeGameLayer.h"
#include "ui/tips/GuideInfoNode.h"

namespace plumvale {
namespace {

class MergeGuideTest : public MergeBoardTest {
protected:
    void SetUp() override {
        MergeBoardTest::SetUp();
        MergeScreens::add<merge_screen::Guide>(
            [](const merge_screen::Guide& guide) { return MergeGuideLayer::create(guide.data, guide.scale); });
    }

    MergeGameLayer* showScene() {
        scene_ = MergeGameLayer::create();
        screen_ = scene_.get();
        Stage::replaceScene(LayerBoard::builtSceneWith(scene_));
        player::wait(1);
        board_ = scene_->getTilePageLayer();
        return scene_;
    }

    Retained<MergeGameLayer> scene_;
};

TEST_F(MergeGuideTest, ANewPlayerFinishesTheFirstTutorialByDoingWhatItShows) {
    showScene();
    ASSERT_TRUE(scene_->isGuiding());
    // Only the tiles that the step shows take a touch.
    dragTile(4, 2, 3, 2);
    player::wait(0.5);
    EXPECT_EQ(itemAt(4, 2), "1046_1");
    dragTile(5, 2, 4, 2);
    player::wait(1.2);
    EXPECT_EQ(itemAt(4, 2), "1046_2");

    const int energy = merge()->getEnergyData()->getNumReal();
    for (int tap = 0; tap < 3; ++tap) {
        tapTile(4, 3);
        player::wait(0.3);
    }
    player::wait(1);
    EXPECT_EQ(merge()->getEnergyData()->getNumReal(), energy - 2);
    ASSERT_TRUE(scene_->isGuiding());
    player::tap(screen_->center());
    player::wait(1);
    EXPECT_FALSE(scene_->isGuiding());
    EXPECT_TRUE(scene_->isLayerEnabled());
    EXPECT_FALSE(MergeGuideManager::sharedInstance()->checkGuide(MergeGuideID::FirstMerges));
}

TEST_F(MergeGuideTest, AStepWhoseItemIsMissingEndsTheTutorialAtOnce) {
    clearBoard();
    showScene();
    EXPECT_FALSE(scene_->isGuiding());
    EXPECT_FALSE(MergeGuideManager::sharedInstance()->checkGuide(MergeGuideID::FirstMerges));
}

TEST_F(MergeGuideTest, Looks) {
    shootAtEveryShape("merge-guide", [this] { showScene(); });
}

}  // namespace
}  // namespace plumvale
