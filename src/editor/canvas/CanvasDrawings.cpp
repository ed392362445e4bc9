/*
 * Turns the records of the level document into nodes on the board layer and remembers which node
 * stands for which cell. A full refresh rebuilds layer after layer, while an edit's notes lead to
 * updates of single cells; both end in the same small functions, which look up the record, build
 * its node, add it at a z order and file it for later removal. Objects over several cells file one
 * node under many keys, so removal goes by node and not just by key. Portals and gravity are drawn
 * as lines into two nodes that are kept and cleared, and the lines between linked pieces have maps
 * of their own, apart from the pieces.
 */
#include "editor/canvas/CanvasDrawings.h"

#include "board/views/LinkLines.h"
#include "board/views/TilePositionUtil.h"
#include "board/views/elements/ElementNode.h"
#include "board/views/markers/TileMarkers.h"
#include "board/views/obstacles/AnimalNode.h"
#include "board/views/overlays/BlanketNode.h"
#include "board/views/overlays/CofferNode.h"
#include "board/views/overlays/LouversNode.h"
#include "board/views/overlays/TarpNode.h"
#include "board/views/tiles/AnimalPathNode.h"
#include "board/views/tiles/ConveyorNode.h"
#include "board/views/tiles/CoverNode.h"
#include "board/views/tiles/MovableTileNode.h"
#include "board/views/tiles/PopsicleNode.h"
#include "board/views/tiles/WallNode.h"
#include "editor/canvas/CanvasText.h"
#include "editor/canvas/EditerTileBoardLayer.h"
#include "engine/graphics/LineNode.h"
#include "level-document/EditerLevelCfg.h"
#include "level/elements/ElementData.h"
#include "level/elements/ElementKinds.h"
#include "level/overlays/BlanketData.h"
#include "level/overlays/CofferData.h"
#include "level/overlays/LouversData.h"
#include "level/overlays/TarpData.h"
#include "level/tiles/AnimalPathData.h"
#include "level/tiles/MovableTileData.h"
#include "level/tiles/TileWall.h"
#include "ui/pictures/SpriteExt.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

using Z = TileBoardZOrder;
using enum TileDirection;

constexpr std::uint8_t kHalfClear = 128;
constexpr std::uint8_t kOpaque = 255;
constexpr float kSpeedFontSize = 20;
constexpr Color kSpeedColor{255, 0, 0};
constexpr Color kPortalColor{0, 0, 255};
constexpr Color kFedColor{255, 255, 0};
constexpr Color kUnfedColor{255, 0, 0};
constexpr float kOverlayLineWidth = 5;
constexpr float kOverlayRadius = 1;
constexpr float kArrowHeadLength = 10;
/// The head's arms turn by this many radians, which the arrows have always used.
constexpr float kArrowHeadTurn = 10;
constexpr int kCurveSegments = 100;

Vec2 centre(int row, int col) {
    return TilePositionUtil::getTilePosition(row, col);
}

// Half a tile from the cell's centre towards the given side. Walls are placed here, and the
// gravity arrows start and end here.
Vec2 edgeMiddle(TilePoint cell, TileDirection side) {
    return TilePositionUtil::getTilePosition(cell) + screenStep(side) * (tileSize() / 2);
}

// Read when a node is drawn, so a change of the hidden-cover switch shows on clouds and louvers
// only once they are drawn again.
std::uint8_t coverOpacity() {
    return CanvasDrawings::isHiddenCover() ? kHalfClear : kOpaque;
}

/// The arrow head's two arms, from beyond the tip back to it.
void drawArrowHead(LineNode& lines, Vec2 from, Vec2 tip, Color color) {
    // This point lies straight ahead of the tip, yet the arms end up behind it. A turn of 10
    // radians is one full circle and about 213 degrees more, which is 33 degrees off straight
    // back. The turn of -10 gives the mirror image, so the two arms trail the tip on either side
    // of the shaft, each 10 units long.
    const Vec2 beyond = tip + (tip - from).normalized() * kArrowHeadLength;
    for (float turn : {kArrowHeadTurn, -kArrowHeadTurn}) {
        lines.drawSegment(rotateAround(beyond, tip, turn), tip, kOverlayRadius, color);
    }
}

}  // namespace

