#pragma once

#include <map>

#include "core/Prelude.h"
#include "engine/base/Geometry.h"

namespace vantor2d {
class VTDictionary;
}

namespace plumvale {

class SectionCfg;

/// The sections of the level map, and where levels and portals stand on them. Positions are read a file at a time when
/// one of them is first asked for; an unknown one is (0, 0).
class MapLayout {
public:
    void setSections(const VTDictionary& sections);
    SectionCfg* section(int sectionID) const;
    SectionCfg* sectionOfLevel(int levelID) const;

    Vec2 levelPosition(int levelID);
    Vec2 previousPortal(int sectionID) { return portal(previousPortals_, sectionID); }
    Vec2 nextPortal(int sectionID) { return portal(nextPortals_, sectionID); }
    void loadPositions(int sectionID);

    Vec2 unlimitedLevelPosition(int id);
    Vec2 unlimitedTreasurePosition(int id);

private:
    using Positions = std::map<int, Vec2>;

    Vec2 portal(const Positions& portals, int sectionID);
    Vec2 unlimitedPosition(Positions& positions, const char* file, int id);

    std::map<int, Retained<SectionCfg>> sections_;
    Positions levels_;
    Positions previousPortals_;
    Positions nextPortals_;
    Positions unlimitedLevels_;
    Positions unlimitedTreasures_;
};

}  // namespace plumvale
