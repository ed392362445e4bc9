#pragma once

#include "liveops/common/Fields.h"
#include "merge/orders/MergeOrderItem.h"

namespace plumvale {

class MergeOrderCfg;

/// A customer's order: the items that it asks for and what it pays.
class MergeOrderData : public Coded<VTCoding> {
public:
    /// How many copies a recycle order buys.
    static constexpr int kRecycleItemCount = 3;

    MergeOrderData() = default;
    MergeOrderData(int id, OrderType type) : orderID_(id), type_(type) {}

    static MergeOrderData* create() { return make<MergeOrderData>(); }
    /// A main order.
    static MergeOrderData* create(const MergeOrderCfg* cfg);
    /// A random order, still without items and rewards.
    static MergeOrderData* create(int id, OrderDifficulty difficulty);
    /// A recycle order.
    static MergeOrderData* create(int id, ItemID itemID, ItemLevel itemLevel);

    int getOrderID() const { return orderID_; }
    OrderType getOrderType() const { return type_; }
    /// `None` unless the order is random.
    OrderDifficulty getOrderDifficulty() const { return difficulty_; }
    /// Not saved.
    OrderStatus getStatus() const { return status_; }
    void setStatus(OrderStatus status) { status_ = status; }
    RoleID getOrderRoleID() const { return roleID_; }
    void setOrderRoleID(RoleID role) { roleID_ = role; }

    const OrderItems& getOrderItems() const { return items_; }
    void addOrderItems(MergeOrderItem* item) { insertSorted(items_, item); }
    int getOrderItemCount(ItemID id, ItemLevel level) const;
    /// Of all items together.
    int getOrderItemDifficulty() const;
    /// The item with the dearest bubble; null without items.
    MergeOrderItem* getMoreRareItem() const;

    const OrderRewards& getOrderRewards() const { return rewards_; }
    bool isContainItemReward(ItemID id) const;
    bool containToolsReward() const;
    void createCashRewards();
    void createToolsBoxRewards();
    /// Adds bats unless the order has them.
    void createPinataPartyReward();
    void removePinataPartyReward();
    /// Adds bats while the pinata party runs and removes them once it is finished. True when the rewards changed.
    bool updateLiveOpsReward();

private:
    void code(Fields& fields) override;
    int getDifficultyPerBat() const;
    /// What the order pays in cash for its items: what they are worth, and half of that to a recycle order, which
    /// buys what is spare.
    int cashForItems() const;
    /// What cash the order may pay: what it pays for its items, or what its configuration pays.
    int getMostCashReward() const;
    /// Whether the reward is one that the order could have been given.
    bool canPay(const MergeOrderReward& reward) const;

    int orderID_ = 0;
    OrderType type_ = OrderType::None;
    OrderDifficulty difficulty_ = OrderDifficulty::None;
    OrderStatus status_ = OrderStatus::Open;
    RoleID roleID_ = 0;
    OrderItems items_;
    OrderRewards rewards_;
};

using OrderList = std::vector<Retained<MergeOrderData>>;

}  // namespace plumvale
