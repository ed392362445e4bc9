/*
 * Keeps the window's cells filled. A gap calls on the cell upstream, whose piece falls and leaves
 * a gap of its own, and the chain runs on until an entrance creates a piece or a cell cannot give
 * one. The level's records change at once, while the views catch up in two work sets, one for
 * falling and one for entering pieces. `updateFalling` advances both sets, and a view that arrives
 * either takes another step or lands. Landed pieces are tested for drinks on an exit and then for
 * matches, which go to `resolveGroup`.
 */
#include "board/rules/flow/Refill.h"

#include "board/matching/MatchMatrixGroup.h"
#include "board/rules/Rules.h"
#include "board/rules/flow/Touches.h"
#include "board/rules/tiles/Uncovering.h"
#include "board/views/elements/ElementLockedNode.h"
#include "board/views/markers/TileMarkers.h"
#include "core/values/VTRandom.h"
#include "engine/graphics/Sprite.h"
#include "level/goals/ScoreUtils.h"
#include "level/grid/TileLists.h"
#include "level/tiles/TileData.h"

// A record moves one cell at a time, trading places with the placeholder there, and its view follows. Directions are
// relative to the gravity of a tile: `Down` is the way that its pieces fall.

namespace plumvale {

namespace {

using enum TileDirection;

// `from` is relative to gravity, while a cell's repair directions are the board's own, so it is
// turned before the two are compared. A piece falling `Down` asks whether its target is open from
// `Up`.
bool canBeFilled(Level& level, TilePoint cell, GravityType gravity, TileDirection from) {
    return TileUtils::checkRepairDirection(TileUtils::transformTileDirection(gravity, from),
                                           level.getRepairDirection(cell.getRow(), cell.getCol()));
}

// ---- Falling

/// The gravities are those on either side of a portal.
bool moveElementNode(Board& board, ElementNode* node, TilePoint target, GravityType enterGravity = GravityType::None,
                     GravityType exitGravity = GravityType::None) {
    ElementData* gap = board.getLevel()->getElementDataAt(target);
    // The target needs a placeholder record that is empty and movable. A cell without a record is
    // refused.
    if (!gap || !gap->isEmpty() || !gap->isStatusMovable()) return false;

    deselect(board, node->getElementData());
    node->addMoveTilePoint(target.getRow(), target.getCol(), enterGravity, exitGravity);
    // The records trade places before the view has moved, so later checks already see the target
    // as taken and the old cell as a gap.
    exchangeElements(board, node->getElementData(), gap);
    raiseElement(board, node, TileBoardZOrder::Moving);
    node->setMoveStatus(MoveStatus::Falling);
    board.movingNodes.add(node);
    return true;
}

bool fallThroughPortal(Board& board, ElementNode* node, const TileData& tile) {
    Level& level = *board.getLevel();
    const PortalData* portal = tile.getExitPortalData();
    const TileData* farSide = portal ? level.getTileDataAt(portal->getExitPoint()) : nullptr;
    // The far side is judged by its own gravity, which may differ from that of the tile the piece
    // leaves.
    return farSide && canBeFilled(level, farSide->getTilePoint(), farSide->getGravityType(), Up) &&
           moveElementNode(board, node, farSide->getTilePoint(), tile.getGravityType(), farSide->getGravityType());
}

bool fallTowards(Board& board, ElementNode* node, const TileData& tile, TileDirection direction) {
    Level& level = *board.getLevel();
    const TilePoint target = tile.getTilePoint().neighbor(tile.getGravityType(), direction);
    const TileType type = level.getTileTypeAt(target.getRow(), target.getCol());
    // An entrance is no target for a neighbouring piece; it gets its pieces from
    // `createNewElementNode`.
    return type != TileType::None && type != TileType::Entrance &&
           canBeFilled(level, target, tile.getGravityType(), TileUtils::opposite(direction)) &&
           moveElementNode(board, node, target);
}

/// One step: straight if it can, and else to either side.
bool checkMoveElementNode(Board& board, ElementNode* node) {
    const TileData* tile = board.getLevel()->getTileDataAt(node->getTilePoint());
    if (!tile || !node->isStatusMovable() || !node->isMoveable()) return false;
    if (fallThroughPortal(board, node, *tile) || fallTowards(board, node, *tile, Down)) return true;

    // The coin decides only the order. Both sides are tried, so a piece with a single open side
    // takes it either way.
    const bool leftFirst = VTRandom::randomBool();
    return fallTowards(board, node, *tile, leftFirst ? DownLeft : DownRight) ||
           fallTowards(board, node, *tile, leftFirst ? DownRight : DownLeft);
}

// ---- Entering

ElementData* nextSpawn(Board& board, const TileData& entrance) {
    Level& level = *board.getLevel();
    if (!board.isBonusTime()) return level.createNewElementData(entrance.getRow(), entrance.getCol());

    // The piece is recorded one cell upstream of the entrance, so its view starts there and slides
    // in. `createNewElementNode` writes the real cell later.
    const TilePoint outside = entrance.getTilePoint().neighbor(entrance.getGravityType(), Up);
    ElementData* piece = ElementData::create(outside.getRow(), outside.getCol(), ElementType::Item);
    piece->setColorValue(level.getRandomColorValue());
    return piece;
}

// The counts are independent: a piece with a generator of its own that is iced and covered by a
// bubble adds 1 to three of them. Paint is counted by its colour instead of its traits.
void countSpawn(Level& level, const ElementData& spawn) {
    const bool isPaint = spawn.getElementType() == ElementType::Paint;
    const GeneratorType kind = isPaint ? paintGeneratorOfColor(spawn.getColorValue()) : spawn.getTraits().generator;
    if (kind != GeneratorType::None) level.addElementCount(kind, 1);
    if (spawn.getLockedType() == LockedType::Ice) level.addElementCount(GeneratorType::IceItem, 1);
    if (spawn.isCoverBubble()) level.addElementCount(GeneratorType::BubbleItem, 1);
}

void createNewElementNode(Board& board, const TileData& entrance) {
    ElementData* spawn = nextSpawn(board, entrance);
    ElementNode* node = spawn ? createElementView(board, spawn) : nullptr;
    // Without a record or a view the entrance stays as it is, and nothing is counted.
    if (!node) return;

    TileBoardLayer& view = *board.getTileBoardLayer();
    // Must come before the new row and column are set below, as the position is still that of the
    // cell the piece was created for.
    view.addWaitingElement(node, node->getTileNodePosition());
    if (spawn->isLocked()) {
        node->setLockedNode(ElementLockedNode::create(spawn->getLockedType(), spawn->getLockedValue()));
        view.addWaitingElement(node->getLockedNode(), node->getTileNodePosition());
    }
    if (TileEnterNode* marker = board.tileEnterNodes.at(entrance.getTilePoint())) marker->runGeneratorSpawnAction();

    // The entrance is the first point on the path; the record takes that cell at once, though the
    // view has yet to travel there.
    node->addMoveTilePoint(entrance.getRow(), entrance.getCol());
    spawn->setRow(entrance.getRow());
    spawn->setCol(entrance.getCol());
    board.getLevel()->setElementDataAt(spawn);
    board.setElementNode(node);
    node->setMoveStatus(MoveStatus::Entering);
    board.enteringNodes.add(node);

    countSpawn(*board.getLevel(), *spawn);
    if (spawn->getElementType() == ElementType::Rabbit) markNewCreation(node);
}

// ---- Filling a gap

/// The cell from which an empty tile is fed: a straight neighbour before a diagonal one.
std::optional<TilePoint> chooseSource(Level& level, const TileData& tile) {
    constexpr TileDirection kRanks[] = {Up | Left | Right, UpLeft | UpRight, DownLeft | DownRight};
    constexpr TileDirection kSources[] = {Up, Left, Right, UpLeft, UpRight, DownLeft, DownRight};

    const GravityType gravity = tile.getGravityType();
    const TileDirection open = level.getRepairDirection(tile.getRow(), tile.getCol());
    for (TileDirection rank : kRanks) {
        std::vector<TileDirection> choices;
        for (TileDirection from : kSources) {
            // A direction counts if it belongs to this rank and the tile is open from there. If a
            // tile is closed to `Up` but open to `Left`, `Right` and `UpLeft`, the first rank
            // yields two choices, one is drawn, and `UpLeft` is not considered.
            if ((from & rank) != None && (TileUtils::transformTileDirection(gravity, from) & open) != None) {
                choices.push_back(from);
            }
        }
        if (choices.empty()) continue;

        const TileDirection from = choices[VTRandom::randomInt(static_cast<int>(choices.size()) - 1)];
        // Behind a portal, the cell that feeds from `Up` is the portal's enter point and not the
        // neighbour.
        if (from == Up && tile.getEnterPortalData()) return tile.getEnterPortalData()->getEnterPoint();
        return tile.getTilePoint().neighbor(gravity, from);
    }
    return std::nullopt;
}

/// Settles one cell, and names the cell upstream that is to be settled next.
std::optional<TilePoint> settleCell(Board& board, TilePoint cell) {
    Level& level = *board.getLevel();
    const TileData* tile = level.getTileDataAt(cell);
    if (!tile || !tile->isPlayable()) return std::nullopt;

    ElementNode* node = board.getElementNode(cell);
    // A piece that stays put ends the chain, since its cell has no room for one from upstream. If
    // it moved, or the cell was empty, there is now a gap to feed.
    if (node && !checkMoveElementNode(board, node)) return std::nullopt;
    if (tile->getTileType() != TileType::Entrance) return chooseSource(level, *tile);

    // An entrance ends the chain in either case, as its supply comes from outside the board.
    if (canBeFilled(level, cell, tile->getGravityType(), Up)) createNewElementNode(board, *tile);
    return std::nullopt;
}

// ---- Landing

bool isDrinkOnExit(const Board& board, const ElementNode* node) {
    return node->getElementType() == ElementType::Drink &&
           board.getLevel()->getTileTypeAt(node->getRow(), node->getCol()) == TileType::Exit;
}

/// Moves the members on, and takes out those that have reached their cell.
ElementNodes advance(WorkSet& work, float seconds) {
    ElementNodes arrived;
    for (ElementNode* node : work.nodes()) {
        node->update(seconds);
        // An empty path means that the view has reached its cell. It is set to `Still` here, which
        // `updateFalling` relies on to tell landed pieces from those sent off again.
        if (!node->getMovePathArray().empty()) continue;
        node->setMoveStatus(MoveStatus::Still);
        work.remove(node);
        arrived.push_back(node);
    }
    return arrived;
}

void leaveWaitingArea(Board& board, ElementNode* node) {
    TileBoardLayer& view = *board.getTileBoardLayer();
    // No cleanup, because the node is put straight under another parent. The lock is a view of its
    // own and has to make the same change.
    node->removeFromParent(Cleanup::No);
    view.addTileNode(node, node->getElementZOrder());
    if (Node* lock = node->getLockedNode()) {
        lock->removeFromParent(Cleanup::No);
        view.addNodeToContainer(lock, TileBoardZOrder::Lock);
    }
}

void land(Board& board, const ElementNodes& landed) {
    // A separate loop, so that the whole batch has its covers before the first match is looked
    // for; a match can include pieces that come later in the list.
    for (ElementNode* node : landed) adoptTopCover(board, node->getElementData());
    for (ElementNode* node : landed) {
        // An earlier one may have taken it into a match, or left it a gap to fall into.
        if (!node->isStatusMatchable(true)) continue;
        node->didMoveDone(board.getLevel()->getTileGravityType(node->getRow(), node->getCol()));
        lowerElement(board, node);
        // The drink test runs first, so a drink collected at the exit is not checked for a match.
        // Pieces that land outside the window are left alone.
        if (isInWindow(board, node->getTilePoint()) && !checkDropDownDrinkNode(board, node)) {
            checkWithElementNode(board, node);
        }
    }
}

}  // namespace

void repairElementNodeAt(Board& board, TilePoint cell) {
    // A level's gravity and portals can lead round in a circle.
    TilePoints visited;
    std::optional<TilePoint> next = cell;
    while (next && addUniquePoint(visited, *next)) next = settleCell(board, *next);
}

void repairAllElementNodes(Board& board) {
    for (TilePoint cell : board.getLevel()->getWindowCells()) repairElementNodeAt(board, cell);
}

void updateFalling(Board& board, float seconds) {
    ElementNodes arrived = advance(board.movingNodes, seconds);
    for (ElementNode* node : advance(board.enteringNodes, seconds)) {
        leaveWaitingArea(board, node);
        // Once in the board's own layer, entering pieces are treated just like those that fell.
        arrived.push_back(node);
    }

    ElementNodes landed;
    for (ElementNode* node : arrived) {
        // Remembered before the piece moves, because it is this old cell that needs refilling
        // afterwards.
        const TilePoint cell = node->getTilePoint();
        if (!isDrinkOnExit(board, node) && checkMoveElementNode(board, node)) {
            repairElementNodeAt(board, cell);
        } else if (node->getMoveStatus() == MoveStatus::Still) {
            landed.push_back(node);
        }
    }
    land(board, landed);
}

bool checkWithElementNode(Board& board, ElementNode* node) {
    // Turns away null, pieces that are not free to match and pieces without a match colour, so
    // callers may pass whatever a cell holds.
    if (!node || !node->isStatusMatchable(true) || node->getMatchValue() == ColorValue::None) return false;

    bool matched = false;
    for (MatchingGroupRepair& match : MatchMatrixGroup(board, node).checkMatching()) {
        if (MatchingGroup* group = match.createMatchingGroup(board)) {
            // Counted before the group is resolved, since the score of the group is multiplied by
            // the combo at that point.
            ScoreUtils::getInstance()->addCombo();
            playVibrationEffect();
            resolveGroup(board, *group, true);
            matched = true;
        } else {
            // It is found again when its last piece lands.
            match.revokeMatching();
        }
    }
    return matched;
}

bool checkDropDownDrinkNode(Board& board, ElementNode* node) {
    // True tells `land` that the piece is gone as a drink and needs no match check.
    if (!node || !isDrinkOnExit(board, node)) return false;
    node->stopReboundAction();
    node->stopBounceAction();
    collectIfWanted(board, node->getIconSprite(), GoalType::Drink);
    board.getLevel()->consumeElementCount(GeneratorType::Drink, 1);
    didBreakElementAction(board, node);
    return true;
}

}  // namespace plumvale
