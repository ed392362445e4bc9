#include "merge/guide/MergeGuideManager.h"

#include <functional>

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/records/AppInfo.h"
#include "liveops/common/Lookup.h"
#include "liveops/common/Player.h"
#include "merge/MergeData.h"
#include "merge/guide/MergeGuideData.h"
#include "town/TownData.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_FinishedGuideIDs[] = "1";
constexpr char kCoderKey_LeftGuide[] = "2";
constexpr char kCoderKey_StepsDone[] = "3";
constexpr char kCoderKey_Taps[] = "4";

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

bool isGuide(MergeGuideID guide) {
    return (guide >= MergeGuideID::FirstMerges && guide <= MergeGuideID::Store) ||
           (guide >= MergeGuideID::MergeButton && guide <= MergeGuideID::Choice);
}

/// The steps of the tutorial that the package holds, numbered from 1 without a gap, as a run takes them.
int stepCountOf(MergeGuideID id) {
    if (id == MergeGuideID::None) return 0;
    const MergeGuideCfg* guide = DataConfig::shareInstance()->getMergeGuideCfg(static_cast<int>(id));
    int steps = 0;
    while (guide && guide->getGuideStepCfg(steps + 1)) ++steps;
    return steps;
}

/// The taps that the step after those done may have counted: fewer than it asks, as the last one ends it.
int mostTapsAfter(MergeGuideID id, int stepsDone) {
    if (id == MergeGuideID::None) return 0;
    const MergeGuideCfg* guide = DataConfig::shareInstance()->getMergeGuideCfg(static_cast<int>(id));
    const MergeGuideStepCfg* step = guide ? guide->getGuideStepCfg(stepsDone + 1) : nullptr;
    return step ? std::max(0, step->getProduceItems() - 1) : 0;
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
    if (isGuideFinished(id)) return nullptr;
    // Its moment may have gone with what its steps did, as a whole tool with its collection.
    if (id == leftGuide_) return MergeGuideData::resumed(id, stepsDone_, taps_);
    return canStart(id) ? MergeGuideData::createWithID(id) : nullptr;
}

void MergeGuideManager::keepProgress(MergeGuideID id, int stepsDone, int taps) {
    const bool begun = stepsDone > 0 || taps > 0;
    assign(leftGuide_, begun ? id : MergeGuideID::None);
    assign(stepsDone_, begun ? stepsDone : 0);
    assign(taps_, taps);
    save();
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
    if (id == leftGuide_) keepProgress(MergeGuideID::None, 0, 0);
    if (!appendOnce(finishedGuideIDs_, static_cast<int>(id))) return;
    dataChanged();
    save();
}

void MergeGuideManager::code(Fields& fields) {
    fields.joined(kCoderKey_FinishedGuideIDs, finishedGuideIDs_, ",");
    fields.known(kCoderKey_LeftGuide, leftGuide_, isGuide, MergeGuideID::None, MergeGuideID::None);
    fields.bounded(kCoderKey_StepsDone, stepsDone_, 0, stepCountOf(leftGuide_), 0);
    fields.bounded(kCoderKey_Taps, taps_, 0, mostTapsAfter(leftGuide_, stepsDone_), 0);
    if (!fields.isReading()) return;
    const auto isFinishedGuide = [](int id) { return isGuide(static_cast<MergeGuideID>(id)); };
    if (std::erase_if(finishedGuideIDs_, std::not_fn(isFinishedGuide)) > 0)
        fields.coder()->noteDamage(kCoderKey_FinishedGuideIDs, "names a guide that the game does not have");
}

}  // namespace plumvale
