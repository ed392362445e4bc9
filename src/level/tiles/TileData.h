#pragma once

#include "level/config/TileDataCfg.h"

namespace plumvale {

/// A cell of the board in play. It always has both cover records, if only empty ones.
class TileData : public TileDataCfg {
public:
    TileData();
    static TileData* create(int row, int col) { return build<TileData>(row, col); }
    /// Takes everything but the portals, which the level links afterwards.
    static TileData* createWithCfg(const TileDataCfg* cfg);
    bool initWithCfg(const TileDataCfg* cfg);

    void setRow(int row) { tilePoint_.setRow(row); }
    void setCol(int col) { tilePoint_.setCol(col); }

    bool isSpreadCarpetEnabled() const { return spreadCarpetEnabled_; }
    void setSpreadCarpetEnabled(bool enabled) { spreadCarpetEnabled_ = enabled; }
    void markSpreadCarpetEnabled() { spreadCarpetEnabled_ = true; }
    void clearSpreadCarpetEnabled() { spreadCarpetEnabled_ = false; }

private:
    bool spreadCarpetEnabled_ = false;
};

}  // namespace plumvale
