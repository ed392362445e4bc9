#include "merge/guide/MergeGuideManager.h"

#include <functional>

#include "app/DataManager.h"
#include "app/records/AppInfo.h"
#include "liveops/common/Lookup.h"
#include "liveops/common/Player.h"
#include "merge/MergeData.h"
#include "merge/guide/MergeGuideData.h"
#include "town/TownData.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_FinishedGuideIDs[] = "1";

constexpr int kFirstBuildingID = 1;
/// The main level at which the map points out the merge game.
constexpr int kMergeButtonLevel = kMergeUnlockLevel + 1;

Retained<MergeGuideManager> shared;

TownBuildingData* firstBuilding() {
    return DataManager::currentTownData()->getBuildingData(kFirstBuildingID);
}

/// Whether the player has no need of the tutorial any more.
bool isOutgrown(MergeGuideID id) {
    switch (id) {
        case MergeGuideID::FirstBuilding: return firstBuilding()->getBuildingLevel() > 1;
        case MergeGuideID::MergeButton:
            return DataManager::sharedAppInfo()->getUserGroup() == UserGroup::MergeFirst ||
                   playerLevel() > kMergeButtonLevel;
        default: return false;
    }
}

bool canPutDownReward(MergeData& merge) {
    return !merge.getTempInventoryData()->isEmpty() && merge.getTilePageData()->getEmptyTilePos();
}

bool canStoreAnItem(MergeData& merge) {
    return MergeInventoryData::isActive() && !merge.getInventoryData()->isInventoryFull() &&
           merge.getTilePageData()->getGuideInventoryItem();
}

bool isWholeToolSelected(MergeData& merge) {
    const MergeItemData* item = merge.getTilePageData()->getSelectedItem();
    return item && item->isItemTool() && item->isMaxLevel();
}

}  // namespace

MergeGuideManager* MergeGuideManager::sharedInstance() {
    if (!shared) shared = create();
    return shared;
}

MergeGuideManager* MergeGuideManager::loaded() {
    return shared;
}

void MergeGuideManager::unload() {
    shared = nullptr;
}

MergeGuideData* MergeGuideManager::checkGuide(MergeGuideID id) {
    if (isOutgrown(id)) didFinishGuide(id);
    return !isGuideFinished(id) && canStart(id) ? MergeGuideData::createWithID(id) : nullptr;
}

bool MergeGuideManager::canStart(MergeGuideID id) const {
    using enum MergeGuideID;
    MergeData& merge = *DataManager::currentMergeData();
    switch (id) {
        case FirstBuilding: return firstBuilding()->canUpgrade();
        case TempInventory: return canPutDownReward(merge);
        case Inventory: return canStoreAnItem(merge);
        case Store: return MergeStoreData::isStoreItemActive();
        case MergeButton: return playerLevel() == kMergeButtonLevel;
        case EnergyBoostButton:
        case EnergyBoostDialog: return MergeEnergyBoostData::isActive();
        case WholeTool: return MergeInventoryData::isActive() && isWholeToolSelected(merge);
        case ToolsInventory: return MergeInventoryData::isActive() && isGuideFinished(WholeTool);
        case ProduceInventoryButton:
        case ProduceInventoryDialog: return MergeInventoryData::isProduceInventoryActive();
        default: return true;
    }
}

bool MergeGuideManager::isGuideFinished(MergeGuideID id) const {
    return listHolds(finishedGuideIDs_, static_cast<int>(id));
}

void MergeGuideManager::didFinishGuide(MergeGuideID id) {
    if (!appendOnce(finishedGuideIDs_, static_cast<int>(id))) return;
    dataChanged();
    save();
}

void MergeGuideManager::code(Fields& fields) {
    fields.joined(kCoderKey_FinishedGuideIDs, finishedGuideIDs_, ",");
    if (!fields.isReading()) return;
    const auto isGuide = [](int id) {
        const auto guide = static_cast<MergeGuideID>(id);
        return (guide >= MergeGuideID::FirstMerges && guide <= MergeGuideID::Store) ||
               (guide >= MergeGuideID::MergeButton && guide <= MergeGuideID::Choice);
    };
    if (std::erase_if(finishedGuideIDs_, std::not_fn(isGuide)) > 0)
        fields.coder()->noteDamage(kCoderKey_FinishedGuideIDs, "names a guide that the game does not have");
}

}  // namespace plumvale
