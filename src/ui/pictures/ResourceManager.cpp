/*
 * Keeps a ledger of why each sprite sheet is loaded, and drops a sheet once no reason is left.
 * There are two separate reasons: a load by key, which is a flag, and the holders, which are
 * counted for `ScopedSheet`. Each release of either kind goes through `dropSheetIfUnused`. A
 * scene's large pictures are only noted by name, to be dropped together.
 */
#include "ui/pictures/ResourceManager.h"

#include <map>
#include <set>

#include "engine/animation/AnimationCache.h"
#include "engine/graphics/SheetCache.h"
#include "engine/graphics/TextureCache.h"
#include "ui/animation/UISpineLoader.h"

namespace plumvale {
namespace {

/// Why a sheet is loaded.
struct SheetUse {
    // One unload undoes any number of loads by key.
    bool wasLoadedByKey = false;
    int holders = 0;
};

struct Ledger {
    std::map<std::string, SheetUse> sheets;
    std::set<std::string> sceneTextures;
};

/// Never destroyed: a screen may let go of its sheets while the process ends.
Ledger& ledger() {
    static auto* instance = new Ledger;
    return *instance;
}

SheetUse& loadSheet(const std::string& key) {
    SheetCache::load(key + ".plist");
    return ledger().sheets[key];
}

void dropSheetIfUnused(const std::string& key) {
    // This refers into the map, so it must not be read after the erase below.
    const SheetUse& use = ledger().sheets[key];
    if (use.wasLoadedByKey || use.holders > 0) return;
    ledger().sheets.erase(key);
    SheetCache::drop(key + ".plist");
    // The sheet's texture may be cached under either extension, so both names are dropped.
    for (const char* extension : {".pvr.ccz", ".webp"}) TextureCache::drop(key + extension);
}

std::string armatureFile(const std::string& name) {
    return name + ".ExportJson";
}

}  // namespace

void ResourceManager::loadTextureForKey(const std::string& key) {
    loadSheet(key).wasLoadedByKey = true;
}

void ResourceManager::unloadTextureForKey(const std::string& key) {
    // An unknown key gets an empty entry here, which the next call erases again.
    ledger().sheets[key].wasLoadedByKey = false;
    dropSheetIfUnused(key);
}

std::set<std::string> ResourceManager::sheetsLoadedByKey() {
    // These are copies, so a caller may unload the keys while walking the result, although that
    // erases ledger entries.
    std::set<std::string> keys;
    for (const auto& [key, use] : ledger().sheets) {
        if (use.wasLoadedByKey) keys.insert(key);
    }
    return keys;
}

void ResourceManager::holdSheet(const std::string& key) {
    ++loadSheet(key).holders;
}

void ResourceManager::releaseSheet(const std::string& key) {
    --ledger().sheets[key].holders;
    dropSheetIfUnused(key);
}

void ResourceManager::removeTextureForKey(const std::string& file) {
    TextureCache::drop(file);
}

void ResourceManager::loadCommonTextures() {
    loadTextureForKey(kCommonSheet);
    loadTextureForKey("GameLayer/TileBg/TileBg");
}

std::vector<ScopedSheet> ResourceManager::holdSheetsInUse() {
    std::vector<std::string> keys;
    for (const auto& [key, use] : ledger().sheets) {
        if (use.holders > 0) keys.push_back(key);
    }
    // Each key becomes a `ScopedSheet`, whose constructor adds a holder. A sheet with 2 holders
    // now has 3, and stays when the first two let go.
    return {keys.begin(), keys.end()};
}

void ResourceManager::loadArmatureFileInfo(const std::string& name) {
    AnimationCache::load(armatureFile(name));
}

void ResourceManager::unloadArmatureFileInfo(const std::string& name) {
    AnimationCache::drop(armatureFile(name));
}

void ResourceManager::loadWebpTextureFile(const std::string& file) {
    ledger().sceneTextures.insert(file);
}

void ResourceManager::unloadWebpTextureFiles() {
    // The set is taken out whole, so the ledger is already empty while the pictures are dropped.
    for (const std::string& file : std::exchange(ledger().sceneTextures, {})) TextureCache::drop(file);
}

void ResourceManager::releaseUnused() {
    UISpineLoader::sharedInstance()->unloadUnused();
    TextureCache::dropUnused();
}

}  // namespace plumvale
