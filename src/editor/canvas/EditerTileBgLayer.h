#pragma once

#include "board/views/tiles/TileBgLayer.h"

namespace plumvale {

/// The board's ground as the editor shows it: the game's, with the number of each row to its left.
class EditerTileBgLayer : public TileBgLayer {
public:
    /// Null for null.
    static EditerTileBgLayer* create(LevelCfg* cfg) { return build<EditerTileBgLayer>(cfg); }
    bool init(LevelCfg* cfg) override;

    /// Under the key of the row's first cell.
    const BoardMap<Node>& getRowNumberLabels() const { return rowNumberLabels; }

private:
    BoardMap<Node> rowNumberLabels;
};

}  // namespace plumvale
