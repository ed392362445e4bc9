/*
 * Scores the moves that the level finds and drags the best one. A move is worth the sum of its
 * pieces, each with what it gains on its cell and from clearable neighbours, and extra for an
 * effect that it makes. Nothing that falls afterwards is counted.
 */
#include "host/player/Bot.h"

#include "board/ItemLayer.h"
#include "host/player/BoardPlay.h"
#include "level/Level.h"
#include "level/hints/MatchHint.h"
#include "level/tiles/TileData.h"

namespace player {

using namespace plumvale;

namespace {

// What things are worth, in plain pieces.
constexpr int kGoalWorth = 6;
constexpr int kObstacleWorth = 3;
constexpr int kSpecialWorth = 8;
constexpr int kCombinationWorth = 40;

bool isBelowADrink(const Level& level, TilePoint cell) {
    for (int row = level.getMinTileMapHeight(); row < cell.getRow(); ++row) {
        const ElementData* element = level.getElementDataAt(row, cell.getCol());
        if (element && element->getElementType() == ElementType::Drink) return true;
    }
    return false;
}

// A neighbour beside two cleared pieces is counted for both, as each piece asks for itself.
int worthOfNeighbors(const Level& level, TilePoint cell) {
    int worth = 0;
    for (TileDirection side : kTileEdges) {
        const ElementData* neighbor = level.getElementDataAt(cell.neighbor(side));
        if (neighbor && neighbor->isNearByClearable(MatchingType::Line)) {
            worth += level.checkCollectGoal(neighbor->getGoalType(false)) ? kGoalWorth : kObstacleWorth;
        }
    }
    return worth;
}

/// Of clearing that piece on that cell.
int worthOfPiece(const Level& level, const ElementData& piece, TilePoint cell) {
    const TileData* tile = level.getTileDataAt(cell);
    // One flag for all the reasons, so a piece that serves several still earns the goal's worth
    // once.
    const bool servesGoal = level.checkCollectGoal(piece.getGoalType(false)) ||
                            piece.getElementType() == ElementType::Paw || (tile && tile->hasTileCover()) ||
                            isBelowADrink(level, cell);
    // A plain unlocked piece on a covered tile, beside one clearable neighbour that is no goal,
    // gives 1 + 6 + 3 = 10.
    return 1 + servesGoal * kGoalWorth + piece.isLocked() * kObstacleWorth + piece.isEffect() * kSpecialWorth +
           worthOfNeighbors(level, cell);
}

int worthOfMove(const Level& level, const MatchHint& move) {
    // A flat 80, without a look at the pieces.
    if (move.getHintType() == HintType::Combination) return 2 * kCombinationWorth;
    // The dragged piece is valued on the cell it moves to, the others where they stand.
    int worth = worthOfPiece(level, *move.getMatchElement(), move.getExchangeElement()->getTilePoint());
    for (const ElementData* piece : move.getToMatchElements())
        worth += worthOfPiece(level, *piece, piece->getTilePoint());
    if (move.getHintType() == HintType::ColorSwap) worth += kCombinationWorth;
    return worth + (move.getNewEffectType() != EffectType::None) * kSpecialWorth;
}

}  // namespace

bool playBestMove(const ItemLayer& board) {
    Level& level = *board.getLevel();
    level.checkMovable();
    const MatchHint* best = nullptr;
    for (int left = level.getMatchHintsCount(); left > 0; --left) {
        const MatchHint* move = level.getMatchHint();
        // Only a higher worth replaces the best, so the first of equals stays.
        if (!best || worthOfMove(level, *move) > worthOfMove(level, *best)) best = move;
    }
    if (best) swapCells(board, best->getMatchElement()->getTilePoint(), best->getExchangeElement()->getTilePoint());
    return best != nullptr;
}

}  // namespace player
