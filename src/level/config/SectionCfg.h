#pragma once

#include "engine/base/Geometry.h"
#include "level/LevelTypes.h"

namespace plumvale {

/// One section of the level map and the levels on it.
class SectionCfg : public Object {
public:
    static SectionCfg* createWithCfg(const VTDictionary* cfg);
    bool initWithCfg(const VTDictionary* cfg);

    int getSectionID() const { return sectionID_; }
    int getStartLevelID() const { return startLevelID_; }
    /// The last level of the section, not the one after it.
    int getEndLevelID() const { return endLevelID_; }
    bool containsLevel(int levelID) const { return levelID >= startLevelID_ && levelID <= endLevelID_; }
    /// How many pictures its map is made of.
    int getMapSize() const { return mapSize_; }
    Vec2 getPrePosition() const { return prePosition_; }
    Vec2 getNextPosition() const { return nextPosition_; }

private:
    int sectionID_ = 0;
    int startLevelID_ = 0;
    int endLevelID_ = 0;
    int mapSize_ = 0;
    Vec2 prePosition_;
    Vec2 nextPosition_;
};

}  // namespace plumvale
