/*
 * Finds a level's dictionary and builds the level from it. The public methods only describe where
 * a level may be, and a shelf does the search: a built level that is still alive, then the loaded
 * dictionaries, then the pack, then the plain files. Pack B has a shelf of its own because its
 * keys are the same bare level numbers as those of the main levels.
 */
#include "app/config/LevelPacks.h"

#include "app/config/ConfigFiles.h"
#include "engine/base/Log.h"
#include "level/config/LevelCfg.h"

namespace plumvale {
namespace {

constexpr char kDefaultLevelFile[] = "ConfigDev/Level/Level_default.plist";

}  // namespace

LevelCfg* LevelPacks::mainLevel(int levelID, std::optional<int> sectionID) {
    return regular_.find({.type = LevelType::Main,
                          .levelID = levelID,
                          .key = std::to_string(levelID),
                          .pack = sectionID ? formatText("Config/Levels/LevelsConfig_%d.bin", *sectionID) : "",
                          .developmentFile = formatText("ConfigDev/Level/Level_%d.plist", levelID)});
}

LevelCfg* LevelPacks::packBLevel(int levelID) {
    if (!packB_) packB_.emplace().dictionaries.set(readConfigArchive("Config/Levels/LevelPack_B.bin"));
    // With neither pack nor development file named, a level missing here gives null, which lets
    // the caller turn to the main level.
    return packB_->find({.type = LevelType::Main, .levelID = levelID, .key = std::to_string(levelID)});
}

LevelCfg* LevelPacks::challengeLevel(int challenge, int level) {
    return regular_.find(
        {.type = LevelType::Challenge,
         .levelID = level,
         .key = formatText("ChallengeLevel_%d_%d", challenge, level),
         .pack = formatText("Config/Levels/ChallengeLevelsConfig_%d.bin", challenge),
         .developmentFile = formatText("ConfigDev/Level/ChallengeLevel_%d/Level_%d.plist", challenge, level)});
}

LevelCfg* LevelPacks::dreamlandLevel(int level) {
    return regular_.find({.type = LevelType::DreamLadder,
                          .levelID = level,
                          .key = formatText("DreamlandLevel_%d", level),
                          .pack = "Config/Levels/DreamlandLevelsConfig.bin",
                          .developmentFile = kDefaultLevelFile});
}

LevelCfg* LevelPacks::Shelf::find(const Source& source) {
    // The map holds weak references, so an entry can outlive its level; it then reads as null and
    // the level is built anew.
    if (const auto built = levels.find(source.key); built != levels.end() && built->second) return built->second;
    VTDictionary* dictionary = findDictionary(source);
    LevelCfg* level = dictionary ? LevelCfg::createWithCfg(dictionary) : nullptr;
    if (!level) return nullptr;
    // Type and number come from the request, since the default file can stand in for many levels.
    level->setLevelType(source.type);
    level->setLevelID(source.levelID);
    return levels[source.key] = level;
}

VTDictionary* LevelPacks::Shelf::findDictionary(const Source& source) {
    // The pack is opened only while the key is absent.
    if (!dictionaries.get<VTDictionary>(source.key) && !source.pack.empty()) {
        dictionaries.set(readConfigArchive(source.pack));
    }
    if (auto* packed = dictionaries.get<VTDictionary>(source.key)) return packed;
    if (source.developmentFile.empty()) return nullptr;
    VTDictionary* own = readConfigPlist(source.developmentFile);
    return own ? own : readConfigPlist(kDefaultLevelFile);
}

}  // namespace plumvale
