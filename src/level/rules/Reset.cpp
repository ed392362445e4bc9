/*
 * Builds the playing state of a level from its config and takes it down again. A reset seeds the
 * random source, clears the counters, and then fills the board layer by layer, each init method
 * emptying its own container before it reads the config. The order of the layers matters, because
 * elements and spread flags are worked out from the layers loaded before them. Releasing the board
 * empties the same containers without loading anything.
 */
#include "level/Level.h"

#include "level/config/LevelCfg.h"
#include "level/elements/CountingElements.h"
#include "level/overlays/BlanketData.h"
#include "level/overlays/CofferData.h"
#include "level/overlays/LouversData.h"
#include "level/overlays/TarpData.h"
#include "level/rules/ElementRandom.h"
#include "level/tiles/AnimalPathData.h"
#include "level/tiles/MovableTileData.h"
#include "level/tiles/TileData.h"
#include "level/tiles/TileGenerator.h"
#include "level/tiles/TileWall.h"

namespace plumvale {

// The seed is set before the data is built, because start colours are drawn during the build. The
// same config then starts from the same seed. Without a config the source keeps its state.
void Level::reset() {
    if (const LevelCfg* cfg = getLevelCfg()) {
        ElementRandom::getInstance()->resetRandomSeed(static_cast<std::int64_t>(cfg->getRandomSeed()));
    }
    resetData();
}

// Returns false when there is no config. By then the counters and stars are reset, but the tiles,
// elements and overlays of the previous board are still in place.
bool Level::resetData() {
    scrollRow_ = scrollIndex_ = 0;
    consumeMoves_ = extraMoves_ = 0;
    bonusCoins_ = 0;
    bonusTimePending_ = false;
    keyElementCount_ = 0;
    infiniteErrorReported_ = false;
    firstPassLevel_ = getHighestStar() == 0;
    resetLevelStar();

    // The rules read the member, also when a subclass keeps its file elsewhere.
    levelCfg_ = getLevelCfg();
    if (!levelCfg_) return false;
    const LevelCfg& cfg = *levelCfg_;

    const AnimalPathDataCfg* path = cfg.getAnimalPathDataCfg();
    // A level without a path gets null, which isAnimalPathTile reads as no path cells.
    animalPathData_ = path ? AnimalPathData::createWithPoints(path->getAllTilePoints()) : nullptr;
    planeTargets_.clear();

    initLevelGoals(cfg);
    initTileData(cfg);
    initPopsicleData(cfg);
    initTileGenerator(cfg);
    initTileWall(cfg);
    initBlanketData(cfg);
    initTarpData(cfg);
    initLourversData(cfg);
    initCofferData(cfg);
    // Elements come after tiles, generators and overlays: they are placed on playable tiles, may
    // take colours from a generator, and are marked as covered from the overlay maps.
    initElementDataData(cfg);
    initMovableTileData(cfg);
    // Needs the animal path, the movable tiles and the elements, since each of them can keep
    // carpet off a cell.
    checkTileDataSpreadCarpet();
    // Comes last because it searches the finished board for matches and moves, and may recolour or
    // rebuild the elements.
    checkInitItemDatas(cfg);
    return true;
}

// Empties the board but leaves move counts, coins and stars as they are. A config that was handed
// to the level is kept; otherwise the pointer is dropped, and resetData fetches it again.
void Level::releaseBoard() {
    if (!levelCfgGiven_) levelCfg_ = nullptr;
    tileMapWidth_ = tileMapHeight_ = 0;
    scrollRow_ = scrollIndex_ = 0;
    tileDatas_.clear();
    walls_ = {};
    movableTileDatas_.clear();
    tileGenerators_.clear();
    animalPathData_ = nullptr;
    elementDatas_.clear();
    linkedTilePoints_.clear();
    planeDatas_.clear();
    planeTargets_.clear();
    chemicalShelfDatas_.clear();
    smallFishBoxes_.clear();
    elementCounts_.clear();
    popsicleDatas_.clear();
    blanketDatas_.clear();
    tarpDatas_.clear();
    louversDatas_.clear();
    cofferDatas_.clear();
    matchMatrixHint_ = nullptr;
}

void Level::initTileData(const LevelCfg& cfg) {
    // The new size must be in place before the loop below asks for the board's cells.
    tileMapWidth_ = cfg.getTileMapWidth();
    tileMapHeight_ = cfg.getTileMapHeight();
    tileDatas_.clear();
    for (TilePoint cell : getBoardCells()) {
        if (const TileDataCfg* tile = cfg.getTileDataCfgAt(cell.getRow(), cell.getCol()))
            setTileDataAt(TileData::createWithCfg(tile));
    }
    // Portals are linked after the loop, when the tiles at both ends have been created whatever
    // their order.
    for (const PortalData* portal : cfg.getPortalDataCfgs()) {
        TileData::linkByPortal(getTileDataAt(portal->getEnterPoint()), getTileDataAt(portal->getExitPoint()));
    }
}

void Level::initPopsicleData(const LevelCfg& cfg) {
    popsicleDatas_.clear();
    for (TilePoint cell : getBoardCells()) {
        const PopsicleData* popsicle = cfg.getPopsicleDataAt(cell.getRow(), cell.getCol());
        // The config may answer for a cell with a popsicle whose own point is elsewhere. One with
        // its point at (2, 3) that is also returned for (2, 4) is skipped there, so it is added
        // once.
        if (popsicle && popsicle->getTilePoint() == cell) setPopsicleDataAt(make<PopsicleData>(*popsicle));
    }
}

void Level::initTileGenerator(const LevelCfg& cfg) {
    tileGenerators_.clear();
    for (const TileGeneratorCfg* generator : cfg.getTileGeneratorCfgs()) {
        // If two generators share an ID, the later one replaces the earlier.
        tileGenerators_[generator->getGeneratorID()] = TileGenerator::createWithCfg(generator);
    }
}

void Level::initTileWall(const LevelCfg& cfg) {
    walls_ = {};
    for (const auto& [key, wall] : cfg.getLeftTileWallCfgs()) walls_.left.put(key, TileWall::create(wall));
    for (const auto& [key, wall] : cfg.getTopTileWallCfgs()) walls_.top.put(key, TileWall::create(wall));
}

void Level::initBlanketData(const LevelCfg& cfg) {
    blanketDatas_.clear();
    for (const BlanketDataCfg* blanket : cfg.getBlanketDataCfgs().records())
        setBlanketData(BlanketData::createWithCfg(blanket));
}

void Level::initTarpData(const LevelCfg& cfg) {
    tarpDatas_.clear();
    for (const TarpDataCfg* tarp : cfg.getTarpDataCfgs().records()) setTarpData(TarpData::createWithCfg(tarp));
}

void Level::initLourversData(const LevelCfg& cfg) {
    louversDatas_.clear();
    for (const LouversDataCfg* louvers : cfg.getLouversDataCfgs().records())
        setLouversDataAt(LouversData::createWithCfg(louvers));
}

void Level::initCofferData(const LevelCfg& cfg) {
    cofferDatas_.clear();
    for (const auto& [key, coffer] : cfg.getCofferDataCfgs()) {
        // Just the entry whose key is the coffer's own creates it, so a coffer listed under
        // several keys is not created several times.
        if (key == coffer->getKey()) setCofferData(CofferData::createWithCfg(coffer));
    }
}

void Level::initMovableTileData(const LevelCfg& cfg) {
    movableTileDatas_.clear();
    for (const auto& [key, tile] : cfg.getMovableTileCfgs()) setMovableTileData(MovableTileData::createWithCfg(tile));
}

}  // namespace plumvale
