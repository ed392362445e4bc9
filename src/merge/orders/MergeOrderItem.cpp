/*
 * Holds the text forms of order items and rewards, and looks up an item's worth and difficulty in
 * the configuration on each call instead of storing them. The text that getDataString writes is
 * what the matching create reads back, so the two have to change together.
 */
#include "merge/orders/MergeOrderItem.h"

#include <algorithm>

#include "core/text/Format.h"
#include "level/config/CfgText.h"
#include "merge/MergeConfig.h"

namespace plumvale {

MergeOrderItem* MergeOrderItem::create(std::string_view text) {
    const std::vector<int> fields = splitValues(text, '_');
    return fields.size() >= 2 ? create(fields[0], fields[1]) : create(0, 0);
}

std::string MergeOrderItem::getDataString() const {
    return util::Format("{0}_{1}", itemID_, itemLevel_);
}

int MergeOrderItem::getItemIndex() const {
    return MergeConfig::getItemIndex(itemID_, itemLevel_);
}

int MergeOrderItem::getCashReward() const {
    const MergeItemCfg* item = MergeConfig::shareInstance()->getItemCfg(itemID_, itemLevel_);
    // An item that the configuration lacks is worth nothing, so it adds 0 to a total.
    return item ? item->getCashReward() : 0;
}

int MergeOrderItem::getItemDifficulty() const {
    return MergeConfig::shareInstance()->getItemDifficulty(itemID_, itemLevel_);
}

OrderDifficulty MergeOrderItem::getOrderDifficulty() const {
    const int difficulty = getItemDifficulty();
    if (difficulty >= kMergeItemDifficultyHardMin) return OrderDifficulty::Hard;
    return difficulty >= kMergeItemDifficultyNormalMin ? OrderDifficulty::Normal : OrderDifficulty::Easy;
}

void insertSorted(OrderItems& items, MergeOrderItem* item) {
    if (!item) return;
    // The upper bound puts a new item behind its equals, so copies of one item stand side by side.
    items.insert(std::ranges::upper_bound(items, item->getItemIndex(), {}, &MergeOrderItem::getItemIndex), item);
}

int totalCashReward(const OrderItems& items) {
    int cash = 0;
    for (const MergeOrderItem* item : items) cash += item->getCashReward();
    return cash;
}

MergeOrderReward* MergeOrderReward::create(std::string_view text) {
    const std::vector<int> fields = splitValues(text, '_');
    // One number alone is cash. No number at all gives cash of 0, which canPay refuses when a save
    // is read.
    if (fields.size() < 2) return create(fields.empty() ? 0 : fields[0]);
    // "12_3" is one item 12 of level 3, and "12_3_2" is two of them.
    return create(fields[0], fields[1], fields.size() > 2 ? fields[2] : 1);
}

MergeOrderReward* MergeOrderReward::create(const MergeOrderReward* other) {
    return other ? make<MergeOrderReward>(*other) : make<MergeOrderReward>();
}

std::string MergeOrderReward::getDataString() const {
    switch (type_) {
        case OrderRewardType::Cash: return std::to_string(count_);
        case OrderRewardType::Item: return util::Format("{0}_{1}_{2}", itemID_, itemLevel_, count_);
        default: return {};
    }
}

}  // namespace plumvale
