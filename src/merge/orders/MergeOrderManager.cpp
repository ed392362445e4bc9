/*
 * Keeps the list of orders, decides when main and recycle orders come, and closes those that were
 * submitted. A new order enters the list through open, which brings the bats and the derived list
 * of chains up to date. A submitted order stays listed until onOrderDidSubmited removes it, so
 * questions about what customers still need go through isWaiting. Finished main orders are kept by
 * ID, which lets their successors open and stops them from coming again.
 */
#include "merge/orders/MergeOrderManager.h"

#include <numeric>

#include "liveops/common/Lookup.h"
#include "liveops/common/TakeRandom.h"
#include "merge/MergeConfig.h"
#include "merge/MergeItemCollection.h"
#include "platform/analytics/TAEvents.h"
#include "platform/analytics/TAManager.h"
#include "town/TownLevel.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_OrderDatas[] = "1";
constexpr char kCoderKey_FinishedOrderIDs[] = "2";
constexpr char kCoderKey_MaxRandomOrderID[] = "3";
constexpr char kCoderKey_UnlockProduceItemIDs[] = "4";

/// A submitted order stays in the list while its card leaves the screen.
bool isWaiting(const MergeOrderData* order) {
    return order->getStatus() != OrderStatus::Submitted;
}

}  // namespace

OrderList MergeOrderManager::checkNewOrders() {
    // Main orders go first: they ignore the limit on open orders, and random ones then fill only
    // the places that are left.
    OrderList opened = checkMainOrders();
    for (MergeOrderData* order : checkRandomOrders()) opened.push_back(order);
    return opened;
}

OrderList MergeOrderManager::checkMainOrders() {
    return openMainOrders([this](const MergeOrderCfg& cfg) {
        // Orders tied to a producer are left to the other overload. An order without predecessors
        // is due at once, as all_of is true for an empty list.
        return cfg.getProductItemID() == 0 &&
               std::ranges::all_of(cfg.getPreOrderIDs(), [this](int id) { return isMainOrderDidFinished(id); });
    });
}

OrderList MergeOrderManager::checkMainOrders(ItemID producer) {
    return openMainOrders([producer](const MergeOrderCfg& cfg) { return cfg.getProductItemID() == producer; });
}

OrderList MergeOrderManager::openMainOrders(const std::function<bool(const MergeOrderCfg&)>& isDue) {
    OrderList opened;
    for (const auto& [id, cfg] : MergeConfig::shareInstance()->getOrderCfgs()) {
        // Submitted orders that are still listed count too, so an order cannot open a second time
        // while its card leaves.
        const bool isOpen = std::ranges::count(orders_, id, &MergeOrderData::getOrderID) > 0;
        if (isOpen || isMainOrderDidFinished(id) || !isDue(*cfg)) continue;
        MergeOrderData* order = MergeOrderData::create(cfg);
        // Chosen before the order joins the list; once open has added it, the next order of this
        // loop sees the role as taken.
        order->setOrderRoleID(getRandomRoleID());
        open(order);
        opened.push_back(order);
    }
    return opened;
}

MergeOrderData* MergeOrderManager::checkRecycleOrder(ItemID id, int count) {
    const MergeItemGroupCfg* chain = MergeConfig::shareInstance()->getItemGroupCfg(id);
    if (!chain) return nullptr;

    // With 5 top items and a waiting order that needs 2, 3 are spare and the offer is made. If it
    // needed 3, the 2 left would be too few.
    int spare = count;
    for (const MergeOrderData* order : orders_) {
        const int needed = isWaiting(order) ? order->getOrderItemCount(id, chain->getMaxLevel()) : 0;
        // One waiting recycle order for this chain is enough to hold back another.
        if (needed > 0 && order->getOrderType() == OrderType::Recycle) return nullptr;
        spare -= needed;
    }
    if (spare < MergeOrderData::kRecycleItemCount) return nullptr;

    // Recycle orders share the counter of the random orders, so the two kinds never get the same
    // number from it.
    MergeOrderData* order = MergeOrderData::create(++maxRandomOrderID_, id, chain->getMaxLevel());
    order->setOrderRoleID(getRandomRoleID());
    open(order);
    return order;
}

