/*
 * Supplies the helpers that the merge board tests share: they fill the player's page with known
 * items, show a board over it and act on tiles by row and column. The page has to be filled before
 * the board is made from it. Both openBoard and showScene set board_, which the tile helpers read,
 * so one of them must run before a tap, a drag or settle.
 */
#include "merge-ui/MergeBoardTest.h"

#include "core/text/Format.h"
#include "engine/input/Listener.h"
#include "engine/scene/Stage.h"
#include "host/player/Player.h"
#include "merge-ui/scene/MergeGameLayer.h"

namespace plumvale {

void MergeBoardTest::clearBoard() {
    // The keys are copied out first, because removing an entry while walking the same container
    // would upset the walk.
    std::vector<int> keys;
    for (const auto& [key, item] : page()->getItemDatas()) keys.push_back(key);
    for (const int key : keys) page()->removeItemData(key);
}

MergeItemData* MergeBoardTest::put(std::string_view text, int row, int col) {
    MergeItemData* item = MergeItemData::create(text);
    EXPECT_NE(item, nullptr) << "the package has no item " << text;
    if (!item) return nullptr;
    page()->removeItemData(row, col);
    // The page is given the item without a tile, so the item must carry its position before it is
    // handed over.
    item->setPos(row, col);
    page()->setItemData(item);
    return item;
}

MergeItemData* MergeBoardTest::putBubble(ItemID id, ItemLevel level, int row, int col) {
    MergeItemData* bubble = MergeItemData::create(id, level);
    bubble->setBubble(true);
    page()->removeItemData(row, col);
    bubble->setPos(row, col);
    page()->setItemData(bubble);
    return bubble;
}

MergeItemData* MergeBoardTest::putProducer(ItemID id, ItemLevel level, int capacity, int row, int col) {
    // Id 1046 at level 2 becomes "1046|2". An item that starts at or below the wanted capacity
    // skips the loop and keeps what it has.
    MergeItemData* item = put(util::Format("{0}|{1}", id, level), row, col);
    // Used as a player would use it, so that its recharge runs from the first item.
    while (item->getCapacity() > capacity) item->didProduce();
    return item;
}

MergeTilePageLayer* MergeBoardTest::openBoard() {
    board_ = MergeTilePageLayer::create(page());
    // Scales the board to nine tenths of the screen's width: a board 1000 wide on a screen of 720
    // gets 648 / 1000 = 0.648.
    board_->setScale(screen_->width() * 0.9f / board_->width());
    board_->setPosition(screen_->center());
    screen_->addChild(board_, 5);
    TouchListener* touches = screen_->addTouchListener();
    touches->onBegan = [this](Touch& touch) {
        board_->onTouchBegan(&touch);
        return true;
    };
    touches->onMoved = [this](Touch& touch) { board_->onTouchMoved(&touch); };
    touches->onEnded = [this](Touch& touch) { board_->onTouchEnded(&touch); };
    // A cancelled touch ends like a lifted finger, so a drag is not left hanging.
    touches->onCancelled = touches->onEnded;
    player::wait(0.1);
    return board_;
}

Vec2 MergeBoardTest::tileCenter(int row, int col) const {
    return board_->getTileWorldPosition(row, col);
}

void MergeBoardTest::tapTile(int row, int col) {
    player::tap(tileCenter(row, col));
}

void MergeBoardTest::dragTile(int fromRow, int fromCol, int toRow, int toCol) {
    player::drag(tileCenter(fromRow, fromCol), tileCenter(toRow, toCol), 0.3, 0.05);
}

void MergeBoardTest::settle() {
    EXPECT_TRUE(player::waitUntil([this] { return !board_->isItemActioning(); }, 5));
    // A little longer than the item actions themselves, for what follows them.
    player::wait(0.6);
}

std::string MergeBoardTest::itemAt(int row, int col) {
    const MergeItemData* item = page()->getItemData(row, col);
    // Id 1046 at level 2 reads "1046_2", with an underscore where put takes a bar.
    return item ? util::Format("{0}_{1}", item->getItemID(), item->getItemLevel()) : "";
}

MergeGameLayer* MergeSceneFixture::showScene(double seconds) {
    scene_ = MergeGameLayer::create();
    screen_ = scene_.get();
    Stage::replaceScene(LayerBoard::builtSceneWith(scene_));
    player::wait(seconds);
    // Taken from the scene, so that the tile helpers of the base class work on this board too.
    board_ = scene_->getTilePageLayer();
    return scene_;
}

}  // namespace plumvale
