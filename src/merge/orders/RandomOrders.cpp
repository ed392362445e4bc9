/*
 * Composes random orders and fills the free places with them. checkRandomOrders draws a
 * difficulty, createRandomOrder picks items that the producers in play can make, and
 * addRandomOrder adds the rewards and opens the order. Composing leaves the manager unchanged: the
 * counter and the list move only when the order is added. Chains that random orders already ask
 * for are avoided through orderItemIDs_, which is refreshed by open.
 */
#include "app/DataManager.h"
#include "liveops/common/Lookup.h"
#include "liveops/common/TakeRandom.h"
#include "merge/MergeConfig.h"
#include "merge/MergeData.h"
#include "merge/orders/MergeOrderManager.h"
#include "town/TownLevel.h"

namespace plumvale {
namespace {

/// Older producers drop out of the orders, so that the player can put them away.
constexpr int kProducersInPlay = 6;
/// A draw from 0 to 100 up to this adds a tools box.
constexpr int kToolsBoxDraw = 25;

int budgetOf(OrderDifficulty difficulty) {
    switch (difficulty) {
        case OrderDifficulty::Easy: return kMergeOrderDifficultyEasy;
        case OrderDifficulty::Normal: return kMergeOrderDifficultyNormal;
        case OrderDifficulty::Hard: return kMergeOrderDifficultyHard;
        default: return 0;
    }
}

bool isRandom(const MergeOrderData* order) {
    return order->getOrderType() == OrderType::Random;
}

/// The items that an order could ask for, by class.
class Candidates {
public:
    void addProductsOf(ItemID producerID, ItemLevel level, const std::vector<ItemID>& excluded) {
        const MergeItemGroupCfg* chain = MergeConfig::shareInstance()->getItemGroupCfg(producerID);
        const MergeItemCfg* producer = chain ? chain->getItemCfg(level) : nullptr;
        // A producer whose chain or level the configuration lacks adds no candidates.
        if (!producer) return;

        // The division drops the half: in a chain of 7 levels, hard items start at producer level
        // 3.
        const bool isHalfGrown = level >= chain->getMaxLevel() / 2;
        for (const ItemID product : chain->getProduceItemIDs()) {
            if (!producer->canProduceItem(product) || listHolds(excluded, product)) continue;
            add(product, OrderDifficulty::Easy);
            add(product, OrderDifficulty::Normal);
            if (isHalfGrown) add(product, OrderDifficulty::Hard);
        }
    }

    /// An item of this class, or else of the hardest class below it that has any left.
    MergeOrderItem* take(OrderDifficulty wanted) {
        // A class above Hard would otherwise match all of the pools.
        if (wanted > OrderDifficulty::Hard) return nullptr;
        // For a normal item the hard pool is skipped, then the normal pool is tried and last the
        // easy one. Nothing harder than wanted is given.
        for (auto& [difficulty, pool] : pools_) {
            if (difficulty <= wanted && !pool.empty()) return takeRandom(pool);
        }
        return nullptr;
    }

private:
    void add(ItemID id, OrderDifficulty difficulty) {
        for (const ItemLevel level : MergeConfig::shareInstance()->getOrderItemLevels(id, difficulty)) {
            pools_[difficulty].push_back(MergeOrderItem::create(id, level));
        }
    }

