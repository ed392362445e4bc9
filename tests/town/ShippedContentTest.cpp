/*
 * Checks the shipped merge and town content for gaps, first by walking the configuration and then
 * by playing the game through without a screen. The walk looks for drops that do not exist and for
 * main orders that a player might have no producer for. The playthrough submits one order after
 * another, unpacks the rewards, spends the cash on buildings and claims town levels until the town
 * is finished. Its helpers all work on the current game data, so each step starts from what the
 * last one left.
 */
#include <set>

#include "app/config/DataConfig.h"
#include "merge/MergeConfig.h"
#include "merge/MergeData.h"
#include "support/GameTest.h"
#include "town/TownConfig.h"
#include "town/TownData.h"

namespace plumvale {
namespace {

class ShippedTown : public GameTest {
protected:
    static MergeConfig* config() { return MergeConfig::shareInstance(); }
    static MergeData* merge() { return DataManager::currentMergeData(); }
    static MergeTilePageData* page() { return merge()->getTilePageData(); }
    static MergeOrderManager* orders() { return merge()->getOrderManager(); }
    static TownData* town() { return DataManager::currentTownData(); }

    /// Whether the producer at this level drops something that merges into the item.
    static bool makes(ItemID producer, ItemLevel producerLevel, const MergeOrderItem& wanted) {
        // The item at this level has to be a producer, since its produce config is used without a
        // check.
        const MergeProduceCfg* cfg = config()->getItemCfg(producer, producerLevel)->getProduceCfg();
        return config()->getItemCfg(wanted.getItemID(), wanted.getItemLevel()) &&
               std::ranges::any_of(cfg->getProduceRuleCfg()->getDropCfgs(), [&](const MergeDropCfg* drop) {
                   // Merging only moves an item upwards, so a drop at or below the wanted level
                   // will do. For a wanted level 4, a drop at level 1 or 4 counts and one at level
                   // 5 does not. A drop with rate 0 never counts.
                   return drop->getRate() > 0 && drop->getDropItemID() == wanted.getItemID() &&
                          drop->getDropItemLevel() <= wanted.getItemLevel();
               });
    }

