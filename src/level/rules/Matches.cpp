/*
 * Finds matches on the board in two ways. checkMatchingElementDatas scans for lines and squares
 * that already lie there, while the check...Matchable methods ask whether a piece of a given
 * colour, arriving at a cell from a given direction, would complete one shape. Those share
 * ShapeProbe, which turns the offsets and fills the caller's list. The hint methods pass on to a
 * MatchMatrixHint.
 */
#include "level/Level.h"

#include "level/hints/MatchMatrixHint.h"

namespace plumvale {
namespace {

/// Offsets from a cell, written for a piece that moved up.
using Pattern = std::initializer_list<TilePoint>;

/// Looks around one cell of the window for pieces of one colour.
class ShapeProbe {
public:
    ShapeProbe(const Level& level, TilePoint cell, ColorValue color, MatchDirection move, ElementList& pieces)
        : level_(level), cell_(cell), color_(color), move_(move), pieces_(pieces) {}

    /// Keeps the pieces of the first pattern that is complete.
    bool findAny(std::initializer_list<Pattern> patterns) {
        for (Pattern pattern : patterns) {
            // A pattern that fails midway leaves the pieces found before the miss, so the list
            // starts afresh for each one.
            pieces_.clear();
            if (std::ranges::all_of(pattern, [this](TilePoint offset) { return add(offset); })) return true;
        }
        pieces_.clear();
        return false;
    }

    bool add(TilePoint offset) {
        // Without a colour or a direction nothing matches, and the checks end with an empty list.
        if (color_ == ColorValue::None || move_ == MatchDirection::None) return false;
        // The same turn as in the hint search: {-1, 0} is the cell ahead in the direction of the
        // move, whichever way that is.
        const TilePoint cell = cell_ + offset.rotated(MatrixPoint::getRotateAngle(move_));
        ElementData* element =
            level_.checkTileIndexValid(cell.getRow(), cell.getCol()) ? level_.getElementDataAt(cell) : nullptr;
        if (!element || element->getMatchValue() != color_) return false;
        pieces_.push_back(element);
        return true;
    }

private:
    const Level& level_;
    TilePoint cell_;
    ColorValue color_;
    MatchDirection move_;
    ElementList& pieces_;
};

}  // namespace

// Replaces the contents of the map with the pieces that lie in a match, over the whole board or
// just the window.
void Level::checkMatchingElementDatas(BoardMap<ElementData>& found, bool allRows) const {
    // A column of three, a row of three and a square, each seen from its lower left cell.
    static const TilePoints kShapes[] = {{{-1, 0}, {-2, 0}}, {{0, 1}, {0, 2}}, {{-1, 0}, {-1, 1}, {0, 1}}};
    const auto elementAt = [&](TilePoint cell) {
        // Outside the window there is no piece, so a match cannot reach across its edge unless all
        // rows are asked for.
        return allRows || checkTileIndexValid(cell.getRow(), cell.getCol()) ? getElementDataAt(cell) : nullptr;
    };

    found.clear();
    for (TilePoint cell : allRows ? getBoardCells() : getWindowCells()) {
        ElementData* piece = getElementDataAt(cell);
        if (!piece) continue;
        const auto matches = [&](TilePoint offset) { return piece->isSameMatchValue(elementAt(cell + offset)); };
        for (const TilePoints& shape : kShapes) {
            if (!std::ranges::all_of(shape, matches)) continue;
            // Every shape is tried from every cell, so longer matches come together from
            // overlapping finds: a row of four is met from its first cell and again from its
            // second.
            found.putOverArea(piece);
            for (TilePoint offset : shape) found.putOverArea(elementAt(cell + offset));
        }
    }
}

void Level::checkMovable() {
    // Made on first use and then kept; until then the level reports no hints.
    if (!matchMatrixHint_) matchMatrixHint_ = make<MatchMatrixHint>();
    matchMatrixHint_->checkMatchHints(this);
}

int Level::getMatchHintsCount() const {
    return matchMatrixHint_ ? matchMatrixHint_->getMatchHintsCount() : 0;
}

MatchHint* Level::getMatchHint() {
    return matchMatrixHint_ ? matchMatrixHint_->getMatchHint() : nullptr;
}

bool Level::checkNormalMatchable(int row, int col, ColorValue color, MatchDirection move, ElementList& pieces) const {
    ShapeProbe probe(*this, {row, col}, color, move, pieces);
    // Two on the left, two on the right, two ahead, or one on each side. Longer lines pass as
    // well, with only two pieces listed, so this check alone does not tell a three from a five.
    return probe.findAny({{{0, -1}, {0, -2}}, {{0, 1}, {0, 2}}, {{-1, 0}, {-2, 0}}, {{0, -1}, {0, 1}}});
}

bool Level::checkRowColEffectMatchable(int row, int col, ColorValue color, MatchDirection move,
                                       ElementList& pieces) const {
    ShapeProbe probe(*this, {row, col}, color, move, pieces);
    // A line of four across the move: one piece on one side and two on the other.
    return probe.findAny({{{0, -1}, {0, 1}, {0, 2}}, {{0, -1}, {0, -2}, {0, 1}}});
}

bool Level::checkBombEffectMatchable(int row, int col, ColorValue color, MatchDirection move,
                                     ElementList& pieces) const {
    ShapeProbe probe(*this, {row, col}, color, move, pieces);
    // Two pieces ahead and two across, which may lie to the right, to the left or on both sides.
    return probe.findAny({{{0, 1}, {0, 2}, {-1, 0}, {-2, 0}},
                          {{0, -1}, {0, -2}, {-1, 0}, {-2, 0}},
                          {{0, -1}, {0, 1}, {-1, 0}, {-2, 0}}});
}

bool Level::checkRainbowEffectMatchable(int row, int col, ColorValue color, MatchDirection move,
                                        ElementList& pieces) const {
    ShapeProbe probe(*this, {row, col}, color, move, pieces);
    return probe.findAny({{{0, -1}, {0, -2}, {0, 1}, {0, 2}}});
}

bool Level::checkButterflyEffectMatchable(int row, int col, ColorValue color, MatchDirection move,
                                          ElementList& pieces) const {
    ShapeProbe probe(*this, {row, col}, color, move, pieces);
    // The square is tried on the right first, then on the left.
    for (int side : {1, -1}) {
        if (!probe.findAny({{{-1, 0}, {0, side}, {-1, side}}})) continue;
        // One more piece in line with the square goes with it.
        if (!probe.add({0, 2 * side})) probe.add({0, -side});
        // The extra piece is optional, so the list holds three pieces, or four with it. A failed
        // add leaves the list as it was.
        return true;
    }
    return false;
}

bool Level::checkColoringEffectMatchable(int row, int col, ColorValue color, MatchDirection move,
                                         ElementList& pieces) const {
    constexpr std::size_t kEnough = 5;
    ShapeProbe probe(*this, {row, col}, color, move, pieces);
    // add only appends, and findAny, which would clear the list, is not used here.
    pieces.clear();
    // A line of five across, and the first of the two ahead; the second ahead comes along.
    for (TilePoint offset : {TilePoint{0, -1}, {0, -2}, {0, 1}, {0, 2}, {-1, 0}, {-2, 0}}) {
        // The order matters: the first five offsets are required and the sixth is not. A miss at
        // the fifth leaves 4 pieces and fails, while a miss at the sixth leaves 5 and passes.
        if (!probe.add(offset)) break;
    }
    if (pieces.size() >= kEnough) return true;
    pieces.clear();
    return false;
}

}  // namespace plumvale
