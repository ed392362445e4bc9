#pragma once

#include <map>

#include "board/BoardFwd.h"
#include "level/grid/BoardMap.h"
#include "level/grid/WallMaps.h"

namespace engine {
class Node;
}

namespace plumvale {

class BlanketNode;
class CofferNode;
class ConveyorNode;
class MovableTileNode;
class PopsicleNode;
class PortalNode;
class PortalParticle;
class TarpNode;
class TarpRopeNode;
class TileEnterNode;
class TileExitNode;
class WallNode;

/// Views by cell. Any cell may be asked for, on the board or off it.
template <class View>
class TileRegistry : public BoardMap<View> {
public:
    View* at(TilePoint cell) const {
        return cell.getCol() >= 0 && cell.getCol() < kTileKeyStride ? this->find(cell.getTilePointKey()) : nullptr;
    }
    /// Under the view's own cell.
    void set(View* view) { this->put(view->getTilePointKey(), view); }
    void remove(const View* view) { this->erase(view->getTilePointKey()); }
};

/// The ribbons or threads by the key of the element whose record holds the link. Each is tagged with the key of the
/// cell at its other end.
using LineMap = std::map<int, std::vector<Retained<Node>>>;

/// Finds the view of whatever lies on a cell. Something large stands under each of its cells, except a popsicle.
class BoardRegistry {
public:
    TileRegistry<CoverNode> coverNodes;
    TileRegistry<CoverNode> topCoverNodes;
    TileRegistry<PopsicleNode> popsicleNodes;
    TileRegistry<BlanketNode> blanketNodes;
    TileRegistry<TarpNode> tarpNodes;
    TileRegistry<LouversNode> louversNodes;
    TileRegistry<CofferNode> cofferNodes;
    TileRegistry<MovableTileNode> movableTileNodes;
    TileRegistry<TileEnterNode> tileEnterNodes;
    TileRegistry<TileExitNode> tileExitNodes;
    TileRegistry<PortalNode> portalEnterNodes;
    TileRegistry<PortalNode> portalExitNodes;
    TileRegistry<PortalParticle> portalEnterParticles;
    TileRegistry<PortalParticle> portalExitParticles;
    WallMaps<WallNode> wallNodes;
    std::vector<Retained<ConveyorNode>> conveyorNodes;
    LineMap bowknotLines;
    LineMap spoolLines;
    Retained<ElementNode> animalNode;

    /// An empty cell has a placeholder record, but no view.
    ElementNode* getElementNode(TilePoint cell) const { return elementNodes_.at(cell); }
    ElementNode* getElementNode(int row, int col) const { return getElementNode({row, col}); }
    /// Of the whole board, in and out of the window.
    const BoardMap<ElementNode>& getElementNodes() const { return elementNodes_; }
    /// Under the cells that its record covers now: remove a view before its record moves, and set it afterwards.
    void setElementNode(ElementNode* node);
    void removeElementNode(const ElementNode* node);
    /// A larger element stays under its other cells.
    void removeElementNodeSingle(TilePoint cell);

    CoverNode* getCoverNode(TilePoint cell) const { return coverNodes.at(cell); }
    CoverNode* getTopCoverNode(TilePoint cell) const { return topCoverNodes.at(cell); }
    BlanketNode* getBlanketNode(TilePoint cell) const { return blanketNodes.at(cell); }
    TarpNode* getTarpNode(TilePoint cell) const { return tarpNodes.at(cell); }
    TarpRopeNode* getTarpRopeNode(TilePoint cell) const;
    LouversNode* getLouversNode(TilePoint cell) const { return louversNodes.at(cell); }
    CofferNode* getCofferNode(TilePoint cell) const { return cofferNodes.at(cell); }
    WallNode* getWallNode(TileDirection edge, TilePoint cell) const {
        return wallNodes.find(edge, cell.getRow(), cell.getCol());
    }
    /// Louvers, a blanket, a tarp or a coffer lie on the cell, and shield its covers.
    bool isUnderOverlay(TilePoint cell) const {
        return getLouversNode(cell) || getBlanketNode(cell) || getTarpNode(cell) || getCofferNode(cell);
    }

private:
    TileRegistry<ElementNode> elementNodes_;
};

}  // namespace plumvale
