#pragma once

#include <functional>
#include <map>

#include "app/save/FileRecord.h"
#include "merge/MergeConstants.h"
#include "merge/orders/MergeOrderData.h"

namespace plumvale {

/// The open orders, and the rules for when new ones come. Orders never expire. Each check returns the orders that it
/// opened.
class MergeOrderManager : public Coded<TrackedRecord> {
public:
    /// Producer chains, each with the highest level that it has reached on the board.
    using Producers = std::map<ItemID, ItemLevel>;

    const OrderList& getOrderDatas() const { return orders_; }

    /// The main orders that are due, then random ones up to the limits.
    OrderList checkNewOrders();
    OrderList checkMainOrders();
    /// The main orders that come with a producer's first appearance.
    OrderList checkMainOrders(ItemID producer);
    /// Offers to buy three of the `count` top items of a chain that the player holds, if no other order needs them.
    MergeOrderData* checkRecycleOrder(ItemID id, int count);

    /// Closes the order. The caller pays its rewards.
    void onOrderDidSubmited(MergeOrderData* order);
    bool isMainOrderDidFinished(int orderID) const;

    /// A customer who is not waiting already, if there is one.
    RoleID getRandomRoleID() const;
    void updateLiveOpsReward();

    // Checks that wait for a submission's animation to end. The producers are saved: theirs is the only chance that
    // their orders get.

    void addRecycleItemID(ItemID id);
    const std::vector<ItemID>& getRecycleItemIDs() const { return recycleItemIDs_; }
    void clearRecycleItemIDs() { recycleItemIDs_.clear(); }
    void addUnlockProduceItemID(ItemID id);
    const std::vector<ItemID>& getUnlockProduceItemIDs() const { return unlockProduceItemIDs_; }
    void clearUnlockProduceItemIDs() { assign(unlockProduceItemIDs_, {}); }

    // The ticks on the board's items, gathered from the marks that the order bar has put on the orders' items.

    void updateCheckedItemIndexs();
    const std::vector<int>& getCheckedItemIndexs() const { return checkedItemIndexes_; }
    const std::vector<int>& getAllCheckedItemIndexs() const { return allCheckedItemIndexes_; }
    bool isCheckedItemIndex(ItemID id, ItemLevel level) const;
    bool isAllCheckedItemIndex(ItemID id, ItemLevel level) const;

    // Random orders: RandomOrders.cpp

    OrderList checkRandomOrders();
    int getRandomOrderCount() const;
    bool containRandomOrder(OrderDifficulty difficulty) const;
    /// Whether a random order asks for this chain. One that was just submitted counts until the next is opened.
    bool checkOrderItemDuplicate(ItemID id) const;
    void updateOrderItemIDs();
    /// The player's newest main producers and the producers that these make.
    static Producers getProduceItems();
    /// Composes an order without opening it. Null when nothing fits.
    MergeOrderData* createRandomOrder(OrderDifficulty difficulty, const Producers& producers, bool allowRepeat) const;
    /// Gives a composed order its rewards and opens it.
    void addRandomOrder(MergeOrderData* order);

private:
    void code(Fields& fields) override;

    OrderList openMainOrders(const std::function<bool(const MergeOrderCfg&)>& isDue);
    void open(MergeOrderData* order);
    OrderDifficulty drawDifficulty() const;

    OrderList orders_;
    std::vector<int> finishedOrderIDs_;
    int maxRandomOrderID_ = kMergeRandomOrderID;
    std::vector<int> checkedItemIndexes_;
    std::vector<int> allCheckedItemIndexes_;
    std::vector<ItemID> orderItemIDs_;
    std::vector<ItemID> recycleItemIDs_;
    std::vector<ItemID> unlockProduceItemIDs_;
};

}  // namespace plumvale
