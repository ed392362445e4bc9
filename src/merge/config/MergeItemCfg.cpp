/*
 * Builds a chain from its configuration: the shared type first, then a record for each level with
 * its optional producer and box parts. Prices, order pay and bubble chances are not stored in a
 * level; they are looked up by the chain's rarity when asked for.
 */
#include "merge/config/MergeItemCfg.h"

#include "level/rules/Weights.h"
#include "liveops/common/Lookup.h"
#include "merge/MergeConfig.h"
#include "merge/config/ConfigRows.h"

namespace plumvale {
namespace {

/// In percent.
constexpr int kBubbleRatePerLevel = 5;

}  // namespace

MergeItemRarityCfg::MergeItemRarityCfg(const VTDictionary* cfg)
    : rarity_(intAt(cfg, "RarityID")),
      storeCoinsLv1_(intAt(cfg, "StoreCoinsLv1")),
      storeCoinsLv2_(intAt(cfg, "StoreCoinsLv2")),
      bubbleRateLevel_(intAt(cfg, "BubbleRateLevel")),
      bubbleRate_(intAt(cfg, "BubbleRate")) {
    // Levels 1 to 15 all get an entry, 0 where the key is missing, so the 1 of getOrderCash is for
    // levels outside that range.
    for (ItemLevel level = 1; level <= kMaxLevel; ++level) {
        storeCoins_[level] = intAt(cfg, "StoreLv" + std::to_string(level));
        orderCash_[level] = intAt(cfg, "OrderLv" + std::to_string(level));
    }
}

int MergeItemRarityCfg::getStoreCoins(ItemLevel level) const {
    return numberFor(storeCoins_, level);
}

int MergeItemRarityCfg::getOrderCash(ItemLevel level) const {
    return numberFor(orderCash_, level, 1);
}

int MergeItemRarityCfg::getBubbleRate(ItemLevel level) const {
    if (level < bubbleRateLevel_ || level > kMaxLevel) return 0;
    // With a first level of 5 and a rate of 10, level 7 gives 10 + 5 * 2 = 20 percent, unless the
    // cap is lower.
    return std::min(bubbleRate_ + kBubbleRatePerLevel * (level - bubbleRateLevel_), kBubbleItemMaxRate);
}

int MergeItemRarityCfg::getBubbleCoins(ItemLevel level) const {
    // The cast drops the fraction, so the price is rounded down.
    return static_cast<int>(kBubbleItemCoinsDiscount * static_cast<float>(getStoreCoins(level)));
}

bool MergeItemRarityCfg::checkNewBubbleItem(ItemLevel level) const {
    // The roll starts at 1, so a rate of 0 never makes a bubble.
    return level >= bubbleRateLevel_ && VTRandom::randomIntBetween(1, 100) <= getBubbleRate(level);
}

MergeItemTypeCfg::MergeItemTypeCfg(ItemID id, const VTDictionary* cfg)
    : itemID_(id),
      category_(static_cast<ItemCategoryID>(intAt(cfg, "CategoryID"))),
      maxLevel_(intAt(cfg, "MaxLevel")),
      rarity_(intAt(cfg, "Rarity")) {}

// The type may be null; the getters that need it then fall back to level 1, rarity 0 and category
// None.
MergeItemCfg::MergeItemCfg(ItemID id, MergeItemTypeCfg* type, const VTDictionary* cfg)
    : ItemPart(id, intAt(cfg, "Level")),
      width_(intAt(cfg, "Width", 1)),
      height_(intAt(cfg, "Height", 1)),
      sellPrice_(intAt(cfg, "SellPrice")),
      currency_(intAt(cfg, "Currency")),
      type_(type) {
    if (const VTDictionary* produce = VTDictionary::tryToGetDictionaryValue(cfg, "Produce")) {
        produce_ = make<MergeProduceCfg>(id, getItemLevel(), produce);
    }
    if (const VTDictionary* box = VTDictionary::tryToGetDictionaryValue(cfg, "Box")) {
        box_ = make<MergeBoxCfg>(id, getItemLevel(), box);
    }
}

// The method pointer picks the table. The shared configuration is asked at each call, so a level
// can be built before the rarities are loaded.
int MergeItemCfg::fromRarity(int (MergeItemRarityCfg::*valueAt)(ItemLevel) const) const {
    const MergeItemRarityCfg* rarity = MergeConfig::shareInstance()->getItemRarityCfg(getItemRarity());
    return rarity ? (rarity->*valueAt)(getItemLevel()) : 0;
}

MergeItemGroupCfg::MergeItemGroupCfg(const VTDictionary* cfg) : itemID_(intAt(cfg, "ItemID")) {
    if (const VTDictionary* type = VTDictionary::tryToGetDictionaryValue(cfg, "Type")) {
        type_ = make<MergeItemTypeCfg>(itemID_, type);
    }
    // The type must be made before this, because every level is handed the pointer and keeps it.
    fileRows(VTDictionary::tryToGetArrayValue(cfg, "Levels"), levels_, &MergeItemCfg::getItemLevel, itemID_,
             type_.get());
}

MergeItemCfg* MergeItemGroupCfg::getItemCfg(ItemLevel level) const {
    return lookUp(levels_, level);
}

void MergeItemGroupCfg::addProduceItemID(ItemID id) {
    // Several levels of a producer can make the same chain, which is still listed once.
    appendOnce(produceItemIDs_, id);
}

}  // namespace plumvale
