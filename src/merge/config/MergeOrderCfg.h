#pragma once

#include <map>
#include <vector>

#include "merge/orders/MergeOrderItem.h"

namespace vantor2d {
class VTArray;
class VTDictionary;
}  // namespace vantor2d

namespace plumvale {

/// One scripted order.
class MergeOrderCfg : public Object {
public:
    explicit MergeOrderCfg(const VTDictionary* cfg);

    int getOrderID() const { return orderID_; }
    RoleID getRoleID() const { return roleID_; }
    /// The orders that must be submitted first.
    const std::vector<int>& getPreOrderIDs() const { return preOrderIDs_; }
    /// Unless 0, the order comes when this producer first reaches the board, whatever else has been submitted.
    ItemID getProductItemID() const { return productItemID_; }
    const OrderItems& getOrderItems() const { return items_; }
    const OrderRewards& getOrderRewards() const { return rewards_; }

private:
    int orderID_;
    RoleID roleID_;
    std::vector<int> preOrderIDs_;
    ItemID productItemID_;
    OrderItems items_;
    OrderRewards rewards_;
};

/// How hard each item is to make: what random orders are weighed by.
class MergeItemDifficulty : public Object {
public:
    explicit MergeItemDifficulty(const VTArray* rows);

    int getItemDifficulty(ItemID id, ItemLevel level) const;
    void setItemDifficulty(ItemID id, ItemLevel level, int difficulty) { values_[{id, level}] = difficulty; }

private:
    std::map<std::pair<ItemID, ItemLevel>, int> values_;
};

/// A recipe for a random order: the class of each of its items.
class MergeOrderDifficultyOption : public Object {
public:
    MergeOrderDifficultyOption(OrderDifficulty difficulty, const VTDictionary* cfg);

    OrderDifficulty getDifficulty() const { return difficulty_; }
    int getOption() const { return option_; }
    int getRate() const { return rate_; }
    /// The hardest first, so that they get the first call on the order's budget.
    const std::vector<OrderDifficulty>& getItemDifficultys() const { return itemDifficulties_; }

private:
    OrderDifficulty difficulty_;
    int option_;
    int rate_;
    std::vector<OrderDifficulty> itemDifficulties_;
};

/// The recipes for the random orders of one class.
class MergeOrderDifficulty : public Object {
public:
    MergeOrderDifficulty(OrderDifficulty difficulty, const VTArray* rows);

    OrderDifficulty getDifficulty() const { return difficulty_; }
    /// Null when no recipe has any weight.
    MergeOrderDifficultyOption* getRandomOption() const;

private:
    OrderDifficulty difficulty_;
    std::vector<Retained<MergeOrderDifficultyOption>> options_;
};

}  // namespace plumvale