// Both pointers are kept plain, so the document and the board layer must outlive this object.
CanvasDrawings::CanvasDrawings(EditerLevelCfg* levelCfg, EditerTileBoardLayer* boardLayer)
    : levelCfg_(levelCfg), boardLayer_(boardLayer) {}

// Defined here because the header only forward-declares LineNode, while its Retained members are
// destroyed where the full type is known.
CanvasDrawings::~CanvasDrawings() = default;

void CanvasDrawings::refreshAll() {
    updateTileTypeLayer();
    updatePopsicleLayer();
    updateTileCoverLayer();
    updateTopTileCoverLayer();
    updateElementLayer();
    updateAnimalPathNode();
    updatePortalLayer();
    updateGravityDrawNode();
    updateAllWallNodes();
    updateAllBlanketNodes();
    updateAllTarpNodes();
    updateAllLouversNodes();
    updateConveyorLayer();
    updateMovableTileNodes();
    updateAllCofferNodes();
}

void CanvasDrawings::apply(const CanvasRedraw& redraw) {
    // A full refresh covers what the sets could name, so they are not looked at when this flag is
    // set.
    if (redraw.all) {
        refreshAll();
        return;
    }
    const auto each = [this](const std::set<TilePoint>& cells, void (CanvasDrawings::*update)(int, int)) {
        for (TilePoint cell : cells) (this->*update)(cell.getRow(), cell.getCol());
    };
    for (TilePoint cell : redraw.tileBgs) boardLayer_->updateTileBg(levelCfg_, cell.getRow(), cell.getCol());
    each(redraw.features, &CanvasDrawings::updateFeatureNodeAt);
    each(redraw.popsicles, &CanvasDrawings::updatePopsicleNode);
    each(redraw.covers, &CanvasDrawings::updateCoverNode);
    each(redraw.topCovers, &CanvasDrawings::updateTopCoverNode);
    each(redraw.elements, &CanvasDrawings::updateElementNode);
    // updateElementNode leaves the link lines alone. An edit that adds, moves or deletes a linked
    // piece must therefore note its lines as well as its element, or the old lines stay on the
    // board.
    each(redraw.bowknotLines, &CanvasDrawings::updateBowknotLinesAt);
    each(redraw.spoolLines, &CanvasDrawings::updateSpoolLinesAt);
    if (redraw.animalPath) updateAnimalPathNode();
    if (redraw.portals) updatePortalLayer();
    if (redraw.gravity) updateGravityDrawNode();
    for (const auto& [side, cell] : redraw.walls) updateWallNode(side, cell.getRow(), cell.getCol());
    each(redraw.blankets, &CanvasDrawings::updateBlanketNode);
    each(redraw.tarps, &CanvasDrawings::updateTarpNode);
    each(redraw.louvers, &CanvasDrawings::updateLouversNode);
    if (redraw.conveyors) updateConveyorLayer();
    each(redraw.movableTiles, &CanvasDrawings::updateMovableTileNode);
    each(redraw.coffers, &CanvasDrawings::createCofferNode);
}

void CanvasDrawings::updateBowknotLinesAt(int row, int col) {
    const ElementDataCfg* cfg = levelCfg_->getElementDataCfg(row, col);
    // Lines start only from the record's own cell. If the cell is now empty, holds another kind or
    // belongs to a piece whose own cell is elsewhere, the other branch drops the lines that were
    // filed here.
    if (cfg && cfg->getElementType() == ElementType::Bowknot && cfg->getTilePoint() == TilePoint(row, col)) {
        updateBowknotLines(cfg->getLinkedTilePoints(), row, col);
    } else {
        removeBowknotLines(row, col);
    }
}

