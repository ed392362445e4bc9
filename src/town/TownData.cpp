#include "town/TownData.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "app/DataManager.h"
#include "liveops/common/Fields.h"
#include "merge/MergeConfig.h"
#include "merge/MergeData.h"
#include "town/TownConfig.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_TownLevel[] = "1";
constexpr char kCoderKey_Buildings[] = "2";

bool isBegun(const TownBuildingData& building) {
    return building.getBuildingLevel() != 1 || building.getBuildingStep() != 1;
}

/// The greater, the more the building deserves the player's attention.
auto appealOf(const TownBuildingData& building) {
    return std::tuple(building.canUpgrade(), !building.isMaxLevel(), building.getUnlockLevel());
}

/// The level of the producer that the building's rewards so far merge into, or 0 if it owes none. Each level of a
/// building ends by paying a twin of the producer that the player came into it with, so that reward tells.
ItemLevel owedProducerLevel(const TownBuildingData& building, ItemID producer) {
    if (building.getBuildingLevel() <= 1) return 0;
    if (building.isMaxLevel()) return MergeConfig::shareInstance()->getItemMaxLevel(producer);

    const TownBuildingStepCfg* lastStep = building.getBuildingStepCfg(building.getTotalBuildingStep());
    if (!lastStep) return 0;
    for (const Reward* reward : lastStep->getRewards()) {
        if (reward->getType() == RewardType::MergeItem && reward->getItemID() == producer)
            return reward->getItemLevel();
    }
    return 0;
}

/// Adds what it takes to merge one item of this level from what the player holds.
void topUp(MergeData& merge, ItemID id, ItemLevel owedLevel) {
    int needed = 1;
    for (ItemLevel level = owedLevel; level >= 1; --level) {
        const int missing = needed - merge.getItemCount(id, level);
        if (missing <= 0) return;
        // Above level 1, one of the missing items is merged from two of the level below.
        const int added = level == 1 ? missing : missing - 1;
        if (added > 0) merge.getTempInventoryData()->addItem(id, level, added);
        needed = 2;
    }
}

}  // namespace

std::vector<int> TownData::getBuildingIDs() {
    std::vector<int> ids;
    for (int id = 1; id <= kTownMaxMainBuildingID; ++id) ids.push_back(id);
    for (int id = kTownSubBuildingID; id <= kTownMaxSubBuildingID; ++id) ids.push_back(id);
    return ids;
}

ItemID TownData::getBuildingItemID(int buildingID) {
    return item_id::kFirstMainProducer + buildingID - 1;
}

TownBuildingData* TownData::getBuildingData(int buildingID) {
    Retained<TownBuildingData>& building = buildings_[buildingID];
    if (!building) building = TownBuildingData::create(buildingID, 1, 1);
    return building;
}

TownBuildingData* TownData::getCurrentBuildingData() {
    TownBuildingData* best = nullptr;
    for (const auto& [id, building] : buildings_) {
        if (!building->isLocked() && (!best || appealOf(*building) > appealOf(*best))) best = building;
    }
    return best ? best : getBuildingData(kTownMaxMainBuildingID);
}

bool TownData::canUpgradeBuilding() {
    return std::ranges::any_of(getBuildingIDs(), [this](int id) { return getBuildingData(id)->canUpgrade(); });
}

void TownData::checkMergeDataSync() {
    MergeData& merge = *DataManager::currentMergeData();
    // A first board has to be laid out before its items can be counted.
    merge.getTilePageData();
    for (int id = kTownMaxMainBuildingID; id >= 1; --id) {
        const ItemID producer = getBuildingItemID(id);
        topUp(merge, producer, owedProducerLevel(*getBuildingData(id), producer));
    }
    merge.save();
}

void TownData::code(Fields& fields) {
    fields.part(kCoderKey_TownLevel, townLevel_);
    // Every save holds the town's level.
    if (fields.isReading()) fields.coder()->expectKey(kCoderKey_TownLevel);

    std::map<int, Retained<TownBuildingData>> saved;
    for (const auto& [id, building] : buildings_) {
        if (isBegun(*building) && !building->isLocked()) saved[id] = building;
    }
    fields.records(kCoderKey_Buildings, saved, &TownBuildingData::getBuildingID);
    if (!fields.isReading()) return;
    // A building that the configuration lacks has damaged its record already.
    std::erase_if(saved, [](const auto& entry) { return !TownBuildingData::isConfigured(entry.first); });
    buildings_ = std::move(saved);
    holdToTotalXP(fields);
}

void TownData::holdToTotalXP(Fields& fields) {
    if (!isTownConfigured()) return;
    // The town's XP in all holds what every step of work on its buildings paid: taken from the least work up, the
    // buildings share it, and one whose work goes past what is left of it is damaged.
    std::vector<TownBuildingData*> byWork;
    for (const auto& [id, building] : buildings_) byWork.push_back(building);
    std::ranges::sort(byWork, {}, &TownBuildingData::getPaidXP);
    std::int64_t left = townLevel_->getTotalXP();
    for (TownBuildingData* building : byWork) {
        if (building->holdToPaidXP(left)) {
            fields.coder()->noteDamage(kCoderKey_Buildings, "holds more work than the town's XP has paid for",
                                       "building " + std::to_string(building->getBuildingID()) + " at level " +
                                           std::to_string(building->getBuildingLevel()) + ", step " +
                                           std::to_string(building->getBuildingStep()));
        }
        left -= building->getPaidXP();
    }
}

std::vector<TrackedRecord*> TownData::trackedParts() const {
    std::vector<TrackedRecord*> parts{townLevel_};
    for (const auto& [id, building] : buildings_) parts.push_back(building);
    return parts;
}

}  // namespace plumvale
