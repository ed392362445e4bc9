#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"
#include "level/grid/BoardMap.h"

namespace plumvale {

class Level;
class LevelCfg;

/// One square of the board's checkered ground.
class TileBgNode : public Node {
public:
    static TileBgNode* create(int row, int col) { return build<TileBgNode>(row, col); }
    bool init(int row, int col);
};

/// The ground under every playable cell, and the frame around them and their holes. In play it never changes; the
/// editor redraws one cell at a time.
class TileBgLayer : public Node {
public:
    /// Null for null. `TilePositionUtil` must know the board's size.
    static TileBgLayer* create(Level* level) { return build<TileBgLayer>(level); }
    static TileBgLayer* create(LevelCfg* cfg) { return build<TileBgLayer>(cfg); }
    bool init(Level* level);
    virtual bool init(LevelCfg* cfg);

    /// Draws the cell again from the file, and the frame pieces of its neighbours without ground. Null does nothing.
    void updateTileBg(const LevelCfg* cfg, int row, int col);
    void removeTileBgNode(int row, int col) { removeFrom(bgNodes_, row, col); }
    void removeTileBgBorders(int row, int col) { removeFrom(borderNodes_, row, col); }

private:
    template <class Board>
    bool layOut(const Board* board);
    template <class Board>
    void placeCell(const Board& board, TilePoint cell);
    static void removeFrom(BoardMap<Node>& nodes, int row, int col);

    BoardMap<Node> bgNodes_;
    BoardMap<Node> borderNodes_;
};

}  // namespace plumvale