void CanvasDrawings::updateSpoolLinesAt(int row, int col) {
    const ElementDataCfg* cfg = levelCfg_->getElementDataCfg(row, col);
    if (cfg && cfg->getElementType() == ElementType::Spool && cfg->getTilePoint() == TilePoint(row, col)) {
        updateSpoolLines(cfg->getLinkedTilePoints(), row, col);
    } else {
        removeSpoolLines(row, col);
    }
}

// ---- Maps

void CanvasDrawings::remove(BoardMap<Node>& nodes, int row, int col) {
    // The old drawing is found only through a cell under which it was filed. When an object moves
    // or shrinks, the caller must also update a cell of its former place, or the old drawing
    // stays.
    Node* node = nodes.find(row, col);
    if (!node) return;
    node->removeFromParent();
    // A drawing of several cells stands under each of them.
    std::vector<int> keys;
    // A blanket filed under four cells has four keys with the same node, and removal at one of
    // them has to drop all four. The keys are gathered first because erasing while the loop runs
    // could invalidate its iterator.
    for (const auto& [key, drawing] : nodes) {
        if (drawing.get() == node) keys.push_back(key);
    }
    for (int key : keys) nodes.erase(key);
}

void CanvasDrawings::removeAll(BoardMap<Node>& nodes) {
    // Emptying the map alone would leave the drawings on the board, since they are still children
    // of their parent node.
    for (Node* node : nodes.records()) node->removeFromParent();
    nodes.clear();
}

// The size is read from the document at the time of the call, so cells outside the present map are
// not visited. That is why the layer updates empty their maps first: after the board has shrunk, a
// drawing on a lost row would otherwise stay.
void CanvasDrawings::forEachCell(void (CanvasDrawings::*update)(int, int)) {
    for (int row = 0; row < levelCfg_->getTileMapHeight(); ++row) {
        for (int col = 0; col < levelCfg_->getTileMapWidth(); ++col) (this->*update)(row, col);
    }
}

// Takes the member by reference, creates its node on first use and hands back the same node
// afterwards. Each call clears the earlier lines, so the caller has to draw the whole overlay
// again and not just what changed.
LineNode* CanvasDrawings::overlay(Retained<LineNode>& node) {
    if (!node) {
        node = LineNode::create();
        boardLayer_->addNodeToContainer(node, Z::Top);
    }
    node->clear();
    node->setLineWidth(kOverlayLineWidth);
    return node;
}

// ---- Tiles

void CanvasDrawings::updateTileTypeLayer() {
    boardLayer_->initTileBgLayer(levelCfg_);
    removeAll(featureNodes);
    // A mark may stand on a cell that is no entrance any more, or on a row that has gone.
    boardLayer_->removeAllEntryLabels();
    // Brings the entry labels back as well, because updateFeatureNodeAt ends by updating the label
    // of its cell.
    forEachCell(&CanvasDrawings::updateFeatureNodeAt);
}

// Unlike updateTileTypeLayer, this keeps the backgrounds and does not clear the entry labels
// first. It suits changes to marks on a board of the same size.
void CanvasDrawings::updateFeatureNodes() {
    removeAll(featureNodes);
    forEachCell(&CanvasDrawings::updateFeatureNodeAt);
}

void CanvasDrawings::updateFeatureNodeAt(int row, int col) {
    remove(featureNodes, row, col);
    const TileDataCfg* tile = levelCfg_->getTileDataCfgAt(row, col);
    if (tile && tile->isPlayable()) {
        // The generator is looked up for entrances only; the marks of other tiles are built with a
        // null one.
        const TileGeneratorCfg* generator = tile->getTileType() == TileType::Entrance
                                                ? levelCfg_->getTileGeneratorCfgWithID(tile->getGeneratorID())
                                                : nullptr;
        if (TileFeatureNode* marks = TileFeatureNode::create(tile, generator)) {
            boardLayer_->addTileNode(marks, Z::Entrance);
            featureNodes.put(tileKey(row, col), marks);
        }
    }
    // Runs even when the cell has no tile or got no marks, so the board layer also hears of a cell
    // that has stopped being an entrance.
    boardLayer_->updateTileEnterInfo(levelCfg_, row, col);
}

