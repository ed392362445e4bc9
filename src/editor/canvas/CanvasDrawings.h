#pragma once

#include <map>
#include <vector>

#include "core/Prelude.h"
#include "editor/canvas/CanvasRedraw.h"
#include "engine/scene/Node.h"
#include "level/grid/BoardMap.h"

namespace engine {
class LineNode;
}

namespace plumvale {

class EditerLevelCfg;
class EditerTileBoardLayer;
class ElementDataCfg;
class TileNode;

/// Line sprites by the tile key of the bowknot or spool that they start from.
using CanvasLineMap = std::map<int, std::vector<Retained<Node>>>;

/// The board of the canvas: one drawing for each record of the document, in node maps by tile key. Every update first
/// removes what the cell showed and then draws what the document holds, so a caller edits the document and then calls
/// the update of what changed. Nothing here changes the document.
class CanvasDrawings {
public:
    CanvasDrawings(EditerLevelCfg* levelCfg, EditerTileBoardLayer* boardLayer);
    ~CanvasDrawings();

    /// With it, clouds, louvers and the locks that hide a piece are half clear, so that what lies under them shows.
    static bool isHiddenCover() { return hiddenCover; }
    static void setHiddenCover(bool hidden) { hiddenCover = hidden; }

    /// Everything again, in the order in which it stacks.
    void refreshAll();
    /// What an edit has noted.
    void apply(const CanvasRedraw& redraw);

    // ---- Whole layers
    void updateTileTypeLayer();
    void updatePopsicleLayer();
    void updateTileCoverLayer();
    void updateTopTileCoverLayer();
    void updateElementLayer();
    void updateAnimalPathNode();
    void updatePortalLayer();
    void updateGravityDrawNode();
    void updateAllWallNodes();
    void updateAllBlanketNodes();
    void updateAllTarpNodes();
    void updateAllLouversNodes();
    void updateConveyorLayer();
    void updateMovableTileNodes();
    void updateAllCofferNodes();
    void updateFeatureNodes();

    // ---- One cell
    void updateElementNode(int row, int col);
    void removeElemntNode(int row, int col);
    void updateCoverNode(int row, int col);
    void removeCoverNode(int row, int col) { remove(coverNodes, row, col); }
    void updateTopCoverNode(int row, int col);
    void removeTopCoverNode(int row, int col) { remove(topCoverNodes, row, col); }
    void updatePopsicleNode(int row, int col);
    void updateLouversNode(int row, int col);
    void updateMovableTileNode(int row, int col);
    void updateFeatureNodeAt(int row, int col);
    /// Side 1 top, 2 left, 4 bottom, 8 right; a bottom or right wall is the neighbour's top or left one.
    void updateWallNode(int direction, int row, int col);
    void removeWallNode(int direction, int row, int col);
    void updateBlanketNode(int row, int col);
    void updateTarpNode(int row, int col);
    void removeTarpNode(int row, int col) { remove(tarpNodes, row, col); }
    void removeTarpNode(const TilePoints& points);
    void createCofferNode(int row, int col);
    void removeCofferNode(int row, int col) { remove(cofferNodes, row, col); }
    void updateBowknotLines(const TilePoints& points, int row, int col);
    void removeBowknotLines(int row, int col) { removeLines(bowknotLines, row, col); }
    void updateSpoolLines(const TilePoints& points, int row, int col);
    void removeSpoolLines(int row, int col) { removeLines(spoolLines, row, col); }
    void removeAllLines();
    /// The lines of the bowknot or spool at the cell, as the document has them; none when it has gone.
    void updateBowknotLinesAt(int row, int col);
    void updateSpoolLinesAt(int row, int col);

    /// The drawing of one element record, or null for the kinds that have none here (the canvas draws animals itself).
    static TileNode* createTileNode(const ElementDataCfg* cfg);
    static void addLockedSprite(Node* node, const ElementDataCfg* cfg);

    EditerLevelCfg* getLevelCfg() const { return levelCfg_; }
    EditerTileBoardLayer* getBoardLayer() const { return boardLayer_; }
    bool isShowGravityDrawNode() const { return showGravityDrawNode; }
    void setShowGravityDrawNode(bool show);

    // The drawings, by tile key.
    BoardMap<Node> coverNodes, topCoverNodes, elementNodes, popsicleNodes, featureNodes, leftWallNodes, topWallNodes,
        blanketNodes, tarpNodes, louversNodes, movableTileNodes, movableTileSpeedLabels, cofferNodes;
    CanvasLineMap bowknotLines, spoolLines;
    std::vector<Retained<Node>> conveyorNodes;
    Retained<Node> animalPathNode;
    Retained<LineNode> portalDrawNode;
    Retained<LineNode> gravityDrawNode;
    bool showGravityDrawNode = true;

private:
    static inline bool hiddenCover = false;

    void remove(BoardMap<Node>& nodes, int row, int col);
    void removeAll(BoardMap<Node>& nodes);
    void removeLines(CanvasLineMap& lines, int row, int col);
    void forEachCell(void (CanvasDrawings::*update)(int, int));
    LineNode* overlay(Retained<LineNode>& node);
    void drawLines(CanvasLineMap& lines, bool spool, const TilePoints& points, int row, int col);

    EditerLevelCfg* levelCfg_;
    EditerTileBoardLayer* boardLayer_;
};

}  // namespace plumvale
