/*
 * Finds the cells where a hit helps drinks on their way to an exit. Each free drink is followed
 * down tile by tile, through portals too, and the tiles it would pass are rated in one
 * TargetTiers, shared by all drinks, whose best cells are returned. A drink that cannot fall
 * straight has the cells diagonally below it rated instead. When no drink qualifies, spawners that
 * still have room are rated.
 */
#include "board/rules/specials/DrinkTargets.h"

#include "board/rules/Rules.h"
#include "board/rules/specials/TargetTiers.h"
#include "level/elements/TargetingElements.h"
#include "level/grid/TileLists.h"
#include "level/tiles/TileData.h"
#include "level/tiles/TileWall.h"

namespace plumvale {

namespace {

using enum TileDirection;

/// `side` is relative to the tile's gravity.
bool hasWall(const Level& level, const TileData& tile, TileDirection side, WallType type) {
    const TileDirection edge = TileUtils::transformTileDirection(tile.getGravityType(), side);
    const TileWall* wall = level.getTileWall(edge, tile.getRow(), tile.getCol());
    // A wall whose value has dropped to zero counts as gone.
    return wall && wall->getWallType() == type && wall->getWallValue() > 0;
}

/// No butterfly can make a drink get past it.
bool isImpassable(const ElementData& data) {
    using enum ElementType;
    constexpr ElementType kFixtures[] = {ItemSpawner, BubbleSpawner, Vacuum, Animal,        Chest,   Drink,
                                         Plane,       Flower,        Spool,  ChemicalShelf, BoomBox, DrinkSpawner};
    // A cover decides alone, whatever lies under it: louvers leave the cell passable, any other
    // cover closes it.
    if (data.getCoveredType() != CoveredType::None) return data.getCoveredType() != CoveredType::Louvers;
    return std::ranges::count(kFixtures, data.getElementType()) > 0 || isClosedCrackerBox(data);
}

/// Where a drink would fall next; null when it cannot.
const TileData* tileBelow(const Level& level, const TileData& tile) {
    const PortalData* portal = tile.getExitPortalData();
    // A portal replaces the neighbour in the direction of gravity, so the next cell may be
    // anywhere on the board.
    const TilePoint cell = portal ? portal->getExitPoint() : tile.getTilePoint().neighbor(tile.getGravityType(), Down);
    const TileData* below = level.getTileDataAt(cell);
    if (!below || !below->isPlayable() || below->getTileType() == TileType::Entrance) return nullptr;
    const ElementData* element = level.getElementDataAt(cell);
    // A pipe along the upper edge closes the tile from above. A cell without an element is open.
    return hasWall(level, *below, Up, WallType::Pipe) || (element && isImpassable(*element)) ? nullptr : below;
}

void checkButterflyTargetElementsForDrink(const Board& board, const TileData& tile, TargetTiers& tiers) {
    const Level& level = *board.getLevel();
    // A rope above or below the tile lifts its plain pieces from the third tier to the second;
    // obstacles are in the first either way.
    const bool roped = hasWall(level, tile, Up, WallType::Rope) || hasWall(level, tile, Down, WallType::Rope);
    tiers.addScreened(tile.getTilePoint(),
                      {.louvers = Tier::First,
                       .cloud = Tier::Third,
                       .element = obstaclesAndPieces(board, Tier::First, roped ? Tier::Second : Tier::Third)});
}

/// The cells that a drink with nothing to fall onto could slide to.
void addDiagonals(const Board& board, const TileData& start, TargetTiers& tiers) {
    Level& level = *board.getLevel();
    for (const auto& [way, back] : {std::pair(DownLeft, UpRight), std::pair(DownRight, UpLeft)}) {
        const TilePoint cell = start.getTilePoint().neighbor(start.getGravityType(), way);
        if (!level.checkTileValid(cell.getRow(), cell.getCol())) continue;
        // A fresh search for each side, with the cell itself as the start of its path, so that the
        // left one leaves nothing behind for the right one.
        TileRepairInfo search{.repairPath = {cell.getTilePointKey()}, .repairMemo = {}};
        const TileDirection fedFrom = level.calculateRepairDirection(cell.getRow(), cell.getCol(), search, false);
        // The cell counts only if it is refilled from the drink's side: the one to the lower left
        // must be fed from its upper right.
        if (TileUtils::checkRepairDirection(TileUtils::transformTileDirection(start.getGravityType(), back), fedFrom)) {
            checkButterflyTargetElementsForDrink(board, *level.getTileDataAt(cell), tiers);
        }
    }
}

void addWayDown(const Board& board, const TileData& start, TargetTiers& tiers) {
    const Level& level = *board.getLevel();
    const TileData* tile = tileBelow(level, start);
    // Diagonals matter only for the drink's own tile; further down, a blocked tile simply ends the
    // walk.
    if (!tile) return addDiagonals(board, start, tiers);

    // Portals can lead round in a circle.
    for (TilePoints seen; tile && addUniquePoint(seen, tile->getTilePoint()); tile = tileBelow(level, *tile)) {
        checkButterflyTargetElementsForDrink(board, *tile, tiers);
        // Tested after the rating, so the exit itself and a tile that ends in a pipe are still
        // targets.
        if (tile->getTileType() == TileType::Exit || hasWall(level, *tile, Down, WallType::Pipe)) return;
    }
}

Tier spawnerWithRoom(const ElementData& data) {
    // The cast gives null for other elements, which are then no target, like a spawner that is
    // fully charged.
    const auto* spawner = dynamic_cast<const DrinkSpawnData*>(&data);
    return tierIf(spawner && spawner->getChargeIndex() < DrinkSpawnData::kFullCharge);
}

}  // namespace

TilePoints getButterflyTargetElementsForDrink(const Board& board) {
    const ElementNodes drinks = findElements(board, [](const ElementNode* node) {
        return node->getElementType() == ElementType::Drink && node->isStatusMatchable(true) &&
               node->getElementData()->getCoveredType() == CoveredType::None;
    });
    TargetTiers tiers(board);
    // Decided by whether drinks exist, not by what they yield: a drink without a single target
    // does not bring the spawners in.
    if (drinks.empty()) tiers.addElements(spawnerWithRoom);
    for (const ElementNode* drink : drinks) {
        const TileData* tile = board.getLevel()->getTileDataAt(drink->getTilePoint());
        if (tile && tile->isPlayable()) addWayDown(board, *tile, tiers);
    }
    return tiers.best();
}

}  // namespace plumvale
