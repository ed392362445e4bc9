/*
 * Checks how items look and move on the board: clocks, countdowns, tap stages, use counts, covers,
 * flights and hints. A test writes items into the emptied board data, opens the board to get their
 * nodes, and then reads or drives those through node(row, col). Long spans are passed with skip,
 * after which player::wait lets the nodes catch up.
 */
#include <set>

#include "core/events/VTEvent.h"
#include "core/events/VTEventCenter.h"
#include "host/player/Player.h"
#include "merge-ui/MergeBoardTest.h"
#include "merge-ui/board/MergeHint.h"
#include "ui/merge/MergeItemRes.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {
namespace {

class ItemNodeTest : public MergeBoardTest {
protected:
    // The base fixture comes first, then its items are cleared away. Tests search the whole screen
    // for texts such as "3", so an item they did not put there could answer for theirs.
    void SetUp() override {
        MergeBoardTest::SetUp();
        clearBoard();
    }
};

TEST_F(ItemNodeTest, ARechargedProducerPostsItsTileOnce) {
    putProducer(518, 1, 0, 5, 1);
    openBoard();
    EXPECT_TRUE(node(5, 1)->isClockShown());
    // Declared before the subscription, whose handler holds it by reference, so it outlives the
    // handler.
    int posted = 0;
    const Subscription heard = VTEventCenter::subscribe(kCustomEvent_ItemChargeFinished, [&](VTEvent* event) {
        const auto* tile = event->getUserData<MergeTilePos>();
        // The tile is tested for null first, so an event without one fails the check instead of
        // crashing the test.
        EXPECT_TRUE(tile && tile->isEqual(5, 1));
        ++posted;
    });
    skip(121);
    // A whole second of running gives a repeated post the chance to show, so a count of 1 means
    // once and not once per update.
    player::wait(1);
    EXPECT_EQ(posted, 1);
    EXPECT_FALSE(node(5, 1)->isClockShown());
}

TEST_F(ItemNodeTest, ABubbleCountsDownAndShowsNoMaxBadge) {
    putBubble(1047, 7, 2, 2);
    openBoard();
    // Leaves 1.5 seconds, and 1.4 after the wait, which must read 00:01: the countdown does not
    // round up.
    skip(kMergeBubbleDuration - 1.5);
    player::wait(0.1);
    EXPECT_NE(player::find("00:01"), nullptr);
    EXPECT_EQ(player::find("MergeItem/max.png"), nullptr);
    EXPECT_FLOAT_EQ(node(2, 2)->getIconSprite()->getScale(), 0.8f);
}

TEST_F(ItemNodeTest, AMultiTapProducerShowsHowFarItHasBeenTapped) {
    // The dig needs four taps for a relic; its picture stops at the third stage.
    MergeItemData* mine = put("1028|3", 0, 0);
    ASSERT_EQ(mine->getItemProduceType(), ProduceType::FourTaps);
    openBoard();
    // Taps can only be added, so the cases must go upwards: none, then 2, then 5 more to reach 7.
    // The seventh tap still gives stage 3, the last picture.
    for (const auto& [taps, stage] : {std::pair{0, 0}, std::pair{2, 2}, std::pair{7, 3}}) {
        while (mine->getProduceData()->getTaps() < taps) mine->getProduceData()->addTaps();
        EXPECT_EQ(node(0, 0)->getIconSpriteFrameName(), MergeItemRes::getItemSpriteFrameName(1028, 3, stage)) << taps;
    }
}

TEST_F(ItemNodeTest, ToolsShowTheirUsesFromTwoOn) {
    put("2001|1", 0, 0);
    // The ending 7_3 gives this tool three uses, which it shows as "3"; the tool above has a
    // single use and shows no number.
    put("2002|1|7_3", 0, 1);
    openBoard();
    EXPECT_NE(player::find("3"), nullptr);
    EXPECT_EQ(player::find("1"), nullptr);
}

TEST_F(ItemNodeTest, UnlockingACoveredItemTakesTwoSteps) {
    put("1046|2|6_2", 0, 0);
    openBoard();
    MergeItemNode* covered = node(0, 0);
    EXPECT_FALSE(covered->getIconNode()->isVisible());
    // The first step uncovers the icon but leaves it greyed behind the lock picture; the second
    // clears both. Each result is read straight after its call, with no wait.
    covered->runUnlockAction(0);
    EXPECT_TRUE(covered->getIconNode()->isVisible());
    EXPECT_EQ(covered->getIconSprite()->getColor(), (Color{200, 200, 200}));
    EXPECT_NE(player::find("MergeItem/locked_1.png"), nullptr);
    covered->runUnlockAction(0);
    EXPECT_EQ(covered->getIconSprite()->getColor(), color::kWhite);
    EXPECT_EQ(player::find("MergeItem/locked_1.png"), nullptr);
}

TEST_F(ItemNodeTest, ABoardOfCoveredItemsLooksTheSameAtEveryVisit) {
    for (int row = 0; row < kMergeMaxTileHeight; ++row) {
        for (int col = 0; col < kMergeMaxTileWidth; ++col) put("1046|2|6_2", row, col);
    }
    const auto covers = [this] {
        std::vector<std::string> frames;
        for (int row = 0; row < kMergeMaxTileHeight; ++row) {
            for (int col = 0; col < kMergeMaxTileWidth; ++col) {
                for (const Node* child : node(row, col)->getChildren()) {
                    // Covers are collected row by row, so two lists are equal only if each tile
                    // has the same cover in both.
                    if (child->caption().starts_with("MergeItem/locked_2_")) frames.push_back(child->caption());
                }
            }
        }
        return frames;
    };
    openBoard();
    const std::vector<std::string> first = covers();
    ASSERT_EQ(first.size(), static_cast<std::size_t>(kMergeMaxTileHeight * kMergeMaxTileWidth));
    // Without a least number of different covers, one picture used everywhere would also pass as
    // the same at every visit.
    EXPECT_GE(std::set(first.begin(), first.end()).size(), 4u) << "the covers differ from tile to tile";

    // The board is taken down and built again, so covers drawn at random on each opening would not
    // match the first list.
    board_->removeFromParent();
    openBoard();
    EXPECT_EQ(covers(), first);
}

TEST_F(ItemNodeTest, AProduceFlightBendsTowardsItsTile) {
    put("1046|1", 2, 3);
    openBoard();
    MergeItemNode* flying = node(2, 3);
    // The tile passed in is where the flight starts; it ends at the node's own tile, here (2, 3).
    flying->runProduceAction(MergeTilePos::create(5, 1), 0);
    const Vec2 from = MergeTileUtil::getTilePosition(5, 1);
    const Vec2 to = MergeTileUtil::getTilePosition(2, 3);
    player::wait(0.1);
    // The first control point lies straight above the producer, so the item starts by rising.
    const Vec2 early = flying->getPosition();
    EXPECT_GT(early.y, from.y);
    EXPECT_LT(std::abs(early.x - from.x), std::abs(early.y - from.y));
    player::wait(0.6);
    EXPECT_TRUE(flying->getPosition().distanceTo(to) < 0.1f);
}

TEST_F(ItemNodeTest, AStoppedHintRestsAtOnceWhenStoppedTwice) {
    put("1046|2", 0, 0);
    put("1046|2", 0, 1);
    openBoard();
    MergeItemNode* leaning = node(0, 0);
    leaning->runHintAction(MergeTilePos::create(0, 1));
    player::wait(0.3);
    // The item must have left its centre by now, or the checks for rest below would hold without
    // any hint.
    EXPECT_NE(leaning->getOverlayNode()->getPosition(), leaning->center());
    leaning->stopHintAction();
    // The second stop finds the hint already ended and must not shift or rescale the item; both
    // are read without a wait.
    leaning->stopHintAction();
    EXPECT_EQ(leaning->getOverlayNode()->getPosition(), leaning->center());
    EXPECT_EQ(leaning->getOverlayNode()->getScale(), 1);
}

TEST_F(ItemNodeTest, TheBoardPointsAtAMergeWhenLeftAlone) {
    put("1046|2", 0, 0);
    // The pair lies apart on the board, since a merge hint does not need neighbours.
    put("1046|2", 3, 3);
    openBoard();
    board_->restartHint();
    player::wait(2.2);
    MergeHint* hint = board_->getMergeHint();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getHintType(), MergeHintType::Merge);
    // A touch ends it.
    tapTile(0, 0);
    EXPECT_EQ(board_->getMergeHint(), nullptr);
}