void CanvasDrawings::updateCoverNode(int row, int col) {
    removeCoverNode(row, col);
    const TileDataCfg* tile = levelCfg_->getTileDataCfgAt(row, col);
    // A missing tile and a cover for which no node is made both end as null, and the cell then
    // stays bare, its old cover having been removed already.
    CoverNode* cover = tile ? CoverNode::create(tile->getTileCover()) : nullptr;
    if (!cover) return;
    cover->setRow(row);
    cover->setCol(col);
    boardLayer_->addTileNode(cover, Z::Cover);
    coverNodes.put(tileKey(row, col), cover);
}

void CanvasDrawings::updateTopCoverNode(int row, int col) {
    removeTopCoverNode(row, col);
    const TileDataCfg* tile = levelCfg_->getTileDataCfgAt(row, col);
    CoverNode* cloud = tile ? CoverNode::create(tile->getTopTileCover()) : nullptr;
    if (!cloud) return;
    cloud->setRow(row);
    cloud->setCol(col);
    // Only clouds follow the hidden-cover switch; other top covers keep their full opacity.
    if (tile->getTopTileCoverType() == CoverType::Cloud) cloud->setOpacity(coverOpacity());
    boardLayer_->addTileNode(cloud, Z::TopCover);
    topCoverNodes.put(tileKey(row, col), cloud);
}

void CanvasDrawings::updateTileCoverLayer() {
    removeAll(coverNodes);
    forEachCell(&CanvasDrawings::updateCoverNode);
}

void CanvasDrawings::updateTopTileCoverLayer() {
    removeAll(topCoverNodes);
    forEachCell(&CanvasDrawings::updateTopCoverNode);
}

void CanvasDrawings::updatePopsicleNode(int row, int col) {
    remove(popsicleNodes, row, col);
    PopsicleData* popsicle = levelCfg_->getPopsicleDataAt(row, col);
    if (!popsicle || popsicle->getRow() != row || popsicle->getCol() != col) return;
    if (PopsicleNode* node = PopsicleNode::createWithData(popsicle)) {
        boardLayer_->addTileNode(node, Z::Popsicle);
        // Filed under each cell of its area, so that a lookup at one of them finds this single
        // drawing.
        popsicleNodes.put(popsicle->getTileAreaVector(), node);
    }
}

void CanvasDrawings::updatePopsicleLayer() {
    removeAll(popsicleNodes);
    forEachCell(&CanvasDrawings::updatePopsicleNode);
}

void CanvasDrawings::updateMovableTileNode(int row, int col) {
    remove(movableTileNodes, row, col);
    remove(movableTileSpeedLabels, row, col);
    const MovableTileCfg* cfg = levelCfg_->getMovableTileCfgAt(row, col);
    MovableTileNode* node = cfg ? MovableTileNode::create(MovableTileData::createWithCfg(cfg)) : nullptr;
    if (!node) return;
    boardLayer_->addTileNode(node, Z::MovableTile);
    movableTileNodes.put(tileKey(row, col), node);
    // The speed label is a separate node on the top layer and not a child of the tile. It needs
    // its own map, and both maps have to be cleared together.
    Node* speed = canvasLabel(std::to_string(cfg->getMoveSpeed()), kSpeedFontSize, kSpeedColor);
    boardLayer_->addNodeToContainer(speed, Z::Top, centre(row, col));
    movableTileSpeedLabels.put(tileKey(row, col), speed);
}

void CanvasDrawings::updateMovableTileNodes() {
    removeAll(movableTileNodes);
    removeAll(movableTileSpeedLabels);
    forEachCell(&CanvasDrawings::updateMovableTileNode);
}

// ---- Elements

void CanvasDrawings::removeElemntNode(int row, int col) {
    remove(elementNodes, row, col);
}

