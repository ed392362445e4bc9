/*
 * Counts the levels and challenges on disk, keeps loaded documents by number and saves them. The
 * counts come first, because a number above them is refused before the cache or a file is looked
 * at. A get then searches its map, and on a miss loads the document, enlarges its board and lets
 * the map retain it. Dropping a document from the map releases that hold, so a caller that goes on
 * using one has to retain it.
 */
#include "level-document/EditerLevelManager.h"

#include "core/archive/VTPlistHelper.h"
#include "engine/base/Log.h"
#include "engine/system/Files.h"
#include "level-document/EditerLevelFiles.h"

namespace plumvale {
namespace {

constexpr char kBundleFolder[] = "ConfigDev/Level";

}  // namespace

EditerLevelManager* EditerLevelManager::getInstance() {
    // Made on the first call, with both counts taken before anyone can ask for a level. The static
    // holds the store for the rest of the run.
    static const Retained<EditerLevelManager> store = [] {
        auto* created = make<EditerLevelManager>();
        created->checkTotalLevelCount();
        created->checkTotalChallengeCount();
        return Retained<EditerLevelManager>(created);
    }();
    return store;
}

void EditerLevelManager::checkTotalLevelCount() {
    // Starting over from the shipped number lets a recount lower the total as well as raise it.
    totalLevelCount_ = kMaxLevelID;
    std::vector<std::string> entries = Files::list(editerLevelFolder());
    const std::vector<std::string> bundled = Files::list(kBundleFolder);
    entries.insert(entries.end(), bundled.begin(), bundled.end());
    for (const std::string& entry : entries) {
        // Another name gives 0, which passes the test below and leaves the maximum as it was.
        const int number = levelNumberOfFile(entry);
        if (number <= kLastLevelID) {
            totalLevelCount_ = std::max(totalLevelCount_, number);
        } else {
            Log::error(formatText("%s: level %d lies beyond the last that the editor lists (%d), and is left out",
                                  entry.c_str(), number, kLastLevelID));
        }
    }
}

void EditerLevelManager::checkTotalChallengeCount() {
    totalChallengeCount_ = kMaxChallengeID;
    // Either place is enough. With 20 challenges shipped and folders for 21 and 23, the loop ends
    // at the missing 22 and the total is 21.
    const auto exists = [](int challenge) {
        const std::string name = formatText("/ChallengeLevel_%d", challenge);
        return Files::folderExists(Files::writableFolder() + "Level" + name) ||
               Files::folderExists(kBundleFolder + name);
    };
    while (exists(totalChallengeCount_ + 1)) ++totalChallengeCount_;
}

EditerLevelCfg* EditerLevelManager::getLevelCfg(int levelID) {
    if (levelID > totalLevelCount_) return nullptr;
    if (const auto cached = levelCfgs_.find(levelID); cached != levelCfgs_.end()) return cached->second;
    const auto [cfg, fromBundle] = loadEditerLevelCfg({.levelID = levelID});
    return levelCfgs_[levelID] = cache(cfg, fromBundle);
}

EditerChallengeLevelCfg* EditerLevelManager::getChallengeLevelCfg(int challengeID, int levelID) {
    if (levelID > kChallengeLevelCount || challengeID > totalChallengeCount_) return nullptr;
    const std::pair key{challengeID, levelID};
    if (const auto cached = challengeLevelCfgs_.find(key); cached != challengeLevelCfgs_.end()) return cached->second;
    const auto [cfg, fromBundle] = loadEditerLevelCfg({.challengeID = challengeID, .levelID = levelID});
    // The cast holds because a place with a challenge number is loaded as an
    // EditerChallengeLevelCfg, whichever copy it comes from.
    return challengeLevelCfgs_[key] = static_cast<EditerChallengeLevelCfg*>(cache(cfg, fromBundle));
}

// Prepares a document for the map but does not store it; the callers do that. A board smaller than
// the largest size is enlarged to it so that there are cells to edit, 7 × 8 becoming 9 × 9, and a
// larger one keeps its size.
EditerLevelCfg* EditerLevelManager::cache(EditerLevelCfg* cfg, bool fromBundle) const {
    if (fromBundle) cfg->markLoadFromBundle();
    cfg->setTileMapWidth(std::max(cfg->getTileMapWidth(), kMaxTileWidth));
    cfg->setTileMapHeight(std::max(cfg->getTileMapHeight(), kMaxTileHeight));
    return cfg;
}

std::string EditerLevelManager::getEditerLevelCfgFile(int levelID) const {
    return EditerLevelPlace{.levelID = levelID}.editerFile();
}

std::string EditerLevelManager::getBundleLevelCfgFile(int levelID) const {
    return EditerLevelPlace{.levelID = levelID}.bundleFile();
}

std::string EditerLevelManager::getEditerChallengeLevelCfgFile(int challengeID, int levelID) const {
    return EditerLevelPlace{.challengeID = challengeID, .levelID = levelID}.editerFile();
}

std::string EditerLevelManager::getBundleChallengeLevelCfgFile(int challengeID, int levelID) const {
    return EditerLevelPlace{.challengeID = challengeID, .levelID = levelID}.bundleFile();
}

// Building the dictionary also refreshes the goals and sorts the colours, so the document in
// memory changes even when the write then fails. Null gives false.
bool EditerLevelManager::saveLevelCfg(EditerLevelCfg* cfg) {
    return cfg &&
           VTPlistHelper::writeDictionaryToFile(cfg->createLevelCfgDic(), getEditerLevelCfgFile(cfg->getLevelID()));
}

bool EditerLevelManager::saveChallengeLevelCfg(EditerChallengeLevelCfg* cfg) {
    return cfg &&
           VTPlistHelper::writeDictionaryToFile(
               cfg->createLevelCfgDic(), getEditerChallengeLevelCfgFile(cfg->getChallengeID(), cfg->getLevelID()));
}

EditerLevelCfg* EditerLevelManager::createNewLevelCfg() {
    if (totalLevelCount_ >= kLastLevelID) return nullptr;
    // The count goes up first, since getLevelCfg refuses a number above it.
    return getLevelCfg(++totalLevelCount_);
}

void EditerLevelManager::createNewChallenge() {
    // Asking for the folder creates it, and that folder is what checkTotalChallengeCount looks for
    // at the next recount.
    editerChallengeFolder(++totalChallengeCount_);
}

void EditerLevelManager::reloadAllLevelCfgs() {
    levelCfgs_.clear();
    checkTotalLevelCount();
}

void EditerLevelManager::reloadAllChallengeLevelCfgs() {
    challengeLevelCfgs_.clear();
    checkTotalChallengeCount();
}

}  // namespace plumvale