TEST_F(ItemNodeTest, EveryDecorationLooks) {
    put("518|1", 0, 0);
    putProducer(518, 2, 0, 0, 1);
    put("201|1", 0, 2);
    MergeItemData* opening = put("201|1", 0, 3);
    // This box is opening while the same box beside it stays closed, so the picture shows both
    // looks.
    opening->getBoxData()->unlock();
    put("1|5", 0, 4);
    put("2001|1|7_3", 0, 5);
    put("2003|1", 0, 6);
    putBubble(1046, 4, 1, 0);
    put("1046|8", 1, 1);
    put("1047|3|6_1", 1, 2);
    // Four covered items stand in a row because covers vary from tile to tile.
    for (int n = 0; n < 4; ++n) put("1046|3|6_2", 1, 3 + n);
    put("1046|2", 2, 0);
    put("1046|2", 2, 1);
    shootAtEveryShape("merge-decorations", [this] {
        // Each shape gets a board of its own, so the pointer to the previous one is dropped before
        // openBoard sets it again.
        board_ = nullptr;
        openBoard();
        board_->selectItemNode(node(2, 0));
        node(2, 1)->showHintAnimation();
        board_->getItemLayer()->showCheckedBg(2, 1);
        player::wait(0.5);
    });
}

}  // namespace
}  // namespace plumvale