    // Sorted from hard to easy; take depends on this to reach the hardest fitting class first.
    std::map<OrderDifficulty, std::vector<MergeOrderItem*>, std::greater<>> pools_;
};

}  // namespace

OrderList MergeOrderManager::checkRandomOrders() {
    OrderList opened;
    if (currentTownLevel() < MergeConstant::kRandomOrderUnlockLevel) return opened;

    const Producers producers = getProduceItems();
    // Both limits apply. The first counts orders of all kinds, including submitted ones that are
    // still in the list.
    while (std::ssize(orders_) < kMergeOrderLimited && getRandomOrderCount() < kMergeRandomOrderLimited) {
        const OrderDifficulty difficulty = drawDifficulty();
        MergeOrderData* order = createRandomOrder(difficulty, producers, false);
        // The first try leaves out chains that random orders already ask for. Only if that yields
        // nothing may a chain repeat.
        if (!order) order = createRandomOrder(difficulty, producers, true);
        // Without an order no place is filled, so the loop could otherwise go on without end.
        if (!order) break;
        addRandomOrder(order);
        opened.push_back(order);
    }
    return opened;
}

/// There is never more than one easy order, nor more than one hard one.
OrderDifficulty MergeOrderManager::drawDifficulty() const {
    // Normal is always among the choices, so the draw never faces an empty list.
    std::vector<OrderDifficulty> choices{OrderDifficulty::Normal};
    for (const OrderDifficulty difficulty : {OrderDifficulty::Easy, OrderDifficulty::Hard}) {
        if (!containRandomOrder(difficulty)) choices.push_back(difficulty);
    }
    return takeRandom(choices);
}

int MergeOrderManager::getRandomOrderCount() const {
    return std::ranges::count_if(orders_, isRandom);
}

bool MergeOrderManager::containRandomOrder(OrderDifficulty difficulty) const {
    return std::ranges::any_of(orders_, [difficulty](const MergeOrderData* order) {
        return isRandom(order) && order->getOrderDifficulty() == difficulty;
    });
}

bool MergeOrderManager::checkOrderItemDuplicate(ItemID id) const {
    return listHolds(orderItemIDs_, id);
}

void MergeOrderManager::updateOrderItemIDs() {
    orderItemIDs_.clear();
    for (const MergeOrderData* order : orders_) {
        if (!isRandom(order)) continue;
        // Only the chain is noted, not the level, so one item at level 2 keeps its whole chain out
        // of the next first try.
        for (const MergeOrderItem* item : order->getOrderItems()) appendOnce(orderItemIDs_, item->getItemID());
    }
}

MergeOrderManager::Producers MergeOrderManager::getProduceItems() {
    const Producers& reached = DataManager::currentMergeData()->getTilePageData()->getProduceItemLevels();
    Producers inPlay;
    int topProducers = 0;
    // Runs from the highest chain ID down, which is what makes a producer count as newer here.
    for (auto entry = reached.rbegin(); entry != reached.rend() && topProducers < kProducersInPlay; ++entry) {
        const MergeItemGroupCfg* chain = MergeConfig::shareInstance()->getItemGroupCfg(entry->first);
        // Producers that another one makes do not use up one of the six places; they come in
        // below, with their maker.
        if (!chain || chain->getProduceByItemID() != 0) continue;
        ++topProducers;
        inPlay.insert(*entry);
        for (const ItemID product : chain->getProduceItemIDs()) {
            // Only those that the player has already reached are added, so the result can hold
            // more than six entries but none unknown to the board.
            if (const auto subProducer = reached.find(product); subProducer != reached.end())
                inPlay.insert(*subProducer);
        }
    }
    return inPlay;
}

MergeOrderData* MergeOrderManager::createRandomOrder(OrderDifficulty difficulty, const Producers& producers,
                                                     bool allowRepeat) const {
    const MergeOrderDifficultyOption* recipe = MergeConfig::shareInstance()->getOrderDifficultyOption(difficulty);
    if (!recipe) return nullptr;

    const std::vector<ItemID> excluded = allowRepeat ? std::vector<ItemID>() : orderItemIDs_;
    Candidates candidates;
    for (const auto& [id, level] : producers) candidates.addProductsOf(id, level, excluded);

    // The counter itself is not raised here, so an order that is thrown away uses up no number.
    // Two orders composed before either is added would get the same ID.
    MergeOrderData* order = MergeOrderData::create(maxRandomOrderID_ + 1, difficulty);
    order->setOrderRoleID(getRandomRoleID());
    for (const OrderDifficulty slot : recipe->getItemDifficultys()) {
        MergeOrderItem* item = candidates.take(slot);
        // An item over the budget is left out, but the later slots are still tried: with 70 of 100
        // used, a 40 is passed over and a following 30 still fits.
        if (item && order->getOrderItemDifficulty() + item->getItemDifficulty() <= budgetOf(difficulty)) {
            order->addOrderItems(item);
        }
    }
    return order->getOrderItems().empty() ? nullptr : order;
}

void MergeOrderManager::addRandomOrder(MergeOrderData* order) {
    if (!order) return;
    // The cash depends on the items, so they have to be complete by now.
    order->createCashRewards();
    // At most one random order in the list should offer a box. The new order is not listed yet, so
    // it does not count itself.
    const bool isBoxOnOffer = std::ranges::any_of(
        orders_, [](const MergeOrderData* other) { return isRandom(other) && other->containToolsReward(); });
    // 0 is a hit as well, so 26 of the 101 possible draws add a box.
    if (!isBoxOnOffer && VTRandom::randomInt(100) <= kToolsBoxDraw) order->createToolsBoxRewards();
    // Brings the counter up to the ID that createRandomOrder gave this order, before the next one
    // is composed.
    ++maxRandomOrderID_;
    open(order);
}

}  // namespace plumvale
