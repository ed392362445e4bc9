#pragma once

#include <map>
#include <vector>

#include "merge/MergeConstants.h"
#include "merge/config/MergeDropCfg.h"

namespace plumvale {

/// What the items of one rarity cost and pay, by level, and how often they come with a bubble.
class MergeItemRarityCfg : public Object {
public:
    /// The tables go no higher.
    static constexpr ItemLevel kMaxLevel = 15;

    explicit MergeItemRarityCfg(const VTDictionary* cfg);

    ItemRarity getItemRarity() const { return rarity_; }
    int getStoreCoinsLv1() const { return storeCoinsLv1_; }
    int getStoreCoinsLv2() const { return storeCoinsLv2_; }
    /// The first level that makes bubbles, and its chance in percent.
    ItemLevel getBubbleRateLevel() const { return bubbleRateLevel_; }
    int getBubbleRate() const { return bubbleRate_; }

    int getStoreCoins(ItemLevel level) const;
    /// 1 for a level outside the table.
    int getOrderCash(ItemLevel level) const;
    int getBubbleRate(ItemLevel level) const;
    int getBubbleCoins(ItemLevel level) const;
    /// Rolls for a bubble.
    bool checkNewBubbleItem(ItemLevel level) const;

private:
    ItemRarity rarity_;
    int storeCoinsLv1_;
    int storeCoinsLv2_;
    ItemLevel bubbleRateLevel_;
    int bubbleRate_;
    std::map<ItemLevel, int> storeCoins_;
    std::map<ItemLevel, int> orderCash_;
};

/// What all levels of a chain share.
class MergeItemTypeCfg : public Object {
public:
    MergeItemTypeCfg(ItemID id, const VTDictionary* cfg);

    ItemID getItemID() const { return itemID_; }
    ItemCategoryID getCategoryID() const { return category_; }
    ItemLevel getMaxLevel() const { return maxLevel_; }
    ItemRarity getItemRarity() const { return rarity_; }

private:
    ItemID itemID_;
    ItemCategoryID category_;
    ItemLevel maxLevel_;
    ItemRarity rarity_;
};

/// One level of a chain.
class MergeItemCfg : public ItemPart {
public:
    MergeItemCfg(ItemID id, MergeItemTypeCfg* type, const VTDictionary* cfg);

    /// Whether the chain is one that a building hands out.
    static constexpr bool isItemProduceMain(ItemID id) {
        return id >= item_id::kFirstMainProducer && id <= item_id::kLastMainProducer;
    }

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    /// In cash; an item of price 0 can only be deleted.
    int getSellPrice() const { return sellPrice_; }
    /// What collecting a coin, energy, cash or bat item pays.
    int getCurrency() const { return currency_; }

    MergeItemTypeCfg* getItemTypeCfg() const { return type_; }
    ItemLevel getMaxLevel() const { return type_ ? type_->getMaxLevel() : 1; }
    ItemRarity getItemRarity() const { return type_ ? type_->getItemRarity() : 0; }
    ItemCategoryID getItemCategoryID() const { return type_ ? type_->getCategoryID() : ItemCategoryID::None; }

    MergeProduceCfg* getProduceCfg() const { return produce_; }
    MergeBoxCfg* getBoxCfg() const { return box_; }
    bool isItemProduce() const { return produce_ != nullptr; }
    bool isItemBox() const { return box_ != nullptr; }
    ProduceType getItemProduceType() const { return produce_ ? produce_->getProduceType() : ProduceType::None; }
    bool canProduceItem(ItemID id) const { return produce_ && produce_->canProduceItem(id); }

    // From the tables of the chain's rarity; 0 without them.
    int getStoreCoins() const { return fromRarity(&MergeItemRarityCfg::getStoreCoins); }
    int getBubbleCoins() const { return fromRarity(&MergeItemRarityCfg::getBubbleCoins); }
    int getBubbleRate() const { return fromRarity(&MergeItemRarityCfg::getBubbleRate); }
    /// What an order pays for this item.
    int getCashReward() const { return fromRarity(&MergeItemRarityCfg::getOrderCash); }

private:
    int fromRarity(int (MergeItemRarityCfg::*valueAt)(ItemLevel) const) const;

    int width_;
    int height_;
    int sellPrice_;
    int currency_;
    Retained<MergeItemTypeCfg> type_;
    Retained<MergeProduceCfg> produce_;
    Retained<MergeBoxCfg> box_;
};

/// A chain: its levels, the chain that makes it and the chains that it makes.
class MergeItemGroupCfg : public Object {
public:
    explicit MergeItemGroupCfg(const VTDictionary* cfg);

    ItemID getItemID() const { return itemID_; }
    MergeItemTypeCfg* getItemTypeCfg() const { return type_; }
    ItemLevel getMaxLevel() const { return type_ ? type_->getMaxLevel() : 0; }
    ItemCategoryID getCategoryID() const { return type_ ? type_->getCategoryID() : ItemCategoryID::None; }

    const std::map<ItemLevel, Retained<MergeItemCfg>>& getItemCfgs() const { return levels_; }
    MergeItemCfg* getItemCfg(ItemLevel level) const;

    /// 0 when no producer makes it.
    ItemID getProduceByItemID() const { return produceByItemID_; }
    void setProduceByItemID(ItemID id) { produceByItemID_ = id; }
    const std::vector<ItemID>& getProduceItemIDs() const { return produceItemIDs_; }
    void addProduceItemID(ItemID id);

private:
    ItemID itemID_;
    Retained<MergeItemTypeCfg> type_;
    std::map<ItemLevel, Retained<MergeItemCfg>> levels_;
    ItemID produceByItemID_ = 0;
    std::vector<ItemID> produceItemIDs_;
};

}  // namespace plumvale
