#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "merge/MergeTypes.h"

namespace plumvale {

/// One item that an order asks for. An order that wants two of a kind has two entries.
class MergeOrderItem : public Object {
public:
    MergeOrderItem(ItemID id, ItemLevel level) : itemID_(id), itemLevel_(level) {}
    static MergeOrderItem* create(ItemID id, ItemLevel level) { return make<MergeOrderItem>(id, level); }
    /// From "id_level". Anything shorter gives item 0 at level 0.
    static MergeOrderItem* create(std::string_view text);
    std::string getDataString() const;

    ItemID getItemID() const { return itemID_; }
    ItemLevel getItemLevel() const { return itemLevel_; }
    int getItemIndex() const;
    int getCashReward() const;
    int getItemDifficulty() const;
    /// The class that its difficulty puts it in.
    OrderDifficulty getOrderDifficulty() const;

    /// The board holds this item. The order bar keeps both marks; neither is saved.
    bool isChecked() const { return checked_; }
    void setChecked(bool checked) { checked_ = checked; }
    void markChecked() { setChecked(true); }
    void clearChecked() { setChecked(false); }
    /// The board holds every item of the order.
    bool isAllChecked() const { return allChecked_; }
    void setAllChecked(bool checked) { allChecked_ = checked; }
    void markAllChecked() { setAllChecked(true); }
    void clearAllChecked() { setAllChecked(false); }

private:
    ItemID itemID_;
    ItemLevel itemLevel_;
    bool checked_ = false;
    bool allChecked_ = false;
};

/// Always sorted by chain, then by level.
using OrderItems = std::vector<Retained<MergeOrderItem>>;
void insertSorted(OrderItems& items, MergeOrderItem* item);
int totalCashReward(const OrderItems& items);

enum class OrderRewardType { None = 0, Cash = 1, Item = 2 };

/// Something that an order pays: cash, or merge items.
class MergeOrderReward : public Object {
public:
    MergeOrderReward() = default;
    explicit MergeOrderReward(int cash) : type_(OrderRewardType::Cash), count_(cash) {}
    MergeOrderReward(ItemID id, ItemLevel level, int count)
        : type_(OrderRewardType::Item), count_(count), itemID_(id), itemLevel_(level) {}

    static MergeOrderReward* create(int cash) { return make<MergeOrderReward>(cash); }
    static MergeOrderReward* create(ItemID id, ItemLevel level, int count) {
        return make<MergeOrderReward>(id, level, count);
    }
    /// From "cash", "id_level" or "id_level_count".
    static MergeOrderReward* create(std::string_view text);
    /// A copy; an empty reward for null.
    static MergeOrderReward* create(const MergeOrderReward* other);
    std::string getDataString() const;

    OrderRewardType getRewardType() const { return type_; }
    int getRewardCount() const { return count_; }
    ItemID getItemID() const { return itemID_; }
    ItemLevel getItemLevel() const { return itemLevel_; }

private:
    OrderRewardType type_ = OrderRewardType::None;
    int count_ = 0;
    ItemID itemID_ = 0;
    ItemLevel itemLevel_ = 0;
};

using OrderRewards = std::vector<Retained<MergeOrderReward>>;

}  // namespace plumvale
