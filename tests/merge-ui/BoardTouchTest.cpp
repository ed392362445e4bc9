/*
 * Plays the merge board with simulated taps and drags, and checks that the page's item data, the
 * nodes that show it, and the player's energy and coins come out right. Tests put items on an
 * emptied board and open it, which has to come before they set callbacks such as `onShowTip` on
 * `board_`. They touch tiles by row and column and mostly `settle` or wait before reading results.
 * The last test plays a long run of random moves and compares data and nodes tile by tile.
 */
#include <random>

#include "host/player/Player.h"
#include "merge-ui/MergeBoardTest.h"
#include "merge-ui/board/MergeItemLayer.h"

namespace plumvale {
namespace {

// The strings given to `put` spell these two as 1046 and 1047. The producer test accepts either as
// what the orchard makes.
constexpr ItemID kFruit = 1046;
constexpr ItemID kFlowers = 1047;
constexpr ItemID kOrchard = 518;

class BoardTouchTest : public MergeBoardTest {
protected:
    void SetUp() override {
        MergeBoardTest::SetUp();
        clearBoard();
    }
};

TEST_F(BoardTouchTest, Looks) {
    shootAtEveryShape("merge-board", [this] {
        // Lets go of the board of the shape before, so that each picture is taken of one newly
        // opened.
        board_ = nullptr;
        openBoard();
    });
}

TEST_F(BoardTouchTest, AnItemMergesIntoItsTwinOnTheTwinsTile) {
    put("1046|2", 2, 2);
    put("1046|2", 5, 4);
    openBoard();
    dragTile(2, 2, 5, 4);
    settle();
    EXPECT_EQ(itemAt(5, 4), "1046_3");
    EXPECT_EQ(itemAt(2, 2), "");
    // The node keeps a level of its own to show, so it is checked besides the page's data.
    EXPECT_EQ(node(5, 4)->getItemLevel(), 3);
    EXPECT_EQ(board_->getSelectedItemNode(), node(5, 4));
}

TEST_F(BoardTouchTest, OntoAnotherItemTheTwoSwapAndOntoALockedOneItReturns) {
    put("1046|2", 2, 2);
    put("1047|1", 2, 3);
    put("1047|3|6_1", 3, 2);
    openBoard();
    dragTile(2, 2, 2, 3);
    settle();
    EXPECT_EQ(itemAt(2, 3), "1046_2");
    EXPECT_EQ(itemAt(2, 2), "1047_1");
    // After the swap the 1046 stands on (2, 3), so the second drag starts there. The item on (3,
    // 2) is locked by its "6_1" and can neither merge nor give way.
    dragTile(2, 3, 3, 2);
    settle();
    EXPECT_EQ(itemAt(2, 3), "1046_2");
    EXPECT_EQ(itemAt(3, 2), "1047_3");
    EXPECT_TRUE(node(2, 3)->getPosition().distanceTo(node(2, 3)->getTilePosition()) < 0.1f);
}

TEST_F(BoardTouchTest, ADropNearAnEdgeFindsTheTwinNextDoor) {
    put("1046|2", 0, 0);
    put("1046|2", 4, 3);
    openBoard();
    // In the left fifth of the empty tile right of the twin.
    const float tile = tileCenter(4, 4).x - tileCenter(4, 3).x;
    // If tiles were 100 wide, this would drop 40 left of the empty tile's centre, 10 from the edge
    // it shares with the twin. The twin wins over the empty tile under the finger.
    player::drag(tileCenter(0, 0), tileCenter(4, 4) - Vec2{tile * 0.4f, 0}, 0.3, 0.05);
    settle();
    EXPECT_EQ(itemAt(4, 3), "1046_3");
    EXPECT_EQ(itemAt(4, 4), "");
}

TEST_F(BoardTouchTest, AShortMoveIsATapAndALongerOneADrag) {
    put("1046|2", 4, 3);
    openBoard();
    const Vec2 from = tileCenter(4, 3);
    const float perUnit = board_->getScale();
    // The scale turns board units into screen distance: at a scale of 0.5 the finger moves 2.45 on
    // the screen, still 4.9 on the board, which counts as a tap and selects the item.
    player::drag(from, from + Vec2{4.9f * perUnit, 0}, 0.2, 0.05);
    settle();
    EXPECT_EQ(board_->getSelectedItemNode(), node(4, 3));
    player::drag(from, tileCenter(4, 5), 0.2, 0.05);
    settle();
    EXPECT_EQ(itemAt(4, 5), "1046_2");
}

TEST_F(BoardTouchTest, MergingNextToACoveredItemUncoversIt) {
    put("1046|2", 4, 3);
    put("1046|2", 6, 6);
    put("1047|2|6_2", 3, 3);
    openBoard();
    dragTile(6, 6, 4, 3);
    settle();
    // A merge next door takes off one stage only: the item goes from covered to locked, and its
    // icon shows from then on.
    EXPECT_EQ(page()->getItemData(3, 3)->getItemLockedLevel(), ItemLockedLevel::Locked);
    EXPECT_TRUE(node(3, 3)->getIconNode()->isVisible());
}

TEST_F(BoardTouchTest, ProducerTapsPlaceItemsAroundItForEnergy) {
    // The arguments after the ID are level, capacity, row and column: a level 4 orchard with three
    // items left to give.
    putProducer(kOrchard, 4, 3, 4, 3);
    openBoard();
    MergeEnergyData* energy = merge()->getEnergyData();
    const int before = energy->getNumReal();
    int produced = 0;
    board_->onDidProduceItem = [&] { ++produced; };
    std::vector<TipType> tips;
    board_->onShowTip = [&](TipType tip, Vec2) { tips.push_back(tip); };

    tapTile(4, 3);  // Selects it.
    for (int tap = 0; tap < 3; ++tap) {
        tapTile(4, 3);
        player::wait(0.3);
    }
    settle();
    for (const auto& [row, col] : {std::pair{3, 3}, std::pair{3, 4}, std::pair{4, 4}}) {
        const MergeItemData* item = page()->getItemData(row, col);
        ASSERT_NE(item, nullptr) << row << "," << col;
        // Which of the two kinds comes is left to chance, so only the tiles are fixed.
        EXPECT_TRUE(item->getItemID() == kFruit || item->getItemID() == kFlowers);
    }
    // Three taps cost one energy each and use up the capacity of 3, which starts the recharge
    // clock.
    EXPECT_EQ(energy->getNumReal(), before - 3);
    EXPECT_EQ(produced, 3);
    EXPECT_TRUE(node(4, 3)->isClockShown());

    // A tap on the empty producer only shows a tip, and costs no energy.
    tapTile(4, 3);
    player::wait(0.2);
    EXPECT_EQ(tips.back(), TipType::Recharging);
    EXPECT_EQ(energy->getNumReal(), before - 3);
}

TEST_F(BoardTouchTest, ATapOnAFullBoardMakesNothingAndCountsForNothing) {
    for (int row = 0; row < kMergeMaxTileHeight; ++row) {
        for (int col = 0; col < kMergeMaxTileWidth; ++col) put("1001|1", row, col);
    }
    // Takes the place of the filler on (4, 3). With ten items left to give, only the lack of a
    // free tile can stop it.
    putProducer(kOrchard, 1, 10, 4, 3);
    openBoard();
    int produced = 0;
    board_->onDidProduceItem = [&] { ++produced; };
    TipType tip = TipType::None;
    board_->onShowTip = [&](TipType shown, Vec2) { tip = shown; };
    const int energy = merge()->getEnergyData()->getNumReal();
    tapTile(4, 3);
    tapTile(4, 3);
    player::wait(0.2);
    EXPECT_EQ(tip, TipType::BoardFull);
    EXPECT_EQ(produced, 0);
    EXPECT_EQ(merge()->getEnergyData()->getNumReal(), energy);
}

TEST_F(BoardTouchTest, WithoutEnergyATapOpensTheEnergyStore) {
    putProducer(kOrchard, 1, 10, 4, 3);
    // Spends all the energy, so the second tap below, the one that would produce, opens the store
    // instead.
    merge()->getEnergyData()->use(merge()->getEnergyData()->getNumReal());
    openBoard();
    int stores = 0;
    board_->onShowEnergyStore = [&] { ++stores; };
    tapTile(4, 3);
    tapTile(4, 3);
    EXPECT_EQ(stores, 1);
    EXPECT_EQ(page()->getItemDatas().size(), 1u);
}

TEST_F(BoardTouchTest, AnEmptyProducersTimerIsSkippedForCoins) {
    putProducer(kOrchard, 4, 0, 4, 3);
    // Enough for the 150 that the skip costs, which also refills the capacity from 0 to 60.
    user()->addReward(Reward::create(RewardType::Coins, 1000), false);
    openBoard();
    const int coins = user()->getCoinCount();
    EXPECT_EQ(page()->getItemData(4, 3)->getAccelerateCoins(), 150);
    EXPECT_TRUE(board_->onItemDidCoinsSkip(node(4, 3)));
    EXPECT_EQ(user()->getCoinCount(), coins - 150);
    EXPECT_EQ(page()->getItemData(4, 3)->getCapacity(), 60);

    putProducer(kOrchard, 4, 0, 0, 0);
    // The second producer was put down while a board was open, so the board is opened again to
    // show it.
    board_ = nullptr;
    // With no coins left the skip has to fail, name the timer as the reason for the store, and
    // leave the capacity at 0.
    user()->costCoins(user()->getCoinCount(), TACoinConsume::None, true);
    openBoard();
    TAPayScene opened = TAPayScene::None;
    board_->onShowCoinStore = [&](TAPayScene scene) { opened = scene; };
    EXPECT_FALSE(board_->onItemDidCoinsSkip(node(0, 0)));
    EXPECT_EQ(opened, TAPayScene::MergeTimer);
    EXPECT_EQ(page()->getItemData(0, 0)->getCapacity(), 0);
}

TEST_F(BoardTouchTest, ACollectedCoinPaysOnceThoughTheGameIsKilledAtOnce) {
    put("1|3", 2, 2);
    openBoard();
    const int coins = user()->getCoinCount();
    tapTile(2, 2);
    tapTile(2, 2);
    // Read without a `settle`, so the 12 coins must be paid by the tap itself and not at the end
    // of an animation.
    EXPECT_EQ(user()->getCoinCount(), coins + 12);
    board_ = nullptr;
    screen_ = nullptr;
    relaunch();
    // Both halves must have been saved: the coins paid and the item gone. With only one of them,
    // the player would lose the coins or could collect them twice.
    EXPECT_EQ(user()->getCoinCount(), coins + 12);
    EXPECT_EQ(itemAt(2, 2), "");
}

TEST_F(BoardTouchTest, RandomPlayKeepsTheBoardAndItsPageInStep) {
    putProducer(kOrchard, 1, 30, 4, 3);
    for (const auto& [row, col] : {std::pair{0, 0}, std::pair{8, 6}, std::pair{2, 5}}) put("1046|1", row, col);
    put("2001|1", 6, 1);
    put("2002|1|7_2", 6, 2);
    put("201|1", 7, 4);
    put("1|2", 1, 1);
    openBoard();
    // A fixed seed gives the same moves on every run, so a failure can be repeated.
    std::mt19937 random(7);
    // Rows run from 0 to 8 and columns from 0 to 6. The braces make the row be drawn before the
    // column, which keeps the sequence fixed.
    const auto tile = [&] { return std::pair{static_cast<int>(random() % 9), static_cast<int>(random() % 7)}; };
    for (int move = 0; move < 120; ++move) {
        const auto [fromRow, fromCol] = tile();
        const auto [toRow, toCol] = tile();
        // About one move in three is a double tap, the rest are drags. Some start on an empty tile
        // or end where they began, and must do no harm either.
        if (random() % 3 == 0) {
            tapTile(fromRow, fromCol);
            tapTile(fromRow, fromCol);
        } else {
            dragTile(fromRow, fromCol, toRow, toCol);
        }
        // A dialog of a tool answers no or yes.
        if (screen_->hasAlert()) player::pressBack();
        player::wait(0.3);
    }
    settle();
    for (int row = 0; row < kMergeMaxTileHeight; ++row) {
        for (int col = 0; col < kMergeMaxTileWidth; ++col) {
            const MergeItemData* item = page()->getItemData(row, col);
            MergeItemNode* shown = node(row, col);
            // Both must be there or both missing. It asserts because the lines below use the node.
            ASSERT_EQ(item != nullptr, shown != nullptr) << row << "," << col;
            if (!item) continue;
            EXPECT_EQ(shown->getItemData(), item) << row << "," << col;
            // Fails for a node left under another parent, even if it stands in the right place.
            EXPECT_EQ(shown->getParent(), board_->getItemLayer()) << row << "," << col;
            EXPECT_TRUE(shown->getPosition().distanceTo(shown->getTilePosition()) < 0.5f) << row << "," << col;
        }
    }
}

}  // namespace
}  // namespace plumvale
