#pragma once

#include "level/config/TileWallCfg.h"

namespace plumvale {

/// A wall in play. Ropes can be cut; pipes stay.
class TileWall : public TileWallCfg {
public:
    explicit TileWall(const TileWallCfg& cfg) : TileWallCfg(cfg) {}
    static TileWall* create(const TileWallCfg* cfg) { return cfg ? make<TileWall>(*cfg) : nullptr; }

    bool isEliminable() const { return wallType_ == WallType::Rope && wallValue_ > 0; }
    void reduceWallValue() { wallValue_ = wornDown(wallValue_); }
    void clearAll() { wallValue_ = 0; }
};

}  // namespace plumvale
