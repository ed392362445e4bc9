#pragma once

#include "app/save/FileRecord.h"
#include "liveops/common/Fields.h"
#include "merge/economy/MergeCashData.h"
#include "merge/economy/MergeEnergyBoostData.h"
#include "merge/economy/MergeEnergyData.h"
#include "merge/economy/MergeEnergySaleData.h"
#include "merge/economy/MergeStoreData.h"
#include "merge/orders/MergeOrderManager.h"
#include "merge/pinata/PinataPartyData.h"
#include "merge/storage/MergeInventoryData.h"
#include "merge/storage/MergeTempInventoryData.h"
#include "merge/storage/MergeTilePageData.h"

namespace plumvale {

/// The root of the player's merge game; `DataManager::currentMergeData()` is the one instance.
class MergeData : public Coded<FileRecord> {
public:
    MergeData() : Coded(FileConfig::kDataFileName_Merge) {}
    static MergeData* create() { return loadRecord<MergeData>(); }

    /// Whether the merge game is open. It opens for good at the first call after its level has been passed.
    bool isActive();
    void unlock() { assign(isLocked_, false); }

    // These are saved together, and are never null.

    /// A new player's is laid out on first use.
    MergeTilePageData* getTilePageData();
    MergeEnergyData* getEnergyData() const { return energyData_; }
    MergeCashData* getCashData() const { return cashData_; }
    MergeInventoryData* getInventoryData() const { return inventoryData_; }
    MergeTempInventoryData* getTempInventoryData() const { return tempInventoryData_; }
    MergeOrderManager* getOrderManager() const { return orderManager_; }
    MergeStoreData* getStoreData() const { return storeData_; }

    // These have files of their own and are loaded on first use.

    MergeEnergySaleData* getEnergySaleData();
    MergeEnergyBoostData* getEnergyBoostData();
    PinataPartyData* getPinataPartyData();

    /// Wherever they are: on the board, locked or not, or in an inventory.
    int getItemCount(ItemID id, ItemLevel level) const;

private:
    void code(Fields& fields) override;
    std::vector<std::pair<const char*, TrackedRecord*>> fixedParts() const;
    std::vector<TrackedRecord*> trackedParts() const override;

    Retained<MergeEnergyData> energyData_ = make<MergeEnergyData>();
    Retained<MergeCashData> cashData_ = make<MergeCashData>();
    Retained<MergeInventoryData> inventoryData_ = make<MergeInventoryData>();
    Retained<MergeTempInventoryData> tempInventoryData_ = make<MergeTempInventoryData>();
    Retained<MergeOrderManager> orderManager_ = make<MergeOrderManager>();
    Retained<MergeStoreData> storeData_ = make<MergeStoreData>();
    Retained<MergeTilePageData> tilePageData_;
    Retained<MergeEnergySaleData> energySaleData_;
    Retained<MergeEnergyBoostData> energyBoostData_;
    Retained<PinataPartyData> pinataPartyData_;
    bool isLocked_ = true;
};

}  // namespace plumvale
