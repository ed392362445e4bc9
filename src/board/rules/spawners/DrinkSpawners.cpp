/*
 * Fills spawners hit by hit and lets a full one throw a drink at a chosen piece. A hit starts a
 * pour; when that ends the spawner is released and, if full, goes on to spawnDrinkNode. The throw
 * holds both piece and spawner in action, on separate timers: the piece turns into a drink on
 * landing, while the spawner is freed or flies off after its own short wait.
 */
#include "board/rules/spawners/DrinkSpawners.h"

#include "board/rules/Rules.h"
#include "board/rules/shared/Throws.h"
#include "board/rules/spawners/Conversions.h"
#include "board/views/obstacles/SpawnerKinds.h"
#include "level/elements/TargetingElements.h"
#include "level/tiles/TileData.h"
#include "level/tiles/TileWall.h"

// Four hits fill a glass, which then takes the place of a piece. The spawner leaves with its last drink.

namespace plumvale {

namespace {

constexpr float kPourTime = 0.85f;
constexpr float kThrowTime = 0.25f;
/// From the middle of the spawner's first cell.
constexpr Vec2 kGlassOffset = units(0, -83);

const DrinkSpawnData& recordOf(const ElementNode* spawner) {
    return *static_cast<const DrinkSpawnData*>(spawner->getElementData());
}

bool isFull(const ElementNode* spawner) {
    return recordOf(spawner).getChargeIndex() >= DrinkSpawnData::kFullCharge;
}

/// These never leave their cell, so no drink could fall past them.
bool blocksDrinksForGood(const ElementData* data) {
    using enum ElementType;
    constexpr ElementType kBlockers[] = {Animal, Chest, ItemSpawner, BubbleSpawner, Vacuum};
    return data && std::ranges::count(kBlockers, data->getElementType()) > 0;
}

/// Adds the cells from which a drink falls straight into that exit.
void walkUpstream(const Level& level, TilePoint cell, TilePoints& cells) {
    while (level.checkTileValid(cell.getRow(), cell.getCol()) && !blocksDrinksForGood(level.getElementDataAt(cell))) {
        // A listed cell has had its upstream walked already, so flows that join, or gravity that
        // runs in a circle, end the walk here.
        if (!addUniquePoint(cells, cell)) return;
        const GravityType gravity = level.getTileDataAt(cell)->getGravityType();
        // Up is turned by the cell's own gravity, so the walk follows flows that run sideways or
        // upwards.
        const TileDirection up = TileUtils::transformTileDirection(gravity, TileDirection::Up);
        const TileWall* wall = level.getTileWall(up, cell.getRow(), cell.getCol());
        // The cell below a working pipe is still listed, but nothing above the pipe is.
        if (wall && wall->getWallType() == WallType::Pipe && wall->getWallValue() > 0) return;
        cell = cell.neighbor(up);
    }
}

TilePoints cellsOverExits(const Level& level) {
    TilePoints cells;
    for (TilePoint cell : level.getWindowCells()) {
        if (level.getTileTypeAt(cell.getRow(), cell.getCol()) == TileType::Exit) walkUpstream(level, cell, cells);
    }
    return cells;
}

/// The piece that the next drink is to replace, or null.
ElementNode* chooseDrinkTarget(const Board& board, const DrinkSpawnData& data, bool widen) {
    std::vector<TilePoints> tiers{data.getTargetPoints()};
    // Without `widen` the level's named targets are the sole choice, so a full spawner may find no
    // piece.
    if (widen) tiers.insert(tiers.end(), {data.getDefaultTargetPoints(), cellsOverExits(*board.getLevel())});
    return TargetPool(board, isLoosePiece, tiers).take();
}

void createNewDrinkNode(Board& board, ElementNode* piece) {
    // The level has counted the drink from the start.
    if (piece->getElementData()->isCoverBubble()) board.getLevel()->consumeElementCount(GeneratorType::BubbleItem, 1);

    // Kept before the replacement, since the repair below needs the cell after the piece's view
    // has been replaced.
    const TilePoint cell = piece->getTilePoint();
    ElementNode* drink =
        replaceElement(board, piece, ElementData::create(cell.getRow(), cell.getCol(), ElementType::Drink));
    releaseElement(board, drink);
    if (!checkDropDownDrinkNode(board, drink)) repairElementNodeAt(board, cell);
}

void spawnDrinkNodeDone(Board& board, ElementNode* spawner) {
    if (recordOf(spawner).getDrinkCount() > 0) {
        releaseElement(board, spawner);
    } else {
        flyOffBoard(board, spawner);
    }
}

void didBreakDrinkSpawnNode(Board& board, ElementNode* spawner) {
    releaseElement(board, spawner);
    // With no target the spawner stays full but free, and spawnDrinkNode can be called for it
    // again later.
    if (isFull(spawner)) spawnDrinkNode(board, spawner, false);
}

void chargeDrinkSpawner(Board& board, ElementNode* spawner) {
    static_cast<DrinkSpawnNode*>(spawner)->runBreakAction();
    later(board, kPourTime, didBreakDrinkSpawnNode, spawner);
}

}  // namespace

void clearDrinkSpawnMatchingNodes(Board& board, const ElementNodes& nodes) {
    for (ElementNode* spawner : nodes) {
        if (isFull(spawner)) {
            // One charge is waiting to be thrown, and more hits must not add to it.
            ignoreHit(spawner);
        } else {
            startHit(board, spawner, chargeDrinkSpawner);
        }
    }
}

bool spawnDrinkNode(Board& board, ElementNode* spawner, bool widen) {
    ElementNode* piece = chooseDrinkTarget(board, recordOf(spawner), widen);
    // Leaves before anything is held or counted, so a failed try changes nothing.
    if (!piece) return false;

    board.addActioningElement(piece);
    const Vec2 from = layerPosition(board, spawner->getTilePoint()) + kGlassOffset;
    const float seconds =
        throwPicture(board, "Item/Item_1.png", from, piece->getTilePoint(), {.startScale = 0.8f, .growsSlowly = true});
    later(board, seconds, createNewDrinkNode, piece);

    static_cast<DrinkSpawnNode*>(spawner)->didSpawnDrink();
    board.addActioningElement(spawner);
    // The flight lasts at least 0.6 s, so at 0.25 s the spawner is dealt with well before its
    // drink lands.
    later(board, kThrowTime, spawnDrinkNodeDone, spawner);
    return true;
}

}  // namespace plumvale
