/*
 * Puts a level's views on one plain node, `board_`, and reads back the pictures they show.
 * `layOut` first sets the shared tile map size in `TilePositionUtil`, from which the board's size
 * and cell positions are taken, then adds ground, tile features, elements, walls, overlays and
 * tracks. The views that it adds after the ground reach the board through `addView`, which sets
 * position and depth, so the layer given decides what covers what. The picture queries walk the
 * finished tree and return multisets, so two equal pictures count twice.
 */
#include "support/BoardViewTest.h"

#include "board/views/elements/ElementLockedNode.h"
#include "board/views/markers/TileMarkers.h"
#include "board/views/overlays/BlanketNode.h"
#include "board/views/overlays/CofferNode.h"
#include "board/views/overlays/LouversNode.h"
#include "board/views/overlays/TarpNode.h"
#include "board/views/tiles/AnimalPathNode.h"
#include "board/views/tiles/ConveyorNode.h"
#include "board/views/tiles/CoverNode.h"
#include "board/views/tiles/MovableTileNode.h"
#include "board/views/tiles/PopsicleNode.h"
#include "board/views/tiles/TileBgLayer.h"
#include "board/views/tiles/WallNode.h"
#include "level/tiles/TileData.h"
#include "level/tiles/TileGenerator.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

using Order = TileBoardZOrder;

// A node counts when it has a caption, is shown and passes `wanted`. The filter sees the bare
// node, before its degrees are added to the name.
std::multiset<std::string> pictures(Node& root, const std::function<bool(const Node&)>& wanted) {
    std::multiset<std::string> found;
    forEachInTree(root, [&](Node& node) {
        if (node.caption().empty() || !node.isShown() || !wanted(node)) return;
        // The cast drops fractions, so 0.4 degrees counts as unturned. Adding 360 before the
        // remainder makes -90 into 270, while a full turn of 360 gives 0 and adds no suffix.
        const int degrees = (static_cast<int>(node.getRotation()) + 360) % 360;
        found.insert(degrees == 0 ? node.caption() : node.caption() + "@" + std::to_string(degrees));
    });
    return found;
}

}  // namespace

// The steps depend on each other: `level_` is set first because `elementAt` and the add methods
// read it, and `board_` must exist before a view can be added to it.
void BoardViewTest::layOut(Level* level) {
    level_ = level;
    ResourceManager::loadTextureForKey("Element/Item");
    if (board_) board_->removeFromParent();
    // Has to come before `getBoardSize` and before a view is placed, since positions are worked
    // out from this static state and would otherwise follow the level laid out before.
    TilePositionUtil::setTileMapWithAndHeight(level->getTileMapWidth(), level->getTileMapHeight());
    board_ = show(Node::create(TilePositionUtil::getBoardSize()));
    board_->addChild(TileBgLayer::create(level), toInt(Order::Background));

    for (TilePoint cell : level->getBoardCells()) {
        if (const TileData* tile = level->getTileDataAt(cell)) addTile(*tile);
        // Cells may share one element record. If (0, 0) and (0, 1) do, the first gets the view,
        // and the second finds that view by its record and adds no other.
        if (!elementAt(cell.getRow(), cell.getCol())) addElement(level->getElementDataAt(cell));
    }
    addWalls();
    addOverlays();
    addTracks();
}

// Returns null when no view can be made for the data, and reads the data only after that check.
// Copies and locks that the element makes later arrive through the callbacks and become children
// of the board, not of the element, so that they have layers of their own.
ElementNode* BoardViewTest::addElement(ElementData* data) {
    ElementNode* element = ElementNode::createWithData(data);
    if (!element) return nullptr;
    add(element, element->getElementZOrder());
    element->setCopyCallback([this](ElementNode* copy) { board_->addChild(copy, toInt(Order::Element)); });
    element->setLockCallback([this](ElementLockedNode* lock) { board_->addChild(lock, toInt(Order::Lock)); });
    if (data->isLocked()) {
        element->setLockedNode(ElementLockedNode::create(data->getLockedType(), data->getLockedValue()));
        // The element has been placed by `add` above, so its position is already final here and
        // the lock lands on the same spot.
        addView(element->getLockedNode(), Order::Lock, element->getPosition());
    }
    return element;
}

// Looks only at direct children of the board and compares records by address, so two elements of
// equal content on different cells are not mixed up.
ElementNode* BoardViewTest::elementAt(int row, int col) const {
    for (Node* child : board_->ownChildren()) {
        auto* element = dynamic_cast<ElementNode*>(child);
        if (element && element->getElementData() == level_->getElementDataAt(row, col)) return element;
    }
    return nullptr;
}

std::multiset<std::string> BoardViewTest::picturesOf(Node* node) {
    return pictures(*node, [](const Node&) { return true; });
}

