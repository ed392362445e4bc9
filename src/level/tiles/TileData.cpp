/*
 * Builds a board cell in two stages: the constructor gives it empty covers, then the configuration
 * replaces them along with the cell's place, type, gravity and generator.
 */
#include "level/tiles/TileData.h"

#include "level/config/CfgText.h"

namespace plumvale {

TileData::TileData() {
    setTileCover(CoverType::None, 0);
    setTopTileCover(CoverType::None, 0);
}

TileData* TileData::createWithCfg(const TileDataCfg* cfg) {
    return buildWithCfg<TileData>(cfg);
}

bool TileData::initWithCfg(const TileDataCfg* cfg) {
    // A null configuration fails before anything is changed, so the empty covers remain.
    if (!cfg) return false;
    tilePoint_ = cfg->getTilePoint();
    tileType_ = cfg->getTileType();
    gravityType_ = cfg->getGravityType();
    generatorID_ = cfg->getGeneratorID();
    setTileCover(cfg->getTileCoverType(), cfg->getTileCoverValue());
    setTopTileCover(cfg->getTopTileCoverType(), cfg->getTopTileCoverValue());
    return true;
}

}  // namespace plumvale