void CanvasDrawings::updateElementNode(int row, int col) {
    removeElemntNode(row, col);
    const TileDataCfg* tile = levelCfg_->getTileDataCfgAt(row, col);
    const ElementDataCfg* cfg = levelCfg_->getElementDataCfg(row, col);
    // A piece is filed under its own cell alone. A record that is found from another cell stops
    // here, so a large piece is not drawn a second time. Pieces on tiles that are not playable get
    // no drawing, though the document still holds them.
    if (!tile || !tile->isPlayable() || !cfg || cfg->getRow() != row || cfg->getCol() != col) return;

    // Animals are built from element data instead of by createTileNode, stand on their own z layer
    // and start their idle movement at once. If no node can be made, the cell stays empty.
    if (cfg->getElementType() == ElementType::Animal) {
        auto* animal = AnimalNode::createWithData(createElementData(*cfg));
        if (!animal) return;
        animal->runIdleAction(TileDirection::Right);
        boardLayer_->addTileNode(animal, Z::Animal);
        elementNodes.put(tileKey(row, col), animal);
        return;
    }
    TileNode* node = createTileNode(cfg);
    if (!node) return;
    boardLayer_->addTileNode(node, Z::Element);
    elementNodes.put(tileKey(row, col), node);
}

void CanvasDrawings::updateElementLayer() {
    removeAll(elementNodes);
    forEachCell(&CanvasDrawings::updateElementNode);
    // The cell updates above do not touch link lines. Dropping all of them here also clears those
    // of pieces that are gone, and then the two linked kinds are drawn again from their records.
    removeAllLines();
    for (const ElementDataCfg* cfg : levelCfg_->getElementDataCfgs(ElementType::Bowknot)) {
        updateBowknotLines(cfg->getLinkedTilePoints(), cfg->getRow(), cfg->getCol());
    }
    for (const ElementDataCfg* cfg : levelCfg_->getElementDataCfgs(ElementType::Spool)) {
        updateSpoolLines(cfg->getLinkedTilePoints(), cfg->getRow(), cfg->getCol());
    }
}

// ---- Links between pieces

void CanvasDrawings::drawLines(CanvasLineMap& lines, bool spool, const TilePoints& points, int row, int col) {
    removeLines(lines, row, col);
    const TilePoint self(row, col);
    std::vector<Retained<Node>> made;
    using namespace link_lines;
    // The poses decide which neighbours can get a line, and the list of linked points decides
    // which of them do. A piece at (2, 3) linked to (2, 4) gets the line of a pose that points
    // right; a linked cell that no pose reaches gets none.
    for (const LinkLinePose& pose : spool ? std::span(kThreadPoses) : std::span(kRibbonPoses)) {
        const TilePoint other = self.neighbor(pose.direction);
        if (!containsPoint(points, other)) continue;
        Node* line = SpriteExt::create(spool ? kThreadFrame : kRibbonFrame);
        line->setRotation(pose.rotation);
        line->setScale(pose.scale);
        boardLayer_->addNodeToContainer(line, Z::Element, linkLinePosition(self, pose));
        made.emplace_back(line);
    }
    // A piece without lines leaves no entry, which removeLines accepts.
    if (!made.empty()) lines[tileKey(row, col)] = std::move(made);
}

void CanvasDrawings::updateBowknotLines(const TilePoints& points, int row, int col) {
    drawLines(bowknotLines, false, points, row, col);
}

void CanvasDrawings::updateSpoolLines(const TilePoints& points, int row, int col) {
    drawLines(spoolLines, true, points, row, col);
}

// Drops only the lines that start at this cell. Those that a linked neighbour draws towards it are
// filed under the neighbour and need their own update.
void CanvasDrawings::removeLines(CanvasLineMap& lines, int row, int col) {
    const auto entry = lines.find(tileKey(row, col));
    if (entry == lines.end()) return;
    for (Node* line : entry->second) line->removeFromParent();
    lines.erase(entry);
}

void CanvasDrawings::removeAllLines() {
    for (CanvasLineMap* lines : {&bowknotLines, &spoolLines}) {
        for (auto& [key, sprites] : *lines) {
            for (Node* line : sprites) line->removeFromParent();
        }
        lines->clear();
    }
}

// ---- Paths and flows

