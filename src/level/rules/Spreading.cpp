/*
 * Decides which cells carpet, water and grass may spread to. All three share one test for things
 * that travel over a cell and for elements whose traits stop the cover. For carpet that test is
 * stored as a flag on each tile, while water and grass run it on every call.
 */
#include "level/Level.h"

#include "level/config/LevelCfg.h"
#include "level/tiles/AnimalPathData.h"
#include "level/tiles/TileData.h"

namespace plumvale {
namespace {

/// No cover spreads onto a cell that something travels over, nor under an element with that trait.
bool keepsCoverOff(const Level& level, int row, int col, ElementTraits::Flag stops) {
    if (level.getMovableTileData(row, col) || level.isConveyorTile(row, col) || level.isAnimalPathTile(row, col))
        return true;
    // A cell without an element can be kept off only by the travel test above.
    const ElementData* element = level.getElementDataAt(row, col);
    return element && element->getTraits().has(stops);
}

}  // namespace

bool Level::checkTileCoverCarpet(int row, int col) const {
    const TileData* tile = playableTileAt(row, col);
    return tile && tile->getTileCoverType() == CoverType::Carpet;
}

// Looks just at the tile and its present cover, not at the flag that checkTileDataSpreadCarpet
// stores.
bool Level::checkTileCanSpreadCarpet(int row, int col) const {
    return playableTileAt(row, col) && !checkTileCoverCarpet(row, col);
}

// The flag is a snapshot. A later change to elements or movable tiles does not show in it until
// this runs again.
void Level::checkTileDataSpreadCarpet() {
    for (const auto& [key, tile] : tileDatas_) {
        const bool keptOff = keepsCoverOff(*this, tile->getRow(), tile->getCol(), ElementTraits::kStopsCarpet);
        tile->setSpreadCarpetEnabled(tile->isPlayable() && !keptOff);
    }
}

bool Level::checkTileCanSpreadWater(int row, int col) const {
    const TileData* tile = playableTileAt(row, col);
    if (!tile || tile->hasTopTileCover() || keepsCoverOff(*this, row, col, ElementTraits::kStopsWater)) return false;
    if (getLouversData(row, col) || getBlanketData(row, col) || getTarpData(row, col) || getCofferData(row, col))
        return false;
    const ElementData* element = getElementDataAt(row, col);
    // No element counts as no lock, so an empty cell can still take water.
    const LockedType lock = element ? element->getLockedType() : LockedType::None;
    return lock != LockedType::ToughGrass && lock != LockedType::Grass;
}

bool Level::checkTileCanSpreadGrass(int row, int col) const {
    const TileData* tile = playableTileAt(row, col);
    if (!tile || keepsCoverOff(*this, row, col, ElementTraits::kStopsGrass)) return false;
    // A tile that already has grass passes too, whereas the carpet test refuses a tile that has
    // carpet.
    return !tile->hasTileCover() || tile->getTileCoverType() == CoverType::Grass;
}

bool Level::isConveyorTile(int row, int col) const {
    // Without a config, as after releaseBoard has dropped it, no cell counts as a conveyor. Each
    // call searches the points of the belts until one matches.
    return levelCfg_ && std::ranges::any_of(levelCfg_->getConveyorDataCfgs(), [=](const ConveyorDataCfg* belt) {
               return containsPoint(belt->getAllTilePoints(), {row, col});
           });
}

bool Level::isAnimalPathTile(int row, int col) const {
    return animalPathData_ && containsPoint(animalPathData_->getTilePoints(), {row, col});
}

}  // namespace plumvale
