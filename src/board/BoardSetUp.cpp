/*
 * Builds the views of a level's starting state and files them in the board's registries, so that
 * rules can find them by cell. A short-lived BoardSetUp walks the level's records one kind at a
 * time; for most of them it creates a node, adds it to the tile layer at a z-order and registers
 * it. Single-cell views go through add, while overlays are put under the cells they cover. The
 * link lines are drawn from element views that are already registered, so the elements have to
 * come first.
 */
#include "board/BoardSetUp.h"

#include "board/rules/Rules.h"
#include "board/rules/tiles/Covers.h"
#include "board/views/LinkLines.h"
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
#include "level/config/LevelCfg.h"
#include "level/overlays/CofferData.h"
#include "level/tiles/TileData.h"
#include "level/tiles/TileGenerator.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {

namespace {

using Z = TileBoardZOrder;

/// Half way from a cell's centre to that neighbour's: the middle of an edge, or a corner.
Vec2 edgePosition(TilePoint cell, TileDirection direction) {
    return TilePositionUtil::getTilePosition(cell) + screenStep(direction) * (tileSize() / 2);
}

using enum TileDirection;

class BoardSetUp {
public:
    // The level and the tile layer are dereferenced at once, so the board must have both before
    // the set-up starts.
    explicit BoardSetUp(Board& board) : board_(board), level_(*board.getLevel()), view_(*board.getTileBoardLayer()) {}

    void run() {
        initTileContainer();
        initCoverContainer();
        initPopsicleContainer();
        // Has to run before both initLines calls, which loop over the registered element views and
        // would find none.
        initElementContainer();
        initWallNodes();
        initBlanketNodes();
        initTarpNodes();
        initLouversNodes();
        initConveyorNode();
        initLines(ElementType::Bowknot, link_lines::kRibbonFrame, link_lines::kRibbonPoses, board_.bowknotLines);
        initLines(ElementType::Spool, link_lines::kThreadFrame, link_lines::kThreadPoses, board_.spoolLines);
        initMovableTileNodes();
        initCofferNodes();
    }

private:
    template <class View>
    void add(TileRegistry<View>& registry, View* node, Z layer) {
        // A create call may return null when there is nothing to show; the cell then stays without
        // an entry, and a lookup gives null.
        if (!node) return;
        view_.addTileNode(node, layer);
        // The key comes from the view's own cell, so the view must know its row and column by now.
        registry.set(node);
    }

    void initTileContainer() {
        view_.initTileBgLayer(&level_);
        for (TilePoint cell : level_.getBoardCells()) {
            const TileData* tile = level_.getTileDataAt(cell);
            if (tile && tile->isPlayable()) addMarkers(*tile);
        }
    }

    void addMarkers(const TileData& tile) {
        const int row = tile.getRow();
        const int col = tile.getCol();
        const GravityType gravity = tile.getGravityType();

        if (tile.getTileType() == TileType::Entrance) {
            // The stencil goes on the neighbour that is up in terms of the tile's gravity, not of
            // the screen. It is added even if the generator is missing or invisible; just the
            // entrance marker depends on that.
            view_.addClippingStencil(tile.getTilePoint().neighbor(gravity, Up));
            const TileGenerator* generator = level_.getTileGeneratorWithID(tile.getGeneratorID());
            if (generator && generator->isVisible()) {
                add(board_.tileEnterNodes, TileEnterNode::create(row, col, gravity, generator->getGeneratorTypes()),
                    Z::Entrance);
            }
        }
        if (tile.getTileType() == TileType::Exit) {
            add(board_.tileExitNodes, TileExitNode::create(row, col, gravity), Z::Exit);
        }
        // Named from the tile's side: pieces leave it by its exit portal, whose mouth they enter.
        if (tile.getExitPortalData()) {
            add(board_.portalExitNodes, PortalNode::create(row, col, gravity, PortalType::Enter), Z::Portal);
            add(board_.portalExitParticles, PortalParticle::create(row, col, gravity, PortalType::Enter),
                Z::PortalExitParticle);
        }
        // The mirror image of the case above: enter portal data gets views of type Exit, filed
        // under the enter registries. The two tests are independent, so a tile with both kinds of
        // data gets both pairs.
        if (tile.getEnterPortalData()) {
            add(board_.portalEnterNodes, PortalNode::create(row, col, gravity, PortalType::Exit), Z::Portal);
            add(board_.portalEnterParticles, PortalParticle::create(row, col, gravity, PortalType::Exit),
                Z::PortalEnterParticle);
        }
    }