void CanvasDrawings::updateAnimalPathNode() {
    if (animalPathNode) animalPathNode->removeFromParent();
    // Cleared before the early returns, so that without a path or a node the member does not go on
    // holding the drawing just removed.
    animalPathNode = nullptr;
    const AnimalPathDataCfg* path = levelCfg_->getAnimalPathDataCfg();
    if (!path) return;
    AnimalPathNode* node = AnimalPathNode::create(AnimalPathData::createWithPoints(path->getAllTilePoints()));
    if (!node) return;
    boardLayer_->addTileNode(node, Z::AnimalPath);
    animalPathNode = node;
}

// Portals have no drawings of their own to replace, so one changed portal means drawing all of
// them again into the shared node. The arrow head sits at the exit end.
void CanvasDrawings::updatePortalLayer() {
    LineNode* lines = overlay(portalDrawNode);
    for (const PortalData* portal : levelCfg_->getPortalDataCfgs()) {
        const Vec2 entry = TilePositionUtil::getTilePosition(portal->getEnterPoint());
        const Vec2 exit = TilePositionUtil::getTilePosition(portal->getExitPoint());
        lines->drawSegment(entry, exit, kOverlayRadius, kPortalColor);
        drawArrowHead(*lines, entry, exit, kPortalColor);
    }
}

void CanvasDrawings::setShowGravityDrawNode(bool show) {
    // The choice is stored even when the node does not exist yet; updateGravityDrawNode applies it
    // once there is one.
    showGravityDrawNode = show;
    if (gravityDrawNode) gravityDrawNode->setVisible(show);
}

void CanvasDrawings::updateGravityDrawNode() {
    LineNode* lines = overlay(gravityDrawNode);
    lines->setVisible(showGravityDrawNode);
    for (int row = 0; row < levelCfg_->getTileMapHeight(); ++row) {
        for (int col = 0; col < levelCfg_->getTileMapWidth(); ++col) {
            const TileDataCfg* tile = levelCfg_->getTileDataCfgAt(row, col);
            if (!tile || !tile->isPlayable() || tile->getGravityType() == GravityType::None) continue;
            const GravityType gravity = tile->getGravityType();
            const TilePoint cell(row, col);
            // Directions are relative to this cell's gravity, so one set of tests serves all of
            // them. It asks whether the neighbour on that side has this cell's gravity turned the
            // given way. For a cell that falls down, (Up, Down) is true if the cell above falls
            // down too, and (Left, Right) if the cell on the left flows right, into this one.
            const auto flowsTo = [&](TileDirection relative, TileDirection towards) {
                return levelCfg_->getTileGravityType(cell.neighbor(gravity, relative).getRow(),
                                                     cell.neighbor(gravity, relative).getCol()) ==
                       TileUtils::transformGravityType(gravity, towards);
            };
            const auto side = [&](TileDirection relative) {
                return edgeMiddle(cell, TileUtils::transformTileDirection(gravity, relative));
            };
            // The arrow runs with the gravity, from the edge where pieces come in to the edge
            // where they leave.
            const Vec2 tip = side(Down);
            const Vec2 tail = side(Up);
            // An entrance counts as fed from behind whatever its neighbour does.
            const bool straight = tile->getTileType() == TileType::Entrance || flowsTo(Up, Down);
            const bool fromLeft = flowsTo(Left, Right);
            const bool fromRight = flowsTo(Right, Left);

            Color color = kFedColor;
            // The three inflows do not exclude each other. A cell fed from above and from the left
            // gets the straight shaft and one curve, both ending at the same tip.
            if (straight || fromLeft || fromRight) {
                if (straight) lines->drawSegment(tail, tip, kOverlayRadius, color);
                // The cell's centre is the control point, so the curve bends towards it without
                // touching it. With a tile of 80, the curve from 40 left of the centre to 40 below
                // it passes 10 left and 10 below at its middle.
                if (fromLeft) lines->drawQuadBezier(side(Left), centre(row, col), tip, kCurveSegments, color);
                if (fromRight) lines->drawQuadBezier(side(Right), centre(row, col), tip, kCurveSegments, color);
            } else {
                // Without a direct inflow the straight shaft is drawn all the same, and its colour
                // tells the rest. It is yellow if a diagonal neighbour flows in one of these eight
                // ways, for instance an upper left one that falls alongside, and red if none does.
                const bool diagonal = flowsTo(UpLeft, Right) || flowsTo(UpLeft, Down) || flowsTo(UpRight, Left) ||
                                      flowsTo(UpRight, Down) || flowsTo(DownLeft, Right) || flowsTo(DownLeft, Up) ||
                                      flowsTo(DownRight, Left) || flowsTo(DownRight, Up);
                color = diagonal ? kFedColor : kUnfedColor;
                lines->drawSegment(tail, tip, kOverlayRadius, color);
            }
            // One head serves curves as well, because they reach the tip from the direction of the
            // centre, just as the shaft does.
            drawArrowHead(*lines, tail, tip, color);
        }
    }
}

