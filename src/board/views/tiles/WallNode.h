#pragma once

#include <array>
#include <string>

#include "board/views/HitState.h"
#include "engine/scene/Node.h"
#include "level/tiles/TileWall.h"

namespace engine {
class Sprite;
}

namespace plumvale {

class Level;
class LevelCfg;

/// A wall on a cell's top or left edge: a centre piece, and at each end the piece that joins the walls which meet
/// there. The kinds are in WallKinds.h.
class WallNode : public Node, public HitState {
public:
    /// Null unless the wall is a pipe or a rope of some strength. Its neighbours are looked up in the level.
    static WallNode* create(TileWall* wall, Level* level);
    static WallNode* create(TileWall* wall, LevelCfg* levelCfg);

    TileWall* getTileWall() const { return wall_; }
    /// Redraws it from its record; a wall without strength shows nothing.
    void updateWallNode();
    /// Wears the record down, and returns the seconds that this takes to show.
    virtual float runBreakAction() { return 0; }

protected:
    /// What one sprite shows and where; no sprite for the empty frame.
    struct Piece {
        std::string frame;
        Vec2 anchorPoint;
        Vec2 position;
    };

    bool isVertical() const { return wall_->getWallDirection() == TileDirection::Left; }
    Sprite* centerSprite() const { return sprites_[0]; }

    /// Loads the kind's sheet and takes its size.
    virtual void prepare() = 0;
    virtual Piece centerPiece() const = 0;
    /// `arms` are the ways in which walls leave the grid corner at that end, this wall among them.
    virtual Piece endPiece(TileDirection end, TileDirection arms) const = 0;

private:
    static WallNode* create(TileWall* wall, Level* level, LevelCfg* levelCfg);

    const TileWallCfg* getLevelTileWall(TileDirection edge, int row, int col) const;
    TileDirection armsAt(TileDirection end) const;
    void show(Retained<Sprite>& sprite, const Piece& piece);

    Retained<TileWall> wall_;
    Retained<Level> level_;
    Retained<LevelCfg> levelCfg_;
    /// The centre, the top or left end, and the bottom or right end.
    std::array<Retained<Sprite>, 3> sprites_;
};

}  // namespace plumvale