    /// The producers that a player who is offered this order is sure to have.
    static void addProducersBefore(const MergeOrderCfg& order, std::set<ItemID>& producers) {
        // An order tied to a producer adds that producer and ends the walk there. Another order
        // passes the question on to the orders before it: if order 3 follows order 2, and order 2
        // is tied to producer P, the set gains P. The orders must not lead back to themselves, or
        // the recursion would not end.
        if (order.getProductItemID() != 0) {
            producers.insert(order.getProductItemID());
            return;
        }
        for (const int id : order.getPreOrderIDs()) addProducersBefore(*config()->getOrderCfg(id), producers);
    }
};

TEST_F(ShippedTown, EveryChainIsWholeAndDropsOnlyWhatExists) {
    ASSERT_FALSE(config()->getItemGroupCfgs().empty());
    for (const auto& [id, chain] : config()->getItemGroupCfgs()) {
        SCOPED_TRACE(id);
        for (ItemLevel level = 1; level <= chain->getMaxLevel(); ++level) {
            const MergeItemCfg* item = chain->getItemCfg(level);
            ASSERT_NE(item, nullptr);
            // Items that are neither producers nor boxes have no drop rule and are skipped.
            const MergeDropRuleCfg* rule = item->isItemProduce() ? item->getProduceCfg()->getProduceRuleCfg()
                                           : item->isItemBox()   ? item->getBoxCfg()->getDropRuleCfg()
                                                                 : nullptr;
            if (!rule) continue;
            for (const MergeDropCfg* drop : rule->getDropCfgs()) {
                EXPECT_NE(config()->getItemCfg(drop->getDropItemID(), drop->getDropItemLevel()), nullptr);
            }
        }
    }
    for (const auto& [key, item] : page()->getItemDatas()) {
        ASSERT_NE(item->getItemCfg(), nullptr) << item->getDataString();
        EXPECT_FALSE(item->isLocked() && item->isMaxLevel()) << item->getDataString() << " could never be freed";
    }
}

TEST_F(ShippedTown, EveryMainOrderCanBeMadeHoweverLittleThePlayerHasBuilt) {
    for (const auto& [id, order] : config()->getOrderCfgs()) {
        SCOPED_TRACE(id);
        std::set<ItemID> producers;
        // Starts from the producers that a new game already has on its page, and the orders before
        // this one add the rest.
        for (const auto& [producer, level] : page()->getProduceItemLevels()) producers.insert(producer);
        addProducersBefore(*order, producers);

        EXPECT_TRUE(!order->getOrderItems().empty() && order->getOrderItems().size() <= 3);
        for (const MergeOrderItem* item : order->getOrderItems()) {
            // Producers are tried at level 1, the least that a player can own, so an order may not
            // count on an upgraded one.
            EXPECT_TRUE(std::ranges::any_of(producers, [item](ItemID producer) { return makes(producer, 1, *item); }));
            EXPECT_EQ(config()->getItemGroupCfg(item->getItemID())->getCategoryID(), ItemCategoryID::Goods);
        }
    }
}

/// A player who lives on orders alone: no coins, no selling, and no use for any reward but producers and tools boxes.
class Playthrough : public ShippedTown {
protected:
    // Pays the order without making its goods. It is enough that the producers on the page, at
    // their present levels, could yield each item. Rewards go to the cash or to the temporary
    // pile, which unpackRewards() empties afterwards.
    static void submit(MergeOrderData* order) {
        for (const MergeOrderItem* item : order->getOrderItems()) {
            const auto makesIt = [item](const auto& producer) { return makes(producer.first, producer.second, *item); };
            EXPECT_TRUE(std::ranges::any_of(page()->getProduceItemLevels(), makesIt)) << item->getDataString();
        }
        for (const MergeOrderReward* reward : order->getOrderRewards()) {
            const int count = reward->getRewardCount();
            if (reward->getRewardType() == OrderRewardType::Cash) merge()->getCashData()->reward(count, false);
            merge()->getTempInventoryData()->addItem(reward->getItemID(), reward->getItemLevel(), count);
        }
        orders()->onOrderDidSubmited(order);
    }

    /// Puts the item down, and merges it as far as it goes.
    static void putDown(MergeItemData* item) {
        // The map is changed while it is being walked, which works only because the function
        // returns straight after. A level 1 item that meets its twin becomes level 2, and the
        // recursive call then looks for a twin of that level.
        for (const auto& [key, twin] : page()->getItemDatas()) {
            if (!item->canMerge(twin)) continue;
            page()->removeItemData(twin);
            item->didMerge();
            return putDown(item);
        }
        // A collectable item goes to the inventory and takes up no tile.
        if (item->isCanCollected()) {
            merge()->getInventoryData()->pushItem(item);
            return;
        }
        // The page must still have an empty tile. The test clears the goods from it at the start,
        // and items that merge take up no new tile.
        const MergeTilePos* tile = page()->getEmptyTilePos();
        item->setPos(tile->getRow(), tile->getCol());
        page()->setItemData(item);
        // Keeps the producer levels current, since submit() reads them to decide what can be made.
        if (item->isItemProduce()) page()->setProduceItemLevel(item->getItemID(), item->getItemLevel());
    }

    static void empty(MergeBoxData* box) {
        // Accelerating comes first so that the box can be emptied without waiting.
        for (box->accelerate(); box->canProduce(); box->didProduce()) {
            const ItemDrop drop = box->produceNewItem(page());
            putDown(MergeItemData::create(drop.itemID, drop.itemLevel));
        }
    }