void CanvasDrawings::updateConveyorLayer() {
    // Conveyors are kept in a plain list without cell keys, so a single one cannot be found again
    // and a change to one rebuilds them all.
    for (Node* node : conveyorNodes) node->removeFromParent();
    conveyorNodes.clear();
    for (ConveyorDataCfg* cfg : levelCfg_->getConveyorDataCfgs()) {
        ConveyorNode* node = ConveyorNode::create(cfg);
        if (!node) continue;
        boardLayer_->addNodeToContainer(node, Z::Conveyor, node->getTileNodePosition());
        conveyorNodes.emplace_back(node);
    }
}

// ---- Walls and objects over several cells

void CanvasDrawings::removeWallNode(int direction, int row, int col) {
    // The shifted cells match the way updateWallNode files its nodes, under top and left walls
    // only. A diagonal or unknown direction has no map and removes nothing.
    switch (TileDirection{direction}) {
        case Up: remove(topWallNodes, row, col); break;
        case Left: remove(leftWallNodes, row, col); break;
        case Down: remove(topWallNodes, row + 1, col); break;
        case Right: remove(leftWallNodes, row, col + 1); break;
        default: break;
    }
}

void CanvasDrawings::updateWallNode(int direction, int row, int col) {
    removeWallNode(direction, row, col);
    TileDirection side{direction};
    // From here on, side, row and col name the wall as it is stored: the bottom of (2, 3) becomes
    // the top of (3, 3), and the right of (2, 3) the left of (2, 4). The record, the position and
    // the key must all use these values, or a later removal would miss the node.
    if (side == Down || side == Right) {
        const TilePoint neighbor = TilePoint(row, col).neighbor(side);
        row = neighbor.getRow();
        col = neighbor.getCol();
        side = side == Down ? Up : Left;
    }
    const TileWallCfg* cfg = levelCfg_->getTileWallCfg(side, row, col);
    WallNode* node = cfg ? WallNode::create(TileWall::create(cfg), levelCfg_) : nullptr;
    if (!node) return;
    const Z layer = cfg->getWallType() == WallType::Pipe ? Z::Pipe : Z::Rope;
    boardLayer_->addNodeToContainer(node, layer, edgeMiddle({row, col}, side));
    (side == Up ? topWallNodes : leftWallNodes).put(tileKey(row, col), node);
}

void CanvasDrawings::updateAllWallNodes() {
    removeAll(leftWallNodes);
    removeAll(topWallNodes);
    // Goes through the wall records and not through forEachCell. The bottom edge of a board with
    // rows 0 to 8 is stored as the top of row 9, a row which a walk over the cells would not
    // reach.
    for (const auto& [key, wall] : levelCfg_->getLeftTileWallCfgs())
        updateWallNode(toInt(Left), wall->getRow(), wall->getCol());
    for (const auto& [key, wall] : levelCfg_->getTopTileWallCfgs())
        updateWallNode(toInt(Up), wall->getRow(), wall->getCol());
}

