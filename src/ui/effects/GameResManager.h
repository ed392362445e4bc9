#pragma once

#include <set>
#include <string>
#include <vector>

#include "ui/effects/EffectIds.h"

namespace plumvale {

class Level;

/// Loads the sheets and effects that a level's board will need, so that no move waits for a file. Those that every
/// level uses stay from the first level on, as the player comes back to one after each visit to the map. Leaving the
/// level scenes unloads the others, and whatever their views loaded on demand too.
class GameResManager {
public:
    /// Files that are loaded and unloaded together.
    struct Resources {
        std::vector<std::string> sheets = {};
        std::vector<GameAnimationType> armatures = {};
        std::vector<SpineAnimationType> skeletons = {};
    };

    static GameResManager* getInstance();

    /// From one level to the next, only what the new one does not use is unloaded. Null unloads everything.
    void loadResources(Level* level);
    void unloadResources() { loadResources(nullptr); }

private:
    void loadCommonResources();
    void loadLevelResources();
    /// The level's own set, what the board's views loaded on demand, and the pooled skeletons. The common set stays.
    void unloadLevelResources();

    Retained<Level> level_;
    Resources levelResources_;
    /// What other screens had loaded by key before the first level scene.
    std::set<std::string> sheetsBefore_;
};

}  // namespace plumvale
