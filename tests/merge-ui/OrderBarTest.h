#pragma once

#include "merge-ui/orders/MergeOrderLayer.h"
#include "merge/MergeData.h"
#include "support/UiTest.h"
#include "ui/pictures/ScopedSheet.h"

namespace plumvale {

/// A fresh game with the orders bar over the real board, across the top of a bare screen, as the merge scene hosts it.
/// The callbacks record what the bar asks of the scene.
class OrderBarTest : public UiTest {
protected:
    static MergeData* merge() { return DataManager::currentMergeData(); }
    static MergeTilePageData* page() { return merge()->getTilePageData(); }
    static MergeOrderManager* orders() { return merge()->getOrderManager(); }

    /// A fresh game's board is laid out with items; these tests start from an empty one.
    static void clearBoard();
    /// Opens a random order for these items.
    static MergeOrderData* openOrder(std::initializer_list<std::pair<ItemID, ItemLevel>> items);
    /// Gives the player what the town's first building asks for.
    static void allowUpgrade();

    /// Makes the bar anew, as a visit to the scene does.
    MergeOrderLayer* showBar(float scale = 1);
    /// Puts an item on the first free tile, as a move would, and tells the bar.
    void putOnBoard(ItemID id, ItemLevel level);
    void takeOffBoard(ItemID id, ItemLevel level);
    /// The ids of the cards' orders, in the order in which they stand.
    std::vector<int> cardsFromTheLeft() const;
    MergeOrderPanel* cardOf(const MergeOrderData* order) const { return bar_->getOrderPanel(order->getOrderID()); }
    /// Hands the card in as the scene does, once the board's items have gone to it.
    void handIn(MergeOrderPanel* card);

    /// Weak: a shot at every shape builds the screen anew, and the bar goes with the old one.
    Weak<MergeOrderLayer> bar_;
    std::vector<MergeOrderPanel*> submitted_;
    std::vector<MergeItemData*> popped_;
    std::vector<TipType> tips_;
    int newOrders_ = 0;
    bool boardTakesItems_ = true;

private:
    ScopedSheet gameSheet_{"MergeLayer/MergeGameLayer/MergeGameLayer"};
    ScopedSheet commonSheet_{"MergeLayer/MergeCommon/MergeCommon"};
};

}  // namespace plumvale