    void initCoverContainer() {
        for (TilePoint cell : level_.getBoardCells()) {
            const TileData* tile = level_.getTileDataAt(cell);
            if (!tile) continue;
            addCoverNode(board_, cell);
            if (CoverNode* cloud = CoverNode::create(tile->getTopTileCover())) {
                // Set before add, which files the cloud under the cell that the node itself
                // reports.
                cloud->setRow(cell.getRow());
                cloud->setCol(cell.getCol());
                add(board_.topCoverNodes, cloud, Z::TopCover);
            }
        }
    }

    void initPopsicleContainer() {
        for (PopsicleData* data : level_.getPopsicleDataMap().records()) {
            // Filed under one cell even if the popsicle is larger, unlike the overlays below.
            add(board_.popsicleNodes, PopsicleNode::createWithData(data), Z::Popsicle);
        }
    }

    void initElementContainer() {
        for (TilePoint cell : level_.getBoardCells()) {
            ElementData* data = level_.getElementDataAt(cell);
            // A larger element's record turns up at each cell it covers, so the view is made just
            // at the record's own cell. One of 2 by 2 cells at (3,4) is skipped at (3,5), (4,4)
            // and (4,5), and so gets a single view.
            if (!data || data->getTilePoint() != cell) continue;
            ElementNode* node = addElement(board_, data);
            if (data->getElementType() == ElementType::Animal) board_.animalNode = node;
        }

        AnimalPathData* path = level_.getAnimalPathData();
        if (!path) return;
        view_.addTileNode(AnimalPathNode::create(path), Z::AnimalPath);
        // The cast relies on the loop above, which stores a node here just for the type Animal.
        // The path is shown even without an animal, and then nothing starts to idle.
        auto* animal = static_cast<AnimalNode*>(board_.animalNode.get());
        if (animal && path->getAnimalTilePoint()) animal->runIdleAction(path->getAnimalTilePoint()->getTileDirection());
    }

    void initWallNodes() {
        addWalls(level_.getLeftTileWalls(), Left, board_.wallNodes.left);
        addWalls(level_.getTopTileWalls(), Up, board_.wallNodes.top);
        // Visits corners rather than cells, hence one more row and column than the map has: 9 by 9
        // cells have 10 by 10 corners. The extra ones stand for the bottom and right rim.
        for (TilePoint cell : rectanglePoints({0, 0}, level_.getTileMapHeight() + 1, level_.getTileMapWidth() + 1)) {
            if (needsTap(cell)) {
                view_.addNodeToContainer(SpriteExt::create("Pipe/tap.png"), Z::Pipe, edgePosition(cell, UpLeft));
            }
        }
    }

    void addWalls(const BoardMap<TileWall>& walls, TileDirection edge, BoardMap<WallNode>& registry) {
        for (const auto& [key, wall] : walls) {
            WallNode* node = WallNode::create(wall, &level_);
            if (!node) continue;
            view_.addNodeToContainer(node, wall->getWallType() == WallType::Pipe ? Z::Pipe : Z::Rope,
                                     edgePosition({wall->getRow(), wall->getCol()}, edge));
            // Keeps the key of the level's wall map, so one key leads to both the record and its
            // view.
            registry.put(key, node);
        }
    }

