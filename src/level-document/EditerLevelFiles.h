#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "level-document/EditerLevelCfg.h"

namespace plumvale {

/// Where the editor keeps one level: its own copy in the data folder, beside the package's copy, which it never
/// writes. A level of a challenge has a folder of the challenge's.
struct EditerLevelPlace {
    std::optional<int> challengeID;
    int levelID = 0;

    /// The full path of the editor's copy. The folders above it are made when they are missing.
    std::string editerFile() const;
    /// The package's copy, by its name in the package.
    std::string bundleFile() const;
};

/// The editor's folder in the data folder, made when it is missing.
std::string editerLevelFolder();
/// "Level/ChallengeLevel_N" below the data folder, made when it is missing.
std::string editerChallengeFolder(int challengeID);

/// The number of a level file, read from the file's own name: "Level_12.plist" is 12. A folder's path may hold
/// "Level_" too, so it is never looked at. 0 for another name.
int levelNumberOfFile(std::string_view path);

struct LoadedLevelCfg {
    EditerLevelCfg* cfg;
    bool fromBundle;
};

/// The document of a level, from the editor's copy, else from the package's, else new, under the number asked for
/// whatever the file says.
LoadedLevelCfg loadEditerLevelCfg(const EditerLevelPlace& place);

}  // namespace plumvale
