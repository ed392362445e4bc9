/*
 * Plays the first merge tutorial on the whole merge screen: a drag that merges two items, taps on
 * a producer, and a last step that points at the hand-in button of an order. The tests follow it
 * from several sides: what a step lets through, what its hand asks for, where its text sits on
 * different screen shapes, and how it ends. Steps run in a fixed order, so later ones are reached
 * by repeating the earlier moves, with waits between them for the board to finish.
 */
#include "engine/scene/Stage.h"
#include "host/player/Player.h"
#include "merge-ui/MergeBoardTest.h"
#include "merge-ui/MergeScreens.h"
#include "merge-ui/guide/MergeGuideLayer.h"
#include "merge-ui/orders/MergeOrderContainer.h"
#include "merge-ui/orders/MergeOrderLayer.h"
#include "merge-ui/orders/MergeOrderPanel.h"
#include "merge-ui/scene/MergeGameLayer.h"
#include "merge/guide/MergeGuideData.h"
#include "merge/guide/MergeGuideManager.h"
#include "merge/orders/MergeOrderManager.h"
#include "ui/tips/GuideInfoNode.h"

namespace plumvale {
namespace {

class MergeGuideTest : public MergeSceneFixture {
protected:
    void SetUp() override {
        MergeBoardTest::SetUp();
        // The scene makes its guide and its order bar through these registrations, so they must be
        // in place before showScene.
        MergeScreens::add<merge_screen::Guide>(
            [](const merge_screen::Guide& guide) { return MergeGuideLayer::create(guide.data, guide.scale); });
        MergeScreens::add<merge_screen::OrderBar>(
            [](const merge_screen::OrderBar& bar) { return MergeOrderLayer::create(bar.page, bar.scale); });
    }

    /// The first tutorial's merge, which fills the first order, and the orchard's two fruit.
    void mergeAndTapTheOrchard() {
        // Two items of level 1 become one of level 2 on tile 4, 2, which is the item the first
        // order wants.
        dragTile(5, 2, 4, 2);
        player::wait(1.2);
        // Three taps for two fruit, since the first one selects the orchard without producing.
        for (int tap = 0; tap < 3; ++tap) {
            tapTile(4, 3);
            player::wait(0.3);
        }
        player::wait(1);
    }

    /// The text's box, which holds the dog beside it, leaves the order card and the tiles that the step shows in sight.
    void expectTextLeavesInSight() const {
        const MergeGuideLayer& guide = *scene_->getGuideLayer();
        const Rect text = player::find<GuideInfoNode>()->getWorldBox();
        EXPECT_FALSE(text.intersects(firstOrderCard()->getWorldBox()));
        // The holes are in the guide's coordinates and the text's box is in world space, so each
        // hole is transformed before the two are compared.
        for (const Rect& hole : guide.getMaskRects())
            EXPECT_FALSE(text.intersects(guide.toWorldTransform().applyToRect(hole)));
    }