void MergeOrderManager::open(MergeOrderData* order) {
    order->updateLiveOpsReward();
    orders_.push_back(order);
    // Has to follow the push, since it gathers the chains from the list itself.
    updateOrderItemIDs();
    dataChanged();

    // A recycle order buys items that the player already holds, so there is nothing new to mark as
    // seen.
    if (order->getOrderType() == OrderType::Recycle) return;
    for (const MergeOrderItem* item : order->getOrderItems()) {
        MergeItemCollection::sharedInstance()->checkItemCollection(item->getItemID(), item->getItemLevel(),
                                                                   CollectionStatus::Seen);
    }
}

void MergeOrderManager::onOrderDidSubmited(MergeOrderData* order) {
    if (!order) return;
    // The list may have the last reference, and the order is still read after it is erased.
    ReleasePool::hold(order);
    std::erase(orders_, order);
    // Only IDs below the start of the shared counter are kept; random and recycle orders have no
    // successors to unlock.
    if (order->getOrderID() < kMergeRandomOrderID) appendOnce(finishedOrderIDs_, order->getOrderID());
    TAManager::mergeOrder(TAEventMergeOrder::create(order->getOrderID(), order->getOrderType(),
                                                    order->getOrderDifficulty(), currentTownLevel()));
    dataChanged();
}

bool MergeOrderManager::isMainOrderDidFinished(int orderID) const {
    return listHolds(finishedOrderIDs_, orderID);
}

RoleID MergeOrderManager::getRandomRoleID() const {
    std::vector<RoleID> roles(kMaxRoleID);
    std::iota(roles.begin(), roles.end(), 1);
    for (const MergeOrderData* order : orders_) {
        if (isWaiting(order)) std::erase(roles, order->getOrderRoleID());
    }
    // When every customer is waiting already, one of them comes twice rather than the order going
    // without a role.
    return roles.empty() ? VTRandom::randomIntBetween(1, kMaxRoleID) : takeRandom(roles);
}

void MergeOrderManager::updateLiveOpsReward() {
    for (MergeOrderData* order : orders_) {
        if (isWaiting(order) && order->updateLiveOpsReward()) dataChanged();
    }
}

void MergeOrderManager::addRecycleItemID(ItemID id) {
    // This list is not saved, so nothing is marked as changed here.
    appendOnce(recycleItemIDs_, id);
}

void MergeOrderManager::addUnlockProduceItemID(ItemID id) {
    if (appendOnce(unlockProduceItemIDs_, id)) dataChanged();
}

void MergeOrderManager::updateCheckedItemIndexs() {
    // Built anew each time, so marks changed later on the items do not show in the lookups until
    // this runs again. Submitted orders still in the list are included.
    checkedItemIndexes_.clear();
    allCheckedItemIndexes_.clear();
    for (const MergeOrderData* order : orders_) {
        for (const MergeOrderItem* item : order->getOrderItems()) {
            if (item->isChecked()) appendOnce(checkedItemIndexes_, item->getItemIndex());
            if (item->isAllChecked()) appendOnce(allCheckedItemIndexes_, item->getItemIndex());
        }
    }
}

bool MergeOrderManager::isCheckedItemIndex(ItemID id, ItemLevel level) const {
    return listHolds(checkedItemIndexes_, MergeConfig::getItemIndex(id, level));
}

bool MergeOrderManager::isAllCheckedItemIndex(ItemID id, ItemLevel level) const {
    return listHolds(allCheckedItemIndexes_, MergeConfig::getItemIndex(id, level));
}

void MergeOrderManager::code(Fields& fields) {
    fields.records(kCoderKey_OrderDatas, orders_);
    fields.joined(kCoderKey_FinishedOrderIDs, finishedOrderIDs_, ",");
    // A count of the random orders opened, to which each new one adds one: held where adding one still counts.
    fields.count(kCoderKey_MaxRandomOrderID, maxRandomOrderID_);
    fields.joined(kCoderKey_UnlockProduceItemIDs, unlockProduceItemIDs_, ",");
    // The list of chains is not saved but derived from the orders, so it has to be rebuilt after
    // they are read.
    if (fields.isReading()) updateOrderItemIDs();
}

}  // namespace plumvale
