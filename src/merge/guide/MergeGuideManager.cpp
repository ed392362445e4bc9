/*
 * Decides whether a merge tutorial may run, and keeps the saved record of the finished ones and of
 * how far the unfinished ones came. A request goes through checkGuide, which looks in turn at
 * whether the tutorial is outgrown, finished, left half done or allowed to start now. Runs report
 * back through keepProgress, and finishing a tutorial drops its progress. When the record is read,
 * entries that cannot be used are removed and a run under the older keys is taken in.
 */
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
/// The one run that older versions kept: its tutorial, its steps done and its taps. Read, and never written again.
constexpr char kCoderKey_OlderLeftGuide[] = "2";
constexpr char kCoderKey_OlderStepsDone[] = "3";
constexpr char kCoderKey_OlderTaps[] = "4";
/// Each unfinished run's progress, a record of its own.
constexpr char kCoderKey_LeftRuns[] = "5";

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
        // Together with canStart, which asks for exactly kMergeButtonLevel, this leaves one level
        // at which the tutorial can start; above it, it is marked finished.
        case MergeGuideID::MergeButton:
            return DataManager::sharedAppInfo()->getUserGroup() == UserGroup::MergeFirst ||
                   playerLevel() > kMergeButtonLevel;
        default: return false;
    }
}

// Needs both a reward that waits and an empty tile to put it on.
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
    // The record is loaded at the first request and shared from then on; after unload, the next
    // request loads it again.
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
    // This has to come first: it marks an outgrown tutorial finished and erases its progress, so
    // that the next check turns it away and it is not resumed below.
    if (isOutgrown(id)) didFinishGuide(id);
    if (isGuideFinished(id)) return nullptr;
    // Its moment may have gone with what its steps did, as a whole tool with its collection.
    if (const MergeGuideProgress* left = lookUp(leftRuns_, static_cast<int>(id)))
        return MergeGuideData::resumed(id, left->getStepsDone(), left->getTaps());
    // Reached only without kept progress, so the conditions in canStart hold back new runs, not
    // resumed ones.
    return canStart(id) ? MergeGuideData::createWithID(id) : nullptr;
}

std::vector<MergeGuideID> MergeGuideManager::getLeftGuides() const {
    std::vector<MergeGuideID> left;
    for (const auto& [id, run] : leftRuns_) left.push_back(run->getGuideID());
    return left;
}

void MergeGuideManager::keepProgress(MergeGuideID id, int stepsDone, int taps) {
    const int key = static_cast<int>(id);
    const MergeGuideProgress* kept = lookUp(leftRuns_, key);
    // Nothing done means nothing to keep, so the entry is erased. One tap in step 1 is already
    // progress: 0 steps done and 1 tap are stored.
    if (stepsDone <= 0 && taps <= 0) {
        if (leftRuns_.erase(key) > 0) dataChanged();
    } else if (!kept || kept->getStepsDone() != stepsDone || kept->getTaps() != taps) {
        leftRuns_[key] = MergeGuideProgress::create(id, stepsDone, taps);
        dataChanged();
    }
    // Runs on every path, while dataChanged is called only when the entry was really added,
    // replaced or erased.
    save();
}

bool MergeGuideManager::canStart(MergeGuideID id) const {
    using enum MergeGuideID;
    // Fetched before the switch, so current merge data must exist whichever tutorial is asked
    // about.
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
        // Follows on from WholeTool: until that one is finished, this one cannot start.
        case ToolsInventory: return MergeInventoryData::isActive() && isGuideFinished(WholeTool);
        case ProduceInventoryButton:
        case ProduceInventoryDialog: return MergeInventoryData::isProduceInventoryActive();
        // Tutorials without a case, such as FirstMerges or Scissors, may start whenever they are
        // asked for.
        default: return true;
    }
}

bool MergeGuideManager::isGuideFinished(MergeGuideID id) const {
    return listHolds(finishedGuideIDs_, static_cast<int>(id));
}

void MergeGuideManager::didFinishGuide(MergeGuideID id) {
    // Its run is over, and with it what the run kept; the others' stay.
    const bool forgotRun = leftRuns_.erase(static_cast<int>(id)) > 0;
    // Stops only when nothing changed: the tutorial was already listed and no run of it was kept.
    // A listed one with a run left over is still saved, so that the run does not come back.
    if (!appendOnce(finishedGuideIDs_, static_cast<int>(id)) && !forgotRun) return;
    dataChanged();
    save();
}

void MergeGuideManager::code(Fields& fields) {
    fields.joined(kCoderKey_FinishedGuideIDs, finishedGuideIDs_, ",");
    fields.records(kCoderKey_LeftRuns, leftRuns_, &MergeGuideProgress::getGuideNumber);
    // Writing ends here, which keeps the older keys out of what is written; the rest only sorts
    // out what was read.
    if (!fields.isReading()) return;
    keepConfiguredRuns(*fields.coder());
    readOlderLeftRun(fields);
    const auto isFinishedGuide = [](int id) { return isMergeGuide(static_cast<MergeGuideID>(id)); };
    // Ids outside 1 to 5 and 20 to 29 are dropped: a saved list of 1, 7, 20 becomes 1, 20 and is
    // noted as damaged.
    if (std::erase_if(finishedGuideIDs_, std::not_fn(isFinishedGuide)) > 0)
        fields.coder()->noteDamage(kCoderKey_FinishedGuideIDs, "names a guide that the game does not have");
}

void MergeGuideManager::keepConfiguredRuns(const VTCoder& coder) {
    // A run of a tutorial that the game lacks has damaged its record already.
    std::erase_if(leftRuns_, [](const auto& run) { return !isMergeGuide(run.second->getGuideID()); });
    // keepProgress erases an entry with 0 steps and 0 taps rather than storing it, so one found
    // here is noted as damage.
    if (std::erase_if(leftRuns_, [](const auto& run) { return !run.second->isBegun(); }) > 0)
        coder.noteDamage(kCoderKey_LeftRuns, "holds a run that had done nothing");
}

void MergeGuideManager::readOlderLeftRun(Fields& fields) {
    MergeGuideID guide = MergeGuideID::None;
    int stepsDone = 0;
    int taps = 0;
    fields.known(kCoderKey_OlderLeftGuide, guide, isMergeGuide, MergeGuideID::None, MergeGuideID::None);
    // The tutorial must be read before this, as its config sets the bounds for the steps and taps.
    MergeGuideProgress::codeSteps(fields, guide, kCoderKey_OlderStepsDone, stepsDone, kCoderKey_OlderTaps, taps);
    MergeGuideProgress* run = MergeGuideProgress::create(guide, stepsDone, taps);
    if (guide == MergeGuideID::None || !run->isBegun()) return;
    // A run of the same tutorial already read from kCoderKey_LeftRuns stays; the older one only
    // fills a gap.
    leftRuns_.try_emplace(static_cast<int>(guide), run);
}

}  // namespace plumvale