    /// A pipe ends or branches at the cell's top left corner; a straight run or a bend has two arms.
    bool needsTap(TilePoint cell) const {
        const auto pipes = [this](TileDirection edge, TilePoint at) {
            const TileWall* wall = level_.getTileWall(edge, at.getRow(), at.getCol());
            return wall && wall->getWallType() == WallType::Pipe ? 1 : 0;
        };
        // Counts the four edges that meet at the corner: the left edges of the cell above and of
        // this one, and the top edges of the cell to the left and of this one. At (0,0) this asks
        // for cells outside the map.
        const int arms =
            pipes(Left, cell.neighbor(Up)) + pipes(Left, cell) + pipes(Up, cell.neighbor(Left)) + pipes(Up, cell);
        // No arms means no pipe here, and two just pass through. One arm is an end, and three or
        // four are a branch, so those get a tap.
        return arms == 1 || arms > 2;
    }

    void initBlanketNodes() {
        for (BlanketData* data : level_.getBlanketDatas().records()) {
            BlanketNode* node = BlanketNode::create(data);
            if (!node) continue;
            view_.addNodeToContainer(node, Z::Blanket, node->getTileNodePosition());
            // Put under the whole area, so that a lookup from any covered cell finds the same
            // blanket.
            board_.blanketNodes.put(data->getTileAreaVector(), node);
        }
    }

    void initTarpNodes() {
        for (TarpData* data : level_.getTarpDatas().records()) {
            TarpNode* node = TarpNode::create(data);
            // Positioned at cell (0,0) whatever cells the tarp covers; those serve for the
            // registration below. Coffers are handled the same way.
            view_.addNodeToContainer(node, Z::Tarp, TilePositionUtil::getTilePosition(0, 0));
            board_.tarpNodes.put(data->getTilePoints(), node);
        }
    }

    void initLouversNodes() {
        for (LouversData* data : level_.getLouversDatas().records()) {
            LouversNode* node = LouversNode::create(data);
            if (!node) continue;
            // The node places itself, so no position is passed on when it is added.
            node->placeOnBoard();
            view_.addNodeToContainer(node, Z::Louvers);
            board_.louversNodes.put(data->getTileAreaVector(), node);
        }
    }

    void initConveyorNode() {
        for (ConveyorDataCfg* cfg : level_.getLevelCfg()->getConveyorDataCfgs()) {
            ConveyorNode* node = ConveyorNode::create(cfg);
            if (!node) continue;
            view_.addNodeToContainer(node, Z::Conveyor, node->getTileNodePosition());
            // Kept in a plain list, so a conveyor cannot be looked up by cell.
            board_.conveyorNodes.push_back(node);
        }
    }

    void initLines(ElementType type, const char* frame, std::span<const LinkLinePose> poses, LineMap& lines) {
        for (const auto& [key, node] : board_.getElementNodes()) {
            if (node->getElementType() != type) continue;
            for (const LinkLinePose& pose : poses) {
                const TilePoint other = node->getTilePoint().neighbor(pose.direction);
                // The link is read from this element's record alone, and just in the directions
                // that the poses list.
                if (!node->getElementData()->containLinkedTilePoint(other.getRow(), other.getCol())) continue;
                Node* line = SpriteExt::create(frame);
                line->setRotation(pose.rotation);
                line->setScale(pose.scale);
                // The tag names the far end and the map key the near one, so a line can be picked
                // out when either element goes.
                line->setTag(other.getTilePointKey());
                view_.addNodeToContainer(line, Z::Element, linkLinePosition(node->getTilePoint(), pose));
                lines[key].push_back(line);
            }
        }
    }

    void initMovableTileNodes() {
        for (MovableTileData* data : level_.getMovableTileDatas().records()) {
            add(board_.movableTileNodes, MovableTileNode::create(data), Z::MovableTile);
        }
    }

    void initCofferNodes() {
        for (CofferData* data : level_.getCofferDatas().records()) {
            CofferNode* node = CofferNode::create(data);
            view_.addNodeToContainer(node, Z::Coffer, TilePositionUtil::getTilePosition(0, 0));
            board_.cofferNodes.put(data->getTilePoints(), node);
        }
    }

    Board& board_;
    Level& level_;
    TileBoardLayer& view_;
};

}  // namespace

// Meant for one call per board: conveyors and link lines are appended to their lists, so a second
// call would add them twice.
void setUpBoard(Board& board) {
    BoardSetUp(board).run();
}

}  // namespace plumvale
