#pragma once

#include "board/views/tiles/WallNode.h"

namespace plumvale {

/// A wall that nothing breaks.
class PipeNode : public WallNode {
private:
    void prepare() override;
    Piece centerPiece() const override;
    Piece endPiece(TileDirection end, TileDirection arms) const override;
};

/// A wall with a strand for each hit that it still takes.
class RopeNode : public WallNode {
public:
    float runBreakAction() override;

private:
    void prepare() override;
    Piece centerPiece() const override;
    Piece endPiece(TileDirection end, TileDirection arms) const override;
};

}  // namespace plumvale
