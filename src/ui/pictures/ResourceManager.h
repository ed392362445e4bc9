#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "ui/pictures/ScopedSheet.h"

namespace plumvale {

inline constexpr const char* kCommonSheet = "Common/Common";
/// The hubs' sheet: their top bars, their feature buttons and the frames that the merge game's screens share.
inline constexpr const char* kMergeCommonSheet = "MergeLayer/MergeCommon/MergeCommon";

/// Loads and drops sheets, armatures and a scene's large pictures. A key is a package path without its extension.
/// Whatever has an owner should rather be held by a `ScopedSheet`.
class ResourceManager {
public:
    /// The sheet stays until it is unloaded. Loads are not counted, but an unload spares a sheet that is held.
    static void loadTextureForKey(const std::string& key);
    static void unloadTextureForKey(const std::string& key);
    static void unloadWebpTextureForKey(const std::string& key) { unloadTextureForKey(key); }
    /// The keys of the sheets that are loaded until they are unloaded.
    static std::set<std::string> sheetsLoadedByKey();
    static void removeTextureForKey(const std::string& file);
    /// The two sheets that are never unloaded.
    static void loadCommonTextures();

    static void loadArmatureFileInfo(const std::string& name);
    static void unloadArmatureFileInfo(const std::string& name);

    /// Notes a picture of this scene, to be dropped when the scene is left. It loads nothing.
    static void loadWebpTextureFile(const std::string& file);
    static void unloadWebpTextureFiles();

    /// A hold on every sheet that is held now: while they live, what lets go of a sheet leaves it loaded.
    static std::vector<ScopedSheet> holdSheetsInUse();

    /// Lets go of the skeletons and pictures that no node shows: what a screen loaded on demand. For the moment
    /// between two screens, when the old one is gone and the new one is not yet built.
    static void releaseUnused();

private:
    friend class ScopedSheet;
    static void holdSheet(const std::string& key);
    static void releaseSheet(const std::string& key);
};

}  // namespace plumvale
