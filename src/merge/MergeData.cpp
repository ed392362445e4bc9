/*
 * Keeps the player's merge game together: the board's page, the inventories, energy, cash, orders
 * and store. `code` carries these parts and the lock through the save under short keys, and
 * `fixedParts` and `trackedParts` list the same records. The page and the event records are made
 * only when first asked for, so code that reads the members directly has to expect null.
 */
#include "merge/MergeData.h"

#include "liveops/common/Fields.h"
#include "liveops/common/Player.h"
#include "merge/MergeConfig.h"
#include "merge/MergeItemCollection.h"

namespace plumvale {
namespace {

// These strings name the parts inside a save, so changing one would cut existing saves off from
// that part.
constexpr char kCoderKey_TilePageData[] = "1";
constexpr char kCoderKey_EnergyData[] = "3";
constexpr char kCoderKey_CashData[] = "4";
constexpr char kCoderKey_OrderManager[] = "5";
constexpr char kCoderKey_InventoryData[] = "6";
constexpr char kCoderKey_TempInventoryData[] = "8";
constexpr char kCoderKey_StoreData[] = "9";
constexpr char kCoderKey_IsLocked[] = "a";

}  // namespace

// Asking can change the state: the first call above level 10, so from 11 on, unlocks the game. The
// answer is read afterwards and already reflects that.
bool MergeData::isActive() {
    if (isLocked_ && playerLevel() > kMergeUnlockLevel) unlock();
    return !isLocked_;
}

// A page that came from a save is returned as it is; only a newly laid out one hands its items to
// the collection.
MergeTilePageData* MergeData::getTilePageData() {
    if (!tilePageData_) {
        tilePageData_ = make<MergeTilePageData>(MergeConfig::shareInstance()->getTilePageCfg());
        MergeItemCollection::sharedInstance()->init(tilePageData_->getItemDatas());
    }
    return tilePageData_;
}

// Neither this record nor the next two pass through `code`.
MergeEnergySaleData* MergeData::getEnergySaleData() {
    return loadOnce(energySaleData_);
}

MergeEnergyBoostData* MergeData::getEnergyBoostData() {
    return loadOnce(energyBoostData_);
}

PinataPartyData* MergeData::getPinataPartyData() {
    return loadOnce(pinataPartyData_);
}

// Tests the page member instead of calling `getTilePageData`, so counting never lays out a board.
int MergeData::getItemCount(ItemID id, ItemLevel level) const {
    const auto isIt = [=](const MergeItemData* item) { return item->is(id, level); };
    const auto holdsIt = [&](const auto& entry) { return isIt(entry.second); };
    return std::ranges::count_if(tempInventoryData_->getItemDatas(), isIt) +
           std::ranges::count_if(inventoryData_->getItemDatas(), isIt) +
           std::ranges::count_if(inventoryData_->getProduceItemDatas(), holdsIt) +
           (tilePageData_ ? std::ranges::count_if(tilePageData_->getItemDatas(), holdsIt) : 0);
}

void MergeData::code(Fields& fields) {
    fields.part(kCoderKey_EnergyData, energyData_);
    fields.part(kCoderKey_CashData, cashData_);
    fields.part(kCoderKey_OrderManager, orderManager_);
    fields.part(kCoderKey_InventoryData, inventoryData_);
    fields.part(kCoderKey_TempInventoryData, tempInventoryData_);
    fields.part(kCoderKey_StoreData, storeData_);
    // A new player's page is laid out on first use, so none is saved until then.
    fields.record(kCoderKey_TilePageData, tilePageData_);
    fields.value(kCoderKey_IsLocked, isLocked_, false);
    // Every save holds the energy.
    if (fields.isReading()) fields.coder()->expectKey(kCoderKey_EnergyData);
}

// The keys must match those in `code`, so a new fixed part belongs in both.
std::vector<std::pair<const char*, TrackedRecord*>> MergeData::fixedParts() const {
    return {
        {kCoderKey_EnergyData, energyData_},
        {kCoderKey_CashData, cashData_},
        {kCoderKey_OrderManager, orderManager_},
        {kCoderKey_InventoryData, inventoryData_},
        {kCoderKey_TempInventoryData, tempInventoryData_},
        {kCoderKey_StoreData, storeData_},
    };
}

// The first entry is null until the page exists.
std::vector<TrackedRecord*> MergeData::trackedParts() const {
    std::vector<TrackedRecord*> parts{tilePageData_};
    for (const auto& [key, part] : fixedParts()) parts.push_back(part);
    return parts;
}

}  // namespace plumvale
