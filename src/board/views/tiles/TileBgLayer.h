#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

class Level;
class LevelCfg;

/// One square of the board's checkered ground.
class TileBgNode : public Node {
public:
    static TileBgNode* create(int row, int col) { return build<TileBgNode>(row, col); }
    bool init(int row, int col);
};

/// The ground under every playable cell, and the frame around them and their holes. It never changes.
class TileBgLayer : public Node {
public:
    /// Null for null. `TilePositionUtil` must know the board's size.
    static TileBgLayer* create(Level* level) { return build<TileBgLayer>(level); }
    static TileBgLayer* create(LevelCfg* cfg) { return build<TileBgLayer>(cfg); }
    bool init(Level* level);
    bool init(LevelCfg* cfg);

private:
    template <class Board>
    bool layOut(const Board* board);
};

}  // namespace plumvale