void CanvasDrawings::updateBlanketNode(int row, int col) {
    remove(blanketNodes, row, col);
    const BlanketDataCfg* cfg = levelCfg_->getBlanketDataCfg(row, col);
    BlanketNode* node = cfg ? BlanketNode::create(BlanketData::createWithCfg(cfg)) : nullptr;
    if (!node) return;
    boardLayer_->addNodeToContainer(node, Z::Blanket, node->getTileNodePosition());
    blanketNodes.put(cfg->getTileAreaVector(), node);
}

void CanvasDrawings::updateAllBlanketNodes() {
    removeAll(blanketNodes);
    // Should a record come up more than once, no second drawing remains, because the update first
    // removes the one it finds at the cell.
    for (const BlanketDataCfg* cfg : levelCfg_->getBlanketDataCfgs().records())
        updateBlanketNode(cfg->getRow(), cfg->getCol());
}

// The first cell of a tarp takes its whole drawing away and the tarp's other cells then find
// nothing, which is harmless. Going through all the points matters when they belong to several
// tarps.
void CanvasDrawings::removeTarpNode(const TilePoints& points) {
    for (TilePoint cell : points) removeTarpNode(cell.getRow(), cell.getCol());
}

void CanvasDrawings::updateTarpNode(int row, int col) {
    remove(tarpNodes, row, col);
    const TarpDataCfg* cfg = levelCfg_->getTarpDataCfg(row, col);
    TarpNode* node = cfg ? TarpNode::create(TarpData::createWithCfg(cfg)) : nullptr;
    if (!node) return;
    // The node is placed at cell (0, 0) wherever the tarp lies, so its parts have to be laid out
    // from there and not from the tarp's own cell.
    boardLayer_->addNodeToContainer(node, Z::Tarp, TilePositionUtil::getTilePosition(0, 0));
    for (const auto& [key, cell] : cfg->getTilePoints()) tarpNodes.put(key, node);
}

void CanvasDrawings::updateAllTarpNodes() {
    removeAll(tarpNodes);
    for (const TarpDataCfg* cfg : levelCfg_->getTarpDataCfgs().records()) updateTarpNode(cfg->getRow(), cfg->getCol());
}

void CanvasDrawings::updateLouversNode(int row, int col) {
    remove(louversNodes, row, col);
    const LouversDataCfg* cfg = levelCfg_->getLouversDataCfg(row, col);
    if (!cfg || cfg->getRow() != row || cfg->getCol() != col) return;
    LouversNode* node = LouversNode::create(LouversData::createWithCfg(cfg));
    if (!node) return;
    // The node sets its own position, which is why none is passed when it is added below.
    node->placeOnBoard();
    node->setOpacity(coverOpacity());
    boardLayer_->addNodeToContainer(node, Z::Louvers);
    louversNodes.put(cfg->getTileAreaVector(), node);
}

void CanvasDrawings::updateAllLouversNodes() {
    removeAll(louversNodes);
    forEachCell(&CanvasDrawings::updateLouversNode);
}

void CanvasDrawings::createCofferNode(int row, int col) {
    remove(cofferNodes, row, col);
    const CofferDataCfg* cfg = levelCfg_->getCofferDataCfg(row, col);
    CofferNode* node = cfg ? CofferNode::create(CofferData::createWithCfg(cfg)) : nullptr;
    if (!node) return;
    boardLayer_->addNodeToContainer(node, Z::Coffer, TilePositionUtil::getTilePosition(0, 0));
    // As with tarps, each covered cell gets a key to the same node, so removal can start from
    // whichever cell is at hand.
    for (const auto& [key, cell] : cfg->getTilePoints()) cofferNodes.put(key, node);
}

void CanvasDrawings::updateAllCofferNodes() {
    removeAll(cofferNodes);
    for (const auto& [key, cfg] : levelCfg_->getCofferDataCfgs()) {
        // A coffer can stand in the document's map under more than one key. Only the entry under
        // its own key draws, so a coffer with four entries is built once and not four times.
        if (key == cfg->getKey()) createCofferNode(cfg->getRow(), cfg->getCol());
    }
}

}  // namespace plumvale
