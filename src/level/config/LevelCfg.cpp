/*
 * Answers questions about one level's configuration and changes the records it holds. Elements,
 * popsicles, blankets and louvers are stored over the area they cover, while tarps and coffers are
 * stored under their own lists of points. Code that walks such a map therefore has to allow for
 * one record under several keys, as `getElementDataCfgs` does.
 */
#include "level/config/LevelCfg.h"

#include "level/config/CfgText.h"

namespace plumvale {

LevelCfg* LevelCfg::createWithCfg(const VTDictionary* cfg) {
    return buildWithCfg<LevelCfg>(cfg);
}

LevelGoalCfg* LevelCfg::getLevelGoalCfg(GoalType type) const {
    return recordFor(goalCfgs_, type);
}

bool LevelCfg::isInitItemColor(ColorValue color) const {
    return std::ranges::count(itemColors_, color) > 0;
}

std::vector<TileGeneratorCfg*> LevelCfg::getTileGeneratorCfgs() const {
    std::vector<TileGeneratorCfg*> generators;
    for (const auto& [id, generator] : tileGeneratorCfgs_) generators.push_back(generator);
    return generators;
}

TileGeneratorCfg* LevelCfg::getTileGeneratorCfgWithID(int generatorID) const {
    return recordFor(tileGeneratorCfgs_, generatorID);
}

int LevelCfg::getScrollCount(int index) const {
    // Needed before `back()`, which must not be called on an empty list. With the steps 3 and 4,
    // index 0 gives 3 and index 1 gives 4; any other index, negative ones included, gives the last
    // step, 4.
    if (scrollSteps_.empty()) return kMaxTileHeight;
    return index >= 0 && index < std::ssize(scrollSteps_) ? scrollSteps_[index] : scrollSteps_.back();
}

void LevelCfg::updateScrollIndex(std::string_view steps) {
    scrollSteps_ = splitValues(steps, ',');
    // Text that is no number reads as 0 and goes out here with the zeros and negatives, so each
    // step that is left scrolls at least one row. Later steps move up: "3,0,4" leaves 4 at index
    // 1, and `getScrollIndexInfo` then writes "3,4".
    std::erase_if(scrollSteps_, [](int rows) { return rows <= 0; });
}

std::string LevelCfg::getScrollIndexInfo() const {
    return joinValues(scrollSteps_, ',');
}

bool LevelCfg::isTileEmpty(int row, int col) const {
    const TileDataCfg* tile = getTileDataCfgAt(row, col);
    // A cell also counts as empty when a movable tile is configured there. False means that the
    // cell has a tile configuration and that it is playable.
    return !tile || !tile->isPlayable() || getMovableTileCfgAt(row, col);
}

std::vector<ElementDataCfg*> LevelCfg::getElementDataCfgs() const {
    std::vector<ElementDataCfg*> elements;
    for (const auto& [key, element] : elementDataCfgs_) {
        // A record that covers several cells is met once for each, so only the entry under its own
        // key is taken: one that belongs to row 2, column 3 and also covers column 4 is listed
        // once. Records that lie off the board are left out.
        if (key == element->getTilePointKey() && isOnBoard(element->getRow(), element->getCol()))
            elements.push_back(element);
    }
    return elements;
}

std::vector<ElementDataCfg*> LevelCfg::getElementDataCfgs(ElementType type) const {
    std::vector<ElementDataCfg*> elements = getElementDataCfgs();
    // Thins out the list just built; the level's own map is untouched.
    std::erase_if(elements, [type](const ElementDataCfg* element) { return element->getElementType() != type; });
    return elements;
}

void LevelCfg::setElementDataCfg(ElementDataCfg* cfg) {
    elementDataCfgs_.putOverArea(cfg);
}

void LevelCfg::removeElementDataCfg(const ElementDataCfg* cfg) {
    elementDataCfgs_.eraseArea(cfg);
}

void LevelCfg::addChemicalShelfDataCfg(ElementDataCfg* cfg) {
    if (!cfg) return;
    chemicalShelfDataCfgs_.push_back(cfg);
    // Sorting after each addition keeps the list in order of priority. A shelf needs its priority
    // before it is added, since a later change does not sort the list again.
    sortByPriority(chemicalShelfDataCfgs_);
}

void LevelCfg::setPopsicleDataAt(PopsicleData* popsicle) {
    popsicleDatas_.putOverArea(popsicle);
}

void LevelCfg::removePopsicleDataAt(const PopsicleData* popsicle) {
    popsicleDatas_.eraseArea(popsicle);
}

void LevelCfg::setBlanketDataCfg(BlanketDataCfg* cfg) {
    blanketDataCfgs_.putOverArea(cfg);
}

void LevelCfg::setLouversDataCfg(LouversDataCfg* cfg) {
    louversDataCfgs_.putOverArea(cfg);
}

void LevelCfg::setTarpDataCfg(TarpDataCfg* cfg) {
    // The check comes first because the points are read from the record itself.
    if (cfg) tarpDataCfgs_.put(pointsOf(cfg->getTilePoints()), cfg);
}

void LevelCfg::setCofferDataCfg(CofferDataCfg* cfg) {
    if (cfg) cofferDataCfgs_.put(pointsOf(cfg->getTilePoints()), cfg);
}

// This and the other create methods below only make a record. The level does not hold it until it
// is handed to the matching method that stores it, such as `setBlanketDataCfg` for a blanket.
TileDataCfg* LevelCfg::createTileDataCfg(int row, int col) {
    return TileDataCfg::create(row, col);
}

TileDataCfg* LevelCfg::createTileDataCfg(int row, int col, std::string_view cell) {
    return TileDataCfg::createWithCfg(row, col, cell);
}

LevelStarCfg* LevelCfg::createLevelStarCfg(std::string_view text) {
    return LevelStarCfg::createWithCfg(text);
}

LevelGoalCfg* LevelCfg::createLevelGoalCfg(GoalType type, int count) {
    return LevelGoalCfg::create(type, count);
}

TileGeneratorCfg* LevelCfg::createTileGeneratorCfg(const VTDictionary* cfg) {
    return TileGeneratorCfg::createWithCfg(cfg);
}

AnimalPathDataCfg* LevelCfg::createAnimalPathDataCfg(const VTArray* corners) {
    return AnimalPathDataCfg::createWithCfg(corners);
}

TileWallCfg* LevelCfg::createTileWallCfg(int row, int col, WallType type, WallValue value, TileDirection edge) {
    return TileWallCfg::create(row, col, type, value, edge);
}

BlanketDataCfg* LevelCfg::createBlanketDataCfg(int row, int col, std::string_view text) {
    return BlanketDataCfg::createWithCfg(row, col, text);
}

TarpDataCfg* LevelCfg::createTarpDataCfg(int row, int col, std::string_view text) {
    return TarpDataCfg::createWithCfg(row, col, text);
}

LouversDataCfg* LevelCfg::createLouversDataCfg(int row, int col, std::string_view text) {
    return LouversDataCfg::createWithCfg(row, col, text);
}

CofferDataCfg* LevelCfg::createCofferDataCfg(std::string_view text) {
    return CofferDataCfg::createWithCfg(text);
}

}  // namespace plumvale
