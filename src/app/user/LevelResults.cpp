/*
 * Reads and writes level results block by block, with `levels_` as the copy in memory.
 * `levelWithID` loads a block when a level is missing from memory and its block has not been read.
 * Loading a stale file marks the block in `unsavedBlocks_`; saving takes the mark away, and a
 * failed write puts it back for `saveUnsaved` to try again.
 */
#include "app/user/LevelResults.h"

#include "app/GameConstants.h"
#include "app/save/FileConfig.h"
#include "app/save/SaveFile.h"
#include "app/save/SaveStep.h"
#include "core/archive/VTCoder.h"
#include "core/values/VTDictionary.h"
#include "level/Level.h"

namespace plumvale {
namespace {

SaveFile fileOf(int block) {
    return {FileConfig::getUserLevelsFilePath(block), FileConfig::getUserLevelsFilePathForBackup(block)};
}

int lastLevelOf(int block) {
    return std::min(block * LevelResults::kLevelsPerBlock, kMaxLevelID);
}

int firstLevelOf(int block) {
    return (block - 1) * LevelResults::kLevelsPerBlock + 1;
}

/// The levels that one block's file makes. An element that is no result, or a result of a level that another block
/// holds, damages the file.
VTArray* readLevels(int block, const VTArray& results, VTDecodeReport& report) {
    VTArray* levels = VTArray::create(results.count());
    int index = 0;
    for (Object* result : results) {
        // The index moves on for skipped elements too, so the path in a damage report gives the
        // element's true place in the array.
        const std::string path = "[" + std::to_string(index++) + "]";
        auto* data = dynamic_cast<VTDictionary*>(result);
        if (!data) {
            report.noteDamage(path, "is no result");
            continue;
        }
        if (!data->contains(Level::kCoderKeyLevel_ID)) {
            report.noteDamage(path, "names no level");
            continue;
        }
        Level* level = make<Level>();
        level->initWithLevelData(*VTCoder::create(data, &report, path));
        if (LevelResults::blockOf(level->getLevelID()) != block) {
            report.noteDamage(path, "is of a level outside the file");
            continue;
        }
        levels->add(level);
    }
    return levels;
}

}  // namespace

// Level 100 gives 99 / 100 + 1 = 1 and level 101 gives 100 / 100 + 1 = 2. An ID below 1 gives
// block 0, which `saveBlock` turns away.
int LevelResults::blockOf(int levelID) {
    return levelID < 1 ? 0 : (levelID - 1) / kLevelsPerBlock + 1;
}

Level* LevelResults::levelWithID(int levelID) {
    if (levelID > kMaxLevelID) return nullptr;
    if (!levels_.contains(levelID) && !loadedBlocks_.contains(blockOf(levelID))) loadBlock(blockOf(levelID));
    Retained<Level>& level = levels_[levelID];
    if (!level) level = Level::createWithLevelID(levelID);
    return level;
}

std::optional<int> LevelResults::highestPassedFrom(int lowestID) {
    // From the last block down, so that the first passed level met is the highest and lower files
    // need no reading.
    for (int block = blockOf(kMaxLevelID); block >= blockOf(lowestID); --block) {
        if (!fileOf(block).exists()) continue;
        loadBlock(block);
        for (int id = lastLevelOf(block); id >= std::max(firstLevelOf(block), lowestID); --id) {
            // Looks in the map directly, since `levelWithID` would make an entry for every level
            // without a result.
            const auto result = levels_.find(id);
            if (result != levels_.end() && result->second->isPassed()) return id;
        }
    }
    return std::nullopt;
}

void LevelResults::loadBlock(int block) {
    // Marked whatever the file yields, or `levelWithID` would read a missing file again for each
    // level not yet in memory.
    loadedBlocks_.insert(block);
    const SaveFile::LoadedArray loaded = fileOf(block).loadArray(
        [block](const VTArray& results, VTDecodeReport& report) { return readLevels(block, results, report); });
    // Written at the next save, or every launch would find the file as it is.
    if (loaded.isStale) unsavedBlocks_.try_emplace(block, false);
    const auto* levels = static_cast<VTArray*>(loaded.made);
    if (!levels) return;
    for (Level* level : levels->each<Level>()) levels_[level->getLevelID()] = level;
}

void LevelResults::saveBlock(int block, int lastID, bool withBackup) {
    if (block < 1) return;
    VTArray results;
    for (int id = firstLevelOf(block); id <= std::min(lastLevelOf(block), lastID); ++id) {
        // Loads the block if it has not been read, so that results which only the file holds are
        // written back with the new ones.
        Level* level = levelWithID(id);
        if (level->isPassed()) results.add(level->createLevelData());
    }
    // Taken after the loop, whose loading may itself mark the block, and before the write, whose
    // failure marks it anew.
    const auto unsaved = unsavedBlocks_.extract(block);
    if (results.empty() && !unsaved) return;
    const SaveFile file = fileOf(block);
    const SaveStep::Group group;
    const bool refreshesBackup = withBackup || (unsaved && unsaved.mapped());
    file.write(results, [this, block, refreshesBackup] { unsavedBlocks_[block] |= refreshesBackup; });
    if (refreshesBackup) file.refreshBackup();
}

void LevelResults::saveUnsaved(int lastID) {
    // Walks a copy, because `saveBlock` takes entries out of the map.
    for (const auto& [block, withBackup] : std::map(unsavedBlocks_)) saveBlock(block, lastID, withBackup);
}

void LevelResults::erase() {
    for (int block = 1; block <= blockOf(kMaxLevelID); ++block) fileOf(block).remove();
    levels_.clear();
    loadedBlocks_.clear();
    unsavedBlocks_.clear();
}

}  // namespace plumvale
