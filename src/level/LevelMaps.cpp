/*
 * Puts, finds and removes what the level keeps by position: tiles, walls, elements, links, planes
 * and overlays are held in separate maps. An object that spans cells is entered under its area or
 * its list of points, so it has to leave its map before that area changes. Shelves and small fish
 * boxes sit in plain lists instead, where priority decides the order. The maps are not kept in
 * step here: removing a tile leaves the element entry at that place.
 */
#include "level/Level.h"

#include "engine/system/Random.h"
#include "level/elements/CountingElements.h"
#include "level/overlays/BlanketData.h"
#include "level/overlays/CofferData.h"
#include "level/overlays/LouversData.h"
#include "level/overlays/PopsicleData.h"
#include "level/overlays/TarpData.h"
#include "level/tiles/AnimalPathData.h"
#include "level/tiles/MovableTileData.h"
#include "level/tiles/TileData.h"
#include "level/tiles/TileGenerator.h"
#include "level/tiles/TileWall.h"

namespace plumvale {
namespace {

// Matches by pointer and takes out one entry, so a second entry of the same element would stay.
// The hold comes before the erase, so that losing its place in the list cannot end the element
// while the caller still uses it.
void removeFirst(ElementList& elements, const ElementData* element) {
    const auto found = std::find(elements.begin(), elements.end(), element);
    if (found == elements.end()) return;
    ReleasePool::hold(element);
    elements.erase(found);
}

}  // namespace

// ---- Tiles

TileData* Level::playableTileAt(int row, int col) const {
    TileData* tile = getTileDataAt(row, col);
    return tile && tile->isPlayable() ? tile : nullptr;
}

void Level::setTileDataAt(TileData* tile) {
    if (tile) tileDatas_.put(tile->getTilePointKey(), tile);
}

void Level::removeTileDataAt(const TileData* tile) {
    // Erases by position: whatever tile is stored under this key goes, even if it is not the one
    // passed in.
    if (tile) tileDatas_.erase(tile->getTilePointKey());
}

TileType Level::getTileTypeAt(int row, int col) const {
    const TileData* tile = getTileDataAt(row, col);
    return tile ? tile->getTileType() : TileType::None;
}

GravityType Level::getTileGravityType(int row, int col) const {
    // An unplayable tile reports no gravity, although getTileTypeAt still gives its type.
    const TileData* tile = playableTileAt(row, col);
    return tile ? tile->getGravityType() : GravityType::None;
}

// True where there is no playable tile, and also where a movable tile is entered at a playable
// one; an element on the cell plays no part.
bool Level::isTileEmpty(int row, int col) const {
    return !playableTileAt(row, col) || getMovableTileData(row, col);
}

void Level::removeTileWall(const TileWall* wall) {
    if (!wall) return;
    if (wall->getWallDirection() == TileDirection::Left) walls_.left.erase(wall->getTilePointKey());
    if (wall->getWallDirection() == TileDirection::Up) walls_.top.erase(wall->getTilePointKey());
}

void Level::setMovableTileData(MovableTileData* tile) {
    movableTileDatas_.putOverArea(tile);
}

void Level::removeMovableTileData(const MovableTileData* tile) {
    movableTileDatas_.eraseArea(tile);
}

// Clears one cell only; a tile entered over several cells keeps its other entries.
void Level::removeMovableTileData(int row, int col) {
    movableTileDatas_.erase(tileKey(row, col));
}

TileGenerator* Level::getTileGeneratorWithID(int generatorID) const {
    return recordFor(tileGenerators_, generatorID);
}

// ---- Elements

void Level::setElementDataAt(ElementData* element) {
    elementDatas_.putOverArea(element);
}

void Level::removeElementDataAt(const ElementData* element) {
    elementDatas_.eraseArea(element);
}

void Level::removeElementDataSingle(int row, int col) {
    elementDatas_.erase(tileKey(row, col));
}

void Level::exchangeElementData(ElementData* a, ElementData* b) {
    if (!a || !b) return;
    // Both leave the map while they still report the area they were entered under. After the
    // exchange that area may differ, and erasing then could miss old entries or hit the other
    // element's.
    removeElementDataAt(a);
    removeElementDataAt(b);
    a->exchangeData(b);
    setElementDataAt(a);
    setElementDataAt(b);
}

// A link may be stored from either end, so both directions are tried: one listed only under (2,3)
// as leading to (2,4) is also found when asked from (2,4).
bool Level::checkLinkdedPoint(int row1, int col1, int row2, int col2) const {
    const auto links = [this](TilePoint from, TilePoint to) {
        const auto entry = linkedTilePoints_.find(from.getTilePointKey());
        return entry != linkedTilePoints_.end() && containsPoint(entry->second, to);
    };
    return links({row1, col1}, {row2, col2}) || links({row2, col2}, {row1, col1});
}

void Level::removeLinkdedPoint(int row1, int col1, int row2, int col2) {
    const auto unlink = [this](TilePoint from, TilePoint to) {
        const auto entry = linkedTilePoints_.find(from.getTilePointKey());
        if (entry == linkedTilePoints_.end()) return;
        removePoint(entry->second, to);
        // A point whose last link goes loses its key too, so no empty lists pile up.
        if (entry->second.empty()) linkedTilePoints_.erase(entry);
    };
    unlink({row1, col1}, {row2, col2});
    unlink({row2, col2}, {row1, col1});
}

void Level::setPlaneData(PlaneData* plane) {
    planeDatas_.putOverArea(plane);
}

void Level::removePlaneData(const PlaneData* plane) {
    planeDatas_.eraseArea(plane);
}

void Level::removePlaneData(int row, int col) {
    planeDatas_.erase(tileKey(row, col));
}

void Level::addChemicalShelfData(ElementData* shelf) {
    if (!shelf) return;
    chemicalShelfDatas_.push_back(shelf);
    // Sorting on each add keeps this list in order at all times; small fish boxes are only
    // appended and wait for sortSmallFishBox.
    sortByPriority(chemicalShelfDatas_);
}

void Level::removeChemicalShelfData(const ElementData* shelf) {
    removeFirst(chemicalShelfDatas_, shelf);
}

void Level::addSmallFishBox(ElementData* box) {
    if (box) smallFishBoxes_.push_back(box);
}

void Level::removeSmallFishBox(const ElementData* box) {
    removeFirst(smallFishBoxes_, box);
}

void Level::sortSmallFishBox() {
    // The shuffle must come first, as it would undo the sort. With priorities 5, 5 and 2, chance
    // decides between the two fives, while the 2 keeps its end of the list.
    Random::shared().shuffle(smallFishBoxes_);
    sortByPriority(smallFishBoxes_);
}

// ---- Overlays

void Level::setPopsicleDataAt(PopsicleData* popsicle) {
    popsicleDatas_.putOverArea(popsicle);
}

void Level::removePopsicleDataAt(const PopsicleData* popsicle) {
    popsicleDatas_.eraseArea(popsicle);
}

BlanketData* Level::getBlanketData(BlanketType type) const {
    return blanketDatas_.findFirst([type](const BlanketData& blanket) { return blanket.getBlanketType() == type; });
}

void Level::setBlanketData(BlanketData* blanket) {
    blanketDatas_.putOverArea(blanket);
}

void Level::removeBlanketData(int row, int col) {
    // Any one cell is enough to remove the whole blanket, unlike the louvers overload by row and
    // column, which clears just that cell.
    blanketDatas_.eraseArea(getBlanketData(row, col));
}

void Level::setTarpData(TarpData* tarp) {
    if (tarp) tarpDatas_.put(tarp->getTilePoints(), tarp);
}

void Level::removeTarpData(const TarpData* tarp) {
    // The points are read again here, so they must still be those the tarp was stored under.
    if (tarp) tarpDatas_.erase(tarp->getTilePoints());
}

void Level::setLouversDataAt(LouversData* louvers) {
    louversDatas_.putOverArea(louvers);
}

void Level::removeLouversDataAt(const LouversData* louvers) {
    louversDatas_.eraseArea(louvers);
}

void Level::removeLouversDataAt(int row, int col) {
    louversDatas_.erase(tileKey(row, col));
}

void Level::setCofferData(CofferData* coffer) {
    if (coffer) cofferDatas_.put(coffer->getTilePoints(), coffer);
}

void Level::removeCofferData(const CofferData* coffer) {
    if (coffer) cofferDatas_.erase(coffer->getTilePoints());
}

}  // namespace plumvale
