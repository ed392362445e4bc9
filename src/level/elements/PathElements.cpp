/*
 * Builds the elements that lie along a path and shortens them as they are hit. Both kinds start in
 * `initPath`, which takes corners, cells and size from the configuration.
 */
#include "level/elements/PathElements.h"

#include "level/config/kinds/PathElementCfgs.h"

namespace plumvale {

bool PathElementData::initPath(const PathElementCfg* cfg, ElementType type) {
    if (!cfg) return false;
    const TilePoint anchor = cfg->getTilePoint();
    // Without a path it stands on its anchor, so that the tile is never left without an element.
    tilePoints_ = cfg->getTilePoints().empty() ? TilePoints{anchor} : cfg->getTilePoints();
    allTilePoints_ = cfg->getTileAreaVector();

    // The anchor need not be on the path, yet the box must hold it: corners (2,3) and (4,3) with
    // anchor (2,2) give 3 rows and 2 columns.
    TilePoints extent = tilePoints_;
    extent.push_back(anchor);
    fitBounds(extent);
    setElementType(type);
    // Unqualified, these names would mean the counts of `ElementData`, which this call has yet to
    // set.
    return initData(anchor.getRow(), anchor.getCol(), TileBounds::getRowCount(), TileBounds::getColCount());
}

HoseData* HoseData::createWithCfg(const HoseDataCfg* cfg) {
    return buildWithCfg<HoseData>(cfg);
}

bool HoseData::initWithCfg(const HoseDataCfg* cfg) {
    return initPath(cfg, ElementType::Hose);
}

void HoseData::didBreakHose() {
    // The corners and the box keep their first extent.
    if (!allTilePoints_.empty()) allTilePoints_.pop_back();
}

SodaData* SodaData::createWithCfg(const SodaDataCfg* cfg, bool editMode) {
    return buildWithCfg<SodaData>(cfg, editMode);
}

bool SodaData::initWithCfg(const SodaDataCfg* cfg, bool editMode) {
    if (!initPath(cfg, ElementType::Soda)) return false;
    sodaColors_ = cfg->getSodaColors();
    editMode_ = editMode;
    return true;
}

void SodaData::didBreakSoda() {
    if (!sodaColors_.empty()) sodaColors_.erase(sodaColors_.begin());
}

}  // namespace plumvale