    MergeOrderPanel* firstOrderCard() const {
        // Looked up anew at each call by the front order's id. Once that order is handed in, the
        // front is another order or none, so a test that needs the same card keeps the pointer.
        return scene_->getOrderLayer()->getOrderPanel(
            merge()->getOrderManager()->getOrderDatas().front()->getOrderID());
    }
};

TEST_F(MergeGuideTest, ANewPlayerFinishesTheFirstTutorialByDoingWhatItShows) {
    showScene();
    ASSERT_TRUE(scene_->isGuiding());
    // Only the tiles that the step shows take a touch.
    dragTile(4, 2, 3, 2);
    player::wait(0.5);
    // The drag from a shown tile to one outside the step moved nothing: the item is still on its
    // tile at level 1.
    EXPECT_EQ(itemAt(4, 2), "1046_1");
    dragTile(5, 2, 4, 2);
    player::wait(1.2);
    EXPECT_EQ(itemAt(4, 2), "1046_2");

    // As the step says: a tap selects the orchard, and two more grow a fruit each for one energy each.
    const MergeGuideData* run = scene_->getGuideLayer()->getGuideData();
    EXPECT_EQ(run->currentStepCfg()->getGuideContentKey(), "MergeGuide_1_2");
    const int energy = merge()->getEnergyData()->getNumReal();
    const std::size_t items = page()->getItemDatas().size();
    for (int tap = 0; tap < 3; ++tap) {
        // Read before each tap, so a step that moved on after the first fruit would be caught
        // here.
        EXPECT_EQ(run->currentStepCfg()->getGuideContentKey(), "MergeGuide_1_2") << "before tap " << tap;
        tapTile(4, 3);
        player::wait(0.3);
        // The tap index is also the number of fruit so far: after taps 0, 1 and 2 the energy is
        // down by 0, 1 and 2.
        EXPECT_EQ(merge()->getEnergyData()->getNumReal(), energy - tap) << "after tap " << tap;
        // The item count rises by the same 0, 1 and 2, so a fruit that was paid for but never
        // placed would show.
        EXPECT_EQ(page()->getItemDatas().size(), items + tap) << "after tap " << tap;
    }
    player::wait(1);
    ASSERT_TRUE(scene_->isGuiding());
    EXPECT_EQ(run->currentStepCfg()->getGuideContentKey(), "MergeGuide_1_3");
    // The last step goes on at a tap away from its button too, and here that ends the tutorial
    // without handing in the order.
    player::tap(screen_->center());
    player::wait(1);
    EXPECT_FALSE(scene_->isGuiding());
    EXPECT_TRUE(scene_->isLayerEnabled());
    // A null answer means that the manager has no first tutorial left to offer.
    EXPECT_FALSE(MergeGuideManager::sharedInstance()->checkGuide(MergeGuideID::FirstMerges));
}

// Runs the fixture's tutorial once for each window size listed below.
class MergeGuideShapeTest : public MergeGuideTest, public testing::WithParamInterface<Size> {};

TEST_P(MergeGuideShapeTest, TheTextOfEachStepLeavesTheOrderCardAndWhatItShowsInSight) {
    // The window takes its size before the scene is shown, so the layout is made for that shape.
    setWindow(GetParam());
    showScene();
    player::wait(1);
    // Checked at the drag, after the merge and at the last step, because the text and the holes
    // can differ at each.
    expectTextLeavesInSight();
    dragTile(5, 2, 4, 2);
    player::wait(1.2);
    expectTextLeavesInSight();
    for (int tap = 0; tap < 3; ++tap) {
        tapTile(4, 3);
        player::wait(0.3);
    }
    player::wait(1);
    // The last step, which lifts the card.
    expectTextLeavesInSight();
}

INSTANTIATE_TEST_SUITE_P(Shapes, MergeGuideShapeTest,
                         testing::Values(Size(720, 1280), Size(720, 1560), Size(960, 1280)),
                         [](const testing::TestParamInfo<Size>& info) {
                             // Names each run by its size, such as 720x1280. The casts drop the
                             // fraction, as a test's name may hold no point.
                             return util::Format("{0}x{1}", static_cast<int>(info.param.width),
                                                 static_cast<int>(info.param.height));
                         });

TEST_F(MergeGuideTest, EachStepAsksWhatItsHandShowsAndNothingBetweenSteps) {
    showScene();
    // Asks the current guide layer at every call, so the answer belongs to the step that is
    // running then.
    const auto ask = [this] { return scene_->getGuideLayer()->getStepAsk(); };
    // Within one unit counts as the same point, which allows for rounding in the conversions
    // between coordinates.
    const auto isAt = [](Vec2 point, Vec2 tile) { return (point - tile).length() < 1; };
    MergeGuideLayer::StepAsk drag = ask();
    ASSERT_TRUE(drag.stroke);
    EXPECT_TRUE(isAt(drag.stroke->from, tileCenter(5, 2)));
    EXPECT_TRUE(isAt(drag.stroke->to, tileCenter(4, 2)));
    EXPECT_FALSE(drag.anyTap);

    dragTile(5, 2, 4, 2);
    player::wait(0.1);
    // Just after the drop the merge is still playing: the finished step asks nothing more and the
    // next has not begun, so there is neither a stroke nor a free tap.
    EXPECT_FALSE(ask().stroke);
    EXPECT_FALSE(ask().anyTap);
    player::wait(1);
    MergeGuideLayer::StepAsk tap = ask();
    ASSERT_TRUE(tap.stroke);
    EXPECT_TRUE(isAt(tap.stroke->from, tileCenter(4, 3)));
    // A tap is a stroke without length: it ends where it begins.
    EXPECT_EQ(tap.stroke->to, tap.stroke->from);

    // The first tap selects the orchard, and the step waits for two of its fruit.
    for (int taps = 0; taps < 3; ++taps) {
        ASSERT_TRUE(ask().stroke) << "after " << taps << " taps";
        tapTile(4, 3);
        player::wait(0.3);
    }
    player::wait(1);
    // The last points at the hand-in button of the order that the merge filled, and goes on at any tap.
    const MergeGuideLayer::StepAsk handIn = ask();
    ASSERT_TRUE(handIn.stroke);
    EXPECT_TRUE(isAt(handIn.stroke->from, firstOrderCard()->getCompleteMenuItemPosition()));
    // Unlike the drag, this step takes a tap anywhere, though its hand points at the button.
    EXPECT_TRUE(handIn.anyTap);
}

TEST_F(MergeGuideTest, OneTapOnTheHandInButtonThatTheLastStepLiftsHandsTheOrderInAndEndsTheTutorial) {
    showScene();
    mergeAndTapTheOrchard();
    MergeOrderPanel* card = firstOrderCard();
    // Stops when the card is missing or its order is not yet filled, before its rewards are read.
    ASSERT_TRUE(card && card->canSubmitOrder());
    int paid = 0;
    for (const auto& reward : card->getOrderRewards()) {
        // An order can pay in several kinds of reward, so the Cash ones alone are added up for the
        // comparison with the cash balance.
        if (reward->getRewardType() == OrderRewardType::Cash) paid += reward->getRewardCount();
    }
    const int cash = merge()->getCashData()->getNumReal();

    // A single tap has to do both: hand in the order and finish the tutorial.
    player::tap(card->getCompleteMenuItemPosition());
    player::wait(1);
    EXPECT_EQ(merge()->getCashData()->getNumReal(), cash + paid);
    EXPECT_EQ(itemAt(4, 2), "") << "the fruit went with the order";
    EXPECT_FALSE(scene_->isGuiding());
    EXPECT_TRUE(MergeGuideManager::sharedInstance()->isGuideFinished(MergeGuideID::FirstMerges));
}

TEST_F(MergeGuideTest, ATapBesideTheHandInButtonEndsTheTutorialAndLeavesTheOrderToTheBar) {
    showScene();
    mergeAndTapTheOrchard();
    // Retained, as the card is moved from the guide back to the bar while the test holds it.
    const Retained<MergeOrderPanel> card = firstOrderCard();
    // Noted while the card is lifted, to compare with its place after it has gone home.
    const Vec2 button = card->getCompleteMenuItemPosition();
    player::tap(screen_->center());
    player::wait(1);
    EXPECT_FALSE(scene_->isGuiding());
    const Node* home = card->getParent();
    const Node* bar = scene_->getOrderLayer()->getOrderContainer();
    while (home && home != bar) home = home->getParent();
    // The climb ends at the bar, or at null when the card hangs somewhere else.
    EXPECT_TRUE(home) << "back in the bar";
    // The card comes back to the place where it was lifted, so the same point still hits its
    // button in the next tap.
    EXPECT_LT((card->getCompleteMenuItemPosition() - button).length(), 1);
    player::tap(button);
    player::wait(1);
    EXPECT_EQ(itemAt(4, 2), "") << "handed in from the bar";
}

TEST_F(MergeGuideTest, AStepWhoseItemIsMissingEndsTheTutorialAtOnce) {
    // The board is emptied before the scene is built, so the first step looks for items that are
    // not there.
    clearBoard();
    showScene();
    EXPECT_FALSE(scene_->isGuiding());
    // Ended this way, the tutorial also counts as dealt with and is not offered again.
    EXPECT_FALSE(MergeGuideManager::sharedInstance()->checkGuide(MergeGuideID::FirstMerges));
}

TEST_F(MergeGuideTest, Looks) {
    // The pictures show the first step, as nothing is played after the scene has come up.
    shootAtEveryShape("merge-guide", [this] { showScene(); });
}

}  // namespace
}  // namespace plumvale
