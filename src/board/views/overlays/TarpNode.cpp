/*
 * Draws a tarp cell by cell, choosing sheet and hem pictures by which neighbouring cells the
 * record also lists, then lays a rope node over the cells that have ropes. These nodes are kept by
 * cell key and decide when the tarp is free. After a hit, `updateTarpRope` first brings the record
 * up to date, then asks that cell's rope node whether it is clear and drops it.
 */
#include "board/views/overlays/TarpNode.h"

#include "board/views/TilePositionUtil.h"
#include "board/views/ViewParts.h"
#include "level/grid/TileLists.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {
namespace {

using enum TileDirection;

// All hems lie over all of the sheet, and the ropes over both.
constexpr int kHemZ = 1;
constexpr int kRopeZ = 2;

/// A quarter of a cell, between two of its sides.
struct Quarter {
    TileDirection corner;
    TileDirection sides;
    /// For when the tarp ends on both sides.
    const char* roundedFrame;
    /// Of the hem for when it goes on on both sides, but not between them.
    float innerCornerRotation;
};

constexpr Quarter kQuarters[] = {
    {UpLeft, Up | Left, "Tarp/bg_1.png", 180},
    {UpRight, Up | Right, "Tarp/bg_2.png", 270},
    {DownLeft, Down | Left, "Tarp/bg_3.png", 90},
    {DownRight, Down | Right, "Tarp/bg_4.png", 0},
};

/// A piece of hem, for a cell from which the tarp goes on to exactly these sides.
struct Hem {
    TileDirection neighbors;
    const char* frame;
    float rotation;
};

constexpr const char* kOuterCorner = "Tarp/board_1.png";
constexpr const char* kEdge = "Tarp/board_2.png";
constexpr const char* kInnerCorner = "Tarp/board_3.png";
constexpr const char* kDeadEnd = "Tarp/board_4.png";
constexpr const char* kAllRound = "Tarp/board_5.png";

// Hems on two opposite edges need two pieces, so `Left | Right` and `Up | Down` have two rows each
// and the search must not stop at the first match. A cell with all four neighbours matches no row
// and gets no hem.
constexpr Hem kHems[] = {
    {None, kAllRound, 0},
    {Down, kDeadEnd, 0},
    {Left, kDeadEnd, 90},
    {Up, kDeadEnd, 180},
    {Right, kDeadEnd, 270},
    {Down | Right, kOuterCorner, 0},
    {Down | Left, kOuterCorner, 90},
    {Up | Left, kOuterCorner, 180},
    {Up | Right, kOuterCorner, 270},
    {Left | Right, kEdge, 0},
    {Left | Right, kEdge, 180},
    {Up | Down, kEdge, 90},
    {Up | Down, kEdge, 270},
    {Down | Left | Right, kEdge, 0},
    {Up | Down | Left, kEdge, 90},
    {Up | Left | Right, kEdge, 180},
    {Up | Down | Right, kEdge, 270},
};

// Rows count downwards while y grows upwards, hence the minus: row 2, column 3 lies at (3, -2)
// tile sizes.
Vec2 positionOf(TilePoint cell) {
    return Vec2(cell.getCol(), -cell.getRow()) * tileSize();
}

}  // namespace

bool TarpNode::init(TarpData* data) {
    if (!data) return false;
    data_ = data;
    ResourceManager::loadTextureForKey("Element/Tarp");
    setCascadeOpacity(true);
    for (TilePoint cell : data->getTilePoints()) drawCell(cell);
    for (const auto& [key, ropes] : data->getTarpRopeDatas()) {
        TarpRopeNode* node = TarpRopeNode::create(ropes);
        // An empty rope list gives no node and so no entry. The record's key has to agree with
        // `tileKey`, by which `updateTarpRope` erases.
        if (node) ropeNodes_.put(key, place(node, this, positionOf({node->getRow(), node->getCol()}), kRopeZ));
    }
    return true;
}

void TarpNode::drawCell(TilePoint cell) {
    const auto goesOn = [&](TileDirection way) { return containsPoint(data_->getTilePoints(), cell.neighbor(way)); };
    TileDirection neighbors = None;
    for (TileDirection side : kTileEdges) {
        if (goesOn(side)) neighbors |= side;
    }

    for (const Hem& hem : kHems) {
        if (hem.neighbors == neighbors) createBoardSprite(hem.frame, hem.rotation, cell);
    }
    for (const Quarter& quarter : kQuarters) {
        const TileDirection beside = neighbors & quarter.sides;
        const Vec2 position = positionOf(cell) + screenStep(quarter.corner) * tileSize() / 4;
        // A cell that goes on to the right alone gets the rounded bg_1 and bg_3 on its left half
        // and the plain bg_5 on its right.
        place(beside == None ? quarter.roundedFrame : "Tarp/bg_5.png", this, position)->setContentSize(tileArea() / 2);
        // The outline bends inwards here, as when there are cells above and to the left but none
        // diagonally between them.
        if (beside == quarter.sides && !goesOn(quarter.corner)) {
            createBoardSprite(kInnerCorner, quarter.innerCornerRotation, cell);
        }
    }
}

void TarpNode::createBoardSprite(const char* frame, float rotation, TilePoint cell) {
    placeTurned(frame, this, positionOf(cell), rotation, kHemZ)->setContentSize(tileArea());
}

void TarpNode::updateTarpRope(int row, int col) {
    data_->updateRopeData(row, col);
    TarpRopeNode* ropes = getTarpRopeNode(row, col);
    // More than a question: a node that is clear also lets go of its rope records in this call.
    if (!ropes || !ropes->isClear()) return;
    ropes->removeFromParent();
    ropeNodes_.erase(tileKey(row, col));
}

bool TarpNode::checkIsClear() {
    // With no rope nodes left, or none from the start, this is true.
    return std::ranges::all_of(ropeNodes_.records(), &TarpRopeNode::isClear);
}

}  // namespace plumvale
