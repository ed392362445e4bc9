#pragma once

#include "board/TileBoardLayer.h"
#include "level/grid/BoardMap.h"

namespace engine {
class LineNode;
}

namespace plumvale {

/// The board as the editor shows it: the game's, with a grid over the ground, a red mark on every entrance, and a size
/// that follows the document when rows come and go.
class EditerTileBoardLayer : public TileBoardLayer {
public:
    static EditerTileBoardLayer* create(int cols, int rows) { return build<EditerTileBoardLayer>(cols, rows); }
    bool init(int cols, int rows) override;

    /// After the document's size changed. The ground, row numbers and marks are the caller's to redraw.
    void updateTileMap(int cols, int rows);
    void updateTileLine();
    /// One cell's ground and frame, and its entrance mark.
    void updateTileBg(LevelCfg* cfg, int row, int col);
    /// Null leaves the mark as it is.
    void updateTileEnterInfo(LevelCfg* cfg, int row, int col);
    void removeAllEntryLabels();

    int getTileMapWidth() const { return tileMapWidth_; }
    int getTileMapHeight() const { return tileMapHeight_; }
    const BoardMap<Node>& getEntryLabels() const { return entryLabels; }
    LineNode* getGridLineNode() const { return gridLineNode; }
    TileBgLayer* getTileBgLayer() const { return tileBgLayer_; }

protected:
    TileBgLayer* createTileBgLayer(LevelCfg* cfg) override;

private:
    Retained<LineNode> gridLineNode;
    BoardMap<Node> entryLabels;
};

}  // namespace plumvale
