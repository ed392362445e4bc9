/*
 * Moves the UFOs, which are locks that ride on pieces, to neighbouring cells.
 * checkMoveUfoElements() lists the carriers in random order, lets each UFO hop at most once, and
 * puts the new carriers in action together until the slide is over. Only the lock changes hands:
 * the pieces themselves stay where they are.
 */
#include "board/rules/movers/Ufos.h"

#include "board/rules/Rules.h"
#include "board/views/elements/ElementLockedNode.h"
#include "level/config/ElementDataCfg.h"
#include "level/config/LevelCfg.h"
#include "liveops/common/TakeRandom.h"

namespace plumvale {

namespace {

constexpr float kHopTime = 0.3f;

// The target has to hold a free element without a lock, so two UFOs never end on one cell. A cell
// that a UFO has just left passes this test again.
bool canHop(const Board& board, TilePoint from, TilePoint to) {
    Level& level = *board.getLevel();
    const int row = to.getRow();
    const int col = to.getCol();
    if (!level.checkTileValid(row, col) || level.getTileTypeAt(row, col) == TileType::Entrance) return false;
    if (!level.checkExchangeable(from.getRow(), from.getCol(), row, col)) return false;
    if (level.getLevelCfg()->checkInUfoUnreachablePoints(row, col)) return false;

    const ElementNode* node = board.getElementNode(to);
    if (!node || !isFree(node)) return false;
    const ElementData& data = *node->getElementData();
    return data.getLockedType() == LockedType::None &&
           ElementDataCfg::checkCanLock(data.getElementType(), LockedType::Ufo, data.getColorValue(),
                                        data.getEffectType());
}

// Type and value are copied before the old carrier's are reset, as `left` is the only source of
// both. The new sprite starts at the old carrier's position and slides, so it looks like one UFO
// flying over.
void passUfo(Board& board, ElementNode* from, ElementNode* to) {
    ElementData& left = *from->getElementData();
    to->getElementData()->setLockedType(left.getLockedType());
    to->getElementData()->setLockedValue(left.getLockedValue());
    left.setLockedType(LockedType::None);
    left.setLockedValue(0);
    from->updateLockedSprite();

    createLockedSprite(board, to);
    to->getLockedNode()->setPosition(from->getTileNodePosition());
    to->getLockedNode()->run(act::sineInOut(act::moveTo(kHopTime, to->getTileNodePosition())));
}

/// Gives the new carrier, or null when the UFO cannot hop.
ElementNode* checkMoveUfoElement(Board& board, ElementNode* carrier) {
    using enum TileDirection;
    TilePoints cells;
    for (TileDirection way : {Up, Down, Left, Right}) {
        const TilePoint next = carrier->getTilePoint().neighbor(way);
        if (canHop(board, carrier->getTilePoint(), next)) cells.push_back(next);
    }
    if (cells.empty()) return nullptr;
    ElementNode* target = board.getElementNode(takeRandom(cells));
    passUfo(board, carrier, target);
    return target;
}

// The shuffle keeps the search order from deciding which UFO gets a cell that several could take.
ElementNodes carriersInRandomOrder(const Board& board) {
    ElementNodes carriers = findElements(board, [](const ElementNode* node) {
        return node->getElementData()->getLockedType() == LockedType::Ufo && isFree(node);
    });
    ElementNodes shuffled;
    while (!carriers.empty()) shuffled.push_back(takeRandom(carriers));
    return shuffled;
}

}  // namespace

bool checkMoveUfoElements(Board& board) {
    // Taken once before the first hop, so a UFO that has landed is not picked up again from its
    // new carrier.
    ElementNodes waiting = carriersInRandomOrder(board);
    ElementNodes landedOn;
    for (auto carrier = waiting.begin(); carrier != waiting.end();) {
        if (ElementNode* target = checkMoveUfoElement(board, *carrier)) {
            // It has made room for one that was hemmed in.
            landedOn.push_back(target);
            waiting.erase(carrier);
            // erase() invalidates the iterator, and the restart gives earlier failures another
            // try. With A hemmed in by B, A fails, B hops away, and A can then take B's old cell.
            // Each restart follows an erase, so the loop ends.
            carrier = waiting.begin();
        } else {
            ++carrier;
        }
    }
    if (landedOn.empty()) return false;
    for (ElementNode* node : landedOn) board.addActioningElement(node);
    later(board, kHopTime, actionDidDoneWithElementNodes, landedOn);
    return true;
}

}  // namespace plumvale
