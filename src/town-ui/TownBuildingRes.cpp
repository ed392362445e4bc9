/*
 * Turns a building's ID and level into file names, positions and other layout data. The getters
 * that read the configuration look their row up through levelCfg on every call and return a zero
 * or empty value where there is none. Positions on the map lose the margin here, so callers must
 * not subtract it again.
 */
#include "town-ui/TownBuildingRes.h"

#include "app/config/DataConfig.h"
#include "core/text/Format.h"
#include "town/TownBuildingData.h"
#include "town/TownConfig.h"
#include "ui/layout/Units.h"

namespace plumvale::TownBuildingRes {
namespace {

constexpr float kMapMargin = 200;
constexpr int kGroundSheetCount = 3;

const TownBuildingLevelCfg* levelCfg(int id, int level) {
    return DataConfig::shareInstance()->getTownBuildingLevelCfg(id, level);
}

}  // namespace

std::vector<std::string> getGroundSheets() {
    std::vector<std::string> keys;
    for (int part = 1; part <= kGroundSheetCount; ++part)
        keys.push_back(util::Format("TownLayer/Map/TownGround_{0}", part));
    return keys;
}

Vec2 mapMargin() {
    return units(kMapMargin, kMapMargin);
}

std::string getBuildingResFile(int id, int level) {
    return util::Format("TownLayer/Webp/Buildings/Building_{0}/{1}.webp", id, level);
}

// The key depends on the level alone, so buildings at the same level share a sheet.
std::string getBuildingSheet(int level) {
    return util::Format("TownLayer/Buildings/Buildings_{0}", level);
}

Vec2 getBuildingPosition(const TownBuildingData* building) {
    return building ? getBuildingPosition(building->getBuildingID(), building->getBuildingLevel()) : Vec2();
}

Vec2 getBuildingPosition(int id, int level) {
    const TownBuildingLevelCfg* cfg = levelCfg(id, level);
    // Configured positions count from the corner of the art: with a margin of 200 points, (1200,
    // 900) becomes (1000, 700). A missing row gives (0, 0), without the margin taken off.
    return cfg ? cfg->getPosition() - mapMargin() : Vec2();
}

int getBuildingZOrder(int id, int level) {
    const TownBuildingLevelCfg* cfg = levelCfg(id, level);
    return cfg ? cfg->getZOrder() : 0;
}

Vec2 getBuildingBuildPosition(const TownBuildingData* building) {
    return building ? getBuildingBuildPosition(building->getBuildingID(), building->getBuildingLevel()) : Vec2();
}

Vec2 getBuildingBuildPosition(int id, int level) {
    const TownBuildingLevelCfg* cfg = levelCfg(id, level);
    return cfg ? cfg->getBuildPosition() - mapMargin() : Vec2();
}

std::vector<Vec2> getBuildingLockedPoints(int id, int level) {
    const TownBuildingLevelCfg* cfg = levelCfg(id, level);
    // No margin comes off, since these points are offsets from the building, whose own position
    // has already lost it.
    return cfg ? cfg->getLockedPoints() : std::vector<Vec2>();
}

std::vector<Vec2> getBuildingPolygonPoints(int id, int level) {
    const TownBuildingLevelCfg* cfg = levelCfg(id, level);
    return cfg ? cfg->getPolygonPoints() : std::vector<Vec2>();
}

int getBuildAnimationType(int id, int level) {
    const TownBuildingLevelCfg* cfg = levelCfg(id, level);
    return cfg ? cfg->getBuildAnimationType() : 0;
}

Vec2 getBuildAnimationPosition(int id, int level) {
    const TownBuildingLevelCfg* cfg = levelCfg(id, level);
    return cfg ? cfg->getBuildAnimationPosition() - mapMargin() : Vec2();
}

}  // namespace plumvale::TownBuildingRes
