/*
 * Keeps a path both as corners and as the full run of cells, and saves only the corners. readPath
 * parses them from text and works the cells out again with expandCorners. Soda rows also save
 * their colours, joined by '|'.
 */
#include "level/config/kinds/PathElementCfgs.h"

#include "core/values/VTDictionary.h"

namespace plumvale {

void PathElementCfg::addTilePoint(TilePoint corner, const TilePoints& tiles) {
    // The corner goes into the corner list only, so tiles has to contain it if it is to count as a
    // covered cell.
    tilePoints_.push_back(corner);
    allTilePoints_.insert(allTilePoints_.end(), tiles.begin(), tiles.end());
}

void PathElementCfg::initTileAreaVector(TilePoints& area) const {
    area = allTilePoints_.empty() ? TilePoints{getTilePoint()} : allTilePoints_;
}

void PathElementCfg::readPath(const VTDictionary& info, std::string_view key) {
    tilePoints_ = readPoints(info.tryToGetText(key));
    allTilePoints_ = expandCorners(tilePoints_);
}

void HoseDataCfg::readInfo(const VTDictionary& info) {
    readPath(info, kHoseInfoKey_TilePoints);
}

void HoseDataCfg::writeInfo(VTDictionary& info, TilePoint origin) const {
    info.setValueForKey(writePointText(getTilePoints(), origin), kHoseInfoKey_TilePoints);
}

void SodaDataCfg::initSodaColors() {
    const std::size_t cells = getAllTilePoints().size();
    // Three cells give 5 bottles, 3 on the cells and 2 between them. No cells are a case apart,
    // since 2 * 0 - 1 would wrap to a huge unsigned number.
    sodaColors_.assign(cells == 0 ? 0 : 2 * cells - 1, ColorValue::Unset);
}

void SodaDataCfg::readInfo(const VTDictionary& info) {
    readPath(info, kSodaInfoKey_TilePoints);
    sodaColors_ = splitValues<ColorValue>(info.tryToGetText(kSodaInfoKey_SodaColors), '|');
}

void SodaDataCfg::writeInfo(VTDictionary& info, TilePoint origin) const {
    info.setValueForKey(writePointText(getTilePoints(), origin), kSodaInfoKey_TilePoints);
    info.setValueForKey(joinValues(sodaColors_, '|'), kSodaInfoKey_SodaColors);
}

}  // namespace plumvale