    static void unpackRewards() {
        MergeTempInventoryData* pile = merge()->getTempInventoryData();
        // The item is popped in the loop's header, so one skipped by the continue below leaves the
        // pile too. The loop ends when no last item remains.
        for (pile->clearTempRewards(); MergeItemData* item = pile->getLastItem(); pile->didPopItem()) {
            EXPECT_NE(item->getItemCfg(), nullptr) << item->getDataString();
            if (item->isItemToolsBox()) empty(item->getBoxData());
            if (!item->isItemProduceMain()) continue;
            // Has to come before putDown(), which records the producer's level: afterwards the
            // level would no longer read 0, and the orders for a new producer would not be
            // checked.
            if (page()->getProduceItemLevel(item->getItemID()) == 0) orders()->checkMainOrders(item->getItemID());
            putDown(item);
        }
    }

    static void buildWhatIsAffordable() {
        // One upgrade can bring several level-ups, so all of them are claimed before the rewards
        // are unpacked. The pile is then empty, and whatever is found in it after the sync was
        // added by the sync itself.
        while (town()->canUpgradeBuilding()) {
            town()->getCurrentBuildingData()->upgradeBuilding();
            while (town()->getTownLevel()->canLevelUp()) town()->getTownLevel()->levelUp();
            unpackRewards();
            town()->checkMergeDataSync();
            EXPECT_TRUE(merge()->getTempInventoryData()->isEmpty()) << "start-up would hand out more than is owed";
        }
    }

    static bool isTownFinished() {
        return std::ranges::all_of(TownData::getBuildingIDs(),
                                   [](int id) { return town()->getBuildingData(id)->isMaxLevel(); });
    }
};

TEST_F(Playthrough, FinishesEveryBuildingEveryMainOrderAndEveryTownLevel) {
    EXPECT_FALSE(town()->getCurrentBuildingData()->isLocked());
    // Goods are never used in this playthrough, so their tiles are freed for producers.
    for (const auto& [id, chain] : config()->getItemGroupCfgs()) {
        if (chain->getCategoryID() == ItemCategoryID::Goods) page()->removeItems(id);
    }

    int submitted = 0;
    // A failed EXPECT in a helper does not stop the helper, so the loop looks for failures itself.
    // The limit of 2000 orders ends a run that goes on earning without finishing.
    for (; !isTownFinished() && !HasFailure(); ++submitted) {
        const ReleasePool pool;
        ASSERT_LT(submitted, 2000);
        orders()->checkNewOrders();
        ASSERT_FALSE(orders()->getOrderDatas().empty()) << "stuck at town level " << currentTownLevel();
        submit(orders()->getOrderDatas().front());
        unpackRewards();
        buildWhatIsAffordable();
    }

    // Past the last town level there is no config, so null here means that every level has been
    // claimed.
    EXPECT_EQ(town()->getTownLevel()->getTownLevelCfg(), nullptr);
    for (const auto& [id, order] : config()->getOrderCfgs()) EXPECT_TRUE(orders()->isMainOrderDidFinished(id)) << id;
    for (int id = 1; id <= kTownMaxMainBuildingID; ++id) {
        const ItemID producer = TownData::getBuildingItemID(id);
        // Everything handed out for a producer must add up to exactly one item at its top level:
        // less would leave it unfinished, and more would be left over.
        EXPECT_EQ(page()->getItemValue(producer), ItemCounts::valueOfLevel(config()->getItemMaxLevel(producer))) << id;
        MergeItemData* finished = MergeItemData::create(producer, config()->getItemMaxLevel(producer));
        merge()->getInventoryData()->pushItem(finished);
        EXPECT_TRUE(merge()->getInventoryData()->checkProduceItem(producer)) << id;
    }
    for (const int id : TownData::getBuildingIDs()) {
        for (int level = 1; level <= town()->getBuildingData(id)->getMaxLevel(); ++level) {
            // Each level of each building needs an outline of its own, the last level included.
            EXPECT_FALSE(DataConfig::shareInstance()->getTownBuildingLevelCfg(id, level)->getPolygonPoints().empty())
                << id;
        }
    }
}

}  // namespace
}  // namespace plumvale
