#pragma once

#include <limits>
#include <map>
#include <vector>

#include "merge/config/MergeBoardCfg.h"
#include "merge/config/MergeItemCfg.h"
#include "merge/config/MergeOrderCfg.h"

namespace plumvale {

/// The configuration of the merge game, and its clock. A lookup that misses gives null, zero or an empty list unless
/// it says otherwise.
class MergeConfig : public Object {
public:
    template <class Record, class Key = int>
    using Table = std::map<Key, Retained<Record>>;

    /// Reads the package's archive on first use.
    static MergeConfig* shareInstance();

    /// Sets the board's measures for the fitted resolution.
    void initConfig();
    /// The edge of one tile, and the width of the frame around the tiles, in points.
    float tileSize = 0;
    float boardBorder = 0;

    /// The device's time, or else the server's, which is `kNoTime` until it has been fetched.
    static double getNowTimestamp(bool local);

    // One number for a chain and a level.
    static constexpr int getItemIndex(ItemID id, ItemLevel level) { return id * kIndexStride + level; }
    /// Whether the chain and level make an index that gives them back. A save may hold any numbers.
    static constexpr bool hasItemIndex(ItemID id, ItemLevel level) {
        return id >= 0 && id < std::numeric_limits<int>::max() / kIndexStride && level >= 0 && level < kIndexStride;
    }
    /// Whether the configuration holds the item: a level of its own, or one up to its chain's top. A package without
    /// the merge game's chains knows every index.
    bool isItemKnown(ItemID id, ItemLevel level) const;
    static constexpr ItemID getItemID(int index) { return index / kIndexStride; }
    static constexpr ItemLevel getItemLevel(int index) { return index % kIndexStride; }

    // Chains and items.

    const Table<MergeItemGroupCfg>& getItemGroupCfgs() const { return chains_; }
    MergeItemGroupCfg* getItemGroupCfg(ItemID id) const;
    MergeItemCfg* getItemCfg(ItemID id, ItemLevel level) const;
    ItemLevel getItemMaxLevel(ItemID id) const;
    MergeItemRarityCfg* getItemRarityCfg(ItemRarity rarity) const;
    /// In ascending order.
    std::vector<ItemID> getCollectionItemIDsByType(ItemCategoryID category) const;
    MergeTilePageCfg* getTilePageCfg() const { return tilePage_; }

    /// The chain that makes this one.
    MergeItemGroupCfg* getItemProduceByGroupCfg(ItemID id) const;
    /// The level of that chain to point the player to: the first of a main producer that makes it, else the last.
    MergeItemCfg* getItemProduceByItemCfg(ItemID id) const;

    // Prices, in coins. An item without one costs 1000, so that a gap in the tables gives nothing away.

    int getItemStoreCoins(ItemID id, ItemLevel level) const;
    int getItemStoreCoins(int index) const { return getItemStoreCoins(getItemID(index), getItemLevel(index)); }
    int getItemBubbleCoins(ItemID id, ItemLevel level) const;
    /// In percent.
    int getItemBubbleRate(ItemID id, ItemLevel level) const;
    /// For finishing a timer that has so many seconds to go.
    static int getItemAccelerateCoins(int seconds);
    /// For the inventory's slot of this number, counted from 1.
    static int getInventoryUnlockCoins(int slot);
    /// The last slot whose price a purse can hold.
    static int getMostInventorySlots();

    // Orders.

    const Table<MergeOrderCfg>& getOrderCfgs() const { return orders_; }
    MergeOrderCfg* getOrderCfg(int orderID) const;
    MergeItemDifficulty* getItemDifficulty() const { return itemDifficulty_; }
    int getItemDifficulty(ItemID id, ItemLevel level) const;
    /// The levels that a random order may ask for as items of this class. The top level is never among them.
    std::vector<ItemLevel> getOrderItemLevels(ItemID id, OrderDifficulty difficulty) const;
    MergeOrderDifficulty* getOrderDifficulty(OrderDifficulty difficulty) const;
    /// Draws a recipe.
    MergeOrderDifficultyOption* getOrderDifficultyOption(OrderDifficulty difficulty) const;

    // The places of the producer inventory.

    const Table<MergeInventoryCfg>& getProduceInventoryCfgs() const { return inventoryPlaces_; }
    int getInventoryCount() const { return static_cast<int>(inventoryPlaces_.size()); }
    MergeInventoryCfg* getInventoryCfg(int id) const;
    int getInventoryUnlockLevel(int id) const;
    ItemID getInventoryItemID(int id) const;

    // One parser for each section. Null does nothing, and of two records with one key the later wins.

    void parseItemRarity(const VTArray* rows);
    void parseItemCfg(const VTArray* rows);
    /// An order's cash comes from the chains and rarities, so parse those first.
    void parseOrderCfg(const VTArray* rows);
    void parseInventoryCfg(const VTArray* rows);
    void parseTilePageCfg(const VTArray* rows);
    void parseItemDifficulty(const VTArray* rows);
    void parseOrderDifficulty(const VTDictionary* classes);

private:
    static constexpr int kIndexStride = 10000;

    void decrypt();
    void linkProducer(MergeItemGroupCfg& producer) const;

    Table<MergeItemRarityCfg, ItemRarity> rarities_;
    Table<MergeItemGroupCfg> chains_;
    Table<MergeOrderCfg> orders_;
    Table<MergeInventoryCfg> inventoryPlaces_;
    Retained<MergeTilePageCfg> tilePage_;
    Retained<MergeItemDifficulty> itemDifficulty_;
    Table<MergeOrderDifficulty, OrderDifficulty> orderDifficulties_;
};

}  // namespace plumvale
