/*
 * Swaps the records of the plain pieces until the level offers a move, and then flies the views to
 * their new cells. The attempts build on one another and touch only records, so nothing moves on
 * screen before one is accepted. A flag in the board's state marks the flight; when it ends, hints
 * return, success is reported and ready matches are resolved. If no attempt is accepted, failure
 * is reported instead.
 */
#include "board/rules/flow/Shuffle.h"

#include "board/rules/Rules.h"
#include "board/rules/flow/EndOfMove.h"
#include "board/rules/flow/Hints.h"
#include "board/rules/flow/Touches.h"
#include "level/tiles/TileGenerator.h"
#include "ui/motion/VectorUtil.h"

namespace plumvale {

namespace {

// The longer it takes, the more it allows itself: from these attempts on.
constexpr int kFirstRecolor = 100;
// One below `kFirstAnyColor`, so attempt 199 accepts ready matches while the colours still follow
// the generator.
constexpr int kFirstWithMatches = 199;
constexpr int kFirstAnyColor = 200;
constexpr int kAttempts = 300;

constexpr float kFlightTime = 1.5f;
// Must outlast `kFlightTime`, or matches would be resolved with pieces still in the air.
constexpr float kShuffleTime = 2.5f;

struct ShuffleState {
    bool flying = false;
};

ElementNodes getShuffleElementNodes(const Board& board) {
    return findElements(board, [](const ElementNode* node) {
        const ElementData& data = *node->getElementData();
        return isPlainPiece(data) && !data.isLocked() && !data.isCovered();
    });
}

void recolor(Level& level, ElementData& piece, int attempt) {
    // A level without this generator gets random colours from the first recolouring on.
    const TileGenerator* generator = attempt < kFirstAnyColor ? level.getTileGeneratorWithID(0) : nullptr;
    if (!generator) {
        piece.setColorValue(level.getRandomColorValue());
    } else if (generator->getColorSpawnWeight(piece.getColorValue()) > 0) {
        // A colour that never spawns was placed for a goal.
        piece.setColorValue(generator->getRandomColorValue());
    }
}

void deal(Board& board, ElementNodes& pieces, int attempt) {
    VectorUtil::shuffleVector_Fisher_Yates(pieces);
    for (std::size_t i = 0; i < pieces.size(); i += 2) {
        ElementData* first = pieces[i]->getElementData();
        // The modulo pairs an odd last piece with the first: five pieces swap as 0 and 1, 2 and 3,
        // 4 and 0.
        ElementData* second = pieces[(i + 1) % pieces.size()]->getElementData();
        exchangeElements(board, first, second);
        if (attempt < kFirstRecolor) continue;
        for (ElementData* piece : {first, second}) recolor(*board.getLevel(), *piece, attempt);
    }
}

bool isPlayable(Level& level, int attempt) {
    BoardMap<ElementData> matches;
    level.checkMatchingElementDatas(matches, false);
    // Ready matches spoil an early attempt. Later they are enough by themselves, as
    // `shuffleActionDone` resolves them.
    if (!matches.empty()) return attempt >= kFirstWithMatches;
    level.checkMovable();
    return level.getMatchHintsCount() > 0;
}

void flyToCell(Board& board, ElementNode* piece) {
    raiseElement(board, piece);
    const Vec2 end = piece->getTileNodePosition();
    // Both control points lie here, so a piece sets off vertically and comes in horizontally.
    const Vec2 corner{piece->getPosition().x, end.y};
    piece->run(act::sequence(act::sineInOut(act::bezierTo(kFlightTime, corner, corner, end)),
                             act::call([&board, piece] { lowerElement(board, piece); })));
}

void shuffleActionDone(Board& board) {
    board.state<ShuffleState>().flying = false;
    enableHint(board);
    report(board.shuffleElementNodesSuccessCallback);
    checkAllElementNodes(board);
}

}  // namespace

void runShuffleAction(Board& board) {
    disableHint(board);
    clearSelection(board);

    ElementNodes pieces = getShuffleElementNodes(board);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        deal(board, pieces, attempt);
        if (!isPlayable(*board.getLevel(), attempt)) continue;

        for (ElementNode* piece : pieces) {
            // Earlier attempts leave the colours alone, so those views need no update.
            if (attempt >= kFirstRecolor) piece->updateElementNode(true);
            flyToCell(board, piece);
        }
        board.state<ShuffleState>().flying = true;
        return later(board, kShuffleTime, shuffleActionDone);
    }
    report(board.shuffleElementNodesFailCallback);
}

bool isShuffling(Board& board) {
    return board.state<ShuffleState>().flying;
}

}  // namespace plumvale