// The middle is taken to world space and back into the board's, so nodes nested deep in a view are
// judged by where they appear. A picture that spans several cells is found only on the one under
// its middle. An empty prefix accepts each name.
std::multiset<std::string> BoardViewTest::picturesAt(int row, int col, std::string_view prefix) const {
    return pictures(*board_, [&](const Node& node) {
        const Vec2 middle = board_->toLocal(node.toWorld(node.center()));
        return node.caption().starts_with(prefix) && TilePositionUtil::getTilePoint(middle) == TilePoint(row, col);
    });
}

// The cell takes part in the depth, which orders views of one layer among themselves. Views
// without a cell of their own take the default `TilePoint`. Null is skipped, so callers can pass
// on what a `create` returned.
void BoardViewTest::addView(Node* view, TileBoardZOrder layer, Vec2 position, TilePoint cell) {
    if (!view) return;
    view->setPosition(position);
    board_->addChild(view, tileZOrder(layer, cell.getRow(), cell.getCol()));
}

void BoardViewTest::addTile(const TileData& tile) {
    const int row = tile.getRow();
    const int col = tile.getCol();
    for (TileCover* record : {tile.getTileCover(), tile.getTopTileCover()}) {
        CoverNode* cover = CoverNode::create(record);
        if (!cover) continue;
        // Row and column must be set before `add`, which asks the view for its position and cell.
        cover->setRow(row);
        cover->setCol(col);
        // The loop variable does not say which of the two covers it is, so the record's address
        // decides the layer.
        add(cover, record == tile.getTileCover() ? Order::Cover : Order::TopCover);
    }

    const GravityType gravity = tile.getGravityType();
    const TileGenerator* generator = level_->getTileGeneratorWithID(tile.getGeneratorID());
    // An entrance is drawn only when its generator exists and is visible; otherwise the cell gets
    // no entrance view.
    if (tile.getTileType() == TileType::Entrance && generator && generator->isVisible()) {
        add(TileEnterNode::create(row, col, gravity, generator->getGeneratorTypes()), Order::Entrance);
    }
    if (tile.getTileType() == TileType::Exit) add(TileExitNode::create(row, col, gravity), Order::Exit);
    for (PortalType end : {PortalType::Enter, PortalType::Exit}) {
        // The lookup is crossed on purpose: a tile that knows its exit is itself the way in, so
        // exit data yields the `Enter` end. A tile with both records gets both ends.
        if (!(end == PortalType::Enter ? tile.getExitPortalData() : tile.getEnterPortalData())) continue;
        add(PortalNode::create(row, col, gravity, end), Order::Portal);
        add(PortalParticle::create(row, col, gravity, end), Order::PortalEnterParticle);
    }
}

void BoardViewTest::addWalls() {
    for (const BoardMap<TileWall>* walls : {&level_->getLeftTileWalls(), &level_->getTopTileWalls()}) {
        for (TileWall* wall : walls->records()) {
            // A wall lies between two cells, so it is moved from its cell's position by half a
            // tile in the wall's direction.
            const Vec2 edge = TilePositionUtil::getTilePosition(wall->getRow(), wall->getCol()) +
                              screenStep(wall->getWallDirection()) * tileSize() / 2;
            addView(WallNode::create(wall, level_.get()), wall->isEliminable() ? Order::Rope : Order::Pipe, edge);
        }
    }
}

void BoardViewTest::addOverlays() {
    for (PopsicleData* data : level_->getPopsicleDataMap().records())
        add(PopsicleNode::createWithData(data), Order::Popsicle);
    for (BlanketData* data : level_->getBlanketDatas().records()) add(BlanketNode::create(data), Order::Blanket);
    // Tarps and coffers are placed at the position of cell (0, 0), whichever cells their records
    // cover, unlike popsicles and blankets, which give their own position and cell.
    for (TarpData* data : level_->getTarpDatas().records()) {
        addView(TarpNode::create(data), Order::Tarp, TilePositionUtil::getTilePosition(0, 0));
    }
    for (CofferData* data : level_->getCofferDatas().records()) {
        addView(CofferNode::create(data), Order::Coffer, TilePositionUtil::getTilePosition(0, 0));
    }
    for (LouversData* data : level_->getLouversDatas().records()) {
        LouversNode* louvers = LouversNode::create(data);
        addView(louvers, Order::Louvers, {});
        // Comes after `addView`, which sets the position to zero; in the other order that would
        // undo the placing.
        louvers->placeOnBoard();
    }
}

void BoardViewTest::addTracks() {
    add(AnimalPathNode::create(level_->getAnimalPathData()), Order::AnimalPath);
    // Conveyors are read from the level's configuration, the other tracks from the level itself.
    for (ConveyorDataCfg* cfg : level_->getLevelCfg()->getConveyorDataCfgs())
        add(ConveyorNode::create(cfg), Order::Conveyor);
    for (MovableTileData* data : level_->getMovableTileDatas().records())
        add(MovableTileNode::create(data), Order::MovableTile);
}

}  // namespace plumvale
