/*
 * Loads the merge game's tables from one archive and answers lookups, prices and order choices
 * from them. The first call of `shareInstance` builds the one object and runs `decrypt`, which
 * hands each section to its parser, rarities and chains ahead of the orders that need them. The
 * records land in maps keyed by id or class, and the getters read those maps, passing a miss on as
 * null, zero or an empty list. Timer and slot prices come from the constants at the top and need
 * no loaded table.
 */
#include "merge/MergeConfig.h"

#include "app/config/ConfigFiles.h"
#include "liveops/Reward.h"
#include "liveops/common/Lookup.h"
#include "liveops/common/TimeWindow.h"
#include "merge/Rounding.h"
#include "merge/config/ConfigRows.h"
#include "ui-lib/values/VTResValues.h"

namespace plumvale {
namespace {

constexpr char kArchivePath[] = "Config/MergeConfig.bin";
constexpr char kConfigKey_MergeItemRarity[] = "MergeItemRarity";
constexpr char kConfigKey_MergeItemCfg[] = "MergeItemCfg";
constexpr char kConfigKey_MergeOrderCfg[] = "MergeOrderCfg";
constexpr char kConfigKey_MergeInventory[] = "MergeInventory";
constexpr char kConfigKey_MergeTilePage[] = "MergeTilePage";
constexpr char kConfigKey_MergeItemDifficulty[] = "MergeItemDifficulty";
constexpr char kConfigKey_MergeOrderDifficulty[] = "MergeOrderDifficulty";

constexpr float kDesignTileSize = 216;
constexpr float kDesignBoardBorder = 44;

constexpr int kCoinsWithoutPrice = 1000;
constexpr int kLastFreeSlot = 6;
constexpr int kCoinsPerSlotNumber = 500;

/// Finishing a timer gets cheaper by the minute as it gets longer. The longest band comes first.
struct AccelerateBand {
    // The bound is exclusive: 20 minutes still belong to the band from 0, and 21 are the first in
    // the band after 20.
    int afterMinutes;
    int minutesPerUnit;
    // What the shorter bands cost in full, so that the price doesn't jump at a bound: 20 / 4 = 5,
    // then 5 + 40 / 5 = 13, then 13 + 60 / 6 = 23, then 23 + 120 / 10 = 35. Changing one band
    // means recomputing this number in the longer ones.
    int unitsBefore;
};
// The search takes the first band that fits, so the order matters, and the last band has to start
// at 0 so that one minute finds a band too.
constexpr AccelerateBand kAccelerateBands[] = {{240, 20, 35}, {120, 10, 23}, {60, 6, 13}, {20, 5, 5}, {0, 4, 0}};

int priceOrFallback(int coins) {
    return coins > 0 ? coins : kCoinsWithoutPrice;
}

std::pair<int, int> difficultyBand(OrderDifficulty difficulty) {
    switch (difficulty) {
        case OrderDifficulty::Easy: return {kMergeItemDifficultyEasyMin, kMergeItemDifficultyEasyMax};
        case OrderDifficulty::Normal: return {kMergeItemDifficultyNormalMin, kMergeItemDifficultyNormalMax};
        case OrderDifficulty::Hard: return {kMergeItemDifficultyHardMin, kMergeItemDifficultyHardMax};
        default: return {0, 0};
    }
}

}  // namespace

MergeConfig* MergeConfig::shareInstance() {
    static Retained<MergeConfig> shared;
    if (!shared) {
        // Set before loading: the orders look their cash up here while they are read.
        shared = make<MergeConfig>();
        shared->decrypt();
        Reward::setItemExists([](ItemID id, ItemLevel level) { return shared->isItemKnown(id, level); });
    }
    return shared;
}

// `shareInstance` does not call this, so both measures stay 0 until the caller does.
void MergeConfig::initConfig() {
    tileSize = VTResNumber::createFloatValue(kDesignTileSize, kResolution1620x2880);
    boardBorder = VTResNumber::createFloatValue(kDesignBoardBorder, kResolution1620x2880);
}

double MergeConfig::getNowTimestamp(bool local) {
    return local ? deviceNow() : serverNow().value_or(kNoTime);
}

MergeItemGroupCfg* MergeConfig::getItemGroupCfg(ItemID id) const {
    return lookUp(chains_, id);
}

MergeItemCfg* MergeConfig::getItemCfg(ItemID id, ItemLevel level) const {
    const MergeItemGroupCfg* chain = getItemGroupCfg(id);
    return chain ? chain->getItemCfg(level) : nullptr;
}

// An unknown chain has a top level of 0, so the range test fails for it. The range lets through a
// level that has no record of its own but lies below its chain's top.
bool MergeConfig::isItemKnown(ItemID id, ItemLevel level) const {
    if (chains_.empty()) return hasItemIndex(id, level);
    return getItemCfg(id, level) || (level >= 1 && level <= getItemMaxLevel(id));
}

ItemLevel MergeConfig::getItemMaxLevel(ItemID id) const {
    const MergeItemGroupCfg* chain = getItemGroupCfg(id);
    return chain ? chain->getMaxLevel() : 0;
}

MergeItemRarityCfg* MergeConfig::getItemRarityCfg(ItemRarity rarity) const {
    return lookUp(rarities_, rarity);
}

std::vector<ItemID> MergeConfig::getCollectionItemIDsByType(ItemCategoryID category) const {
    std::vector<ItemID> ids;
    for (const auto& [id, chain] : chains_) {
        if (chain->getCategoryID() == category) ids.push_back(id);
    }
    return ids;
}

MergeItemGroupCfg* MergeConfig::getItemProduceByGroupCfg(ItemID id) const {
    const MergeItemGroupCfg* chain = getItemGroupCfg(id);
    return chain && chain->getProduceByItemID() != 0 ? getItemGroupCfg(chain->getProduceByItemID()) : nullptr;
}

// Only a main producer stops at its first match; for the others each later match replaces the one
// before. If levels 3, 4 and 5 make the item, a main producer gives 3 and another chain gives 5.
MergeItemCfg* MergeConfig::getItemProduceByItemCfg(ItemID id) const {
    const MergeItemGroupCfg* producer = getItemProduceByGroupCfg(id);
    if (!producer) return nullptr;

    MergeItemCfg* found = nullptr;
    for (ItemLevel level = 1; level <= producer->getMaxLevel(); ++level) {
        MergeItemCfg* item = producer->getItemCfg(level);
        if (!item || !item->canProduceItem(id)) continue;
        found = item;
        if (MergeItemCfg::isItemProduceMain(producer->getItemID())) break;
    }
    return found;
}

int MergeConfig::getItemStoreCoins(ItemID id, ItemLevel level) const {
    const MergeItemCfg* item = getItemCfg(id, level);
    return priceOrFallback(item ? item->getStoreCoins() : 0);
}

int MergeConfig::getItemBubbleCoins(ItemID id, ItemLevel level) const {
    const MergeItemCfg* item = getItemCfg(id, level);
    return priceOrFallback(item ? item->getBubbleCoins() : 0);
}

int MergeConfig::getItemBubbleRate(ItemID id, ItemLevel level) const {
    const MergeItemCfg* item = getItemCfg(id, level);
    return item ? item->getBubbleRate() : 0;
}

// Started minutes and started units count in full. 1200 seconds are 20 minutes, 5 units and 250
// coins; 1201 seconds are 21 minutes, 5 + 1 units and 300 coins. The early return keeps the
// minutes at 1 or more, without which the search could find no band to dereference.
int MergeConfig::getItemAccelerateCoins(int seconds) {
    if (seconds <= 0) return 0;
    const int minutes = divideRoundingUp(seconds, kSecondsPerMinute);
    const AccelerateBand& band = *std::ranges::find_if(
        kAccelerateBands, [minutes](const AccelerateBand& each) { return minutes > each.afterMinutes; });
    return (band.unitsBefore + divideRoundingUp(minutes - band.afterMinutes, band.minutesPerUnit)) * kMergeCoinsUnit;
}

// Slots 1 to 6 cost nothing, slot 7 costs 500 and slot 10 costs 2000.
int MergeConfig::getInventoryUnlockCoins(int slot) {
    return std::max(slot - kLastFreeSlot, 0) * kCoinsPerSlotNumber;
}

// The inverse of `getInventoryUnlockCoins`: with a 32-bit int it gives slot 4294973, priced at
// 2147483500. The price of the next slot would overflow, so callers have to stop here.
int MergeConfig::getMostInventorySlots() {
    return kLastFreeSlot + std::numeric_limits<int>::max() / kCoinsPerSlotNumber;
}

MergeOrderCfg* MergeConfig::getOrderCfg(int orderID) const {
    return lookUp(orders_, orderID);
}

int MergeConfig::getItemDifficulty(ItemID id, ItemLevel level) const {
    return itemDifficulty_ ? itemDifficulty_->getItemDifficulty(id, level) : 0;
}

// With difficulties 10, 50, 190 and 300 on levels 1 to 4 and 4 as the top, Easy gives 1 and 2,
// Normal 2 and 3, and Hard only 3. Without a difficulty table each item counts as 0, which is
// below the minimum of all three classes, so the list is empty.
std::vector<ItemLevel> MergeConfig::getOrderItemLevels(ItemID id, OrderDifficulty difficulty) const {
    const auto [least, most] = difficultyBand(difficulty);
    std::vector<ItemLevel> levels;
    for (ItemLevel level = 1; level < getItemMaxLevel(id); ++level) {
        const int value = getItemDifficulty(id, level);
        if (value >= least && value <= most) levels.push_back(level);
    }
    return levels;
}

MergeOrderDifficulty* MergeConfig::getOrderDifficulty(OrderDifficulty difficulty) const {
    return lookUp(orderDifficulties_, difficulty);
}

MergeOrderDifficultyOption* MergeConfig::getOrderDifficultyOption(OrderDifficulty difficulty) const {
    const MergeOrderDifficulty* recipes = getOrderDifficulty(difficulty);
    return recipes ? recipes->getRandomOption() : nullptr;
}

MergeInventoryCfg* MergeConfig::getInventoryCfg(int id) const {
    return lookUp(inventoryPlaces_, id);
}

int MergeConfig::getInventoryUnlockLevel(int id) const {
    const MergeInventoryCfg* place = getInventoryCfg(id);
    return place ? place->getUnlockLevel() : 0;
}

ItemID MergeConfig::getInventoryItemID(int id) const {
    const MergeInventoryCfg* place = getInventoryCfg(id);
    return place ? place->getProductItemID() : 0;
}

// If the archive can't be read, the tables stay empty, and `shareInstance` doesn't try again
// because its object is already set.
void MergeConfig::decrypt() {
    const ReleasePool pool;
    const VTDictionary* archive = readConfigArchive(kArchivePath);
    if (!archive) return;
    parseItemRarity(archive->tryToGetArrayValue(kConfigKey_MergeItemRarity));
    parseItemCfg(archive->tryToGetArrayValue(kConfigKey_MergeItemCfg));
    parseOrderCfg(archive->tryToGetArrayValue(kConfigKey_MergeOrderCfg));
    parseInventoryCfg(archive->tryToGetArrayValue(kConfigKey_MergeInventory));
    parseTilePageCfg(archive->tryToGetArrayValue(kConfigKey_MergeTilePage));
    parseItemDifficulty(archive->tryToGetArrayValue(kConfigKey_MergeItemDifficulty));
    parseOrderDifficulty(archive->tryToGetDictionaryValue(kConfigKey_MergeOrderDifficulty));
}

void MergeConfig::parseItemRarity(const VTArray* rows) {
    fileRows(rows, rarities_, &MergeItemRarityCfg::getItemRarity);
}

// A missing section keeps the chains already loaded, while a present one replaces them all, links
// included. Linking waits until every chain is filed, since a producer may drop a chain whose row
// comes after its own.
void MergeConfig::parseItemCfg(const VTArray* rows) {
    if (!rows) return;
    chains_.clear();
    fileRows(rows, chains_, &MergeItemGroupCfg::getItemID);
    for (const auto& [id, chain] : chains_) linkProducer(*chain);
}

// Records each drop on both sides, on the product and on the producer. Chains are visited by
// ascending id, so if 501 and 502 both drop a chain, 502 is the last to be set as its producer.
// The method is const because the map stays as it is, yet it changes the chains the map points to.
void MergeConfig::linkProducer(MergeItemGroupCfg& producer) const {
    for (const auto& [level, item] : producer.getItemCfgs()) {
        const MergeDropRuleCfg* rule = item->isItemProduce() ? item->getProduceCfg()->getProduceRuleCfg() : nullptr;
        if (!rule) continue;
        for (const MergeDropCfg* drop : rule->getDropCfgs()) {
            MergeItemGroupCfg* product = getItemGroupCfg(drop->getDropItemID());
            // A drop may name a chain that has no configuration; it gets no link.
            if (!product) continue;
            product->setProduceByItemID(producer.getItemID());
            producer.addProduceItemID(product->getItemID());
        }
    }
}

void MergeConfig::parseOrderCfg(const VTArray* rows) {
    fileRows(rows, orders_, &MergeOrderCfg::getOrderID);
}

void MergeConfig::parseInventoryCfg(const VTArray* rows) {
    fileRows(rows, inventoryPlaces_, &MergeInventoryCfg::getID);
}

void MergeConfig::parseTilePageCfg(const VTArray* rows) {
    if (rows) tilePage_ = make<MergeTilePageCfg>(rows);
}

void MergeConfig::parseItemDifficulty(const VTArray* rows) {
    if (rows) itemDifficulty_ = make<MergeItemDifficulty>(rows);
}

// The section's keys are the numeric values of the classes written as text, so the rows under "2"
// are filed for the class whose value is 2. Renumbering the enum would therefore misfile them.
void MergeConfig::parseOrderDifficulty(const VTDictionary* classes) {
    if (!classes) return;
    for (const auto& [name, rows] : classes->each<VTArray>()) {
        const auto difficulty = static_cast<OrderDifficulty>(VTString::intValue(name));
        orderDifficulties_[difficulty] = make<MergeOrderDifficulty>(difficulty, rows);
    }
}

}  // namespace plumvale
