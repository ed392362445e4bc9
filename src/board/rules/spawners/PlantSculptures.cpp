#include "board/rules/spawners/PlantSculptures.h"

#include "board/rules/Rules.h"
#include "board/rules/tiles/Covers.h"
#include "board/views/obstacles/IconKinds.h"
#include "level/tiles/TileData.h"

// A sculpture's last hit grows grass on its own cells and on the ring around them.

namespace plumvale {

namespace {

constexpr int kLawnSize = 4;
constexpr CoverValue kGrassLayers = 2;
constexpr float kGrowDelay = 0.1f;

/// True when the cell had no grass before, and has now.
bool sowGrass(Board& board, TilePoint cell) {
    const Level& level = *board.getLevel();
    TileData* tile = level.getTileDataAt(cell);
    if (!tile || !isInWindow(board, cell) || !level.checkTileCanSpreadGrass(cell.getRow(), cell.getCol())) return false;

    const bool isNew = tile->getTileCoverType() != CoverType::Grass || !tile->hasTileCover();
    tile->setTileCover(CoverType::Grass, kGrassLayers);
    if (isNew) tile->getTileCover()->markCreating();
    later(board, kGrowDelay, isNew ? createGrassCover : updateGrassCover, cell);
    return isNew;
}

void explodePlantSculptureNode(Board& board, const ElementNode* sculpture) {
    const TilePoint topLeft = sculpture->getTilePoint().neighbor(TileDirection::UpLeft);
    int spareCells = 0;
    for (TilePoint cell : rectanglePoints(topLeft, kLawnSize, kLawnSize)) {
        if (!sowGrass(board, cell)) ++spareCells;
    }
    // The goal asks for the whole lawn, so grass that found no room counts as cut.
    collectIfWanted(board, nullptr, GoalType::Grass, spareCells);
}

void didClearPlantSculptureNode(Board& board, ElementNode* sculpture) {
    restOrClear(board, sculpture, 0);
}

}  // namespace

void clearPlantSculptureNode(Board& board, ElementNode* sculpture) {
    raiseElement(board, sculpture, TileBoardZOrder::Moving);
    later(board, static_cast<PlantSculptureNode*>(sculpture)->onExplode(), didClearPlantSculptureNode, sculpture);
    if (sculpture->getElementData()->getElementValue() <= 0) explodePlantSculptureNode(board, sculpture);
}

}  // namespace plumvale
